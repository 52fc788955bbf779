#include "height_map_storage.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvanel {

namespace {

HeightMapRefused failure(int error)
{
    return HeightMapRefused { std::string(std::strerror(error)) + "." };
}

// Closes the descriptor when the read ends, whichever way.
class FdCloser
{
public:
    explicit FdCloser(int fd)
        : m_fd(fd)
    { }
    ~FdCloser() { ::close(m_fd); }
    FdCloser(const FdCloser &) = delete;
    FdCloser &operator=(const FdCloser &) = delete;

private:
    int m_fd;
};

bool endsWithRaw(const std::string &path)
{
    if (path.size() < 4 || path[path.size() - 4] != '.')
        return false;
    std::string extension = path.substr(path.size() - 3);
    for (char &c : extension)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return extension == "raw";
}

} // namespace

std::variant<std::string, HeightMapRefused> readHeightMapBytes(const std::string &path)
{
    // Non-blocking, so that opening a FIFO without a writer returns at once.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return failure(errno);
    const FdCloser closer(fd);

    struct stat info = {};
    if (::fstat(fd, &info) != 0)
        return failure(errno);
    if (S_ISDIR(info.st_mode))
        return failure(EISDIR);
    if (!S_ISREG(info.st_mode))
        return HeightMapRefused { "Not a regular file." };
    if (static_cast<unsigned long long>(info.st_size) > maxHeightMapFileSize) {
        return HeightMapRefused { "The file holds " + std::to_string(info.st_size)
            + " bytes, more than any height map." };
    }

    // Reads to the end, which may come before or after the size seen above.
    std::string bytes;
    bytes.resize(static_cast<std::size_t>(info.st_size) + 1);
    std::size_t used = 0;
    for (;;) {
        if (used == bytes.size()) {
            if (bytes.size() > maxHeightMapFileSize)
                return HeightMapRefused { "The file grew beyond the size of any height map." };
            bytes.resize(bytes.size() * 2);
        }
        const ssize_t n = ::read(fd, bytes.data() + used, bytes.size() - used);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return failure(errno);
        }
        if (n == 0)
            break;
        used += static_cast<std::size_t>(n);
    }
    bytes.resize(used);
    return bytes;
}

std::optional<HeightMapOutcome> readPlainHeightMap(const std::string &path, std::string_view bytes)
{
    if (endsWithRaw(path))
        return readRaw(bytes);
    if (looksLikePgm(bytes))
        return readPgm(bytes);
    return std::nullopt;
}

std::string heightMapFailure(const std::string &path, const std::string &reason)
{
    return "The height map \"" + path + "\" could not be loaded. " + reason;
}

} // namespace orvanel

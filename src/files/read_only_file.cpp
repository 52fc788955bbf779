// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "read_only_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace orvanel {

// Opens a regular file for reading and owns its descriptor until destruction, returning failures
// as text. open examines the descriptor, not the path again, so the file it has checked is the one
// that read gets. read may return fewer bytes than asked for, and 0 at the end, so callers loop.
std::variant<ReadOnlyFile, std::string> ReadOnlyFile::open(const std::string &path)
{
    // Without O_NONBLOCK, opening a FIFO that has no writer would wait. O_CLOEXEC keeps the
    // descriptor out of programs started with exec.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::string(std::strerror(errno));
    // Owned from here on, so that every refusal below closes it.
    ReadOnlyFile file(fd, 0);

    struct stat info = {};
    if (::fstat(fd, &info) != 0)
        return std::string(std::strerror(errno));
    if (S_ISDIR(info.st_mode))
        return std::string(std::strerror(EISDIR));
    if (!S_ISREG(info.st_mode))
        return std::string("Not a regular file");
    file.m_size = static_cast<std::uint64_t>(info.st_size);
    return file;
}

ReadOnlyFile::ReadOnlyFile(ReadOnlyFile &&other) noexcept
    : m_fd(std::exchange(other.m_fd, -1))
    , m_size(other.m_size)
{ }

ReadOnlyFile::~ReadOnlyFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

std::variant<std::size_t, std::string> ReadOnlyFile::read(char *buffer, std::size_t size)
{
    for (;;) {
        const ssize_t n = ::read(m_fd, buffer, size);
        if (n >= 0)
            return static_cast<std::size_t>(n);
        // EINTR means a signal came before any byte was read, so the same read is tried again.
        if (errno != EINTR)
            return std::string(std::strerror(errno));
    }
}

} // namespace orvanel

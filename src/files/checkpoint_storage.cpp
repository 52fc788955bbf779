// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "checkpoint_storage.h"

#include "read_only_file.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <limits>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvanel {

namespace {

std::string saveFailure(const std::string &path, const std::string &reason)
{
    return "The file \"" + path + "\" could not be saved: " + reason + ".";
}

std::string loadFailure(const std::string &path, const std::string &reason)
{
    return "The file \"" + path + "\" could not be loaded: " + reason + ".";
}

std::string errnoText(int error)
{
    return std::strerror(error);
}

std::string folderOf(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

// A name in the target's folder that no other save of this or another process uses at once;
// O_EXCL settles any remaining clash.
std::string temporaryName(const std::string &target, unsigned attempt)
{
    static std::atomic<unsigned> sequence { 0 };
    const std::size_t slash = target.rfind('/');
    const std::string folder
        = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    // Kept short, so that a long target name still leaves room for the suffix.
    const std::string name
        = (slash == std::string::npos ? target : target.substr(slash + 1)).substr(0, 100);
    return folder + "." + name + ".tmp-" + std::to_string(getpid()) + "-"
        + std::to_string(sequence++) + "-" + std::to_string(attempt);
}

std::function<void(const std::string &)> &saveInterlude()
{
    static std::function<void(const std::string &)> interlude;
    return interlude;
}

// The PID in a name that temporaryName made, ".NAME.tmp-PID-N-N"; nothing for any other name.
std::optional<long> temporaryFilePid(std::string_view name)
{
    static constexpr std::string_view marker = ".tmp-";
    const std::size_t at = name.rfind(marker);
    if (name.size() < 2 || name[0] != '.' || at == std::string_view::npos || at < 2)
        return std::nullopt;
    std::string_view rest = name.substr(at + marker.size());
    long pid = 0;
    for (int part = 0; part < 3; ++part) {
        std::size_t digits = 0;
        while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9')
            ++digits;
        if (digits == 0 || digits > 10)
            return std::nullopt;
        if (part == 0)
            pid = std::stol(std::string(rest.substr(0, digits)));
        rest.remove_prefix(digits);
        if (part < 2) {
            if (rest.empty() || rest[0] != '-')
                return std::nullopt;
            rest.remove_prefix(1);
        }
    }
    if (!rest.empty() || pid <= 0 || pid > std::numeric_limits<pid_t>::max())
        return std::nullopt;
    return pid;
}

// A save that SIGKILL or a power cut ended left its temporary file behind; the next save to the
// folder removes it. A process that still runs (or runs as another user) keeps its file.
void removeStaleTemporaries(const std::string &folder)
{
    DIR *dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    const int dirFd = ::dirfd(dir);
    while (const dirent *entry = ::readdir(dir)) {
        const auto pid = temporaryFilePid(entry->d_name);
        if (!pid || *pid == getpid())
            continue;
        if (::kill(static_cast<pid_t>(*pid), 0) == 0 || errno != ESRCH)
            continue;
        struct stat info = {};
        if (::fstatat(dirFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0
            || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid())
            continue;
        ::unlinkat(dirFd, entry->d_name, 0);
    }
    ::closedir(dir);
}

// Writes everything, over short writes and interruptions; gives errno on failure.
int writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            return ENOSPC;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

} // namespace

std::optional<std::string> saveCheckpointFile(const std::string &path, std::string_view bytes)
{
    // Through a symbolic link the file it points to is replaced, and the link stays.
    std::string target = path;
    struct stat old = {};
    if (::lstat(path.c_str(), &old) == 0 && S_ISLNK(old.st_mode)) {
        if (char *resolved = ::realpath(path.c_str(), nullptr)) {
            target = resolved;
            std::free(resolved);
        }
    }

    bool exists = false;
    if (::stat(target.c_str(), &old) == 0) {
        if (S_ISDIR(old.st_mode))
            return saveFailure(path, errnoText(EISDIR));
        if (!S_ISREG(old.st_mode))
            return saveFailure(path, "Not a regular file");
        exists = true;
    } else if (errno != ENOENT) {
        return saveFailure(path, errnoText(errno));
    }

    removeStaleTemporaries(folderOf(target));

    std::string temporary;
    int fd = -1;
    for (unsigned attempt = 0; fd < 0; ++attempt) {
        temporary = temporaryName(target, attempt);
        // 0666 lets the umask decide a new file's permissions.
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && (errno != EEXIST || attempt >= 100))
            return saveFailure(path, errnoText(errno));
    }

    int error = 0;
    if (exists) {
        // Owner and group are kept where the system allows it (root, or one of the user's own
        // groups); a save never fails for them. First, since a change of owner clears set-ID bits.
        const bool ownerKept = ::fchown(fd, old.st_uid, old.st_gid) == 0;
        (void)ownerKept;
        if (::fchmod(fd, old.st_mode & 07777) != 0)
            error = errno;
    }
    if (error == 0)
        error = writeAll(fd, bytes);
    if (error == 0 && saveInterlude())
        saveInterlude()(temporary);
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        return saveFailure(path, errnoText(error));
    }

    // Makes the rename itself durable; the file is already in place if this fails.
    const int folder = ::open(folderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return std::nullopt;
}

void setSaveInterlude(std::function<void(const std::string &temporary)> interlude)
{
    saveInterlude() = std::move(interlude);
}

ReadOutcome loadCheckpointFile(const std::string &path)
{
    auto opened = ReadOnlyFile::open(path);
    if (const auto *refused = std::get_if<std::string>(&opened))
        return ReadFailed { loadFailure(path, *refused) };
    auto &source = std::get<ReadOnlyFile>(opened);

    ReadOutcome outcome = chkRead(source);
    if (auto *failed = std::get_if<ReadFailed>(&outcome))
        failed->reason = loadFailure(path, failed->reason);
    return outcome;
}

} // namespace orvanel

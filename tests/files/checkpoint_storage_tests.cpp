// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/checkpoint_storage.h"

#include "child_process.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvanel {
namespace {

using testing::ChildOutcome;
using testing::childSetupFailed;
using testing::inChild;
using testing::readBytes;
using testing::runningAsRoot;
using testing::TempFolder;
using testing::withoutPrivileges;
using testing::writeBytes;

const std::string oldBytes = "1 0\r\nthe old entry\r\n\r\n";
const std::string newBytes = "2 0\r\nfirst\r\nsecond\r\n\r\n";

mode_t modeOf(const std::string &path)
{
    struct stat info = {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

void expectNames(const std::string &message, const std::string &path, const std::string &reason)
{
    EXPECT_NE(message.find(path), std::string::npos) << message;
    EXPECT_NE(message.find(reason), std::string::npos) << message;
}

class CheckpointStorage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.valid());
        target = folder.file("file.chk");
        writeBytes(target, oldBytes);
        std::filesystem::create_directory(folder.file("sub"));
    }

    // After a failed save, the old file is as it was and nothing else is in the folder.
    void expectUntouched()
    {
        EXPECT_EQ(readBytes(target), oldBytes);
        EXPECT_EQ(folder.names(), (std::vector<std::string> { "file.chk", "sub" }));
    }

    TempFolder folder;
    std::string target;
};

// Restores the process umask when a test ends.
class UmaskScope
{
public:
    explicit UmaskScope(mode_t mask)
        : m_old(::umask(mask))
    { }
    ~UmaskScope() { ::umask(m_old); }
    UmaskScope(const UmaskScope &) = delete;
    UmaskScope &operator=(const UmaskScope &) = delete;

private:
    mode_t m_old;
};

TEST_F(CheckpointStorage, ReplacesAnExistingFileKeepingItsPermissions)
{
    const UmaskScope umask(022);
    for (mode_t mode : { 0640, 0604, 0600, 0666 }) {
        SCOPED_TRACE(mode);
        writeBytes(target, oldBytes);
        ASSERT_EQ(::chmod(target.c_str(), mode), 0);
        EXPECT_EQ(saveCheckpointFile(target, newBytes), std::nullopt);
        EXPECT_EQ(readBytes(target), newBytes);
        EXPECT_EQ(modeOf(target), mode);
        EXPECT_EQ(folder.names(), (std::vector<std::string> { "file.chk", "sub" }));
    }
}

TEST_F(CheckpointStorage, KeepsOwnerAndGroupWhereAllowed)
{
    if (!runningAsRoot())
        GTEST_SKIP() << "only root can give a file to another owner to begin with";
    constexpr uid_t nobody = 65534;
    ASSERT_EQ(::chown(target.c_str(), nobody, nobody), 0);
    EXPECT_EQ(saveCheckpointFile(target, newBytes), std::nullopt);
    struct stat info = {};
    ASSERT_EQ(::stat(target.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, nobody);
    EXPECT_EQ(info.st_gid, nobody);
    EXPECT_EQ(readBytes(target), newBytes);
}

TEST_F(CheckpointStorage, CreatesANewFileWithTheUmasksPermissions)
{
    for (mode_t mask : { 022, 077, 002 }) {
        SCOPED_TRACE(mask);
        const UmaskScope umask(mask);
        const std::string fresh = folder.file("fresh.chk");
        std::filesystem::remove(fresh);
        EXPECT_EQ(saveCheckpointFile(fresh, newBytes), std::nullopt);
        EXPECT_EQ(readBytes(fresh), newBytes);
        EXPECT_EQ(modeOf(fresh), 0666 & ~mask);
    }
    EXPECT_EQ(folder.names(), (std::vector<std::string> { "file.chk", "fresh.chk", "sub" }));
}

TEST_F(CheckpointStorage, SavesThroughASymbolicLinkAndKeepsTheLink)
{
    const std::string link = folder.file("link.chk");
    std::filesystem::create_symlink("file.chk", link);
    EXPECT_EQ(saveCheckpointFile(link, newBytes), std::nullopt);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(readBytes(target), newBytes);
    EXPECT_EQ(folder.names(), (std::vector<std::string> { "file.chk", "link.chk", "sub" }));
}

TEST_F(CheckpointStorage, SaveFailsCleanly)
{
    ASSERT_EQ(::mkfifo(folder.file("pipe.chk").c_str(), 0600), 0);
    const struct
    {
        const char *name;
        std::string path;
        std::string reason;
    } cases[] = {
        { "path below a regular file", folder.file("file.chk/x.chk"), std::strerror(ENOTDIR) },
        { "folder as the target", folder.file("sub"), std::strerror(EISDIR) },
        { "folder with a trailing slash", folder.file("sub/"), std::strerror(EISDIR) },
        { "missing folder", folder.file("missing/x.chk"), std::strerror(ENOENT) },
        { "FIFO as the target", folder.file("pipe.chk"), "Not a regular file" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto failure = saveCheckpointFile(c.path, newBytes);
        ASSERT_TRUE(failure.has_value());
        expectNames(*failure, c.path, c.reason);
        EXPECT_EQ(readBytes(target), oldBytes);
        EXPECT_EQ(folder.names(), (std::vector<std::string> { "file.chk", "pipe.chk", "sub" }));
        EXPECT_TRUE(std::filesystem::is_empty(folder.file("sub")));
    }
    EXPECT_TRUE(std::filesystem::is_fifo(folder.file("pipe.chk")));
}

TEST_F(CheckpointStorage, SaveIntoAReadOnlyFolderFails)
{
    ASSERT_EQ(::chmod(folder.path().c_str(), 0555), 0);
    const ChildOutcome child
        = withoutPrivileges([&] { return saveCheckpointFile(target, newBytes); });
    ::chmod(folder.path().c_str(), 0755);
    SKIP_IF_PRIVILEGES_STAY(child);
    ASSERT_TRUE(child.exitedNormally);
    ASSERT_EQ(child.exitCode, 1) << "the save did not fail";
    expectNames(child.message, target, std::strerror(EACCES));
    expectUntouched();
}

// Runs the save in a child process whose files may grow to `limit` bytes at most, as on a full
// disk: with SIGXFSZ ignored, writing past the limit fails with EFBIG.
ChildOutcome saveWithFileSizeLimit(const std::string &path, const std::string &bytes, rlim_t limit)
{
    return inChild([&] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit rl { limit, limit };
        if (::setrlimit(RLIMIT_FSIZE, &rl) != 0)
            ::_exit(childSetupFailed);
        return saveCheckpointFile(path, bytes);
    });
}

TEST_F(CheckpointStorage, SaveFailsCleanlyOnAFullDisk)
{
    std::string large = "150 49\r\n";
    while (large.size() < 64 * 1024)
        large += "100.000 100.000  105.000 100.000  12.50 BANNER3 CHKPOLE\r\n";

    // A limit of 0 fails the first write; 1000 gives a short write first, then the failure.
    for (rlim_t limit : { rlim_t { 0 }, rlim_t { 1000 } }) {
        SCOPED_TRACE(limit);
        const ChildOutcome child = saveWithFileSizeLimit(target, large, limit);
        ASSERT_TRUE(child.exitedNormally);
        EXPECT_EQ(child.exitCode, 1);
        expectNames(child.message, target, std::strerror(EFBIG));
        expectUntouched();
    }

    // The same child with room enough succeeds, so the failures above are the limit's.
    const ChildOutcome roomy = saveWithFileSizeLimit(target, large, 1 << 20);
    ASSERT_TRUE(roomy.exitedNormally);
    EXPECT_EQ(roomy.exitCode, 0) << roomy.message;
    EXPECT_EQ(readBytes(target), large);
}

// A PID that no process has: a child's, once it has ended and been waited for.
pid_t endedProcess()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

TEST_F(CheckpointStorage, RemovesOnlyTheTemporaryFilesOfEndedSaves)
{
    const std::string dead = std::to_string(endedProcess());
    const std::string live = std::to_string(::getppid());
    const std::string self = std::to_string(::getpid());
    const std::vector<std::string> stale = {
        ".file.chk.tmp-" + dead + "-0-0",
        ".other track.chk.tmp-" + dead + "-17-3",
    };
    std::vector<std::string> kept = {
        ".file.chk.tmp-" + live + "-0-0", // a save that still runs
        ".file.chk.tmp-" + self + "-99-0", // this process's own
        "file.chk.tmp-" + dead + "-0-0", // not a name a save makes
        ".file.chk.tmp-" + dead + "-0",
        ".file.chk.tmp-" + dead + "-0-0.bak",
        ".file.chk.tmp-" + dead + "-x-0",
        ".file.chk.tmp-0-0-0",
        ".file.chk.tmp-" + std::to_string((1LL << 32) + std::stoll(dead)) + "-0-0", // no PID

        "..tmp-" + dead + "-0-0",
        ".tmp-" + dead + "-0-0",
        "notes.txt",
    };
    for (const std::string &name : stale)
        writeBytes(folder.file(name), "half a save");
    for (const std::string &name : kept)
        writeBytes(folder.file(name), "someone's");
    // A folder of such a name is no file a save left.
    const std::string folderName = ".dir.chk.tmp-" + dead + "-0-0";
    std::filesystem::create_directory(folder.file(folderName));
    // Nor is a symbolic link: neither it nor what it points to is removed.
    const std::string pointedTo = folder.file("sub/precious.chk");
    writeBytes(pointedTo, "someone's");
    const std::vector<std::string> links = {
        ".link.chk.tmp-" + dead + "-0-0",
        ".dangling.chk.tmp-" + dead + "-0-0",
    };
    std::filesystem::create_symlink(pointedTo, folder.file(links[0]));
    std::filesystem::create_symlink(folder.file("nowhere"), folder.file(links[1]));
    // Nor a file of another user, where the test may give one away.
    const std::string foreign = ".foreign.chk.tmp-" + dead + "-0-0";
    if (runningAsRoot()) {
        writeBytes(folder.file(foreign), "someone's");
        ASSERT_EQ(::chown(folder.file(foreign).c_str(), 65534, 65534), 0);
        kept.push_back(foreign);
    }

    // The save to another file of the folder cleans up as well.
    EXPECT_EQ(saveCheckpointFile(folder.file("new.chk"), newBytes), std::nullopt);
    kept.insert(kept.end(), { "file.chk", "new.chk", "sub", folderName, links[0], links[1] });
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(folder.names(), kept);
    for (const std::string &name : kept) {
        if (name.find(".tmp-") != std::string::npos && name != folderName && name != links[1]) {
            EXPECT_EQ(readBytes(folder.file(name)), "someone's") << name;
        }
    }
    EXPECT_TRUE(std::filesystem::is_symlink(folder.file(links[1])));
}

TEST_F(CheckpointStorage, LoadsAFile)
{
    const ReadOutcome outcome = loadCheckpointFile(target);
    ASSERT_TRUE(std::holds_alternative<CheckpointContent>(outcome));
    EXPECT_EQ(std::get<CheckpointContent>(outcome),
        (CheckpointContent { "1 0", { "the old entry" }, {} }));
}

TEST_F(CheckpointStorage, LoadRefusesWhatItCannotRead)
{
    ASSERT_EQ(::mkfifo(folder.file("pipe.chk").c_str(), 0600), 0);
    const struct
    {
        const char *name;
        std::string path;
        std::string reason;
    } cases[] = {
        { "missing file", folder.file("missing.chk"), std::strerror(ENOENT) },
        { "path below a regular file", folder.file("file.chk/x.chk"), std::strerror(ENOTDIR) },
        { "folder", folder.file("sub"), std::strerror(EISDIR) },
        // Without a writer, a blocking open or read of the FIFO would never return.
        { "FIFO", folder.file("pipe.chk"), "Not a regular file" },
        // Endless zeros: no line end ever comes.
        { "device", "/dev/zero", "Not a regular file" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const ReadOutcome outcome = loadCheckpointFile(c.path);
        ASSERT_TRUE(std::holds_alternative<ReadFailed>(outcome));
        expectNames(std::get<ReadFailed>(outcome).reason, c.path, c.reason);
    }
}

TEST_F(CheckpointStorage, LoadWithoutPermissionFails)
{
    // The folder open to all, the file to nobody: only the file's permission refuses.
    ASSERT_EQ(::chmod(folder.path().c_str(), 0755), 0);
    ASSERT_EQ(::chmod(target.c_str(), 0), 0);
    const ChildOutcome child = withoutPrivileges([&]() -> std::optional<std::string> {
        const ReadOutcome outcome = loadCheckpointFile(target);
        if (const auto *failed = std::get_if<ReadFailed>(&outcome))
            return failed->reason;
        return std::nullopt;
    });
    SKIP_IF_PRIVILEGES_STAY(child);
    ASSERT_TRUE(child.exitedNormally);
    ASSERT_EQ(child.exitCode, 1) << "the load did not fail";
    expectNames(child.message, target, std::strerror(EACCES));
}

// Writes `head`, then `size` bytes made of `filler` repeated.
void writeLargeFile(
    const std::string &path, const std::string &head, const std::string &filler, std::size_t size)
{
    std::string block;
    while (block.size() < (1 << 20))
        block += filler;
    std::FILE *file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(std::fwrite(head.data(), 1, head.size(), file), head.size());
    for (std::size_t written = 0; written < size; written += block.size())
        ASSERT_EQ(std::fwrite(block.data(), 1, block.size(), file), block.size());
    ASSERT_EQ(std::fclose(file), 0);
}

TEST_F(CheckpointStorage, LoadsOnlyTheAddressedLinesOfALargeFile)
{
    constexpr std::size_t size = std::size_t { 64 } << 20;
    const std::string large = folder.file("large.chk");
    {
        SCOPED_TRACE("surplus lines");
        writeLargeFile(large, "2 1\r\nr1\r\nr2\r\no1\r\n", "surplus surplus surplus\r\n", size);
        const ReadOutcome outcome = loadCheckpointFile(large);
        ASSERT_TRUE(std::holds_alternative<CheckpointContent>(outcome));
        EXPECT_EQ(std::get<CheckpointContent>(outcome),
            (CheckpointContent { "2 1", { "r1", "r2" }, { "o1" } }));
    }
    {
        SCOPED_TRACE("one endless first line");
        writeLargeFile(large, "0 0", " ", size);
        EXPECT_TRUE(std::holds_alternative<InvalidFiletype>(loadCheckpointFile(large)));
    }
}

// Loads path in a child process; gives the child's peak resident size and whether the file
// was refused as Invalid Filetype.
struct ChildLoad
{
    bool refused = false;
    long peakKiB = 0;
};

ChildLoad loadInChild(const std::string &path)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        const ReadOutcome outcome = loadCheckpointFile(path);
        ::_exit(std::holds_alternative<InvalidFiletype>(outcome) ? 0 : 1);
    }
    ChildLoad result;
    int status = 0;
    struct rusage usage = {};
    if (pid > 0 && ::wait4(pid, &status, 0, &usage) == pid) {
        result.refused = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        result.peakKiB = usage.ru_maxrss;
    }
    return result;
}

TEST_F(CheckpointStorage, RefusesAGibibyteEntryLineInBoundedMemory)
{
    // A hole reads as zero bytes, none of them a line end: the non-race entry is one line of
    // 1 GiB that costs no disk.
    constexpr off_t lineLength = off_t { 1 } << 30;
    const std::string head = "1 1\r\nfirst\r\n";
    const std::string path = folder.file("sparse.chk");
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, head.data(), head.size()), static_cast<ssize_t>(head.size()));
    const off_t end = static_cast<off_t>(head.size()) + lineLength;
    ASSERT_EQ(::pwrite(fd, "\r\n\r\n", 4, end), 4);
    ASSERT_EQ(::close(fd), 0);
    struct stat info = {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    ASSERT_EQ(info.st_size, end + 4);
    if (info.st_blocks * 512 > (off_t { 16 } << 20))
        GTEST_SKIP() << "the temporary folder's file system keeps no holes";

    struct rusage self = {};
    ASSERT_EQ(::getrusage(RUSAGE_SELF, &self), 0);
    const ChildLoad child = loadInChild(path);
    EXPECT_TRUE(child.refused);
    // The child starts with this process's pages; a reader that held the line would add a GiB.
    const long grownKiB = child.peakKiB - self.ru_maxrss;
    EXPECT_LT(grownKiB, 64 * 1024) << "peak " << child.peakKiB << " KiB";
    std::cout << "peak resident size of the loading process: " << child.peakKiB << " KiB ("
              << grownKiB << " KiB above the test process)\n";
}

} // namespace
} // namespace orvanel

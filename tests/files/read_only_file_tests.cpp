// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/read_only_file.h"

#include "child_process.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>

namespace orvanel {
namespace {

using testing::ChildOutcome;
using testing::TempFolder;
using testing::withoutPrivileges;
using testing::writeBytes;

// The descriptors the process holds, so a test sees one left open.
std::size_t openDescriptors()
{
    std::size_t count = 0;
    for ([[maybe_unused]] const auto &entry : std::filesystem::directory_iterator("/proc/self/fd"))
        ++count;
    return count;
}

// Everything the file gives, chunk by chunk.
std::string readAll(ReadOnlyFile &file)
{
    std::string bytes;
    char buffer[3];
    for (;;) {
        const auto n = file.read(buffer, sizeof buffer);
        EXPECT_TRUE(std::holds_alternative<std::size_t>(n));
        if (!std::holds_alternative<std::size_t>(n) || std::get<std::size_t>(n) == 0)
            return bytes;
        bytes.append(buffer, std::get<std::size_t>(n));
    }
}

class OpenForReading : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(folder.valid()); }
    TempFolder folder;
};

TEST_F(OpenForReading, ReadsARegularFileAndClosesItWhenGone)
{
    writeBytes(folder.file("a.chk"), "1 0\r\nentry\r\n");
    const std::size_t before = openDescriptors();
    {
        auto opened = ReadOnlyFile::open(folder.file("a.chk"));
        ASSERT_TRUE(std::holds_alternative<ReadOnlyFile>(opened));
        // Moved out of the result, the file is still the one descriptor.
        ReadOnlyFile file = std::move(std::get<ReadOnlyFile>(opened));
        EXPECT_EQ(file.size(), 12u);
        EXPECT_EQ(readAll(file), "1 0\r\nentry\r\n");
        EXPECT_EQ(openDescriptors(), before + 1);
    }
    EXPECT_EQ(openDescriptors(), before);
}

TEST_F(OpenForReading, RefusesWhatIsNotARegularFile)
{
    writeBytes(folder.file("file"), "x");
    std::filesystem::create_directory(folder.file("folder"));
    ASSERT_EQ(::mkfifo(folder.file("pipe").c_str(), 0600), 0);
    const struct
    {
        const char *name;
        std::string path;
        std::string reason;
    } cases[] = {
        { "missing path", folder.file("missing"), std::strerror(ENOENT) },
        { "path below a regular file", folder.file("file/x"), std::strerror(ENOTDIR) },
        { "folder", folder.file("folder"), std::strerror(EISDIR) },
        // Without a writer, a blocking open would never return.
        { "FIFO", folder.file("pipe"), "Not a regular file" },
        { "device", "/dev/null", "Not a regular file" },
    };
    const std::size_t before = openDescriptors();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto opened = ReadOnlyFile::open(c.path);
        ASSERT_TRUE(std::holds_alternative<std::string>(opened));
        EXPECT_EQ(std::get<std::string>(opened), c.reason);
        // A refusal after the open closes what it opened.
        EXPECT_EQ(openDescriptors(), before);
    }
}

TEST_F(OpenForReading, RefusesAFileWithoutReadPermission)
{
    // The folder open to all, the file to nobody: only the file's permission refuses.
    ASSERT_EQ(::chmod(folder.path().c_str(), 0755), 0);
    const std::string path = folder.file("locked");
    writeBytes(path, "x");
    ASSERT_EQ(::chmod(path.c_str(), 0), 0);
    const ChildOutcome child = withoutPrivileges([&]() -> std::optional<std::string> {
        const auto opened = ReadOnlyFile::open(path);
        if (const auto *reason = std::get_if<std::string>(&opened))
            return *reason;
        return std::nullopt;
    });
    SKIP_IF_PRIVILEGES_STAY(child);
    ASSERT_TRUE(child.exitedNormally);
    ASSERT_EQ(child.exitCode, 1) << "the file was opened";
    EXPECT_EQ(child.message, std::strerror(EACCES));
}

} // namespace
} // namespace orvanel

// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "checkpoint_file.h"

#include <cstdint>
#include <string>
#include <variant>

namespace orvanel {

// A regular file opened for reading, and the descriptor that goes with it. The open never
// blocks, so a FIFO without a writer is refused at once instead of holding up the program; so
// are a folder, a device and anything else that is not a regular file.
class ReadOnlyFile final : public ByteSource
{
public:
    // The file, or the reason it was refused (the system's text, without a full stop).
    static std::variant<ReadOnlyFile, std::string> open(const std::string &path);

    ReadOnlyFile(ReadOnlyFile &&other) noexcept;
    ReadOnlyFile &operator=(ReadOnlyFile &&) = delete;
    ~ReadOnlyFile() override;

    // The size when it was opened; the file may grow or shrink while it is read.
    std::uint64_t size() const { return m_size; }

    // Over interruptions: the bytes read, 0 at the end, or the reason reading failed.
    std::variant<std::size_t, std::string> read(char *buffer, std::size_t size) override;

private:
    ReadOnlyFile(int fd, std::uint64_t size)
        : m_fd(fd)
        , m_size(size)
    { }

    int m_fd;
    std::uint64_t m_size;
};

} // namespace orvanel

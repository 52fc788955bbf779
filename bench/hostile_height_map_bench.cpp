// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Loading the costliest height map files that can be built, of up to 16 MiB each, from their
// files as the window loads them: each must answer, loaded or refused, within half a second.

#include "fake_prompts.h"

#include "files/image_precheck.h"
#include "ui/qt/height_map_image.h"
#include "ui/track_height_map.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>

namespace {

using namespace orvanel;

constexpr std::size_t sixteenMiB = std::size_t { 16 } << 20;

std::string header(int bitDepth, int colourType, bool interlaced)
{
    std::string body;
    appendBigEndian32(body, 256);
    appendBigEndian32(body, 256);
    body += static_cast<char>(bitDepth);
    body += static_cast<char>(colourType);
    body += std::string(2, '\0');
    body += static_cast<char>(interlaced ? 1 : 0);
    return "\x89PNG\r\n\x1a\n" + pngChunk("IHDR", body);
}

// The rows, then zeros, deflated until the stream holds about compressedSize bytes.
std::string deflatedWithZeros(const std::string &rows, std::size_t compressedSize)
{
    z_stream stream {};
    deflateInit(&stream, 9);
    std::string out;
    std::string buffer(1 << 20, '\0');
    const std::string zeros(1 << 20, '\0');
    bool first = true;
    for (;;) {
        const std::string &in = first ? rows : zeros;
        first = false;
        stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(in.data()));
        stream.avail_in = static_cast<uInt>(in.size());
        const bool last = out.size() + stream.total_out - out.size() >= compressedSize;
        do {
            stream.next_out = reinterpret_cast<Bytef *>(buffer.data());
            stream.avail_out = static_cast<uInt>(buffer.size());
            deflate(&stream, last ? Z_FINISH : Z_NO_FLUSH);
            out.append(buffer.data(), buffer.size() - stream.avail_out);
        } while (stream.avail_out == 0 || (last && stream.avail_in > 0));
        if (last)
            break;
    }
    deflateEnd(&stream);
    return out;
}

std::string greyRows()
{
    std::string raw;
    for (int y = 0; y < 256; ++y) {
        raw += '\0';
        for (int x = 0; x < 256; ++x)
            raw += static_cast<char>(x ^ y);
    }
    return raw;
}

// Ancillary chunks that fill a file up to 16 MiB, before its end chunk.
std::string fillTo(std::string bytes)
{
    const std::string end = pngChunk("IEND", "");
    while (bytes.size() + end.size() + 12 < sixteenMiB) {
        const std::size_t room = sixteenMiB - bytes.size() - end.size() - 12;
        bytes += pngChunk("tEXt", std::string(std::min<std::size_t>(room, 1 << 20), 'x'));
    }
    return bytes + end;
}

std::string runLengthBmp(std::size_t fileSize)
{
    std::string table;
    for (int i = 0; i < 256; ++i)
        table += std::string(3, static_cast<char>(i)) + '\0';
    std::string info(40, '\0');
    const auto put = [](std::string &s, std::size_t at, std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            s[at + std::size_t(i)] = static_cast<char>((value >> (8 * i)) & 0xff);
    };
    const std::uint32_t offset = 14 + 40 + 1024;
    std::string pixels;
    while (pixels.size() + 4 + 2 <= fileSize - offset)
        pixels += std::string("\0\2\0\0", 4);
    pixels += std::string("\0\1", 2);
    std::string file = "BM" + std::string(12, '\0');
    put(file, 2, offset + static_cast<std::uint32_t>(pixels.size()), 4);
    put(file, 10, offset, 4);
    put(info, 0, 40, 4);
    put(info, 4, 256, 4);
    put(info, 8, 256, 4);
    put(info, 12, 1, 2);
    put(info, 14, 8, 2);
    put(info, 16, 1, 4); // run-length, 8 bits
    put(info, 20, static_cast<std::uint32_t>(pixels.size()), 4);
    put(info, 32, 256, 4);
    return file + info + table + pixels;
}

struct HostileFile
{
    const char *name;
    std::function<std::string()> make;
};

const HostileFile hostileFiles[] = {
    // Image data just under the bound, most of it compressed zeros past the last row: about
    // 550 MB once inflated.
    { "pngSurplusZerosAtTheBound",
        [] {
            return fillTo(
                header(8, 0, false) + pngChunk("IDAT", deflatedWithZeros(greyRows(), 530'000)));
        } },
    // The file that once froze the window: 16 MiB of image data after a 256 × 256 header.
    { "pngImageData16MiB",
        [] {
            return header(8, 0, false) + pngChunk("IDAT", std::string(sixteenMiB - 64, '\0'))
                + pngChunk("IEND", "");
        } },
    // The largest image there is, stored without compression, then filled up.
    { "pngLargestImageStored",
        [] {
            std::string raw;
            static constexpr int passes[7][4] = { { 0, 0, 8, 8 }, { 4, 0, 8, 8 }, { 0, 4, 4, 8 },
                { 2, 0, 4, 4 }, { 0, 2, 2, 4 }, { 1, 0, 2, 2 }, { 0, 1, 1, 2 } };
            for (const auto &p : passes) {
                for (int y = p[1]; y < 256; y += p[3]) {
                    raw += '\0';
                    for (int x = p[0]; x < 256; x += p[2])
                        raw += std::string(8, static_cast<char>(x ^ y));
                }
            }
            uLongf size = compressBound(static_cast<uLong>(raw.size()));
            std::string stored(size, '\0');
            compress2(reinterpret_cast<Bytef *>(stored.data()), &size,
                reinterpret_cast<const Bytef *>(raw.data()), static_cast<uLong>(raw.size()), 0);
            stored.resize(size);
            return fillTo(header(16, 6, true) + pngChunk("IDAT", stored));
        } },
    // Over a million empty image data chunks, each with its checksum.
    { "pngMillionChunks",
        [] {
            std::string bytes = header(8, 0, false);
            const std::string empty = pngChunk("IDAT", "");
            uLongf size = compressBound(65792);
            std::string data(size, '\0');
            const std::string rows = greyRows();
            compress2(reinterpret_cast<Bytef *>(data.data()), &size,
                reinterpret_cast<const Bytef *>(rows.data()), static_cast<uLong>(rows.size()), 9);
            data.resize(size);
            const std::string last = pngChunk("IDAT", data) + pngChunk("IEND", "");
            while (bytes.size() + empty.size() + last.size() <= sixteenMiB)
                bytes += empty;
            return bytes + last;
        } },
    // Compressed text chunks of 8 MB of zeros each, as many as 16 MiB holds.
    { "pngCompressedTexts",
        [] {
            std::string zeros(8'000'000, '\0');
            uLongf size = compressBound(static_cast<uLong>(zeros.size()));
            std::string text(size, '\0');
            compress2(reinterpret_cast<Bytef *>(text.data()), &size,
                reinterpret_cast<const Bytef *>(zeros.data()), static_cast<uLong>(zeros.size()), 9);
            text.resize(size);
            const std::string rows = greyRows();
            uLongf imageSize = compressBound(static_cast<uLong>(rows.size()));
            std::string image(imageSize, '\0');
            compress2(reinterpret_cast<Bytef *>(image.data()), &imageSize,
                reinterpret_cast<const Bytef *>(rows.data()), static_cast<uLong>(rows.size()), 9);
            image.resize(imageSize);
            std::string bytes = header(8, 0, false);
            const std::string zText = pngChunk("zTXt", std::string("Comment\0\0", 9) + text);
            const std::string last = pngChunk("IDAT", image) + pngChunk("IEND", "");
            while (bytes.size() + zText.size() + last.size() <= sixteenMiB)
                bytes += zText;
            return bytes + last;
        } },
    // Run-length pixel data that moves nowhere, "delta by (0, 0)" over and over: 16 MiB of it,
    // and as much as a BMP may hold.
    { "bmpRunLengthNoMoves16MiB", [] { return runLengthBmp(sixteenMiB); } },
    { "bmpRunLengthNoMovesAtTheBound",
        [] { return runLengthBmp(14 + 40 + 1024 + maxBmpRunLengthData); } },
    // A plain 16-bit PGM whose values stand apart in 16 MiB of blanks and header comments.
    { "pgmPlainSpacedOut",
        [] {
            std::string bytes = "P2\n";
            bytes += "#" + std::string(sixteenMiB / 2, 'c') + "\n";
            bytes += "256 256\n65535\n";
            const std::size_t room = (sixteenMiB - bytes.size()) / 65536;
            for (int i = 0; i < 65536; ++i) {
                const std::string value = std::to_string(i);
                bytes += value + std::string(room - value.size(), ' ');
            }
            return bytes;
        } },
};

std::filesystem::path folder()
{
    static const std::filesystem::path path = [] {
        std::string pattern
            = (std::filesystem::temp_directory_path() / "hostile-height-maps-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        return std::filesystem::path(pattern);
    }();
    return path;
}

void load(benchmark::State &state, const std::string &path)
{
    testing::FakePrompts prompts;
    TrackHeightMap ground(prompts, readHeightMapImage);
    for (auto _ : state)
        benchmark::DoNotOptimize(ground.loadFile(path));
    // The label goes into run.sh's CSV, where a refusal's commas would split it.
    state.SetLabel(ground.heightMap() ? "loaded" : "refused");
    if (!ground.heightMap() && state.thread_index() == 0)
        std::fprintf(stderr, "%s\n", prompts.notices().back().text.c_str());
}

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    for (const HostileFile &file : hostileFiles) {
        const std::string path = (folder() / file.name).string();
        const std::string bytes = file.make();
        std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
        std::fprintf(stderr, "%s: %zu bytes\n", file.name, bytes.size());
        benchmark::RegisterBenchmark((std::string("HostileHeightMap/") + file.name).c_str(),
            [path](benchmark::State &state) { load(state, path); })
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(folder());
    return 0;
}

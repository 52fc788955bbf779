// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The headless user actions and the pieces they are built from, as the Qt window calls them.

#include "headless_fixture.h"
#include "keyboard.h"
#include "timing.h"

#include "core/numbers.h"
#include "files/checkpoint_file.h"

#include <array>
#include <benchmark/benchmark.h>
#include <string_view>

namespace orvanel::bench {

namespace {

// The cost that every manually timed figure below carries on top of its action.
void clockPair(benchmark::State &state)
{
    timeEach(
        state, [] {}, [] {});
}
BENCHMARK(clockPair)->Name("ClockPair")->UseManualTime();

// A digit typed at the end of "12.5": the filter lets it stand.
void typeKeyAccepted(benchmark::State &state)
{
    HeadlessFixture f(0);
    Field &x1 = f.state().X1val;
    x1.assign("12.5", 4);
    testing::typeKey(f.editor(), x1, '3');
    if (x1.text() != "12.53")
        state.SkipWithError("the filter did not keep the digit");
    x1.assign("12.5", 4);
    timeEach(
        state, [&] { testing::typeKey(f.editor(), x1, '3'); }, [&] { x1.assign("12.5", 4); });
}
BENCHMARK(typeKeyAccepted)->Name("TypeKey/accepted")->UseManualTime();

// A letter typed at the end of "12.5": the filter takes it out again.
void typeKeyRejected(benchmark::State &state)
{
    HeadlessFixture f(0);
    Field &x1 = f.state().X1val;
    x1.assign("12.5", 4);
    testing::typeKey(f.editor(), x1, 'x');
    if (x1.text() != "12.5")
        state.SkipWithError("the filter kept the letter");
    x1.assign("12.5", 4);
    timeEach(
        state, [&] { testing::typeKey(f.editor(), x1, 'x'); }, [&] { x1.assign("12.5", 4); });
}
BENCHMARK(typeKeyRejected)->Name("TypeKey/rejected")->UseManualTime();

// Seven characters pasted into an empty field, three of them rejected.
void pasteSeven(benchmark::State &state)
{
    HeadlessFixture f(0);
    Field &x1 = f.state().X1val;
    x1.assign("", 0);
    testing::paste(f.editor(), x1, "1a2.b5c");
    if (x1.text() != "12.5")
        state.SkipWithError("the filter did not leave 12.5");
    x1.assign("", 0);
    timeEach(
        state, [&] { testing::paste(f.editor(), x1, "1a2.b5c"); }, [&] { x1.assign("", 0); });
}
BENCHMARK(pasteSeven)->Name("Paste7/3rejected")->UseManualTime();

// Plot appends one entry and snapshots the list first; Undo (untimed) takes it off again, so
// every iteration plots onto a list of the same length. At 0 the start-pole rule fires.
void plot(benchmark::State &state)
{
    const auto entries = static_cast<int>(state.range(0));
    HeadlessFixture f(entries);
    timeEach(
        state, [&] { f.editor().plot(); },
        [&] {
            f.editor().choosePopupEntry(PopupEntry::mnuUndo);
            f.forgetDrawing();
        });
    if (f.state().lstRace.size() != entries)
        state.SkipWithError("the list did not keep its length");
}
BENCHMARK(plot)->Name("Plot")->Arg(0)->Arg(1)->Arg(100)->Arg(10000)->UseManualTime();

// The popup edits act on the selected row 1 (row 0 is the start pole, which Insert and Replace
// leave alone); near the front the vector moves the most entries. Undo (untimed) puts the list
// back and the row is selected again.
void popupEdit(benchmark::State &state, PopupEntry entry)
{
    const auto entries = static_cast<int>(state.range(0));
    HeadlessFixture f(entries);
    EditorState &s = f.state();
    f.editor().selectRow(s.lstRace, 1);
    timeEach(
        state, [&] { f.editor().choosePopupEntry(entry); },
        [&] {
            f.editor().choosePopupEntry(PopupEntry::mnuUndo);
            f.editor().selectRow(s.lstRace, 1);
        });
    if (s.lstRace.size() != entries)
        state.SkipWithError("the list did not keep its length");
}
BENCHMARK_CAPTURE(popupEdit, delete, PopupEntry::mnuDel)
    ->Name("Delete")
    ->Arg(100)
    ->Arg(10000)
    ->UseManualTime();
BENCHMARK_CAPTURE(popupEdit, insert, PopupEntry::mnuInsert)
    ->Name("Insert")
    ->Arg(100)
    ->Arg(10000)
    ->UseManualTime();
BENCHMARK_CAPTURE(popupEdit, replace, PopupEntry::mnuReplace)
    ->Name("Replace")
    ->Arg(100)
    ->Arg(10000)
    ->UseManualTime();

// Undo of a Delete: the whole list comes back from its snapshot.
void undo(benchmark::State &state)
{
    const auto entries = static_cast<int>(state.range(0));
    HeadlessFixture f(entries);
    EditorState &s = f.state();
    auto deleteRow = [&] {
        f.editor().selectRow(s.lstRace, 1);
        f.editor().choosePopupEntry(PopupEntry::mnuDel);
    };
    deleteRow();
    timeEach(
        state, [&] { f.editor().choosePopupEntry(PopupEntry::mnuUndo); }, deleteRow);
    if (s.lstRace.size() != entries - 1)
        state.SkipWithError("the list did not keep its length");
}
BENCHMARK(undo)->Name("Undo")->Arg(100)->Arg(10000)->UseManualTime();

CheckpointContent checkpoint199()
{
    std::vector<std::string> lines = HeadlessFixture::entryLines(199);
    CheckpointContent content;
    content.countLine = "100 99";
    content.race.assign(lines.begin(), lines.begin() + 100);
    content.other.assign(lines.begin() + 100, lines.end());
    return content;
}

void checkpointWrite(benchmark::State &state)
{
    const CheckpointContent content = checkpoint199();
    for (auto _ : state)
        benchmark::DoNotOptimize(chkWrite(content));
}
BENCHMARK(checkpointWrite)->Name("chkWrite/199");

void checkpointRead(benchmark::State &state)
{
    const std::string bytes = chkWrite(checkpoint199());
    for (auto _ : state)
        benchmark::DoNotOptimize(chkRead(std::string_view(bytes)));
    if (!std::holds_alternative<CheckpointContent>(chkRead(std::string_view(bytes))))
        state.SkipWithError("the reader refused the file");
}
BENCHMARK(checkpointRead)->Name("chkRead/199");

// Values of the kind each field shows, cycled so the branch predictor cannot learn one.
void pattern(benchmark::State &state, std::string_view pattern)
{
    static constexpr std::array values { 0.0, 5.0, 12.3456, 255.5, 1.0005, 6.25, -1.57077, 0.125,
        90.0, -360.0, 1234.5, 15.94, 252.464, 3.0, 0.06, 360.0 };
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(formatPattern(values[i], pattern));
        i = (i + 1) % values.size();
    }
}
BENCHMARK_CAPTURE(pattern, x, "000.000")->Name("Pattern/000.000");
BENCHMARK_CAPTURE(pattern, elevation, "00.00")->Name("Pattern/00.00");
BENCHMARK_CAPTURE(pattern, radian, "0.000")->Name("Pattern/0.000");
BENCHMARK_CAPTURE(pattern, radius, "0.00")->Name("Pattern/0.00");
BENCHMARK_CAPTURE(pattern, angle, "###")->Name("Pattern/###");

void parse(benchmark::State &state)
{
    static constexpr std::array<std::string_view, 8> texts { "12.5", "255.000", "-360", "0", "&HFF",
        " 1 2 . 5E2", "1a2", "" };
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(parseNumber(texts[i]));
        i = (i + 1) % texts.size();
    }
}
BENCHMARK(parse)->Name("Parse");

} // namespace

} // namespace orvanel::bench

BENCHMARK_MAIN();

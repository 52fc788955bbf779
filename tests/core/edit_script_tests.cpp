// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/edit_script.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace orvanel {
namespace {

using Kind = EditRun::Kind;

// Each character stands for one list row. The default limit of 64 is well above the 24 edits that
// two random lists of 12 rows can need at most.
std::vector<EditRun> script(const std::string &from, const std::string &to, std::size_t limit = 64)
{
    return editScript<char, char>(
        std::span(from.data(), from.size()), std::span(to.data(), to.size()),
        [](char a, char b) { return a == b; }, limit);
}

// Applies a script the way a list view is brought up to date: row by row, front to back.
std::string apply(const std::string &from, const std::string &to, const std::vector<EditRun> &runs)
{
    std::string rows = from;
    // row is a position in the list as changed so far, next a position in the target. For "axb" to
    // "ayzb", both are 1 after the first Keep and 2 after x becomes y; z goes in at 2, and the
    // last Keep passes b.
    std::size_t row = 0;
    std::size_t next = 0;
    for (const EditRun &run : runs) {
        switch (run.kind) {
        case Kind::Keep:
            row += run.count;
            next += run.count;
            break;
        case Kind::Replace:
            rows.replace(row, run.count, to, next, run.count);
            row += run.count;
            next += run.count;
            break;
        case Kind::Remove:
            // Neither position moves: the rows behind the removed ones slide up to row, and no
            // target row has been used.
            rows.erase(row, run.count);
            break;
        case Kind::Insert:
            rows.insert(row, to, next, run.count);
            row += run.count;
            next += run.count;
            break;
        }
    }
    // Rows past the last run stay in the result, so a script that leaves out a trailing Remove
    // fails the comparison with the target.
    return rows;
}

TEST(EditScript, RunsForTheChangesAListOfFindingsSees)
{
    struct Case
    {
        const char *name;
        std::string from;
        std::string to;
        std::vector<EditRun> runs;
    };
    // The runs are compared exactly, so their order and merging count too: where the sides differ
    // in length, Replace covers the shorter length and the surplus follows as Insert or Remove, as
    // in "abc" to "xy" with Replace 2, Remove 1.
    const std::vector<Case> cases = {
        { "same", "abcd", "abcd", { { Kind::Keep, 4 } } },
        { "both empty", "", "", {} },
        { "from nothing", "", "ab", { { Kind::Insert, 2 } } },
        { "to nothing", "ab", "", { { Kind::Remove, 2 } } },
        { "one row in front", "bcd", "abcd", { { Kind::Insert, 1 }, { Kind::Keep, 3 } } },
        { "one row off the end", "abcd", "abc", { { Kind::Keep, 3 }, { Kind::Remove, 1 } } },
        { "one row rewritten", "abcd", "abxd",
            { { Kind::Keep, 2 }, { Kind::Replace, 1 }, { Kind::Keep, 1 } } },
        { "rows added in three places", "bdf", "abcdefg",
            { { Kind::Insert, 1 }, { Kind::Keep, 1 }, { Kind::Insert, 1 }, { Kind::Keep, 1 },
                { Kind::Insert, 1 }, { Kind::Keep, 1 }, { Kind::Insert, 1 } } },
        { "two rows for one", "axb", "ayzb",
            { { Kind::Keep, 1 }, { Kind::Replace, 1 }, { Kind::Insert, 1 }, { Kind::Keep, 1 } } },
        { "nothing in common", "abc", "xy", { { Kind::Replace, 2 }, { Kind::Remove, 1 } } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<EditRun> runs = script(c.from, c.to);
        EXPECT_EQ(runs, c.runs);
        EXPECT_EQ(apply(c.from, c.to, runs), c.to);
    }
}

TEST(EditScript, AChangeOverTheLimitReplacesTheWholeList)
{
    // The lists share "ab", so the fewest edits are 6 + 8 - 2 * 2 = 10, over the limit of 3. The
    // expected script gives up the shared rows: six replaced, two inserted.
    const std::vector<EditRun> runs = script("abcdef", "uvwxyzab", 3);
    EXPECT_EQ(runs, (std::vector<EditRun> { { Kind::Replace, 6 }, { Kind::Insert, 2 } }));
    EXPECT_EQ(apply("abcdef", "uvwxyzab", runs), "uvwxyzab");
}

// The fewest removals plus insertions, by the longest common subsequence.
std::size_t fewestEdits(const std::string &a, const std::string &b)
{
    // lcs[i][j] is the longest common subsequence of a from i on and b from j on. The extra row
    // and column stay 0 for an empty rest, and filling from the end has the entries at i + 1 and j
    // + 1 ready.
    std::vector<std::vector<std::size_t>> lcs(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = a.size(); i-- > 0;) {
        for (std::size_t j = b.size(); j-- > 0;)
            lcs[i][j]
                = a[i] == b[j] ? lcs[i + 1][j + 1] + 1 : std::max(lcs[i + 1][j], lcs[i][j + 1]);
    }
    // Characters outside the common subsequence are removed from a or inserted from b: "axb" and
    // "ayzb" share "ab", giving 3 + 4 - 4 = 3.
    return a.size() + b.size() - 2 * lcs[0][0];
}

TEST(EditScript, RandomListsAreReachedWithTheFewestEdits)
{
    // The fixed seed repeats the same generator sequence on every run, so a failing pair comes up
    // again.
    std::mt19937 random(7);
    for (int round = 0; round < 2000; ++round) {
        // Short lists over four letters repeat rows often, and length 0 brings in empty lists.
        std::uniform_int_distribution<int> length(0, 12);
        std::uniform_int_distribution<int> letter('a', 'd');
        std::string from;
        std::string to;
        for (int i = length(random); i > 0; --i)
            from += static_cast<char>(letter(random));
        for (int i = length(random); i > 0; --i)
            to += static_cast<char>(letter(random));
        SCOPED_TRACE(from + " -> " + to);
        const std::vector<EditRun> runs = script(from, to);
        ASSERT_EQ(apply(from, to, runs), to);
        // A replacement stands for one removal and one insertion.
        std::size_t edits = 0;
        for (const EditRun &run : runs)
            edits += run.kind == Kind::Replace ? 2 * run.count
                : run.kind == Kind::Keep       ? 0
                                               : run.count;
        ASSERT_EQ(edits, fewestEdits(from, to));
    }
}

// An edit known already (an append's findings) gives the runs of the fewest edits: over rows all
// different, where that way is the only one, the very runs of the search, which lists follow.
TEST(EditScript, AKnownEditGivesTheRunsTheSearchFinds)
{
    std::mt19937 random(11);
    for (int round = 0; round < 2000; ++round) {
        std::uniform_int_distribution<int> length(0, 14);
        std::bernoulli_distribution edited(0.3);
        // Distinct letters: kept, removed from the old rows, inserted into the new.
        char next = 'A';
        std::string from;
        std::string to;
        std::vector<std::size_t> removed;
        std::vector<std::size_t> inserted;
        for (int i = length(random); i > 0; --i) {
            const char row = next++;
            if (edited(random)) {
                removed.push_back(from.size());
                from += next++;
            }
            if (edited(random)) {
                inserted.push_back(to.size());
                to += next++;
            }
            from += row;
            to += row;
        }
        SCOPED_TRACE(from + " -> " + to);
        const std::vector<EditRun> runs = editRuns(removed, inserted, from.size(), to.size());
        ASSERT_EQ(apply(from, to, runs), to);
        ASSERT_EQ(runs, script(from, to));
    }
}

} // namespace
} // namespace orvanel

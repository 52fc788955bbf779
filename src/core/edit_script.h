// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <vector>

namespace orvanel {

// One run of the way from an old sequence to a new one, read front to back: items kept as
// they are, old items replaced by as many new ones in their places, old items removed, or
// new items inserted.
struct EditRun
{
    enum class Kind { Keep, Replace, Remove, Insert };
    Kind kind;
    std::size_t count;
    friend bool operator==(const EditRun &, const EditRun &) = default;
};

namespace editRunsDetail {

// A run added at the end, joined to the last one where it is of the same kind.
inline void push(std::vector<EditRun> &runs, EditRun::Kind kind, std::size_t count)
{
    if (count == 0)
        return;
    if (!runs.empty() && runs.back().kind == kind)
        runs.back().count += count;
    else
        runs.push_back({ kind, count });
}

// Removals and insertions between two kept stretches, paired up as replacements.
inline void pushEdit(std::vector<EditRun> &runs, std::size_t removed, std::size_t inserted)
{
    const std::size_t paired = std::min(removed, inserted);
    push(runs, EditRun::Kind::Replace, paired);
    push(runs, EditRun::Kind::Remove, removed - paired);
    push(runs, EditRun::Kind::Insert, inserted - paired);
}

} // namespace editRunsDetail

// The fewest removals and insertions that turn `from` into `to` (Myers' algorithm), a
// removal and an insertion side by side given as a replacement. A change of more than
// `limit` items is given as the whole old sequence replaced by the whole new one (with the
// longer one's tail removed or inserted), so that the work stays within (n + m) * limit.
template <typename From, typename To, typename Equal>
std::vector<EditRun> editScript(
    std::span<const From> from, std::span<const To> to, Equal equal, std::size_t limit = 64)
{
    using Kind = EditRun::Kind;
    std::vector<EditRun> runs;
    const auto push
        = [&runs](Kind kind, std::size_t count) { editRunsDetail::push(runs, kind, count); };
    const auto n = static_cast<long>(from.size());
    const auto m = static_cast<long>(to.size());
    const long most = std::min<long>(n + m, static_cast<long>(limit));
    // x along `from` reached on each diagonal k = x - y, for each number of edits d.
    const long offset = most + 1;
    std::vector<long> reach(static_cast<std::size_t>(2 * most + 3), 0);
    std::vector<std::vector<long>> trace;
    long found = -1;
    for (long d = 0; d <= most && found < 0; ++d) {
        trace.push_back(reach);
        for (long k = -d; k <= d; k += 2) {
            const auto at = [&](long diagonal) -> long & {
                return reach[static_cast<std::size_t>(diagonal + offset)];
            };
            long x = (k == -d || (k != d && at(k - 1) < at(k + 1))) ? at(k + 1) : at(k - 1) + 1;
            long y = x - k;
            while (x < n && y < m
                && equal(from[static_cast<std::size_t>(x)], to[static_cast<std::size_t>(y)])) {
                ++x;
                ++y;
            }
            at(k) = x;
            if (x >= n && y >= m) {
                found = d;
                break;
            }
        }
    }
    if (found < 0) {
        editRunsDetail::pushEdit(runs, from.size(), to.size());
        return runs;
    }

    // Back from the end, one edit at a time, then turned round.
    std::vector<Kind> steps;
    long x = n;
    long y = m;
    for (long d = found; d > 0; --d) {
        const std::vector<long> &before = trace[static_cast<std::size_t>(d)];
        const auto at
            = [&](long diagonal) { return before[static_cast<std::size_t>(diagonal + offset)]; };
        const long k = x - y;
        const long previousK = (k == -d || (k != d && at(k - 1) < at(k + 1))) ? k + 1 : k - 1;
        const long previousX = at(previousK);
        const long previousY = previousX - previousK;
        for (; x > previousX && y > previousY; --x, --y)
            steps.push_back(Kind::Keep);
        steps.push_back(x == previousX ? Kind::Insert : Kind::Remove);
        x = previousX;
        y = previousY;
    }
    for (; x > 0 && y > 0; --x, --y)
        steps.push_back(Kind::Keep);
    std::reverse(steps.begin(), steps.end());

    // Removals and insertions between two kept stretches pair up as replacements.
    std::size_t removed = 0;
    std::size_t inserted = 0;
    const auto flush = [&] {
        editRunsDetail::pushEdit(runs, removed, inserted);
        removed = inserted = 0;
    };
    for (const Kind step : steps) {
        if (step == Kind::Remove) {
            ++removed;
        } else if (step == Kind::Insert) {
            ++inserted;
        } else {
            flush();
            push(Kind::Keep, 1);
        }
    }
    flush();
    return runs;
}

// The runs of an edit known already, in the form editScript gives them: the places of the
// removed items in the old sequence and of the inserted ones in the new one, each ascending,
// every other item kept in its order. Works in the number of edits, not of items.
inline std::vector<EditRun> editRuns(std::span<const std::size_t> removed,
    std::span<const std::size_t> inserted, std::size_t fromSize, std::size_t toSize)
{
    using Kind = EditRun::Kind;
    std::vector<EditRun> runs;
    const auto push
        = [&runs](Kind kind, std::size_t count) { editRunsDetail::push(runs, kind, count); };
    std::size_t from = 0;
    std::size_t to = 0;
    std::size_t r = 0;
    std::size_t i = 0;
    while (from < fromSize || to < toSize) {
        const std::size_t nextRemoved = r < removed.size() ? removed[r] : fromSize;
        const std::size_t nextInserted = i < inserted.size() ? inserted[i] : toSize;
        const std::size_t kept = std::min(nextRemoved - from, nextInserted - to);
        push(Kind::Keep, kept);
        from += kept;
        to += kept;
        std::size_t gone = 0;
        for (; r < removed.size() && removed[r] == from; ++r, ++from)
            ++gone;
        std::size_t added = 0;
        for (; i < inserted.size() && inserted[i] == to; ++i, ++to)
            ++added;
        if (kept == 0 && gone == 0 && added == 0)
            break; // places past the ends: no edit of these sizes
        editRunsDetail::pushEdit(runs, gone, added);
    }
    return runs;
}

} // namespace orvanel

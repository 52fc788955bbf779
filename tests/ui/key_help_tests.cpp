// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/key_help.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>

namespace orvanel {
namespace {

using Entries = std::set<std::pair<std::string, std::string>>; // place, key or mouse action

std::string readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string trimmed(std::string text)
{
    const auto first = text.find_first_not_of(" \t");
    const auto last = text.find_last_not_of(" \t");
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

void eraseAll(std::string &text, const std::string &what)
{
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what))
        text.erase(at, what.size());
}

void addEntries(Entries &entries, const std::string &place, std::string keys)
{
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = keys.find(", ", start);
        entries.emplace(place, trimmed(keys.substr(start, end - start)));
        if (end == std::string::npos)
            return;
        start = end + 2;
    }
}

Entries fromTable()
{
    Entries entries;
    for (const HelpRow &row : helpRows) {
        for (const std::string &entry : helpEntries(row))
            entries.emplace(helpPlaceName(row.place), entry);
    }
    return entries;
}

// The first cell of every table row under the "Keyboard" section's "### place" headings.
Entries fromReadme(const std::string &text)
{
    Entries entries;
    std::istringstream lines(text);
    std::string line;
    bool inSection = false;
    std::string place;
    while (std::getline(lines, line)) {
        if (line.rfind("## ", 0) == 0) {
            inSection = line == "## Keyboard";
            continue;
        }
        if (!inSection)
            continue;
        if (line.rfind("### ", 0) == 0) {
            place = line.substr(4);
            continue;
        }
        if (line.rfind("| ", 0) != 0 || place.empty())
            continue;
        std::string cell = line.substr(2, line.find(" |", 2) - 2);
        if (cell == "Key" || cell == "Mouse")
            continue;
        eraseAll(cell, "**");
        addEntries(entries, place, cell);
    }
    return entries;
}

// The tag line of every .TP entry under the KEYS section's .SS headings.
Entries fromManual(const std::string &text)
{
    Entries entries;
    std::istringstream lines(text);
    std::string line;
    bool inSection = false;
    bool tag = false;
    std::string place;
    while (std::getline(lines, line)) {
        if (line.rfind(".SH ", 0) == 0) {
            inSection = line == ".SH KEYS";
            continue;
        }
        if (!inSection)
            continue;
        if (line.rfind(".SS ", 0) == 0) {
            place = line.substr(4);
            eraseAll(place, "\"");
            continue;
        }
        if (line == ".TP") {
            tag = true;
            continue;
        }
        if (!tag)
            continue;
        tag = false;
        if (line.rfind(".B ", 0) == 0)
            line = line.substr(3);
        eraseAll(line, "\"");
        addEntries(entries, place, line);
    }
    return entries;
}

std::string listed(const Entries &entries)
{
    std::string text;
    for (const auto &[place, entry] : entries)
        text += "  " + place + ": " + entry + "\n";
    return text;
}

TEST(KeyHelp, TheReadmeAndTheManualPageListTheKeysOfTheHelpTable)
{
    const Entries table = fromTable();
    // Every place and kind has rows; a row names something.
    EXPECT_GE(table.size(), helpRows.size());
    const struct
    {
        const char *document;
        Entries entries;
    } documents[] = {
        { "README.md", fromReadme(readFile(ORVANEL_SOURCE_DIR "/README.md")) },
        { "data/orvanel.1", fromManual(readFile(ORVANEL_SOURCE_DIR "/data/orvanel.1")) },
    };
    for (const auto &document : documents) {
        SCOPED_TRACE(document.document);
        EXPECT_EQ(document.entries, table) << "listed there:\n"
                                           << listed(document.entries) << "in the help table:\n"
                                           << listed(table);
    }
}

TEST(KeyHelp, ARowsKeysAreSplitAtCommas)
{
    const struct
    {
        const char *keys;
        std::vector<std::string> entries;
    } cases[] = {
        { "F1", { "F1" } },
        { "Tab, Shift+Tab", { "Tab", "Shift+Tab" } },
        { "Left, Right, Up, Down", { "Left", "Right", "Up", "Down" } },
        { "Right-click on the compass square", { "Right-click on the compass square" } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.keys);
        EXPECT_EQ(helpEntries({ HelpPlace::TrackMap, HelpInput::Key, c.keys, "" }), c.entries);
    }
}

TEST(KeyHelp, NoKeyIsListedTwiceForOnePlace)
{
    std::set<std::pair<HelpPlace, std::string>> seen;
    for (const HelpRow &row : helpRows) {
        for (const std::string &entry : helpEntries(row)) {
            EXPECT_TRUE(seen.emplace(row.place, entry).second) << entry;
            // A key of both windows is not listed again for one of them.
            if (row.place != HelpPlace::BothWindows) {
                EXPECT_FALSE(seen.count({ HelpPlace::BothWindows, entry })) << entry;
            }
        }
    }
}

} // namespace
} // namespace orvanel

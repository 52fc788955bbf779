// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/prompts.h"

#include <deque>
#include <string>
#include <vector>

namespace orvanel::testing {

// Answers the dialogs in advance and records what was asked.
class FakePrompts final : public Prompts
{
public:
    struct Asked
    {
        std::string kind; // "confirm", "askSave", "notice", "save", "open"
        std::string text; // the message, or the filter of a file dialog
        std::string title; // the title, or the proposed/current file name
    };

    std::deque<bool> confirmAnswers;
    std::deque<SaveChoice> saveAnswers; // Cancel when none is left
    std::deque<std::string> fileAnswers;
    std::vector<Asked> asked;
    std::vector<std::string> browsedFrom; // the folders the next file dialog was to start in

    bool confirm(const std::string &text, const std::string &title) override
    {
        asked.push_back({ "confirm", text, title });
        if (confirmAnswers.empty())
            return false;
        const bool answer = confirmAnswers.front();
        confirmAnswers.pop_front();
        return answer;
    }

    SaveChoice askSave(const std::string &text, const std::string &title) override
    {
        asked.push_back({ "askSave", text, title });
        if (saveAnswers.empty())
            return SaveChoice::Cancel;
        const SaveChoice answer = saveAnswers.front();
        saveAnswers.pop_front();
        return answer;
    }

    void notice(const std::string &text, const std::string &title) override
    {
        asked.push_back({ "notice", text, title });
    }

    std::string saveFileName(const std::string &filter, const std::string &proposed) override
    {
        asked.push_back({ "save", filter, proposed });
        return nextFile();
    }

    std::string openFileName(const std::string &filter, const std::string &current) override
    {
        asked.push_back({ "open", filter, current });
        return nextFile();
    }

    void browseFrom(const std::string &folder) override { browsedFrom.push_back(folder); }

    std::vector<Asked> notices() const
    {
        std::vector<Asked> result;
        for (const Asked &a : asked) {
            if (a.kind == "notice")
                result.push_back(a);
        }
        return result;
    }

private:
    std::string nextFile()
    {
        if (fileAnswers.empty())
            return {};
        std::string answer = fileAnswers.front();
        fileAnswers.pop_front();
        return answer;
    }
};

} // namespace orvanel::testing

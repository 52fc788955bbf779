// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The input filter on arbitrary texts, carets and fields. Two editor states take the same
// sequence of edits: one runs the program's nested procedures (TxtVal re-entered through the
// change handling), the other the one-pass net effect as the oracle. After every edit both must
// show the same text, caret and selection, holding only the field's characters and a value in
// range. An unlimited field checks the procedures on texts longer than any field allows.

#include "core/numbers.h"
#include "fuzz_check.h"
#include "one_pass_filter.h"
#include "ui/input_filter.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using namespace orvanel;

struct FilteredField
{
    Field EditorState::*field;
    const char *name;
    bool angle;
};

constexpr FilteredField filteredFields[] = {
    { &EditorState::X1val, "X1val", false },
    { &EditorState::Y1val, "Y1val", false },
    { &EditorState::Zval, "Zval", false },
    { &EditorState::Angle, "Angle", true },
};

void checkFiltered(const Field &field, const FilteredField &which)
{
    const std::string &text = field.text();
    const std::string_view allowed = which.angle ? angleCharacters : coordinateCharacters;
    FUZZ_CHECK(text.find_first_not_of(allowed) == std::string::npos, "%s holds \"%s\"", which.name,
        text.c_str());
    const double v = parseNumber(text);
    if (which.angle) {
        const double a = roundHalfEven(v, 0);
        FUZZ_CHECK(a >= -360 && a <= 360, "Angle holds \"%s\"", text.c_str());
    } else {
        FUZZ_CHECK(v >= 0 && v < 256, "%s holds \"%s\"", which.name, text.c_str());
    }
    FUZZ_CHECK(field.caret() <= text.size(), "%s caret %zu beyond \"%s\"", which.name,
        field.caret(), text.c_str());
}

void checkSame(
    const Field &onePass, const Field &literal, const char *name, const std::string &edit)
{
    FUZZ_CHECK(onePass.text() == literal.text() && onePass.caret() == literal.caret()
            && onePass.selectionLength() == literal.selectionLength(),
        "%s after \"%s\": one pass \"%s\" caret %zu sel %zu, literal \"%s\" caret %zu sel %zu",
        name, edit.c_str(), onePass.text().c_str(), onePass.caret(), onePass.selectionLength(),
        literal.text().c_str(), literal.caret(), literal.selectionLength());
}

// An unlimited field: the literal procedure against the one-pass net effect directly.
void checkUnlimited(const std::string &text, std::size_t caret)
{
    EditorState s;
    Field field;
    field.setChangeHook([&s](Field &f) { inputval(s, f); });
    field.userEdit(text, caret);

    const auto net = testing::filterNetEffect(text, coordinateCharacters, coordinateInRange);
    const std::string expectedText = net ? net->text : text;
    const std::size_t expectedCaret = net ? net->caret : std::min(caret, text.size());
    FUZZ_CHECK(field.text() == expectedText && field.caret() == expectedCaret,
        "unlimited \"%s\" caret %zu: literal \"%s\" caret %zu, one pass \"%s\" caret %zu",
        text.c_str(), caret, field.text().c_str(), field.caret(), expectedText.c_str(),
        expectedCaret);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    EditorState onePass;
    EditorState literal;
    installInputHandlers(onePass);
    testing::installOnePassInputHandlers(onePass);
    installInputHandlers(literal);

    while (input.remaining_bytes() > 0) {
        const int kind = input.ConsumeIntegralInRange<int>(0, 3);
        if (kind == 3) {
            const std::string text = input.ConsumeRandomLengthString(300);
            checkUnlimited(text, input.ConsumeIntegralInRange<std::size_t>(0, 320));
            continue;
        }
        const FilteredField &which
            = filteredFields[input.ConsumeIntegralInRange<std::size_t>(0, 3)];
        const std::string text = input.ConsumeRandomLengthString(12);
        Field &a = onePass.*which.field;
        Field &b = literal.*which.field;
        switch (kind) {
        case 0: {
            // A user edit: the text as the edit leaves it, with its caret.
            const auto caret = input.ConsumeIntegralInRange<std::size_t>(0, 14);
            a.userEdit(text, caret);
            b.userEdit(text, caret);
            break;
        }
        case 1:
            // A write from code, as Plot writes its inputs back.
            a.write(text);
            b.write(text);
            break;
        default:
            // Focus selects the whole text; the next edit then replaces it.
            a.focus();
            b.focus();
            break;
        }
        checkSame(a, b, which.name, text);
        checkFiltered(a, which);
    }
    return 0;
}

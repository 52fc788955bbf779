// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "type_and_mode.h"

namespace orvanel {

namespace {

// Expects chosen to be one of the four options inside s, since bold is decided by comparing
// addresses. It does not switch the option on; callers that need that call turnOn first.
void applyType(EditorState &s, Option &chosen, const char *radius, const char *label)
{
    for (Option *option : { &s.optBanner1, &s.optBanner2, &s.optBanner3, &s.optSTRpole })
        option->setBold(option == &chosen);
    s.Radius.write(radius);
    s.Label10.setCaption(label);
}

void showMode(EditorState &s, bool race)
{
    // Race mode gives Line1 and Line2 width 2 and Line3 and Line4 width 1; the other mode swaps
    // the widths.
    const int raceWidth = race ? 2 : 1;
    const int otherWidth = race ? 1 : 2;
    s.lstRace.setEnabled(race);
    s.lstOther.setEnabled(!race);
    s.optRace.setBold(race);
    s.Line1.setWidth(raceWidth);
    s.Line2.setWidth(raceWidth);
    s.Label15.setBold(race);
    s.optOther.setBold(!race);
    s.Line3.setWidth(otherWidth);
    s.Line4.setWidth(otherWidth);
    s.Label16.setBold(!race);
}

} // namespace

void STRPOLEtrue(EditorState &s)
{
    // Enabled again first, because OTHERtrue or RACEtruecheck may have disabled it.
    s.optSTRpole.setEnabled(true);
    s.optSTRpole.turnOn();
    applyType(s, s.optSTRpole, "5.0", "BANNERS STRPOLE");
}

void BANNER3true(EditorState &s)
{
    applyType(s, s.optBanner3, "5.0", "BANNER3 CHKPOLE");
}

void BANNER2true(EditorState &s)
{
    applyType(s, s.optBanner2, "4.0", "BANNER2 CHKPOLE");
}

void BANNER1true(EditorState &s)
{
    applyType(s, s.optBanner1, "3.0", "BANNER1 CHKPOLE");
}

void RACEtrue(EditorState &s)
{
    showMode(s, true);
}

void OTHERtrue(EditorState &s)
{
    showMode(s, false);
    s.optSTRpole.setEnabled(false);
    s.optBanner3.turnOn();
}

void RACEtruecheck(EditorState &s)
{
    // With a count of 2 or more neither branch applies, so the chosen type stays.
    if (s.RaceCount == 0 && s.optRace.isOn())
        STRPOLEtrue(s);
    if (s.RaceCount == 1 && s.optRace.isOn()) {
        s.optSTRpole.setEnabled(false);
        s.optBanner3.turnOn();
        BANNER3true(s);
    }
}

void installOptionHandlers(EditorState &s)
{
    // The handlers hold s by reference, so s must outlive them and stay at its address.
    s.optSTRpole.setClickHook([&s] { STRPOLEtrue(s); });
    s.optBanner3.setClickHook([&s] { BANNER3true(s); });
    s.optBanner2.setClickHook([&s] { BANNER2true(s); });
    s.optBanner1.setClickHook([&s] { BANNER1true(s); });
    s.optOther.setClickHook([&s] { OTHERtrue(s); });
    s.optRace.setClickHook([&s] {
        RACEtrue(s);
        // With entries already in the race list, the type chosen before the switch is kept.
        if (s.RaceCount == 0)
            STRPOLEtrue(s);
    });
}

} // namespace orvanel

// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/signal.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvanel {
namespace {

// Checks how long a subscription lasts, above all when slots change the subscriptions during an
// emit. The Connection that connect returns owns the subscription: destroying it or assigning over
// it ends the slot, moving it does not. An emit calls the slots that were there when it began, in
// the order they were connected, and passes over those that have ended meanwhile. A running slot
// keeps its captures until it returns, even when it ends itself.
TEST(Signal, ConnectionEndsWhenDestroyedAndMovesWithoutEnding)
{
    Signal<int> signal;
    std::vector<int> seen;
    {
        Connection first = signal.connect([&](int v) { seen.push_back(v); });
        Connection moved = std::move(first);
        signal.emit(1);
        first = Connection(); // moved from: ends nothing
        signal.emit(2);
    }
    // The moved connection went with the block, so 3 reaches nobody.
    signal.emit(3);
    EXPECT_EQ(seen, (std::vector<int> { 1, 2 }));

    // Assigning over a live connection ends the old subscription.
    Connection held = signal.connect([&](int v) { seen.push_back(10 + v); });
    held = signal.connect([&](int v) { seen.push_back(20 + v); });
    signal.emit(4);
    EXPECT_EQ(seen, (std::vector<int> { 1, 2, 24 }));
}

TEST(Signal, ConnectionsEndTogetherAndMayOutliveTheSignal)
{
    std::vector<int> seen;
    auto signal = std::make_unique<Signal<int>>();
    auto owner = std::make_unique<Connections>();
    *owner += signal->connect([&](int v) { seen.push_back(v); });
    *owner += signal->connect([&](int v) { seen.push_back(-v); });
    signal->emit(1);
    // Ends both subscriptions while the signal lives on, so neither slot hears the 2.
    owner.reset();
    signal->emit(2);
    EXPECT_EQ(seen, (std::vector<int> { 1, -1 }));

    Connection late = signal->connect([&](int v) { seen.push_back(v); });
    signal.reset();
    late = Connection(); // the signal is gone: nothing to end, nothing touched
    EXPECT_EQ(seen.size(), 2u);
}

// Enough connects from inside a slot that the slot list reallocates under the running slot.
TEST(Signal, SlotThatConnectsOthersRunsToItsEndAndTheNewOnesWaitForTheNextEmit)
{
    Signal<> signal;
    Connections added;
    int addedCalls = 0;
    std::string trail;
    // The text is captured by value and, at 64 characters, is too long for the usual small buffer
    // inside a string. It lies on the heap, so a slot freed while it runs would lose it.
    Connection adder = signal.connect([&, text = std::string(64, 'a')] {
        for (int i = 0; i < 40; ++i)
            added += signal.connect([&] { ++addedCalls; });
        trail += text.substr(0, 1); // the captures are still intact
    });
    signal.emit();
    EXPECT_EQ(addedCalls, 0);
    EXPECT_EQ(trail, "a");
    // Without the adder the next emit runs just the forty slots it connected, and no new ones
    // join.
    adder = Connection();
    signal.emit();
    EXPECT_EQ(addedCalls, 40);
    EXPECT_EQ(trail, "a");
}

TEST(Signal, SlotThatEndsASubscriptionDuringTheEmit)
{
    struct Case
    {
        const char *name;
        int ended; // the slot index whose connection slot 1 ends
        std::vector<int> firstEmit, secondEmit;
    } cases[] = {
        { "its own", 1, { 0, 1, 2 }, { 0, 2 } },
        { "a later one, which is not called", 2, { 0, 1 }, { 0, 1 } },
        { "an earlier one", 0, { 0, 1, 2 }, { 1, 2 } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Signal<> signal;
        std::vector<int> order;
        // Given its full size first, so a slot can end any of the three by replacing the element
        // in place.
        std::vector<Connection> connections(3);
        for (int i = 0; i < 3; ++i) {
            // The index is copied, since the loop variable is gone by the time the slot runs.
            connections[static_cast<std::size_t>(i)] = signal.connect([&, i] {
                order.push_back(i);
                if (i == 1)
                    connections[static_cast<std::size_t>(c.ended)] = Connection();
            });
        }
        signal.emit();
        EXPECT_EQ(order, c.firstEmit);
        order.clear();
        signal.emit();
        EXPECT_EQ(order, c.secondEmit);
    }
}

TEST(Signal, SlotThatDestroysTheOwnerOfItsConnection)
{
    Signal<> signal;
    auto owner = std::make_unique<Connections>();
    auto payload = std::make_shared<std::string>("still here");
    std::vector<std::string> seen;
    *owner += signal.connect([&, payload] {
        owner.reset(); // ends this very subscription and frees the owner
        seen.push_back(*payload); // the running slot's captures live until it returns
    });
    *owner += signal.connect([&] { seen.push_back("ended with the owner"); });
    Connection after = signal.connect([&] { seen.push_back("other"); });
    // Once payload is reset, the slot's captured copy is the string's last owner, so this pointer
    // expires just when that capture is destroyed.
    std::weak_ptr<std::string> watch = payload;
    payload.reset();

    signal.emit();
    EXPECT_EQ(seen, (std::vector<std::string> { "still here", "other" }));
    EXPECT_TRUE(watch.expired()); // the ended slot's captures are gone after the emit
    signal.emit();
    // Both slots of the destroyed owner are gone, so the second emit adds one more "other" to the
    // two entries.
    EXPECT_EQ(seen.size(), 3u);
}

TEST(Signal, SlotThatDestroysTheSignalsOwner)
{
    struct Item
    {
        Signal<> changed;
    };
    auto item = std::make_unique<Item>();
    int later = 0;
    Connection destroyer = item->changed.connect([&] { item.reset(); });
    Connection afterwards = item->changed.connect([&] { ++later; });
    item->changed.emit();
    EXPECT_EQ(item, nullptr);
    // The emit goes on although its signal was destroyed on the way: this slot's Connection lives
    // in the test and not in the item, so the subscription had not ended.
    EXPECT_EQ(later, 1);
}

TEST(Signal, NestedEmitsRunInnerFirstAndEndedSlotsStayEndedInTheOuterEmit)
{
    Signal<int> signal;
    std::vector<std::string> order;
    // Declared before the slots that capture it, and optional so that the first slot can end it
    // with a reset.
    std::optional<Connection> last;
    Connection first = signal.connect([&](int depth) {
        order.push_back("first " + std::to_string(depth));
        if (depth < 2)
            signal.emit(depth + 1);
        if (depth == 2)
            last.reset(); // ended inside the innermost emit
    });
    Connection second = signal.connect([&](int depth) {
        order.push_back("second " + std::to_string(depth));
        if (depth == 1)
            (void)signal.connect([](int) {}); // connected and ended at once, inside an emit
    });
    last = signal.connect([&](int depth) { order.push_back("last " + std::to_string(depth)); });

    // The first slot goes down to depth 2 before the second slot has run at all, so the second
    // ones follow in the order 2, 1, 0. The last slot is ended at depth 2, before any of the three
    // emits has reached it, and so appears in none.
    signal.emit(0);
    EXPECT_EQ(order,
        (std::vector<std::string> {
            "first 0", "first 1", "first 2", "second 2", "second 1", "second 0" }));
    order.clear();
    // Depth 5 starts no nested emit, so this shows which slots are left once the outer emit is
    // over.
    signal.emit(5);
    EXPECT_EQ(order, (std::vector<std::string> { "first 5", "second 5" }));
}

TEST(Signal, SetAndNotifyTellsOnlyOfANewValue)
{
    Signal<> changed;
    std::string value = "a";
    std::vector<std::string> heard;
    const Connection listening = changed.connect([&] { heard.push_back(value); });
    // The first and the third call bring the value already held, so they tell nobody.
    setAndNotify(value, std::string("a"), changed);
    setAndNotify(value, std::string("b"), changed);
    setAndNotify(value, std::string("b"), changed);
    setAndNotify(value, std::string(""), changed);
    EXPECT_EQ(heard, (std::vector<std::string> { "b", "" })) << "stored before the observers run";
}

} // namespace
} // namespace orvanel

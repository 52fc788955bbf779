// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace orvanel {

// Change notifications of the model: each item has a Signal, and a view subscribes to it with
// connect(). The subscription is the returned Connection: it ends when the Connection is
// destroyed (or assigned an empty one), so a view that closes leaves nothing behind.
//
//     Connections subscriptions;
//     subscriptions += field.changed.connect([&] { show(field); });
//
// An emit may run into any of these, and each is safe:
//   - a slot connects further slots: they are first called by the next emit;
//   - a slot ends a subscription, its own included: an ended slot is not called again, and the
//     running one finishes first (its captures stay alive until it returns);
//   - a slot destroys the Connection or Connections that holds its own subscription;
//   - a slot emits the same signal again (nested emits): the inner emit runs to its end first.
// A Connection may outlive its Signal; it then ends nothing. Everything runs on one thread.

namespace detail {

class SlotList
{
public:
    virtual ~SlotList() = default;
    virtual void disconnect(std::size_t id) = 0;
};

} // namespace detail

// One subscription; move-only, ends when destroyed.
class [[nodiscard]] Connection
{
public:
    Connection() = default;
    Connection(std::weak_ptr<detail::SlotList> slots, std::size_t id)
        : m_slots(std::move(slots))
        , m_id(id)
    { }
    Connection(Connection &&other) noexcept
        : m_slots(std::exchange(other.m_slots, {}))
        , m_id(other.m_id)
    { }
    Connection &operator=(Connection &&other) noexcept
    {
        if (this != &other) {
            end();
            m_slots = std::exchange(other.m_slots, {});
            m_id = other.m_id;
        }
        return *this;
    }
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;
    ~Connection() { end(); }

private:
    void end()
    {
        // Moved from the member first: the slot list may destroy this Connection's owner.
        if (auto slots = std::exchange(m_slots, {}).lock())
            slots->disconnect(m_id);
    }

    std::weak_ptr<detail::SlotList> m_slots;
    std::size_t m_id = 0;
};

// Several subscriptions with one lifetime, such as everything one control shows.
class Connections
{
public:
    Connections() = default;
    Connections(Connections &&) noexcept = default;
    Connections &operator=(Connections &&) noexcept = default;

    Connections &operator+=(Connection connection)
    {
        m_connections.push_back(std::move(connection));
        return *this;
    }

private:
    std::vector<Connection> m_connections;
};

template <typename... Args> class Signal
{
public:
    Signal() = default;
    Signal(const Signal &) = delete;
    Signal &operator=(const Signal &) = delete;

    // Subscribing changes nothing a reader sees, so a view may subscribe to a const item.
    Connection connect(std::function<void(Args...)> slot) const
    {
        if (!m_slots)
            m_slots = std::make_shared<Slots>();
        const std::size_t id = ++m_slots->lastId;
        m_slots->entries.push_back({ id, std::make_shared<Slot>(std::move(slot)) });
        return Connection(m_slots, id);
    }

    void emit(Args... args) const
    {
        if (!m_slots)
            return;
        // Held for the whole emit: a slot may destroy this signal's owner.
        const std::shared_ptr<Slots> slots = m_slots;
        ++slots->emitting;
        // Slots connected during the emit lie beyond this count; the entries are only appended
        // to while an emit runs, so the indices hold.
        const std::size_t count = slots->entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            // Kept alive here: the slot may end its own subscription.
            const std::shared_ptr<Slot> slot = slots->entries[i].slot;
            if (slot)
                (*slot)(args...);
        }
        if (--slots->emitting == 0 && slots->ended) {
            std::erase_if(slots->entries, [](const Entry &entry) { return !entry.slot; });
            slots->ended = false;
        }
    }

private:
    using Slot = std::function<void(Args...)>;

    struct Entry
    {
        std::size_t id;
        std::shared_ptr<Slot> slot; // empty once ended during an emit
    };

    struct Slots final : detail::SlotList
    {
        void disconnect(std::size_t id) override
        {
            for (auto it = entries.begin(); it != entries.end(); ++it) {
                if (it->id != id)
                    continue;
                if (emitting > 0) {
                    // Removed when the outermost emit ends; the slot's captures go now.
                    std::shared_ptr<Slot> ending = std::move(it->slot);
                    ended = true;
                } else {
                    Entry ending = std::move(*it);
                    entries.erase(it);
                }
                return;
            }
        }

        std::vector<Entry> entries;
        std::size_t lastId = 0;
        int emitting = 0;
        bool ended = false;
    };

    mutable std::shared_ptr<Slots> m_slots;
};

// The setter of an item's observable value: a value that stays the same tells nobody; a new one
// is stored, then the observers hear of it.
template <typename T, typename U> void setAndNotify(T &value, U &&next, const Signal<> &changed)
{
    if (value == next)
        return;
    value = std::forward<U>(next);
    changed.emit();
}

} // namespace orvanel

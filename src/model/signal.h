#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace orvanel {

// A small observer list: the window subscribes once per widget and is told of every change.
template <typename... Args> class Signal
{
public:
    using Token = std::size_t;

    Token connect(std::function<void(Args...)> slot)
    {
        m_slots.emplace_back(++m_lastToken, std::move(slot));
        return m_lastToken;
    }

    void disconnect(Token token)
    {
        std::erase_if(m_slots, [token](const auto &entry) { return entry.first == token; });
    }

    void emit(Args... args) const
    {
        // Indexed loop: a slot may connect further slots while we run.
        for (std::size_t i = 0; i < m_slots.size(); ++i)
            m_slots[i].second(args...);
    }

private:
    std::vector<std::pair<Token, std::function<void(Args...)>>> m_slots;
    Token m_lastToken = 0;
};

} // namespace orvanel

#pragma once
// A list of callbacks: what a scene wires to a button click, a page change or an animation's end.
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args> class Event {
public:
    using Callback = std::function<void(Args...)>;

    // Returns an id that RemoveListener takes.
    int AddListener(Callback cb) {
        m_listeners.push_back({++m_nextId, std::move(cb)});
        return m_nextId;
    }
    void RemoveListener(int id) {
        std::erase_if(m_listeners, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { m_listeners.clear(); }

    // Calls every listener in the order added. A listener added or removed during the call
    // takes effect from the next Invoke.
    void Invoke(Args... args) const {
        auto copy = m_listeners;
        for (const auto& e : copy) e.cb(args...);
    }

private:
    struct Entry {
        int id;
        Callback cb;
    };
    std::vector<Entry> m_listeners;
    int m_nextId = 0;
};

} // namespace engine

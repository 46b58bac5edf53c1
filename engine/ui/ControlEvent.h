#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// The listener list of a control's notice (a click, a value change). Invoke calls the listeners
// present when it starts, in the order they were added.
template <typename... Args>
class ControlEvent {
public:
    using ListenerId = std::uint32_t;

    ListenerId AddListener(std::function<void(Args...)> listener) {
        listeners_.emplace_back(++lastId_, std::move(listener));
        return lastId_;
    }
    void RemoveListener(ListenerId id) {
        std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t ListenerCount() const { return listeners_.size(); }

    void Invoke(Args... args) const {
        const auto snapshot = listeners_;
        for (const auto& [id, listener] : snapshot) listener(args...);
    }

private:
    std::vector<std::pair<ListenerId, std::function<void(Args...)>>> listeners_;
    ListenerId lastId_ = 0;
};

} // namespace engine

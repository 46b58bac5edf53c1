#pragma once

#include "engine/core/Event.h"

#include <utility>
#include <vector>

namespace engine {

// The handlers one object has subscribed, released together: each subscription is written once,
// where it is added, and Clear or the destructor unsubscribes it by the key it was added under.
// The events keep their own rules: a handler released during a raise still runs that raise
// unless its owner was destroyed.
class Subscriptions {
public:
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;
    ~Subscriptions() { Clear(); }

    // Subscribes owner's member function, or a callable on owner's behalf, to event.
    template <typename Signature, typename Owner, typename Handler>
    void Add(Event<Signature>& event, Owner* owner, Handler&& handler) {
        const HandlerKey key = event.Subscribe(owner, std::forward<Handler>(handler));
        entries_.push_back(Entry{&event, key, &UnsubscribeFrom<Event<Signature>>});
    }

    // Unsubscribes everything added, the latest first. The list keeps its room, so adding the same
    // handlers again on the next enable allocates nothing here.
    void Clear();

private:
    struct Entry {
        void* event;
        HandlerKey key;
        void (*unsubscribe)(void* event, const HandlerKey& key);
    };

    template <typename E>
    static void UnsubscribeFrom(void* event, const HandlerKey& key) {
        static_cast<E*>(event)->Unsubscribe(key);
    }

    std::vector<Entry> entries_;
};

} // namespace engine

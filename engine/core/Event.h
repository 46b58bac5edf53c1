#pragma once

#include "engine/core/ObjectId.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// Raised by a query or request that needs a provider when nobody is subscribed.
class MissingSubscriberError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Identity of one subscribed operation: who subscribed (target) and which operation.
// Unsubscribing compares both, so a handler built afresh from the same object and member
// function matches the one that was subscribed.
struct HandlerKey {
    const void* target = nullptr;
    unsigned char operation[2 * sizeof(void*)] = {};

    friend bool operator==(const HandlerKey& a, const HandlerKey& b) {
        return a.target == b.target && std::memcmp(a.operation, b.operation, sizeof a.operation) == 0;
    }
};

template <typename Signature>
class Event;

// One event of a hub: an immutable, ordered handler list in an atomically replaced slot.
// A raise takes one snapshot of the list and calls it in subscription order; changes made while
// it runs count from the next raise, except that a handler whose owner was destroyed meanwhile
// is skipped. Exceptions from a handler end the raise and reach the raiser.
template <typename R, typename... Args>
class Event<R(Args...)> {
public:
    using Function = std::function<R(Args...)>;
    using Signature = R(Args...);

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Subscribes a member function of owner; returns the key that Unsubscribe(key) takes.
    template <typename Owner, typename Method>
        requires std::is_member_function_pointer_v<Method>
    HandlerKey Subscribe(Owner* owner, Method method) {
        Function call = [owner, method](Args... args) -> R {
            return std::invoke(method, owner, std::forward<Args>(args)...);
        };
        const HandlerKey key = KeyOf(owner, method);
        Add(Handler{key, LifeOf(owner), std::move(call)});
        return key;
    }

    // Subscribes any callable on behalf of owner; unsubscribed by owner alone.
    template <typename Owner, typename Callable>
        requires(!std::is_member_function_pointer_v<Callable> && std::is_invocable_r_v<R, Callable&, Args...>)
    HandlerKey Subscribe(Owner* owner, Callable&& callable) {
        const HandlerKey key{owner, {}};
        Add(Handler{key, LifeOf(owner), Function(std::forward<Callable>(callable))});
        return key;
    }

    // Removes the last occurrence of owner's handler for method; nothing happens if there is none.
    template <typename Owner, typename Method>
        requires std::is_member_function_pointer_v<Method>
    void Unsubscribe(Owner* owner, Method method) {
        Unsubscribe(KeyOf(owner, method));
    }

    // Removes the last handler that owner subscribed, whatever its operation.
    void Unsubscribe(const void* owner) {
        Remove([&](const Handler& h) { return h.key.target == owner; });
    }

    // Removes the last handler subscribed under key, as Subscribe returned it.
    void Unsubscribe(const HandlerKey& key) {
        Remove([&](const Handler& h) { return h.key == key; });
    }

    bool HasSubscribers() const { return slot_.load() != nullptr; }
    std::size_t SubscriberCount() const {
        auto list = slot_.load();
        return list ? list->size() : 0;
    }

    // Calls every handler; a query returns the last handler's answer, or R{} with none.
    R Raise(Args... args) const {
        auto list = slot_.load();
        if constexpr (std::is_void_v<R>) {
            if (!list) return;
            for (const Handler& h : *list)
                if (h.Alive()) h.call(args...);
        } else {
            R result{};
            if (!list) return result;
            for (const Handler& h : *list)
                if (h.Alive()) result = h.call(args...);
            return result;
        }
    }

    // Like Raise, but fails when nobody is subscribed: for requests and queries that need their provider.
    R RaiseRequired(const char* name, Args... args) const {
        if (!HasSubscribers()) throw MissingSubscriberError(std::string("no subscriber for ") + name);
        return Raise(std::forward<Args>(args)...);
    }

private:
    struct Handler {
        HandlerKey key;
        ObjectId life; // the owner's object, when it is one: a destroyed owner is skipped
        Function call;
        bool Alive() const { return !life.IsSet() || life.IsAlive(); }
    };
    using List = std::vector<Handler>;

    template <typename Owner, typename Method>
    static HandlerKey KeyOf(Owner* owner, Method method) {
        static_assert(sizeof(Method) <= sizeof(HandlerKey::operation));
        HandlerKey key{owner, {}};
        std::memcpy(key.operation, &method, sizeof(Method));
        return key;
    }

    template <typename Owner>
    static ObjectId LifeOf(Owner* owner) {
        if constexpr (requires { owner->GetObjectId(); })
            return owner->GetObjectId();
        else
            return ObjectId{};
    }

    void Add(Handler handler) {
        auto current = slot_.load();
        for (;;) {
            auto next = std::make_shared<List>(current ? *current : List{});
            next->push_back(handler);
            std::shared_ptr<const List> replacement = std::move(next);
            if (slot_.compare_exchange_weak(current, replacement)) return;
        }
    }

    template <typename Match>
    void Remove(Match match) {
        auto current = slot_.load();
        for (;;) {
            if (!current) return;
            auto found = std::find_if(current->rbegin(), current->rend(), match);
            if (found == current->rend()) return;
            std::shared_ptr<const List> replacement;
            if (current->size() > 1) {
                auto next = std::make_shared<List>(*current);
                next->erase(next->begin() + (std::distance(found, current->rend()) - 1));
                replacement = std::move(next);
            }
            if (slot_.compare_exchange_weak(current, replacement)) return;
        }
    }

    std::atomic<std::shared_ptr<const List>> slot_;
};

} // namespace engine

namespace engine {

// The raise operation of a hub event, as a callable static member: `Hub::Basket(7)` raises
// `Hub::OnBasket` with the event's own parameter list.
template <auto* EventPtr, typename Signature = typename std::remove_pointer_t<decltype(EventPtr)>::Signature>
struct Raiser;

template <auto* EventPtr, typename R, typename... Args>
struct Raiser<EventPtr, R(Args...)> {
    R operator()(Args... args) const { return EventPtr->Raise(std::forward<Args>(args)...); }
};

// A raise operation that fails when nobody serves the event.
template <auto* EventPtr, const char* Name, typename Signature = typename std::remove_pointer_t<decltype(EventPtr)>::Signature>
struct RequiredRaiser;

template <auto* EventPtr, const char* Name, typename R, typename... Args>
struct RequiredRaiser<EventPtr, Name, R(Args...)> {
    R operator()(Args... args) const { return EventPtr->RaiseRequired(Name, std::forward<Args>(args)...); }
};

} // namespace engine

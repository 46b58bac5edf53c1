#pragma once

#include "engine/core/Event.h"

#include <string_view>

// How a hub event's raise operation behaves:
//  Plain    - calls the handlers; with none it does nothing (a query answers its default);
//  Required - needs its serving component and fails without one;
//  Custom   - written by hand in the hub, because it does more than call the handlers.
enum class HubRaiseKind { Plain, Required, Custom };

// What an event means:
//  Fact    - something has happened; any number of listeners;
//  Request - asks the one serving component to act (observers may count it too);
//  Query   - returns a value from its one provider.
enum class HubEventRole { Fact, Request, Query };

struct HubEventInfo {
    std::string_view event;  // "OnBasket"
    std::string_view raise;  // "Basket"
    HubRaiseKind kind;
    HubEventRole role;
};

// Declares the event `On<Name>` and, unless Custom, its raise operation `<Raise>`.
#define QV_HUB_EVENT(Name, Raise, Signature, Kind, Role) QV_HUB_EVENT_##Kind(Name, Raise, Signature)
#define QV_HUB_EVENT_Plain(Name, Raise, Signature)                                                     \
    static inline engine::Event<Signature> On##Name;                                                   \
    static constexpr engine::Raiser<&On##Name> Raise{};
#define QV_HUB_EVENT_Required(Name, Raise, Signature)                                                  \
    static inline engine::Event<Signature> On##Name;                                                   \
    static constexpr char Raise##_RaiseName[] = #Raise;                                                \
    static constexpr engine::RequiredRaiser<&On##Name, Raise##_RaiseName> Raise{};
#define QV_HUB_EVENT_Custom(Name, Raise, Signature) static inline engine::Event<Signature> On##Name;

#define QV_HUB_EVENT_INFO(Name, Raise, Signature, Kind, Role)                                           \
    HubEventInfo{"On" #Name, #Raise, HubRaiseKind::Kind, HubEventRole::Role},

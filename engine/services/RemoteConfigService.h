#pragma once

#include "engine/platform/DateTime.h"
#include "engine/services/RemoteValue.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// How the most recent fetch went.
enum class FetchStatus {
    NoFetchYet, // no fetch was asked for yet
    Success,    // the last fetch ended and brought values (they still need Activate())
    Failure,    // the last fetch ended without values; the fetched and active values are unchanged
    Pending,    // a fetch was asked for and has not ended yet
};

const char* FetchStatusName(FetchStatus status);

// The remote configuration service: typed values by key, with defaults given by the game and values
// fetched from a remote source.
//
// Three sets of values:
// - defaults: given with SetDefaults();
// - fetched: what the last successful fetch brought (nothing before one);
// - active: what the reads see besides the defaults; Activate() makes the fetched set the active one.
// A read looks up the key in the active set, then in the defaults; a key in neither reads as false, 0,
// 0.0 or "" (HasKey() tells the cases apart). Before the first Activate() the reads give the defaults,
// whatever was fetched. The typed reads convert the stored kind as RemoteValue.h documents ("12"
// read as long is 12, "abc" is 0; "true" and "1" read as bool are true).
//
// Asynchrony: CheckDependencies() and Fetch() never call their callback inside the call. The game's
// frame loop calls Poll() once per frame, and callbacks are delivered only from Poll(): a callback
// asked for in frame N (before Poll of frame N+1, or from inside a callback of Poll N) is delivered at
// the earliest by the Poll of frame N+1. Delays are counted in Polls (frames).
//
// Main thread only. Do not destroy the service from inside one of its callbacks.
class RemoteConfigService {
public:
    using DependencyCallback = std::function<void(bool ok, std::string status)>;
    using FetchCallback = std::function<void(bool success)>;

    // The cache age a fetch accepts when the caller names none (12 hours, the usual default of
    // remote configuration services).
    static constexpr std::chrono::seconds kDefaultMaxCacheAge{12 * 60 * 60};

    virtual ~RemoteConfigService() = default;

    // Checks that the platform can run the service. done(ok, status) comes in a later frame; status is
    // a short name of the outcome ("Available" when ok).
    virtual void CheckDependencies(DependencyCallback done) = 0;

    // Replaces the defaults. Takes effect for the reads at once.
    virtual void SetDefaults(std::map<std::string, RemoteValue> defaults) = 0;

    // Fetches the remote values; done(success) comes in a later frame. A fetch that is asked for while
    // another one is pending joins it: both callbacks get its outcome, in the order they were given.
    // maxCacheAge: fetched values younger than this may be reused instead of asking the remote source
    // again (a stand-in may ignore it and always fetch).
    virtual void Fetch(FetchCallback done, std::chrono::seconds maxCacheAge) = 0;
    void Fetch(FetchCallback done) { Fetch(std::move(done), kDefaultMaxCacheAge); }

    // Makes the fetched values the active ones. True when there were fetched values not yet active;
    // false (and nothing changes) when nothing new was fetched since the last activation.
    virtual bool Activate() = 0;

    // The value under key (active, else default), or none when neither set holds it.
    virtual std::optional<RemoteValue> GetValue(std::string_view key) const = 0;
    // Every key of the active set and of the defaults, sorted, each once.
    virtual std::vector<std::string> Keys() const = 0;
    virtual FetchStatus LastFetchStatus() const = 0;
    // When the last successful fetch ended (UTC); none before one.
    virtual std::optional<DateTime> LastFetchTime() const = 0;

    // Delivers the callbacks that are due; called once per frame by the game's frame loop.
    virtual void Poll() = 0;

    // Typed reads (active value, else default, else false / 0 / 0.0 / "").
    bool HasKey(std::string_view key) const { return GetValue(key).has_value(); }
    bool GetBool(std::string_view key) const {
        const auto value = GetValue(key);
        return value ? RemoteValueAsBool(*value) : false;
    }
    std::int64_t GetLong(std::string_view key) const {
        const auto value = GetValue(key);
        return value ? RemoteValueAsLong(*value) : 0;
    }
    double GetDouble(std::string_view key) const {
        const auto value = GetValue(key);
        return value ? RemoteValueAsDouble(*value) : 0.0;
    }
    std::string GetString(std::string_view key) const {
        const auto value = GetValue(key);
        return value ? RemoteValueAsString(*value) : std::string();
    }
};

inline const char* FetchStatusName(FetchStatus status) {
    switch (status) {
    case FetchStatus::NoFetchYet: return "NoFetchYet";
    case FetchStatus::Success: return "Success";
    case FetchStatus::Failure: return "Failure";
    case FetchStatus::Pending: return "Pending";
    }
    return "?";
}

} // namespace engine

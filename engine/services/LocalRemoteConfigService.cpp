/*
 * Runs one fetch at a time, from an address through a RemoteConfigDownload or from a file through
 * the frame queue, and both ways end in Finish, which tells all waiting callbacks. Fetched values
 * wait in fetchedNotActive_ until Activate moves them to active_, and lookups try active_ before
 * defaults_. After a failed address fetch the reply saved earlier can fill active_ directly. Poll
 * drives everything, so without it no fetch completes and no callback is called.
 */
#include "engine/services/LocalRemoteConfigService.h"

#include "engine/core/Log.h"
#include "engine/platform/Clocks.h"
#include "engine/platform/TextFile.h"
#include "engine/services/FlatJson.h"
#include "engine/services/Settings.h"
#include "engine/store/PreferenceStore.h"

#include <set>
#include <utility>

namespace engine {

namespace {

// Remote values hold JSON documents as texts; a few megabytes is far beyond any real configuration.
constexpr std::uintmax_t kMaxRemoteConfigFileBytes = 8 * 1024 * 1024;

std::optional<std::string> UrlFromSettings(const Settings& settings) {
    std::string url = settings.GetString(LocalRemoteConfigService::kUrlSetting, "");
    if (url.empty()) return std::nullopt;
    return url;
}

std::optional<std::filesystem::path> FileFromSettings(const Settings& settings) {
    std::string path = settings.GetString(LocalRemoteConfigService::kFileSetting, "");
    if (path.empty()) return std::nullopt;
    return std::filesystem::path(std::move(path));
}

bool LooksLikeAddress(const std::string& path) {
    const auto scheme = path.find("://");
    if (scheme == std::string::npos || scheme == 0) return false;
    for (std::size_t i = 0; i < scheme; ++i) {
        const char c = path[i];
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '+' ||
                        c == '-' || c == '.';
        if (!ok) return false;
    }
    return true;
}

} // namespace

LocalRemoteConfigService::LocalRemoteConfigService(const Settings& settings, PreferenceStore* savedReplies,
                                                   HttpGetLimits limits)
    : LocalRemoteConfigService(FileFromSettings(settings)) {
    // The delegated constructor has already turned an empty path into no file. savedReplies is
    // kept as a plain pointer, so the store must outlive this service.
    url_ = UrlFromSettings(settings);
    savedReplies_ = savedReplies;
    limits_ = limits;
    if (url_ && file_) {
        Log::Warning("remote config: both an address and a file are set; the address " + AddressForLog(*url_) +
                     " is fetched and the file is not read");
    }
}

LocalRemoteConfigService::LocalRemoteConfigService(std::optional<std::filesystem::path> file)
    : file_(std::move(file)) {
    if (file_ && file_->empty()) file_.reset();
}

void LocalRemoteConfigService::CheckDependencies(DependencyCallback done) {
    // Copied at the time of the call, so a later FailDependencyCheck or PassDependencyCheck does
    // not alter an answer already queued.
    const std::optional<std::string> failure = dependencyFailure_;
    queue_.Schedule(1, [done = std::move(done), failure] {
        if (!done) return;
        if (failure) {
            done(false, *failure);
        } else {
            done(true, "Available");
        }
    });
}

// Replaces the whole set. Values that are already active are not checked again against the new
// defaults, so the kind check covers only defaults set before activation.
void LocalRemoteConfigService::SetDefaults(std::map<std::string, RemoteValue> defaults) {
    defaults_.clear();
    for (auto& [key, value] : defaults) defaults_.emplace(key, std::move(value));
}

void LocalRemoteConfigService::Fetch(FetchCallback done, std::chrono::seconds /*maxCacheAge*/) {
    // Added before the fetch starts, so the caller is on the list whether it begins a fetch or
    // joins one.
    waiters_.push_back(std::move(done));
    if (!fetchPending_) StartFetch();
}

void LocalRemoteConfigService::StartFetch() {
    fetchPending_ = true;
    status_ = FetchStatus::Pending;
    // The request to fail is used up by this one fetch. With an address set, such a fetch opens no
    // download and completes through the queue like a file fetch.
    pendingFetchFails_ = std::exchange(failNextFetch_, false);
    if (url_ && !pendingFetchFails_) {
        download_ = std::make_unique<RemoteConfigDownload>(*url_, limits_);
        return; // Poll completes it once the reply is in
    }
    if (neverFinish_) return; // held back until NeverFinish(false)
    fetchScheduled_ = true;
    queue_.Schedule(fetchDelayFrames_, [this] { CompleteFetch(); });
}

void LocalRemoteConfigService::NeverFinish(bool never) {
    neverFinish_ = never;
    // Only a fetch that is held back needs queueing here. One whose completion is still queued
    // would otherwise complete twice, and a download is picked up by Poll as soon as neverFinish_
    // is false.
    if (!never && fetchPending_ && !fetchScheduled_ && !download_) {
        fetchScheduled_ = true;
        queue_.Schedule(fetchDelayFrames_, [this] { CompleteFetch(); });
    }
}

void LocalRemoteConfigService::CompleteFetch() {
    // Cleared before the hold check: NeverFinish(false) queues the completion again only when it
    // finds this flag false.
    fetchScheduled_ = false;
    if (neverFinish_) return; // NeverFinish(true) came after the fetch started: hold it back too

    bool success = false;
    if (pendingFetchFails_) {
        Log::Info("remote config: the fetch fails as the test asked (FailNextFetch)");
    } else {
        std::map<std::string, RemoteValue> values;
        success = ReadFile(values);
        if (success) {
            // Reached only after the file was read in full, so a failed read leaves the earlier
            // fetched set alone. emplace() starts an empty map, so keys missing from the new file
            // do not linger.
            fetchedNotActive_.emplace();
            for (auto& [key, value] : values) fetchedNotActive_->emplace(key, std::move(value));
        }
    }
    // With an address set, this function handles only fetches made to fail on request, and they
    // fall back to the saved reply just as a failed download does.
    if (!success && url_) UseSavedReply();
    Finish(success);
}

void LocalRemoteConfigService::CompleteDownload(RemoteConfigDownload::Outcome outcome) {
    const std::string where = "remote config " + AddressForLog(*url_);
    if (outcome.ok) {
        fetchedNotActive_.emplace();
        for (auto& [key, value] : outcome.values) fetchedNotActive_->emplace(key, std::move(value));
        // The reply text itself is saved, not the parsed values, and is parsed again when it is
        // needed. This happens on fetch, whether or not the values are ever activated.
        if (savedReplies_) savedReplies_->SetString(kSavedReplyKey, outcome.reply);
        // Moving the values out left the map's entries in place, so the count still holds.
        Log::Info(where + ": fetched " + std::to_string(outcome.values.size()) + " value(s)");
    } else {
        Log::Warning(where + ": " + outcome.failure + "; the fetch fails");
        UseSavedReply();
    }
    Finish(outcome.ok);
}

void LocalRemoteConfigService::Finish(bool success) {
    // The state is settled before any callback runs: a callback sees the final status, and a Fetch
    // made inside it starts a new fetch instead of joining the finished one.
    fetchPending_ = false;
    status_ = success ? FetchStatus::Success : FetchStatus::Failure;
    if (success) lastFetchTime_ = SystemWallClock().UtcNow();
    // Callbacks may start the next fetch, which gets its own waiter list.
    Deliver(std::exchange(waiters_, {}), success);
}

// Called before Finish, so the callbacks of a failed fetch already find the saved values in force.
void LocalRemoteConfigService::UseSavedReply() {
    if (activatedThisRun_) {
        Log::Info("remote config: the values activated earlier in this run stay in force");
        return;
    }
    const std::string saved = savedReplies_ ? savedReplies_->GetString(kSavedReplyKey, "") : std::string();
    if (saved.empty()) {
        Log::Info("remote config: no reply was kept from an earlier fetch; the defaults stay in force");
        return;
    }
    std::string error;
    auto values = RemoteConfigDownload::Read(saved, error);
    if (!values) {
        Log::Warning("remote config: the kept reply is damaged (" + error + "); it is dropped and the defaults stay in force");
        // A non-empty text can only have come from the store, so the pointer is not null here.
        savedReplies_->DeleteKey(kSavedReplyKey);
        return;
    }
    active_.clear();
    for (auto& [key, value] : *values) active_.emplace(key, std::move(value));
    KeepDefaultKinds(active_);
    // Counts as an activation, so a second failed fetch in this run does not load the saved reply
    // again.
    activatedThisRun_ = true;
    Log::Info("remote config: the " + std::to_string(active_.size()) +
              " value(s) kept from the last successful fetch are in force");
}

void LocalRemoteConfigService::KeepDefaultKinds(std::map<std::string, RemoteValue, std::less<>>& values) const {
    for (auto it = values.begin(); it != values.end();) {
        const auto fallback = defaults_.find(it->first);
        // A key without a default has no kind to be compared with and is kept as it came.
        if (fallback == defaults_.end() || RemoteValueFitsKindOf(it->second, fallback->second)) {
            ++it;
            continue;
        }
        Log::Warning("remote config: \"" + it->first + "\" is not " + RemoteValueKindDescription(fallback->second) +
                     "; its default stays in force");
        // erase returns the next entry, which is why the loop header does not advance the
        // iterator.
        it = values.erase(it);
    }
}

// Takes the list by value, so callbacks can add new waiters without disturbing the loop. Empty
// callbacks are skipped.
void LocalRemoteConfigService::Deliver(std::vector<FetchCallback> waiters, bool success) {
    for (std::size_t i = 0; i < waiters.size(); ++i) {
        try {
            if (waiters[i]) waiters[i](success);
        } catch (...) {
            // The exception leaves Poll(); the callers not yet told hear of the outcome next frame.
            const auto next = waiters.begin() + static_cast<std::ptrdiff_t>(i) + 1;
            // If the second of three callbacks throws, the first has been told, the third is
            // queued for the next frame, and the second is not called again.
            std::vector<FetchCallback> rest(std::make_move_iterator(next), std::make_move_iterator(waiters.end()));
            if (!rest.empty()) {
                queue_.Schedule(1, [this, rest = std::move(rest), success]() mutable {
                    Deliver(std::move(rest), success);
                });
            }
            throw;
        }
    }
}

bool LocalRemoteConfigService::ReadFile(std::map<std::string, RemoteValue>& values) const {
    if (!file_) {
        Log::Info("remote config: no file set (setting \"remoteConfigFile\"); no remote values");
        return true;
    }
    const std::string where = "remote config file " + Log::Excerpt(file_->string());
    // Checked before reading, so that the log names the real mistake instead of a missing file.
    if (LooksLikeAddress(file_->string())) {
        Log::Warning(where + ": is an address; this stand-in reads local files only; the fetch fails");
        return false;
    }
    const TextFile file = TextFile::Read(*file_, kMaxRemoteConfigFileBytes);
    if (!file.Ok()) {
        Log::Warning(where + ": " + file.error + "; the fetch fails");
        return false;
    }
    auto parsed = flat_json::Parse(file.text);
    if (parsed.error) {
        Log::Warning(where + ": " + parsed.error->Describe() + "; the fetch fails");
        return false;
    }
    // emplace keeps the first entry if a key comes twice.
    for (auto& entry : parsed.entries) values.emplace(std::move(entry.key), std::move(entry.value));
    Log::Info(where + ": fetched " + std::to_string(values.size()) + " value(s)");
    return true;
}

bool LocalRemoteConfigService::Activate() {
    if (!fetchedNotActive_) return false;
    // The whole active set is replaced, not merged. The reset makes another Activate return false
    // until a further fetch succeeds.
    active_ = std::move(*fetchedNotActive_);
    fetchedNotActive_.reset();
    KeepDefaultKinds(active_);
    activatedThisRun_ = true;
    return true;
}

std::optional<RemoteValue> LocalRemoteConfigService::GetValue(std::string_view key) const {
    if (const auto it = active_.find(key); it != active_.end()) return it->second;
    if (const auto it = defaults_.find(key); it != defaults_.end()) return it->second;
    return std::nullopt;
}

std::vector<std::string> LocalRemoteConfigService::Keys() const {
    // The set lists a key found in both maps once and puts the result in sorted order.
    std::set<std::string> keys;
    for (const auto& [key, value] : active_) keys.insert(key);
    for (const auto& [key, value] : defaults_) keys.insert(key);
    return {keys.begin(), keys.end()};
}

void LocalRemoteConfigService::Poll() {
    queue_.Poll();
    // A download held back by NeverFinish is not asked for its outcome; after the release, the
    // next Poll that finds it ready completes it, without the file fetch delay.
    if (!download_ || neverFinish_) return;
    if (auto outcome = download_->Poll()) {
        // Must come before CompleteDownload: a callback run from there may call Fetch and store a
        // new download here, which a later reset would destroy.
        download_.reset();
        CompleteDownload(std::move(*outcome));
    }
}

} // namespace engine

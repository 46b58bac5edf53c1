#pragma once

#include "engine/platform/HttpGet.h"
#include "engine/services/FrameDeferredQueue.h"
#include "engine/services/RemoteConfigDownload.h"
#include "engine/services/RemoteConfigService.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class PreferenceStore;
class Settings;

// The desktop stand-in of the remote configuration service.
//
// - CheckDependencies: succeeds with status "Available" one frame later (or fails with the status
//   given to FailDependencyCheck).
// - Fetch from an address: when the setting "remoteConfigUrl" names an http:// or https:// address,
//   a fetch GETs it on a thread of its own and completes in the first Poll after the reply has been
//   read (never inside the call, never with the frame waiting on the network). The reply must be a
//   configuration as below; a failed request (no answer within the timeout, a status other than
//   200, a reply longer than the limit, or one that is not such an object) fails the fetch with a
//   warning naming the address without its query. A successful reply is kept in the preference
//   store given (key kSavedReplyKey); when a later fetch fails and nothing was activated in this
//   run, the kept values become the active ones, and the log says which values are in force.
// - Fetch from a file: otherwise it reads the local JSON file named by the setting
//   "remoteConfigFile" (a path; relative paths are taken from the working directory) when the
//   fetch completes, by default in the next Poll. No file named (absent or empty setting): success
//   with no remote values. A missing or unreadable file, a file that is not a flat JSON object, or
//   an address (http://...) in place of a path: failure, logged with Log::Warning naming the path.
// - A configuration is one flat object; texts stay texts (JSON documents are written as texts:
//   {"Map_Order_List": "{\"mapOrder\":[1,2]}"}), whole numbers in 64 bits become longs, other
//   numbers doubles, true/false bools:
//     {"Free_Rewarded_Limit": 3, "Pack_Card_Count_Multiplier": 1.5, "Is_Event_On": true,
//      "Map_Order_List": "{\"mapOrder\":[1,2]}"}
//   A successful fetch replaces the whole fetched set (keys the file lacks fall back to the
//   defaults after Activate); a failed one keeps the fetched and active values as they were.
//   When values become active, one that does not fit the kind of its key's default
//   (RemoteValueFitsKindOf) is dropped with a warning naming the key, and its default stays in force.
//   The cache age is ignored: every fetch reads the source again. Values are never logged.
// - A Fetch while one is pending joins it (see RemoteConfigService).
// - A callback that throws: the exception leaves Poll(); callbacks of the same fetch that were not
//   called yet are called in the next Poll.
//
// Test controls: FailNextFetch, SetFetchDelayFrames (file fetches), NeverFinish, FailDependencyCheck.
class LocalRemoteConfigService final : public RemoteConfigService {
public:
    // The address named by the setting "remoteConfigUrl", else the file named by "remoteConfigFile"
    // (none when both are absent or empty). Fetched replies are kept in savedReplies (none: not kept).
    explicit LocalRemoteConfigService(const Settings& settings, PreferenceStore* savedReplies = nullptr,
                                      HttpGetLimits limits = {});
    // The given file (none: fetches succeed with no remote values).
    explicit LocalRemoteConfigService(std::optional<std::filesystem::path> file = std::nullopt);

    static constexpr const char* kFileSetting = "remoteConfigFile";
    static constexpr const char* kUrlSetting = "remoteConfigUrl";
    // The preference that keeps the last reply fetched from the address.
    static constexpr const char* kSavedReplyKey = "remoteConfig.lastFetchedReply";

    void CheckDependencies(DependencyCallback done) override;
    void SetDefaults(std::map<std::string, RemoteValue> defaults) override;
    using RemoteConfigService::Fetch;
    void Fetch(FetchCallback done, std::chrono::seconds maxCacheAge) override;
    bool Activate() override;
    std::optional<RemoteValue> GetValue(std::string_view key) const override;
    std::vector<std::string> Keys() const override;
    FetchStatus LastFetchStatus() const override { return status_; }
    std::optional<DateTime> LastFetchTime() const override { return lastFetchTime_; }
    void Poll() override;

    const std::optional<std::filesystem::path>& File() const { return file_; }
    const std::optional<std::string>& Url() const { return url_; }

    // --- test controls ---
    // The next fetch that starts fails (without reading the file); later ones behave normally.
    void FailNextFetch() { failNextFetch_ = true; }
    // Fetches that start from now on complete frames Polls later (values below 1 count as 1).
    void SetFetchDelayFrames(int frames) { fetchDelayFrames_ = frames < 1 ? 1 : frames; }
    // true: fetches do not complete; they stay pending (and later Fetch calls join them).
    // false again: a fetch held back completes after the fetch delay, counted from this call.
    void NeverFinish(bool never);
    // Dependency checks asked for from now on fail with this status (e.g. "UnavailableMissing")
    // until PassDependencyCheck().
    void FailDependencyCheck(std::string status) { dependencyFailure_ = std::move(status); }
    void PassDependencyCheck() { dependencyFailure_.reset(); }

private:
    void StartFetch();
    void CompleteFetch();
    void CompleteDownload(RemoteConfigDownload::Outcome outcome);
    void Finish(bool success);
    // After a failed fetch from the address: the kept reply becomes active when nothing is.
    void UseSavedReply();
    // Drops, with a warning each, the values that do not fit the kind of their key's default.
    void KeepDefaultKinds(std::map<std::string, RemoteValue, std::less<>>& values) const;
    void Deliver(std::vector<FetchCallback> waiters, bool success);
    // Reads the file into values; false (logged) on failure.
    bool ReadFile(std::map<std::string, RemoteValue>& values) const;

    std::optional<std::filesystem::path> file_;
    std::optional<std::string> url_;
    PreferenceStore* savedReplies_ = nullptr;
    HttpGetLimits limits_;
    std::unique_ptr<RemoteConfigDownload> download_; // the address fetch under way
    bool activatedThisRun_ = false;
    FrameDeferredQueue queue_;

    std::map<std::string, RemoteValue, std::less<>> defaults_;
    std::map<std::string, RemoteValue, std::less<>> active_;
    std::optional<std::map<std::string, RemoteValue, std::less<>>> fetchedNotActive_;

    FetchStatus status_ = FetchStatus::NoFetchYet;
    std::optional<DateTime> lastFetchTime_;
    std::vector<FetchCallback> waiters_; // callbacks of the pending fetch
    bool fetchPending_ = false;
    bool fetchScheduled_ = false; // the pending fetch's completion is queued (not held back)
    bool pendingFetchFails_ = false;

    bool failNextFetch_ = false;
    int fetchDelayFrames_ = 1;
    bool neverFinish_ = false;
    std::optional<std::string> dependencyFailure_;
};

} // namespace engine

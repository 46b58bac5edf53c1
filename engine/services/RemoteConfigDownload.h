#pragma once

#include "engine/platform/HttpGet.h"
#include "engine/services/RemoteValue.h"

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// One fetch of the remote configuration from an http(s) address. The request and the reading of
// its reply both run on a thread of their own, so that a frame never waits for either; the owner
// asks for the outcome once a frame.
class RemoteConfigDownload {
public:
    struct Outcome {
        bool ok = false;
        std::map<std::string, RemoteValue> values; // when ok
        std::string reply;                          // when ok: the reply as it came, to be kept
        std::string failure;                        // when not ok: why, for a log line
    };

    // Reads a configuration text: one flat JSON object of texts, numbers and true/false. Anything
    // else refuses the whole text, with the reason in error.
    static std::optional<std::map<std::string, RemoteValue>> Read(std::string_view text, std::string& error);

    RemoteConfigDownload(std::string url, HttpGetLimits limits);
    // A download still running is cancelled; its thread ends on its own.
    ~RemoteConfigDownload();
    RemoteConfigDownload(const RemoteConfigDownload&) = delete;
    RemoteConfigDownload& operator=(const RemoteConfigDownload&) = delete;

    // The outcome once the download has ended, none while it runs. When the limits' timeout has
    // passed without one, the download is cancelled and the outcome says it took too long.
    std::optional<Outcome> Poll();

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
    std::chrono::steady_clock::time_point deadline_;
    std::chrono::milliseconds timeout_;
};

} // namespace engine

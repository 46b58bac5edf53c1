/*
 * Runs one HTTP fetch on a detached thread and hands its result to the polling owner. The
 * constructor starts the thread, which fetches, parses with Read and stores an Outcome in Shared
 * under the mutex. Poll takes that outcome, or reports a timeout once the deadline has passed.
 */
#include "engine/services/RemoteConfigDownload.h"

#include "engine/services/FlatJson.h"

#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

namespace engine {

// Owned jointly by the download and its thread, so the mutex and the cancel handle stay valid for
// the thread after the download is destroyed.
struct RemoteConfigDownload::Shared {
    std::mutex mutex;
    std::optional<Outcome> outcome;
    HttpCancel cancel;
};

std::optional<std::map<std::string, RemoteValue>> RemoteConfigDownload::Read(std::string_view text, std::string& error) {
    auto parsed = flat_json::Parse(text);
    if (parsed.error) {
        error = parsed.error->Describe();
        return std::nullopt;
    }
    std::map<std::string, RemoteValue> values;
    // emplace keeps the first value should a key come twice.
    for (auto& entry : parsed.entries) values.emplace(std::move(entry.key), std::move(entry.value));
    return values;
}

RemoteConfigDownload::RemoteConfigDownload(std::string url, HttpGetLimits limits)
    : shared_(std::make_shared<Shared>()), deadline_(std::chrono::steady_clock::now() + limits.timeout),
      timeout_(limits.timeout) {
    // Detached: a server that will not let go must not hold up the game when it closes.
    try {
        std::thread([shared = shared_, url = std::move(url), limits] {
        HttpGetResult reply = HttpGet(url, limits, &shared->cancel);
        Outcome outcome;
        if (!reply.ok) {
            outcome.failure = std::move(reply.error);
        } else if (auto values = Read(reply.body, outcome.failure)) {
            outcome.ok = true;
            outcome.values = std::move(*values);
            // The body is moved only after Read has parsed it.
            outcome.reply = std::move(reply.body);
        } else {
            outcome.failure = "the reply is not one flat JSON object (" + outcome.failure + ")";
        }
        std::lock_guard lock(shared->mutex);
        shared->outcome = std::move(outcome);
        }).detach();
    } catch (const std::system_error& error) {
        // No lock is needed, as no thread was started to share this; the next Poll delivers the
        // failure.
        shared_->outcome = Outcome{false, {}, {}, std::string("the download cannot start: ") + error.what()};
    }
}

RemoteConfigDownload::~RemoteConfigDownload() { shared_->cancel.Cancel(); }

std::optional<RemoteConfigDownload::Outcome> RemoteConfigDownload::Poll() {
    {
        std::lock_guard lock(shared_->mutex);
        // Checked before the deadline, so a finished download still counts when Poll comes late.
        // The exchange empties the slot, so an outcome is handed over once.
        if (shared_->outcome) return std::exchange(shared_->outcome, std::nullopt);
    }
    if (std::chrono::steady_clock::now() < deadline_) return std::nullopt;
    shared_->cancel.Cancel();
    Outcome late;
    late.failure = "no complete reply within " + std::to_string(timeout_.count()) + " ms";
    return late;
}

} // namespace engine

#include "engine/services/ConsentRecordSender.h"

#include "engine/services/Settings.h"

#include <chrono>
#include <thread>
#include <utility>

namespace engine {

namespace {

bool IsAllowedEndpoint(std::string_view url) {
    if (url.starts_with("https://")) return true;
    for (const std::string_view local : {"http://127.0.0.1:", "http://127.0.0.1/", "http://localhost:", "http://localhost/"})
        if (url.starts_with(local)) return true;
    return false;
}

} // namespace

ConsentRecordSender::ConsentRecordSender(std::string endpoint, std::string apiKey, HttpGetLimits limits)
    : endpoint_(std::move(endpoint)), apiKey_(std::move(apiKey)), limits_(limits) {}

std::unique_ptr<ConsentRecordSender> ConsentRecordSender::FromSettings(const Settings& settings) {
    return std::make_unique<ConsentRecordSender>(settings.GetString("consentEndpoint"), settings.GetString("consentApiKey"));
}

// A send still running is cancelled and given a moment to end; past that it ends on its own
// thread, which holds only what it shares with the sender.
ConsentRecordSender::~ConsentRecordSender() {
    shared_->cancel.Cancel();
    std::unique_lock lock(shared_->mutex);
    shared_->ended.wait_for(lock, std::chrono::milliseconds(200), [this] { return !shared_->running; });
}

void ConsentRecordSender::Finish(Outcome outcome, std::string detail) {
    std::lock_guard lock(shared_->mutex);
    shared_->finished = Finished{outcome, std::move(detail)};
}

void ConsentRecordSender::Send(std::string jsonBody, Done done) {
    if (busy_) {
        if (done) done(Outcome::Failed, "a consent record is already being sent");
        return;
    }
    busy_ = true;
    done_ = std::move(done);
    if (!IsConfigured()) {
        Finish(Outcome::NotConfigured, endpoint_.empty() ? "no consent endpoint is set" : "no consent key is set");
        return;
    }
    if (!IsAllowedEndpoint(endpoint_)) {
        Finish(Outcome::Failed, "the consent endpoint must be an https:// address");
        return;
    }
    {
        std::lock_guard lock(shared_->mutex);
        shared_->running = true;
    }
    std::thread([shared = shared_, endpoint = endpoint_, apiKey = apiKey_, limits = limits_,
                 body = std::move(jsonBody)] {
        const HttpGetResult result =
            HttpPost(endpoint, "application/json", body, {{"ApiKey", apiKey}}, limits, &shared->cancel);
        {
            std::lock_guard lock(shared->mutex);
            shared->finished = result.ok ? Finished{Outcome::Accepted, result.body} : Finished{Outcome::Failed, result.error};
            shared->running = false;
        }
        shared->ended.notify_all();
    }).detach();
}

void ConsentRecordSender::Poll() {
    std::optional<Finished> finished;
    {
        std::lock_guard lock(shared_->mutex);
        finished.swap(shared_->finished);
    }
    if (!finished) return;
    busy_ = false;
    Done done = std::move(done_);
    done_ = nullptr;
    if (done) done(finished->outcome, finished->detail);
}

} // namespace engine

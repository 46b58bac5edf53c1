#include "engine/services/ConsentRecordSender.h"

#include "engine/services/Settings.h"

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

ConsentRecordSender::~ConsentRecordSender() {
    if (worker_.joinable()) worker_.join();
}

void ConsentRecordSender::Finish(Outcome outcome, std::string detail) {
    std::lock_guard lock(mutex_);
    finished_ = Finished{outcome, std::move(detail)};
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
    if (worker_.joinable()) worker_.join();
    worker_ = std::thread([this, body = std::move(jsonBody)] {
        const HttpGetResult result =
            HttpPost(endpoint_, "application/json", body, {{"ApiKey", apiKey_}}, limits_);
        if (result.ok)
            Finish(Outcome::Accepted, result.body);
        else
            Finish(Outcome::Failed, result.error);
    });
}

void ConsentRecordSender::Poll() {
    std::optional<Finished> finished;
    {
        std::lock_guard lock(mutex_);
        finished.swap(finished_);
    }
    if (!finished) return;
    busy_ = false;
    Done done = std::move(done_);
    done_ = nullptr;
    if (done) done(finished->outcome, finished->detail);
}

} // namespace engine

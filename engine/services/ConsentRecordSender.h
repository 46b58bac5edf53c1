#pragma once

#include "engine/platform/HttpGet.h"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace engine {

class Settings;

// Posts privacy-consent records as JSON to the consent-record endpoint: the setting
// "consentEndpoint" (none by default) with the setting "consentApiKey" in the "ApiKey" header. Without
// either, nothing is sent and the outcome is NotConfigured.
//
// The endpoint must be an https:// address; plain http:// is taken only for this machine
// (127.0.0.1, localhost), which is how the record is tried against a local server. A send runs on a
// thread of its own and its outcome is handed over in a later Poll on the main thread. Only a 2xx
// reply is Accepted. Neither the key nor the record is ever logged.
class ConsentRecordSender {
public:
    enum class Outcome { Accepted, Failed, NotConfigured };
    // detail: the error for Failed, the reply text for Accepted.
    using Done = std::function<void(Outcome, std::string_view detail)>;

    ConsentRecordSender(std::string endpoint, std::string apiKey, HttpGetLimits limits = {});
    static std::unique_ptr<ConsentRecordSender> FromSettings(const Settings& settings);
    ~ConsentRecordSender();
    ConsentRecordSender(const ConsentRecordSender&) = delete;
    ConsentRecordSender& operator=(const ConsentRecordSender&) = delete;

    bool IsConfigured() const { return !endpoint_.empty() && !apiKey_.empty(); }
    // One record at a time: a send while another runs fails.
    void Send(std::string jsonBody, Done done);
    void Poll();

private:
    struct Finished {
        Outcome outcome;
        std::string detail;
    };
    void Finish(Outcome outcome, std::string detail);

    std::string endpoint_;
    std::string apiKey_;
    HttpGetLimits limits_;
    std::thread worker_;
    std::mutex mutex_;
    std::optional<Finished> finished_;
    Done done_;
    bool busy_ = false;
};

} // namespace engine

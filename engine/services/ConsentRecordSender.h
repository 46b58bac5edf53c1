#pragma once

#include "engine/platform/HttpGet.h"

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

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
//
// A send ends within its limits' timeout, for the whole request, and reads at most the limit of the
// reply. A sender going away (the game closing) does not wait for a send still running: it cancels
// it and lets it end on its own thread, so a slow server never keeps the game from quitting.
class ConsentRecordSender {
public:
    enum class Outcome { Accepted, Failed, NotConfigured };
    // detail: the error for Failed, the reply text for Accepted (at most the limit of it).
    using Done = std::function<void(Outcome, std::string_view detail)>;

    // The reply is only an acknowledgement: a small limit is plenty.
    static constexpr HttpGetLimits DefaultLimits{std::chrono::milliseconds(10'000), 64 * 1024};

    ConsentRecordSender(std::string endpoint, std::string apiKey, HttpGetLimits limits = DefaultLimits);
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
    // What a send's thread shares with the sender; it outlives a sender that went away first.
    struct Shared {
        std::mutex mutex;
        std::condition_variable ended;
        std::optional<Finished> finished;
        bool running = false;
        HttpCancel cancel;
    };
    void Finish(Outcome outcome, std::string detail);

    std::string endpoint_;
    std::string apiKey_;
    HttpGetLimits limits_;
    std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
    Done done_;
    bool busy_ = false;
};

} // namespace engine

// Consent records posted to a local consent endpoint: what it receives, and which replies count.

#include "engine/services/ConsentRecordSender.h"

#include "engine/core/Log.h"
#include "engine/services/Settings.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Outcome = engine::ConsentRecordSender::Outcome;

// A consent endpoint on 127.0.0.1 answering with the status it is given, keeping what it got.
class ConsentServer {
public:
    ConsentServer() {
        server_.Post("/consent", [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(mutex_);
            bodies_.push_back(request.body);
            contentType_ = request.get_header_value("Content-Type");
            apiKey_ = request.get_header_value("ApiKey");
            response.status = status_;
            response.set_content(status_ == 200 ? "{\"id\":\"r1\"}" : "trouble", "application/json");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~ConsentServer() {
        server_.stop();
        thread_.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/consent"; }
    void AnswerWith(int status) { std::lock_guard lock(mutex_); status_ = status; }
    std::vector<std::string> Bodies() { std::lock_guard lock(mutex_); return bodies_; }
    std::string ContentType() { std::lock_guard lock(mutex_); return contentType_; }
    std::string ApiKey() { std::lock_guard lock(mutex_); return apiKey_; }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    int status_ = 200;
    std::vector<std::string> bodies_;
    std::string contentType_, apiKey_;
};

struct Answer {
    Outcome outcome;
    std::string detail;
};

// Polls as the frame loop does until the send has answered (a few seconds at most).
std::optional<Answer> SendAndWait(engine::ConsentRecordSender& sender, std::string body) {
    std::optional<Answer> answer;
    sender.Send(std::move(body), [&](Outcome o, std::string_view d) { answer = Answer{o, std::string(d)}; });
    for (int i = 0; i < 500 && !answer; ++i) {
        sender.Poll();
        if (!answer) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return answer;
}

constexpr const char* kKey = "k3Y0000000000000000000000000000z";

TEST(ConsentRecordSenderTest, ARecordIsPostedAsJsonWithTheKeyAndA2xxReplyIsAccepted) {
    ConsentServer server;
    const auto sender = engine::ConsentRecordSender::FromSettings(engine::Settings::FromValues(
        {{"consentEndpoint", server.Url()}, {"consentApiKey", std::string(kKey)}}));
    const std::string record = R"({"preferences":{"isApproved":true}})";
    const auto answer = SendAndWait(*sender, record);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->outcome, Outcome::Accepted);
    EXPECT_EQ(answer->detail, "{\"id\":\"r1\"}");
    EXPECT_EQ(server.Bodies(), std::vector<std::string>{record});
    EXPECT_EQ(server.ContentType(), "application/json");
    EXPECT_EQ(server.ApiKey(), kKey);
}

TEST(ConsentRecordSenderTest, ErrorStatusesAndUnreachableEndpointsFailWithoutQuotingTheKey) {
    ConsentServer server;
    for (const int status : {500, 401, 404, 302}) {
        server.AnswerWith(status);
        engine::ConsentRecordSender sender(server.Url(), kKey);
        const auto answer = SendAndWait(sender, "{}");
        ASSERT_TRUE(answer) << status;
        EXPECT_EQ(answer->outcome, Outcome::Failed) << status;
        EXPECT_NE(answer->detail.find(std::to_string(status)), std::string::npos) << answer->detail;
        EXPECT_EQ(answer->detail.find(kKey), std::string::npos);
    }
    engine::ConsentRecordSender nobody("http://127.0.0.1:1/consent", kKey, {std::chrono::milliseconds(500)});
    const auto answer = SendAndWait(nobody, "{}");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->outcome, Outcome::Failed);
    EXPECT_EQ(answer->detail.find(kKey), std::string::npos);
}

TEST(ConsentRecordSenderTest, NoEndpointOrKeyLeavesTheRecordUnsentAndOnlyHttpsLeavesThisMachine) {
    ConsentServer server;
    for (const auto& [endpoint, key] : {std::pair<std::string, std::string>{"", kKey}, {server.Url(), ""}}) {
        engine::ConsentRecordSender unset(endpoint, key);
        std::optional<Answer> answer;
        unset.Send("{}", [&](Outcome o, std::string_view d) { answer = Answer{o, std::string(d)}; });
        EXPECT_FALSE(answer) << "answered inside the call";
        unset.Poll();
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->outcome, Outcome::NotConfigured);
    }
    EXPECT_TRUE(server.Bodies().empty());

    for (const char* endpoint : {"http://consent.example.org/add", "ftp://127.0.0.1/x", "127.0.0.1/consent"}) {
        engine::ConsentRecordSender plain(endpoint, kKey);
        const auto refused = SendAndWait(plain, "{}");
        ASSERT_TRUE(refused) << endpoint;
        EXPECT_EQ(refused->outcome, Outcome::Failed) << endpoint;
    }
}

TEST(ConsentRecordSenderTest, ASecondSendWhileOneRunsFailsAndTheFirstStillAnswers) {
    ConsentServer server;
    engine::ConsentRecordSender sender(server.Url(), kKey);
    std::optional<Answer> first, second;
    sender.Send("{\"n\":1}", [&](Outcome o, std::string_view d) { first = Answer{o, std::string(d)}; });
    sender.Send("{\"n\":2}", [&](Outcome o, std::string_view d) { second = Answer{o, std::string(d)}; });
    ASSERT_TRUE(second);
    EXPECT_EQ(second->outcome, Outcome::Failed);
    for (int i = 0; i < 500 && !first; ++i) {
        sender.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(first);
    EXPECT_EQ(first->outcome, Outcome::Accepted);
    EXPECT_EQ(server.Bodies().size(), 1u);
}

} // namespace

// Consent records posted to a local consent endpoint: what it receives, and which replies count.

#include "engine/services/ConsentRecordSender.h"

#include "engine/core/Log.h"
#include "engine/services/Settings.h"

#include "tests/support/FakeConsentServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Outcome = engine::ConsentRecordSender::Outcome;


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
    qvtest::FakeConsentServer server;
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
    qvtest::FakeConsentServer server;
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
    qvtest::FakeConsentServer server;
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
    qvtest::FakeConsentServer server;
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

// Consent records posted to a local consent endpoint: what it receives, and which replies count.

#include "engine/services/ConsentRecordSender.h"

#include "engine/core/Log.h"
#include "engine/services/Settings.h"

#include "tests/support/AwkwardConsentServer.h"
#include "tests/support/FakeConsentServer.h"

#include <gtest/gtest.h>

#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <chrono>
#include <memory>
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

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

TEST(ConsentRecordSenderTest, ADrippingReplyEndsAtTheDeadlineOfTheWholeRequest) {
    AwkwardConsentServer server(AwkwardConsentServer::Manner::Drips);
    engine::ConsentRecordSender sender(server.Url(), kKey, {std::chrono::milliseconds(600), 1024 * 1024});
    const auto start = std::chrono::steady_clock::now();
    const auto answer = SendAndWait(sender, "{}");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->outcome, Outcome::Failed);
    EXPECT_NE(answer->detail.find("within 600 ms"), std::string::npos) << answer->detail;
    EXPECT_LT(SecondsSince(start), 2.0) << "each read was quick, but the request as a whole was not";
}

TEST(ConsentRecordSenderTest, ASenderGoingAwayDoesNotWaitForASlowServer) {
    AwkwardConsentServer server(AwkwardConsentServer::Manner::Holds);
    std::optional<Answer> answer;
    auto sender = std::make_unique<engine::ConsentRecordSender>(server.Url(), kKey);
    sender->Send("{}", [&](Outcome o, std::string_view d) { answer = Answer{o, std::string(d)}; });
    std::this_thread::sleep_for(std::chrono::milliseconds(100)); // the post is on its way
    const auto start = std::chrono::steady_clock::now();
    sender.reset();
    EXPECT_LT(SecondsSince(start), 1.0);
    EXPECT_FALSE(answer) << "nobody is told once the sender is gone";
}

TEST(ConsentRecordSenderTest, AnOversizedReplyIsReadOnlyUpToTheLimit) {
    AwkwardConsentServer server(AwkwardConsentServer::Manner::Floods);
    constexpr std::size_t limit = 256 * 1024;
    engine::ConsentRecordSender sender(server.Url(), kKey, {std::chrono::milliseconds(10'000), limit});
    const auto answer = SendAndWait(sender, "{}");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->outcome, Outcome::Accepted) << "the server took the record: " << answer->detail;
    EXPECT_EQ(answer->detail.size(), limit);
    EXPECT_LT(server.Sent(), 64u * 1024 * 1024) << "the rest of the reply was never read";
    EXPECT_LE(engine::ConsentRecordSender::DefaultLimits.maxBodyBytes, 64u * 1024);
}

} // namespace

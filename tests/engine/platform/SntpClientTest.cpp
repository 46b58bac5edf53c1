#include "engine/platform/SntpClient.h"

#include "tests/support/FakeTimeServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>

namespace {

using engine::DateTime;
using engine::SntpClient;
using engine::SntpStatus;
using testing_time::Bytes;
using testing_time::FakeTimeServer;
using testing_time::ServerReply;
using Clock = std::chrono::steady_clock;

Bytes Truncated(Bytes reply, std::size_t size) {
    reply.resize(size);
    return reply;
}

// A reply whose origin is not the request's time-stamp (the server leaves it as given: zero).
Bytes UnansweredOrigin() { return ServerReply(testing_time::kSampleSeconds, 1); }

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

TEST(SntpClient, AGoodReplyGivesTheServersTimeInUtc) {
    FakeTimeServer server(ServerReply(testing_time::kSampleSeconds, testing_time::kSampleFraction));
    const engine::SntpResult result = SntpClient().Query(server.address());

    ASSERT_EQ(result.status, SntpStatus::Ok) << engine::ToString(result.status);
    EXPECT_EQ(result.time, DateTime::FromUtc(2019, 9, 20, 13, 7, 12, 5'000'000));
    EXPECT_EQ(result.time.Kind(), engine::DateTimeKind::Utc);

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    ASSERT_EQ(requests[0].size(), 48u);
    EXPECT_EQ(requests[0][0], 0x1B);
    EXPECT_EQ(Bytes(requests[0].begin() + 1, requests[0].begin() + 40), Bytes(39, 0));
    EXPECT_NE(Bytes(requests[0].begin() + 40, requests[0].end()), Bytes(8, 0)) << "a transmit time-stamp to echo";
}

TEST(SntpClient, EveryRequestCarriesItsOwnTransmitTimeStamp) {
    FakeTimeServer server(ServerReply(testing_time::kSampleSeconds, 0));
    ASSERT_TRUE(SntpClient().Query(server.address()).Ok());
    ASSERT_TRUE(SntpClient().Query(server.address()).Ok());
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_NE(Bytes(requests[0].begin() + 40, requests[0].end()), Bytes(requests[1].begin() + 40, requests[1].end()));
}

TEST(SntpClient, ADatagramThatFailsTheChecksIsSkippedForTheGoodReplyAfterIt) {
    Bytes forged = ServerReply(testing_time::kSampleSeconds + 86'400, 0); // a day ahead
    for (int i = 24; i < 32; ++i) forged[static_cast<std::size_t>(i)] = 0x5A;
    FakeTimeServer server({{forged, false}, {Truncated(ServerReply(1, 0), 20)}, {ServerReply(testing_time::kSampleSeconds, 0)}});
    const engine::SntpResult result = SntpClient().Query(server.address());
    ASSERT_EQ(result.status, SntpStatus::Ok) << engine::ToString(result.status);
    EXPECT_EQ(result.time, DateTime::FromUtc(2019, 9, 20, 13, 7, 12));
}

TEST(SntpClient, AHostNameIsLookedUp) {
    FakeTimeServer server(ServerReply(testing_time::kSampleSeconds, 0));
    const engine::SntpResult result = SntpClient().Query("localhost:" + std::to_string(server.port()));
    ASSERT_EQ(result.status, SntpStatus::Ok) << engine::ToString(result.status);
    EXPECT_EQ(result.time, DateTime::FromUtc(2019, 9, 20, 13, 7, 12));
}

struct BadReply {
    const char* name;
    Bytes reply;
    SntpStatus expected;
};

class SntpBadReply : public testing::TestWithParam<BadReply> {};

// A bad answer does not end the query: it waits out its bound for a good one, then says why the
// answer was refused.
TEST_P(SntpBadReply, IsRefused) {
    FakeTimeServer server({{GetParam().reply, GetParam().expected != SntpStatus::WrongOrigin}});
    const auto start = Clock::now();
    EXPECT_EQ(SntpClient().Query(server.address(), std::chrono::milliseconds(300)).status, GetParam().expected);
    EXPECT_GT(SecondsSince(start), 0.25);
}

INSTANTIATE_TEST_SUITE_P(
    Sntp, SntpBadReply,
    testing::Values(
        BadReply{"Empty", {}, SntpStatus::ShortReply},
        BadReply{"FortySevenBytes", Truncated(ServerReply(testing_time::kSampleSeconds, 1), 47),
                 SntpStatus::ShortReply},
        BadReply{"ClientMode", ServerReply(testing_time::kSampleSeconds, 1, 0x23), SntpStatus::NotServerMode},
        BadReply{"BroadcastMode", ServerReply(testing_time::kSampleSeconds, 1, 0x25), SntpStatus::NotServerMode},
        BadReply{"KissOfDeath", ServerReply(testing_time::kSampleSeconds, 1, 0x24, 0), SntpStatus::BadStratum},
        BadReply{"Stratum16", ServerReply(testing_time::kSampleSeconds, 1, 0x24, 16), SntpStatus::BadStratum},
        BadReply{"LeapIndicator3", ServerReply(testing_time::kSampleSeconds, 1, 0xE4), SntpStatus::Unsynchronised},
        BadReply{"ZeroTransmitTime", ServerReply(0, 0), SntpStatus::ZeroTransmitTime},
        BadReply{"Version0", ServerReply(testing_time::kSampleSeconds, 1, 0x04), SntpStatus::BadVersion},
        BadReply{"Version5", ServerReply(testing_time::kSampleSeconds, 1, 0x2C), SntpStatus::BadVersion},
        BadReply{"WrongOrigin", UnansweredOrigin(), SntpStatus::WrongOrigin},
        BadReply{"Before2015", ServerReply(0xD0000000u, 0), SntpStatus::ImplausibleTime},
        BadReply{"After2100", ServerReply(0x7F000000u, 0), SntpStatus::ImplausibleTime}),
    [](const testing::TestParamInfo<BadReply>& info) { return info.param.name; });

TEST(SntpClient, ALongerReplyIsReadAsItsFirst48Bytes) {
    Bytes reply = ServerReply(testing_time::kSampleSeconds, 0);
    reply.resize(68, 0xAB); // an extension field or key id and digest
    FakeTimeServer server(reply);
    EXPECT_EQ(SntpClient().Query(server.address()).time, DateTime::FromUtc(2019, 9, 20, 13, 7, 12));
}

TEST(SntpClient, SecondsPastTheWrapOf2036CountInTheNextEra) {
    EXPECT_EQ(SntpClient::FromNtpTimestamp(0, 0), DateTime::FromUtc(2036, 2, 7, 6, 28, 16));
    EXPECT_EQ(SntpClient::FromNtpTimestamp(1, 0x40000000u), DateTime::FromUtc(2036, 2, 7, 6, 28, 17, 2'500'000));
    // The last second of era 0 that the pivot keeps, and the first that counts from era 1.
    EXPECT_EQ(SntpClient::FromNtpTimestamp(0x80000000u, 0), DateTime::FromUtc(1968, 1, 20, 3, 14, 8));
    EXPECT_EQ(SntpClient::FromNtpTimestamp(0x7FFFFFFFu, 0), DateTime::FromUtc(2104, 2, 26, 9, 42, 23));
    // Milliseconds are truncated, as the reply's fraction is read.
    EXPECT_EQ(SntpClient::FromNtpTimestamp(testing_time::kSampleSeconds, 0xFFFFFFFFu),
              DateTime::FromUtc(2019, 9, 20, 13, 7, 12, 9'990'000));
}

TEST(SntpClient, AServerThatNeverAnswersCostsTheBoundAndNoMore) {
    FakeTimeServer silent(std::nullopt);
    const auto start = Clock::now();
    EXPECT_EQ(SntpClient().Query(silent.address()).status, SntpStatus::TimedOut);
    const double waited = SecondsSince(start);
    EXPECT_GT(waited, 2.9);
    EXPECT_LT(waited, 3.5);
}

TEST(SntpClient, AClosedPortFailsWithoutWaiting) {
    std::uint16_t port = 0;
    { // a port that was just free and is now closed: the ICMP refusal ends the wait
        FakeTimeServer gone(std::nullopt, std::chrono::milliseconds(0));
        port = gone.port();
    }
    const auto start = Clock::now();
    EXPECT_EQ(SntpClient().Query("127.0.0.1:" + std::to_string(port)).status, SntpStatus::NetworkError);
    EXPECT_LT(SecondsSince(start), 1.0);
}

TEST(SntpClient, ANameLookUpThatHangsFailsWithinTheBound) {
    // The resolver holds until the test lets it go, so its helper thread ends with the test.
    auto release = std::make_shared<std::promise<void>>();
    std::shared_future<void> released = release->get_future().share();
    SntpClient client([released](const std::string&) -> std::optional<std::uint32_t> {
        released.wait_for(std::chrono::seconds(10));
        return 0x7F000001u;
    });
    const auto start = Clock::now();
    EXPECT_EQ(client.Query("time.unreachable.test", std::chrono::milliseconds(300)).status, SntpStatus::LookupTimedOut);
    const double waited = SecondsSince(start);
    EXPECT_GT(waited, 0.25);
    EXPECT_LT(waited, 1.0);
    release->set_value();
}

TEST(SntpClient, ANameWithoutAnAddressFailsAtOnce) {
    SntpClient client([](const std::string&) -> std::optional<std::uint32_t> { return std::nullopt; });
    EXPECT_EQ(client.Query("no.such.host.test").status, SntpStatus::LookupFailed);
}

TEST(SntpClient, ServerAddresses) {
    struct Case {
        const char* text;
        bool valid;
        const char* host;
        std::uint16_t port;
    };
    const Case cases[] = {
        {"time.example", true, "time.example", 123}, {"time.example:4123", true, "time.example", 4123},
        {"127.0.0.1:65535", true, "127.0.0.1", 65535}, {"", false, "", 0},
        {":123", false, "", 0},                       {"time.example:", false, "", 0},
        {"time.example:0", false, "", 0},             {"time.example:65536", false, "", 0},
        {"time.example:12x", false, "", 0},           {"time example", false, "", 0},
        {"::1", false, "", 0},                        {"time.example:-1", false, "", 0},
    };
    for (const Case& c : cases) {
        const auto parsed = SntpClient::ParseAddress(c.text);
        ASSERT_EQ(parsed.has_value(), c.valid) << c.text;
        if (!parsed) continue;
        EXPECT_EQ(parsed->host, c.host) << c.text;
        EXPECT_EQ(parsed->port, c.port) << c.text;
    }
    EXPECT_EQ(SntpClient().Query("").status, SntpStatus::BadAddress);
}

} // namespace

#include "engine/platform/Clocks.h"
#include "engine/platform/Reachability.h"

#include <gtest/gtest.h>

#include <net/if.h>
#include <sys/socket.h>

#include <vector>

using engine::ClassifyInterfaces;
using engine::InterfaceAddress;
using engine::NetworkReachability;

namespace {
constexpr unsigned Live = IFF_UP | IFF_RUNNING;
} // namespace

TEST(Reachability, Names) {
    EXPECT_EQ(engine::Name(NetworkReachability::NotReachable), "NotReachable");
    EXPECT_EQ(engine::Name(NetworkReachability::ViaCarrierDataNetwork), "ReachableViaCarrierDataNetwork");
    EXPECT_EQ(engine::Name(NetworkReachability::ViaLocalAreaNetwork), "ReachableViaLocalAreaNetwork");
}

TEST(Reachability, ClassifiesInterfaces) {
    struct Case {
        const char* what;
        std::vector<InterfaceAddress> addresses;
        NetworkReachability expected;
    };
    const Case cases[] = {
        {"nothing", {}, NetworkReachability::NotReachable},
        {"loopback only", {{"lo", Live | IFF_LOOPBACK, AF_INET, false}, {"lo", Live | IFF_LOOPBACK, AF_INET6, false}},
         NetworkReachability::NotReachable},
        {"ethernet with IPv4", {{"eth0", Live, AF_INET, false}}, NetworkReachability::ViaLocalAreaNetwork},
        {"wifi with IPv6 only", {{"wlan0", Live, AF_INET6, false}}, NetworkReachability::ViaLocalAreaNetwork},
        {"down", {{"eth0", IFF_RUNNING, AF_INET, false}}, NetworkReachability::NotReachable},
        {"up but no carrier", {{"eth0", IFF_UP, AF_INET, false}}, NetworkReachability::NotReachable},
        {"link-local only", {{"eth0", Live, AF_INET6, true}, {"eth0", Live, AF_INET, true}},
         NetworkReachability::NotReachable},
        {"no IP address (link layer only)", {{"eth0", Live, AF_PACKET, false}}, NetworkReachability::NotReachable},
        {"mobile broadband", {{"wwan0", Live, AF_INET, false}}, NetworkReachability::ViaCarrierDataNetwork},
        {"mobile broadband and wifi", {{"wwan0", Live, AF_INET, false}, {"wlan0", Live, AF_INET, false}},
         NetworkReachability::ViaLocalAreaNetwork},
        {"mobile broadband down, ethernet link-local",
         {{"rmnet0", IFF_UP, AF_INET, false}, {"eth0", Live, AF_INET6, true}}, NetworkReachability::NotReachable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ClassifyInterfaces(c.addresses), c.expected);
    }
}

TEST(Reachability, TheSystemAnswersOneOfTheThree) {
    engine::SystemReachability system;
    for (int i = 0; i < 3; ++i) {
        const NetworkReachability now = system.Current();
        EXPECT_TRUE(now == NetworkReachability::NotReachable || now == NetworkReachability::ViaCarrierDataNetwork ||
                    now == NetworkReachability::ViaLocalAreaNetwork);
        EXPECT_FALSE(engine::Name(now).empty());
    }
}

TEST(Reachability, TheFakeAnswersWhatItWasSet) {
    engine::FakeReachability fake;
    engine::IReachability& reachability = fake;
    EXPECT_EQ(reachability.Current(), NetworkReachability::NotReachable);
    fake.Set(NetworkReachability::ViaCarrierDataNetwork);
    EXPECT_EQ(reachability.Current(), NetworkReachability::ViaCarrierDataNetwork);
    fake.Set(NetworkReachability::ViaLocalAreaNetwork);
    EXPECT_EQ(reachability.Current(), NetworkReachability::ViaLocalAreaNetwork);
    EXPECT_EQ(fake.Calls(), 3);
}

// The cache answers from the last question until it is a second old, so that a change of network
// shows within the second; a clock that went back (a new boot) asks again at once.
TEST(Reachability, TheCacheAsksAgainOnlyOnceItsAnswerIsOld) {
    engine::FakeReachability fake(NetworkReachability::ViaLocalAreaNetwork);
    engine::ManualClock clock;
    engine::CachedReachability cached(fake, clock, 1.0);
    EXPECT_EQ(cached.Current(), NetworkReachability::ViaLocalAreaNetwork);
    fake.Set(NetworkReachability::NotReachable);
    clock.AdvanceSeconds(0.9);
    EXPECT_EQ(cached.Current(), NetworkReachability::ViaLocalAreaNetwork);
    EXPECT_EQ(fake.Calls(), 1);
    clock.AdvanceSeconds(0.1);
    EXPECT_EQ(cached.Current(), NetworkReachability::NotReachable);
    EXPECT_EQ(fake.Calls(), 2);
    fake.Set(NetworkReachability::ViaCarrierDataNetwork);
    clock.SetMonotonicSeconds(5);
    EXPECT_EQ(cached.Current(), NetworkReachability::ViaCarrierDataNetwork);
}

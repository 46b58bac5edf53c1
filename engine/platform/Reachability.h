#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

enum class NetworkReachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

// "NotReachable", "ReachableViaCarrierDataNetwork", "ReachableViaLocalAreaNetwork" (for logs).
std::string_view Name(NetworkReachability reachability);

// Whether the device has a network it could reach the internet through. A guess from the device's
// interfaces: it does not prove that any server answers.
class IReachability {
public:
    virtual ~IReachability() = default;
    virtual NetworkReachability Current() = 0;
};

// One address of one network interface, as getifaddrs lists it.
struct InterfaceAddress {
    std::string_view name;   // "eth0", "wlan0", "wwan0", "lo"
    unsigned flags = 0;      // IFF_UP, IFF_RUNNING, IFF_LOOPBACK, ...
    int family = 0;          // AF_INET, AF_INET6, or another family (ignored)
    bool linkLocal = false;  // 169.254.0.0/16 or fe80::/10
};

// The rule SystemReachability applies to the listed addresses: an interface counts when it is up and
// running, is not a loopback, and has an IPv4 or IPv6 address that is not link-local (a link-local
// address alone, as on a cable without a DHCP answer, reaches nothing beyond the link). A counting
// interface named like a mobile-broadband modem ("wwan*", "rmnet*", "ccmni*") is carrier data; any
// other one is the local area network, which wins when both are present.
NetworkReachability ClassifyInterfaces(std::span<const InterfaceAddress> addresses);

class IMonotonicClock;

// The device's interfaces, read with getifaddrs() on every call; NotReachable when getifaddrs
// fails. Reading them asks the kernel for a list of every interface (from tens of microseconds to
// more on a busy machine), so callers that ask often go through a CachedReachability.
class SystemReachability final : public IReachability {
public:
    NetworkReachability Current() override;

private:
    std::vector<InterfaceAddress> addresses_; // reused from call to call
};

// Another answer, asked again only once the last one is older than maxAgeSeconds on the clock.
class CachedReachability final : public IReachability {
public:
    CachedReachability(IReachability& source, const IMonotonicClock& clock, double maxAgeSeconds)
        : source_(source), clock_(clock), maxAge_(maxAgeSeconds) {}
    NetworkReachability Current() override;

private:
    IReachability& source_;
    const IMonotonicClock& clock_;
    double maxAge_;
    std::optional<NetworkReachability> answer_;
    double askedAt_ = 0;
};

// Answers whatever it was last set to (NotReachable at first) and counts the questions.
class FakeReachability final : public IReachability {
public:
    explicit FakeReachability(NetworkReachability value = NetworkReachability::NotReachable) : value_(value) {}
    NetworkReachability Current() override {
        ++calls_;
        return value_;
    }
    void Set(NetworkReachability value) { value_ = value; }
    int Calls() const { return calls_; }

private:
    NetworkReachability value_;
    int calls_ = 0;
};

} // namespace engine

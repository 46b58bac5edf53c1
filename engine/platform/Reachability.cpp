#include "engine/platform/Reachability.h"

#include "engine/platform/Clocks.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <vector>

namespace engine {

namespace {

bool IsCarrierInterface(std::string_view name) {
    for (std::string_view prefix : {"wwan", "rmnet", "ccmni"})
        if (name.starts_with(prefix)) return true;
    return false;
}

bool IsLinkLocal(const sockaddr* address) {
    if (address->sa_family == AF_INET) {
        const auto* v4 = reinterpret_cast<const sockaddr_in*>(address);
        const auto* bytes = reinterpret_cast<const unsigned char*>(&v4->sin_addr.s_addr); // network order
        return bytes[0] == 169 && bytes[1] == 254;
    }
    if (address->sa_family == AF_INET6) {
        const auto* v6 = reinterpret_cast<const sockaddr_in6*>(address);
        return v6->sin6_addr.s6_addr[0] == 0xfe && (v6->sin6_addr.s6_addr[1] & 0xc0) == 0x80;
    }
    return false;
}

} // namespace

std::string_view Name(NetworkReachability reachability) {
    switch (reachability) {
    case NetworkReachability::NotReachable: return "NotReachable";
    case NetworkReachability::ViaCarrierDataNetwork: return "ReachableViaCarrierDataNetwork";
    case NetworkReachability::ViaLocalAreaNetwork: return "ReachableViaLocalAreaNetwork";
    }
    return "NotReachable";
}

NetworkReachability ClassifyInterfaces(std::span<const InterfaceAddress> addresses) {
    bool carrier = false;
    for (const InterfaceAddress& a : addresses) {
        const bool live = (a.flags & IFF_UP) && (a.flags & IFF_RUNNING) && !(a.flags & IFF_LOOPBACK);
        const bool routable = (a.family == AF_INET || a.family == AF_INET6) && !a.linkLocal;
        if (!live || !routable) continue;
        if (!IsCarrierInterface(a.name)) return NetworkReachability::ViaLocalAreaNetwork;
        carrier = true;
    }
    return carrier ? NetworkReachability::ViaCarrierDataNetwork : NetworkReachability::NotReachable;
}

NetworkReachability SystemReachability::Current() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
    addresses_.clear();
    for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
        if (entry->ifa_addr == nullptr || entry->ifa_name == nullptr) continue;
        addresses_.push_back(InterfaceAddress{entry->ifa_name, entry->ifa_flags, entry->ifa_addr->sa_family,
                                              IsLinkLocal(entry->ifa_addr)});
    }
    const NetworkReachability result = ClassifyInterfaces(addresses_);
    addresses_.clear(); // the names point into the list freed next
    freeifaddrs(list);
    return result;
}

NetworkReachability CachedReachability::Current() {
    const double now = clock_.Seconds();
    if (!answer_ || now - askedAt_ >= maxAge_ || now < askedAt_) {
        answer_ = source_.Current();
        askedAt_ = now;
    }
    return *answer_;
}

} // namespace engine

#include "engine/platform/SntpClient.h"

#include "engine/platform/PlausibleTime.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <random>
#include <thread>

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;

std::optional<std::uint32_t> SystemResolve(const std::string& host) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || !found) return std::nullopt;
    std::optional<std::uint32_t> address;
    for (const addrinfo* entry = found; entry; entry = entry->ai_next) {
        if (entry->ai_family == AF_INET && entry->ai_addr) {
            address = ntohl(reinterpret_cast<const sockaddr_in*>(entry->ai_addr)->sin_addr.s_addr);
            break;
        }
    }
    freeaddrinfo(found);
    return address;
}

struct LookupState {
    std::mutex mutex;
    std::condition_variable answered;
    bool done = false;
    std::optional<std::uint32_t> address;
};

// Runs the resolver on a detached helper and waits for it until the deadline. The helper keeps the
// shared state alive, so a late answer lands in memory nobody reads any more.
std::optional<std::uint32_t> ResolveBefore(const SntpClient::Resolver& resolver, const std::string& host,
                                           Clock::time_point deadline, bool& timedOut) {
    timedOut = false;
    auto state = std::make_shared<LookupState>();
    try {
        std::thread([state, resolver, host] {
            std::optional<std::uint32_t> address;
            try {
                address = resolver(host);
            } catch (...) {
                address.reset();
            }
            {
                std::lock_guard lock(state->mutex);
                state->address = address;
                state->done = true;
            }
            state->answered.notify_all();
        }).detach();
    } catch (const std::system_error&) {
        return std::nullopt;
    }
    std::unique_lock lock(state->mutex);
    if (!state->answered.wait_until(lock, deadline, [&] { return state->done; })) {
        timedOut = true;
        return std::nullopt;
    }
    return state->address;
}

class Socket {
public:
    Socket() : fd_(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {}
    ~Socket() {
        if (fd_ >= 0) close(fd_);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

std::uint32_t ReadBigEndian32(const SntpClient::Packet& packet, std::size_t at) {
    return (std::uint32_t{packet[at]} << 24) | (std::uint32_t{packet[at + 1]} << 16) |
           (std::uint32_t{packet[at + 2]} << 8) | std::uint32_t{packet[at + 3]};
}

std::uint64_t ReadBigEndian64(const SntpClient::Packet& packet, std::size_t at) {
    return (std::uint64_t{ReadBigEndian32(packet, at)} << 32) | ReadBigEndian32(packet, at + 4);
}

// Unpredictable to anyone who has not seen the request; never zero, which a reply may not carry.
std::uint64_t RandomTransmitStamp() {
    std::random_device source;
    std::uint64_t stamp = 0;
    while (stamp == 0) stamp = (std::uint64_t{source()} << 32) | source();
    return stamp;
}

} // namespace

std::string_view ToString(SntpStatus status) {
    switch (status) {
    case SntpStatus::Ok: return "ok";
    case SntpStatus::BadAddress: return "bad server address";
    case SntpStatus::LookupFailed: return "name look-up failed";
    case SntpStatus::LookupTimedOut: return "name look-up timed out";
    case SntpStatus::NetworkError: return "network error";
    case SntpStatus::TimedOut: return "no reply in time";
    case SntpStatus::ShortReply: return "short reply";
    case SntpStatus::NotServerMode: return "reply not in server mode";
    case SntpStatus::BadVersion: return "unknown protocol version";
    case SntpStatus::BadStratum: return "bad stratum";
    case SntpStatus::Unsynchronised: return "server not synchronised";
    case SntpStatus::ZeroTransmitTime: return "zero transmit time";
    case SntpStatus::WrongOrigin: return "reply to another request";
    case SntpStatus::ImplausibleTime: return "implausible time";
    }
    return "unknown";
}

SntpClient::SntpClient() : resolver_(SystemResolve) {}

SntpClient::SntpClient(Resolver resolver) : resolver_(resolver ? std::move(resolver) : Resolver(SystemResolve)) {}

std::optional<SntpClient::Address> SntpClient::ParseAddress(std::string_view text) {
    Address address;
    const auto colon = text.find(':');
    std::string_view host = text.substr(0, colon);
    if (colon != std::string_view::npos) {
        const std::string_view port = text.substr(colon + 1);
        unsigned value = 0;
        const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), value);
        if (port.empty() || error != std::errc{} || end != port.data() + port.size() || value == 0 || value > 65535)
            return std::nullopt;
        address.port = static_cast<std::uint16_t>(value);
    }
    if (host.empty()) return std::nullopt;
    for (const char c : host)
        if (c <= ' ' || c == ':' || c == '/' || c == 0x7F) return std::nullopt;
    address.host = std::string(host);
    return address;
}

SntpClient::Packet SntpClient::MakeRequest(std::uint64_t transmit) {
    Packet request{};
    request[0] = 0x1B;
    for (int i = 0; i < 8; ++i) request[40 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(transmit >> (56 - 8 * i));
    return request;
}

DateTime SntpClient::FromNtpTimestamp(std::uint32_t seconds, std::uint32_t fraction) {
    static const std::int64_t ntpEpochTicks = DateTime::FromUtc(1900, 1, 1).Ticks();
    std::uint64_t wholeSeconds = seconds;
    if (wholeSeconds < (std::uint64_t{1} << 31)) wholeSeconds += std::uint64_t{1} << 32;
    const std::uint64_t milliseconds = wholeSeconds * 1000 + ((std::uint64_t{fraction} * 1000) >> 32);
    return DateTime::FromTicks(ntpEpochTicks +
                               static_cast<std::int64_t>(milliseconds) * TimeSpan::TicksPerMillisecond);
}

SntpResult SntpClient::ReadReply(const Packet& reply, std::size_t received, std::uint64_t transmit) {
    if (received < PacketSize) return {SntpStatus::ShortReply, {}};
    const int leap = reply[0] >> 6;
    const int version = (reply[0] >> 3) & 0x07;
    const int mode = reply[0] & 0x07;
    const int stratum = reply[1];
    if (mode != 4) return {SntpStatus::NotServerMode, {}};
    if (version == 0 || version > 4) return {SntpStatus::BadVersion, {}};
    if (leap == 3) return {SntpStatus::Unsynchronised, {}};
    if (stratum < 1 || stratum > 15) return {SntpStatus::BadStratum, {}};
    if (ReadBigEndian64(reply, 24) != transmit) return {SntpStatus::WrongOrigin, {}};
    const std::uint32_t seconds = ReadBigEndian32(reply, 40);
    const std::uint32_t fraction = ReadBigEndian32(reply, 44);
    if (seconds == 0 && fraction == 0) return {SntpStatus::ZeroTransmitTime, {}};
    const DateTime time = FromNtpTimestamp(seconds, fraction);
    if (!PlausibleTime::Contains(time)) return {SntpStatus::ImplausibleTime, {}};
    return {SntpStatus::Ok, time};
}

SntpResult SntpClient::Query(std::string_view addressText, std::chrono::milliseconds bound) const {
    const Clock::time_point deadline = Clock::now() + bound;
    const std::optional<Address> address = ParseAddress(addressText);
    if (!address) return {SntpStatus::BadAddress, {}};

    std::optional<std::uint32_t> ipv4;
    in_addr numeric{};
    if (inet_pton(AF_INET, address->host.c_str(), &numeric) == 1) {
        ipv4 = ntohl(numeric.s_addr);
    } else {
        bool timedOut = false;
        ipv4 = ResolveBefore(resolver_, address->host, deadline, timedOut);
        if (timedOut) return {SntpStatus::LookupTimedOut, {}};
    }
    if (!ipv4) return {SntpStatus::LookupFailed, {}};

    const Socket socket;
    if (socket.fd() < 0) return {SntpStatus::NetworkError, {}};
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_port = htons(address->port);
    peer.sin_addr.s_addr = htonl(*ipv4);
    if (connect(socket.fd(), reinterpret_cast<const sockaddr*>(&peer), sizeof peer) != 0)
        return {SntpStatus::NetworkError, {}};

    const std::uint64_t transmit = RandomTransmitStamp();
    Packet packet = MakeRequest(transmit);
    if (send(socket.fd(), packet.data(), packet.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(packet.size()))
        return {SntpStatus::NetworkError, {}};

    // The reply lands in the request's buffer, as the protocol's 48 bytes; a longer datagram (extension
    // fields) is cut to them.
    SntpStatus refused = SntpStatus::TimedOut;
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return {refused, {}};
        pollfd waiting{socket.fd(), POLLIN, 0};
        const int ready = poll(&waiting, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0) return {SntpStatus::NetworkError, {}};
        if (ready == 0) return {refused, {}};
        packet.fill(0);
        const ssize_t received = recv(socket.fd(), packet.data(), packet.size(), 0);
        if (received < 0 && errno == EINTR) continue;
        if (received < 0) return {SntpStatus::NetworkError, {}};
        const SntpResult result = ReadReply(packet, static_cast<std::size_t>(received), transmit);
        if (result.Ok()) return result;
        refused = result.status;
    }
}

} // namespace engine

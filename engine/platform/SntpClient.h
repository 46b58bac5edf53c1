#pragma once

#include "engine/platform/DateTime.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Why a time query gave no time.
enum class SntpStatus {
    Ok,
    BadAddress,       // the server address is empty or not "host" / "host:port"
    LookupFailed,     // the name has no IPv4 address
    LookupTimedOut,   // the name look-up did not answer within the bound
    NetworkError,     // socket, connect, send or receive failed (a refused port included)
    TimedOut,         // no reply within the bound
    ShortReply,       // fewer than 48 bytes received
    NotServerMode,    // mode is not 4 (server)
    BadVersion,       // version 0, or above 4
    BadStratum,       // stratum 0 (a kiss-of-death notice) or 16 and above (unsynchronised)
    Unsynchronised,   // leap indicator 3: the server's clock is not set
    ZeroTransmitTime, // the transmit time-stamp is zero
    WrongOrigin,      // the reply does not echo our request's transmit time-stamp: not an answer to it
    ImplausibleTime,  // the time lies outside PlausibleTime
};

std::string_view ToString(SntpStatus status);

struct SntpResult {
    SntpStatus status = SntpStatus::BadAddress;
    DateTime time; // the server's transmit time in UTC; meaningful only when status is Ok

    bool Ok() const { return status == SntpStatus::Ok; }
};

// One blocking SNTP (version 3, client mode) query over IPv4 UDP. The whole query, name look-up
// included, ends within the bound; no retries and no round-trip correction.
//
// The request carries a random transmit time-stamp, and only a reply that echoes it as its origin
// counts, so that a forged datagram must have seen the request. A datagram that fails any check is
// skipped and the query waits on for a good one until the bound; it then reports why the last one
// was refused.
//
// The name look-up runs on a helper thread so that a resolver that hangs cannot hold the caller past
// the bound; the helper finishes on its own later. Numeric addresses are used without a look-up.
class SntpClient {
public:
    static constexpr std::uint16_t DefaultPort = 123;
    static constexpr std::size_t PacketSize = 48;
    static constexpr std::chrono::milliseconds DefaultBound{3000};

    using Packet = std::array<std::uint8_t, PacketSize>;
    // Host name -> its first IPv4 address (host byte order), or none. May block; it runs on a helper
    // thread that can outlive the query, so it must not refer to anything the caller destroys.
    using Resolver = std::function<std::optional<std::uint32_t>(const std::string& host)>;

    struct Address {
        std::string host;
        std::uint16_t port = DefaultPort;
    };

    // The system resolver (getaddrinfo, IPv4 only).
    SntpClient();
    explicit SntpClient(Resolver resolver);

    // Queries the server at address ("host" or "host:port"; the port defaults to 123).
    SntpResult Query(std::string_view address, std::chrono::milliseconds bound = DefaultBound) const;

    // "host" or "host:port" with a port of 1 to 65535; none for anything else.
    static std::optional<Address> ParseAddress(std::string_view text);
    // The request: first byte 0x1B (leap indicator 0, version 3, mode 3), the transmit time-stamp
    // (bytes 40 to 47, big-endian) set to `transmit`, all else zero.
    static Packet MakeRequest(std::uint64_t transmit);
    // Checks a reply of `received` bytes to the request sent with `transmit` and reads its time.
    static SntpResult ReadReply(const Packet& reply, std::size_t received, std::uint64_t transmit);
    // An NTP time-stamp as a UTC moment, to the millisecond. Seconds below 2^31 are taken to be in
    // era 1 (from 2036-02-07T06:28:16Z on), so the 32-bit wrap does not send the clock back to 1900.
    static DateTime FromNtpTimestamp(std::uint32_t seconds, std::uint32_t fraction);

private:
    Resolver resolver_;
};

} // namespace engine

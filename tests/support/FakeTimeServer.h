#pragma once

// A time server on 127.0.0.1 for tests: answers each request with the datagrams it was given (or
// stays silent), for at most a few requests and a few seconds, and stops by itself. Like a real
// server it copies the request's transmit time-stamp into a reply's origin field, unless that
// datagram is to answer with the origin it was given.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace testing_time {

using Bytes = std::vector<std::uint8_t>;

// A valid server reply (leap 0, version 4, mode 4, stratum 2) with the given transmit time-stamp.
inline Bytes ServerReply(std::uint32_t seconds, std::uint32_t fraction, std::uint8_t firstByte = 0x24,
                         std::uint8_t stratum = 2) {
    Bytes reply(48, 0);
    reply[0] = firstByte;
    reply[1] = stratum;
    for (int i = 0; i < 4; ++i) {
        reply[40 + i] = static_cast<std::uint8_t>(seconds >> (24 - 8 * i));
        reply[44 + i] = static_cast<std::uint8_t>(fraction >> (24 - 8 * i));
    }
    return reply;
}

// One datagram sent in answer to a request.
struct Datagram {
    Bytes bytes;
    bool echoOrigin = true; // false: bytes 24 to 31 go out as given (a forged or stray reply)
};

// 2019-09-20T13:07:12.5Z in NTP form.
inline constexpr std::uint32_t kSampleSeconds = 0xE12F4D80u;
inline constexpr std::uint32_t kSampleFraction = 0x80000000u;

class FakeTimeServer {
public:
    // reply none: receives and never answers.
    explicit FakeTimeServer(std::optional<Bytes> reply, std::chrono::milliseconds lifetime = std::chrono::seconds(6),
                            int maxRequests = 4)
        : FakeTimeServer(reply ? std::vector<Datagram>{{std::move(*reply)}} : std::vector<Datagram>{}, lifetime,
                         maxRequests) {}

    // Each request is answered by every datagram of answers, in order.
    explicit FakeTimeServer(std::vector<Datagram> answers, std::chrono::milliseconds lifetime = std::chrono::seconds(6),
                            int maxRequests = 4)
        : answers_(std::move(answers)) {
        fd_ = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        if (fd_ < 0) throw std::runtime_error("fake time server: no socket");
        sockaddr_in self{};
        self.sin_family = AF_INET;
        self.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof self;
        if (bind(fd_, reinterpret_cast<sockaddr*>(&self), sizeof self) != 0 ||
            getsockname(fd_, reinterpret_cast<sockaddr*>(&self), &length) != 0) {
            close(fd_);
            throw std::runtime_error("fake time server: cannot bind 127.0.0.1");
        }
        port_ = ntohs(self.sin_port);
        const auto deadline = std::chrono::steady_clock::now() + lifetime;
        thread_ = std::thread([this, deadline, maxRequests] { Serve(deadline, maxRequests); });
    }

    ~FakeTimeServer() {
        stop_ = true;
        thread_.join();
        close(fd_);
    }

    FakeTimeServer(const FakeTimeServer&) = delete;
    FakeTimeServer& operator=(const FakeTimeServer&) = delete;

    std::uint16_t port() const { return port_; }
    std::string address() const { return "127.0.0.1:" + std::to_string(port_); }

    std::vector<Bytes> requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }

private:
    void Serve(std::chrono::steady_clock::time_point deadline, int maxRequests) {
        int served = 0;
        while (!stop_ && served < maxRequests && std::chrono::steady_clock::now() < deadline) {
            pollfd waiting{fd_, POLLIN, 0};
            if (poll(&waiting, 1, 20) <= 0) continue;
            std::array<std::uint8_t, 512> buffer{};
            sockaddr_in peer{};
            socklen_t peerLength = sizeof peer;
            const ssize_t received =
                recvfrom(fd_, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(&peer), &peerLength);
            if (received < 0) continue;
            ++served;
            {
                std::lock_guard lock(mutex_);
                requests_.emplace_back(buffer.begin(), buffer.begin() + received);
            }
            for (Datagram answer : answers_) {
                if (answer.echoOrigin && answer.bytes.size() >= 32 && received >= 48)
                    std::copy(buffer.begin() + 40, buffer.begin() + 48, answer.bytes.begin() + 24);
                sendto(fd_, answer.bytes.data(), answer.bytes.size(), 0, reinterpret_cast<const sockaddr*>(&peer),
                       peerLength);
            }
        }
    }

    std::vector<Datagram> answers_;
    int fd_ = -1;
    std::uint16_t port_ = 0;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::vector<Bytes> requests_;
    std::thread thread_;
};

} // namespace testing_time

#include "engine/platform/HttpGet.h"

#include "engine/core/Log.h"

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <charconv>
#include <condition_variable>
#include <optional>
#include <thread>

namespace engine {

void HttpCancel::Cancel() {
    std::lock_guard lock(mutex_);
    cancelled_ = true;
    if (stop_) stop_();
}

bool HttpCancel::Cancelled() const {
    std::lock_guard lock(mutex_);
    return cancelled_;
}

void HttpCancel::SetStop(std::function<void()> stop) {
    std::lock_guard lock(mutex_);
    stop_ = std::move(stop);
}

namespace {

struct Address {
    std::string origin; // scheme://host[:port]
    std::string target; // /path?query
};

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

std::optional<Address> Split(std::string_view url, std::string& error) {
    const auto schemeEnd = url.find("://");
    const std::string scheme = schemeEnd == std::string_view::npos ? "" : Lower(url.substr(0, schemeEnd));
    if (scheme != "http" && scheme != "https") {
        error = "only http:// and https:// addresses can be fetched";
        return std::nullopt;
    }
    std::string_view rest = url.substr(schemeEnd + 3);
    rest = rest.substr(0, rest.find('#'));
    const auto hostEnd = rest.find_first_of("/?");
    const std::string_view host = rest.substr(0, hostEnd);
    if (host.empty()) {
        error = "the address names no host";
        return std::nullopt;
    }
    std::string target = hostEnd == std::string_view::npos ? "/" : std::string(rest.substr(hostEnd));
    if (target.front() == '?') target.insert(target.begin(), '/');
    return Address{scheme + "://" + std::string(host), std::move(target)};
}

// Clears the cancel's hold on a client that is about to go.
struct StopRegistration {
    HttpCancel* cancel;
    StopRegistration(HttpCancel* cancel, httplib::Client& client) : cancel(cancel) {
        if (cancel) cancel->SetStop([&client] { client.stop(); });
    }
    ~StopRegistration() {
        if (cancel) cancel->SetStop(nullptr);
    }
};

// Stops the client once the whole request outlasts its deadline. The client's own timeouts bound
// each connect, read and write, not the request: a server that sends a byte now and then would hold
// it for as long as it liked.
class DeadlineWatch {
public:
    DeadlineWatch(httplib::Client& client, std::chrono::steady_clock::time_point deadline)
        : thread_([this, &client, deadline] {
              std::unique_lock lock(mutex_);
              if (ended_.wait_until(lock, deadline, [this] { return over_; })) return;
              fired_ = true;
              client.stop();
          }) {}
    ~DeadlineWatch() {
        {
            std::lock_guard lock(mutex_);
            over_ = true;
        }
        ended_.notify_one();
        thread_.join();
    }
    DeadlineWatch(const DeadlineWatch&) = delete;
    DeadlineWatch& operator=(const DeadlineWatch&) = delete;

    bool Fired() const { return fired_; }

private:
    std::mutex mutex_;
    std::condition_variable ended_;
    bool over_ = false;
    std::atomic<bool> fired_{false};
    std::thread thread_;
};

std::string Describe(httplib::Error error) {
    switch (error) {
    case httplib::Error::Connection: return "the server cannot be reached";
    case httplib::Error::Read: return "the reply broke off";
    case httplib::Error::Write: return "the request could not be sent";
    case httplib::Error::SSLConnection: return "the secure connection failed";
    case httplib::Error::SSLLoadingCerts: return "the trusted certificates cannot be loaded";
    case httplib::Error::SSLServerVerification: return "the server's certificate is not trusted";
    case httplib::Error::Compression: return "the reply's compression is broken";
    default: return "the request failed (" + httplib::to_string(error) + ")";
    }
}

// Every request waits at most the limits' timeout in each phase and follows no redirect.
std::chrono::milliseconds Configure(httplib::Client& client, const HttpGetLimits& limits) {
    const auto timeout = std::max(limits.timeout, std::chrono::milliseconds(1));
    client.set_connection_timeout(timeout);
    client.set_read_timeout(timeout);
    client.set_write_timeout(timeout);
    client.set_follow_location(false);
    return timeout;
}

} // namespace

// Through the excerpt, as any outside text: an address from the settings can be of any length and
// hold control characters.
std::string AddressForLog(std::string_view url) { return Log::Excerpt(url.substr(0, url.find_first_of("?#"))); }

HttpGetResult HttpGet(std::string_view url, const HttpGetLimits& limits, HttpCancel* cancel) {
    HttpGetResult result;
    const auto address = Split(url, result.error);
    if (!address) return result;
    if (cancel && cancel->Cancelled()) {
        result.error = "cancelled";
        return result;
    }

    httplib::Client client(address->origin);
    if (!client.is_valid()) {
        result.error = "the address cannot be reached by this build";
        return result;
    }
    const auto timeout = Configure(client, limits);
    const StopRegistration registration(cancel, client);

    const auto deadline = std::chrono::steady_clock::now() + timeout;
    bool timedOut = false, tooLarge = false;
    std::optional<DeadlineWatch> watch(std::in_place, client, deadline);
    const auto response = client.Get(
        address->target, httplib::Headers{{"Accept", "application/json"}},
        [&](const httplib::Response& reply) {
            result.status = reply.status;
            if (reply.status != 200) return false;
            if (reply.has_header("Content-Length")) {
                const std::string length = reply.get_header_value("Content-Length");
                std::uint64_t announced = 0;
                const auto [end, failed] = std::from_chars(length.data(), length.data() + length.size(), announced);
                if (failed != std::errc{} || announced > limits.maxBodyBytes) {
                    tooLarge = failed == std::errc{};
                    return false;
                }
                result.body.reserve(static_cast<std::size_t>(announced));
            }
            return true;
        },
        [&](const char* data, std::size_t length) {
            if (std::chrono::steady_clock::now() > deadline) {
                timedOut = true;
                return false;
            }
            if (length > limits.maxBodyBytes - result.body.size()) {
                tooLarge = true;
                return false;
            }
            result.body.append(data, length);
            return true;
        });
    if (watch->Fired()) timedOut = true;
    watch.reset();

    const bool pastDeadline = std::chrono::steady_clock::now() >= deadline;
    const bool slow = timedOut || (!response && (response.error() == httplib::Error::ConnectionTimeout ||
                                                 ((response.error() == httplib::Error::Read ||
                                                   response.error() == httplib::Error::Connection) &&
                                                  pastDeadline)));
    if (cancel && cancel->Cancelled()) {
        result.error = "cancelled";
    } else if (slow) {
        result.error = "no complete reply within " + std::to_string(timeout.count()) + " ms";
    } else if (tooLarge) {
        result.error = "the reply is longer than " + std::to_string(limits.maxBodyBytes) + " bytes";
    } else if (result.status != 0 && result.status != 200) {
        result.error = "the server answered with status " + std::to_string(result.status);
    } else if (!response) {
        result.error = Describe(response.error());
    } else {
        result.ok = true;
        return result;
    }
    result.body.clear();
    return result;
}

HttpGetResult HttpPost(std::string_view url, std::string_view contentType, std::string_view body,
                       const std::vector<std::pair<std::string, std::string>>& headers, const HttpGetLimits& limits,
                       HttpCancel* cancel) {
    HttpGetResult result;
    const auto address = Split(url, result.error);
    if (!address) return result;
    if (cancel && cancel->Cancelled()) {
        result.error = "cancelled";
        return result;
    }
    httplib::Client client(address->origin);
    if (!client.is_valid()) {
        result.error = "the address cannot be reached by this build";
        return result;
    }
    const auto timeout = Configure(client, limits);
    const StopRegistration registration(cancel, client);

    httplib::Request request;
    request.method = "POST";
    request.path = address->target;
    for (const auto& [name, value] : headers) request.headers.emplace(name, value);
    request.headers.emplace("Content-Type", std::string(contentType));
    request.body = std::string(body);
    // Only a 2xx reply's body is read, and only up to the limit.
    request.response_handler = [&](const httplib::Response& reply) {
        result.status = reply.status;
        return reply.status >= 200 && reply.status <= 299;
    };
    request.content_receiver = [&](const char* data, std::size_t length, std::uint64_t, std::uint64_t) {
        const std::size_t room = limits.maxBodyBytes - result.body.size();
        result.body.append(data, std::min(length, room));
        if (length <= room) return true;
        result.cut = true;
        return false;
    };
    httplib::Response response;
    auto error = httplib::Error::Success;
    {
        const DeadlineWatch watch(client, std::chrono::steady_clock::now() + timeout);
        client.send(request, response, error);
        if (watch.Fired() && !(cancel && cancel->Cancelled())) {
            result.body.clear();
            result.cut = false;
            result.error = "no complete reply within " + std::to_string(timeout.count()) + " ms";
            return result;
        }
    }
    const bool answered2xx = result.status >= 200 && result.status <= 299;
    if (cancel && cancel->Cancelled()) {
        result.error = "cancelled";
    } else if (result.status != 0 && !answered2xx) {
        result.error = "the server answered with status " + std::to_string(result.status);
    } else if (answered2xx && (error == httplib::Error::Success || result.cut)) {
        result.ok = true;
        return result;
    } else {
        result.error = error == httplib::Error::ConnectionTimeout || (error == httplib::Error::Read && result.status == 0)
                           ? "no reply within " + std::to_string(timeout.count()) + " ms"
                           : Describe(error);
    }
    result.body.clear();
    result.cut = false;
    return result;
}

} // namespace engine

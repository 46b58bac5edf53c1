#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Ends a running HttpGet from another thread: its connection is shut down, and the request reports
// that it was cancelled. Once cancelled, a request started with it ends at once.
class HttpCancel {
public:
    void Cancel();
    bool Cancelled() const;

    // For HttpGet: the way to stop the request now running (none once it has ended).
    void SetStop(std::function<void()> stop);

private:
    mutable std::mutex mutex_;
    bool cancelled_ = false;
    std::function<void()> stop_;
};

struct HttpGetLimits {
    // The whole request, from the connection to the last byte of the body.
    std::chrono::milliseconds timeout{10'000};
    // A longer body is refused: by its announced length before it is read, else as soon as it
    // grows past this.
    std::size_t maxBodyBytes = 8 * 1024 * 1024;
};

struct HttpGetResult {
    bool ok = false;   // a 200 reply whose body arrived whole within the limits
    int status = 0;    // the reply's status, 0 when none arrived
    std::string body;  // when ok
    std::string error; // when not ok: what went wrong, for a log line; never quotes the body
    bool cut = false;  // HttpPost: the reply was longer than the limit, and body is its first part
};

// A GET of an http:// or https:// address (server certificates are checked, redirects are not
// followed). It blocks the calling thread for at most the limits' timeout: run it off the frame
// thread.
HttpGetResult HttpGet(std::string_view url, const HttpGetLimits& limits, HttpCancel* cancel = nullptr);

// A POST of body to an http:// or https:// address with the given headers (certificates checked,
// redirects not followed), blocking for at most the timeout, for the whole request: run it off the
// frame thread. ok means a 2xx reply within the timeout; any other status is an error naming the
// status. The reply is read only up to the limit: a longer one ends there, with cut set and the
// first maxBodyBytes in body. The error never quotes a header or the body, so a key sent in a
// header stays out of the logs.
HttpGetResult HttpPost(std::string_view url, std::string_view contentType, std::string_view body,
                       const std::vector<std::pair<std::string, std::string>>& headers, const HttpGetLimits& limits,
                       HttpCancel* cancel = nullptr);

// The address without its query and fragment, for log lines (a query may carry a key), quoted, cut
// and escaped as Log::Excerpt does.
std::string AddressForLog(std::string_view url);

} // namespace engine

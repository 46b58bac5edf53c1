#pragma once

// A consent-record endpoint on 127.0.0.1 for tests: answers POST /consent with the status it is told
// and keeps every body and the headers of the last request.

#include <httplib.h>

#include <chrono>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace qvtest {

class FakeConsentServer {
public:
    FakeConsentServer() {
        server_.Post("/consent", [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(mutex_);
            bodies_.push_back(request.body);
            contentType_ = request.get_header_value("Content-Type");
            apiKey_ = request.get_header_value("ApiKey");
            response.status = status_;
            response.set_content(status_ == 200 ? "{\"id\":\"r1\"}" : "trouble", "application/json");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        if (port_ <= 0) throw std::runtime_error("fake consent server: cannot bind 127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~FakeConsentServer() {
        server_.stop();
        thread_.join();
    }
    FakeConsentServer(const FakeConsentServer&) = delete;
    FakeConsentServer& operator=(const FakeConsentServer&) = delete;

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/consent"; }
    void AnswerWith(int status) { std::lock_guard lock(mutex_); status_ = status; }
    std::vector<std::string> Bodies() { std::lock_guard lock(mutex_); return bodies_; }
    std::string ContentType() { std::lock_guard lock(mutex_); return contentType_; }
    std::string ApiKey() { std::lock_guard lock(mutex_); return apiKey_; }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    int status_ = 200;
    std::vector<std::string> bodies_;
    std::string contentType_, apiKey_;
};

} // namespace qvtest

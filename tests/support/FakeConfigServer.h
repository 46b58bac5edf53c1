#pragma once

// An HTTP server on 127.0.0.1 for tests: serves /config the way it is told (a reply, an error
// status, a request held until released, a body longer than any configuration) and stops with
// the test.

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

namespace qvtest {

class FakeConfigServer {
public:
    FakeConfigServer() {
        server_.Get("/config", [this](const httplib::Request&, httplib::Response& response) { Answer(response); });
        port_ = server_.bind_to_any_port("127.0.0.1");
        if (port_ <= 0) throw std::runtime_error("fake config server: cannot bind 127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~FakeConfigServer() {
        Release();
        server_.stop();
        thread_.join();
    }
    FakeConfigServer(const FakeConfigServer&) = delete;
    FakeConfigServer& operator=(const FakeConfigServer&) = delete;

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/config"; }

    // Answers 200 with this body.
    void Serve(std::string body) { Set(Mode::Serve, std::move(body), 200); }
    // Answers with this status and a short body.
    void Fail(int status) { Set(Mode::Serve, "server trouble", status); }
    // Holds every request until Release (or the end of the test).
    void Hang() { Set(Mode::Hang, "{}", 200); }
    // Answers 200 with a body of `bytes` spaces-padded JSON, with its length announced or sent in chunks.
    void SendLongBody(std::size_t bytes, bool announced) {
        Set(announced ? Mode::LongAnnounced : Mode::LongChunked, "", 200);
        longBytes_ = bytes;
    }
    void Release() {
        std::lock_guard lock(mutex_);
        released_ = true;
        wake_.notify_all();
    }

    int Requests() const { return requests_; }
    // The bytes of a long body handed to the connection so far.
    std::size_t LongBytesSent() const { return longSent_; }

private:
    enum class Mode { Serve, Hang, LongAnnounced, LongChunked };

    void Set(Mode mode, std::string body, int status) {
        std::lock_guard lock(mutex_);
        mode_ = mode;
        body_ = std::move(body);
        status_ = status;
    }

    void Answer(httplib::Response& response) {
        ++requests_;
        std::unique_lock lock(mutex_);
        if (mode_ == Mode::Hang) {
            wake_.wait_for(lock, std::chrono::seconds(10), [this] { return released_; });
            response.status = 200;
            response.set_content("{}", "application/json");
            return;
        }
        if (mode_ == Mode::Serve) {
            response.status = status_;
            response.set_content(body_, "application/json");
            return;
        }
        const std::size_t total = longBytes_;
        auto provide = [this, total](std::size_t offset, httplib::DataSink& sink, bool chunked) {
            static const std::string chunk(64 * 1024, ' ');
            const std::size_t length = std::min(chunk.size(), total - offset);
            if (!sink.write(chunk.data(), length)) return false;
            longSent_ += length;
            if (chunked && offset + length >= total) sink.done();
            return true;
        };
        if (mode_ == Mode::LongAnnounced) {
            response.set_content_provider(total, "application/json",
                                          [provide](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                              return provide(offset, sink, false);
                                          });
        } else {
            auto offset = std::make_shared<std::size_t>(0);
            response.set_chunked_content_provider("application/json",
                                                  [provide, offset, total](std::size_t, httplib::DataSink& sink) {
                                                      const std::size_t before = *offset;
                                                      *offset += std::min<std::size_t>(64 * 1024, total - before);
                                                      return provide(before, sink, true);
                                                  });
        }
    }

    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool released_ = false;
    Mode mode_ = Mode::Serve;
    std::string body_ = "{}";
    int status_ = 200;
    std::size_t longBytes_ = 0;
    std::atomic<int> requests_{0};
    std::atomic<std::size_t> longSent_{0};
};

} // namespace qvtest

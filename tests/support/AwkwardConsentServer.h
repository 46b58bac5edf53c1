#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>

// A consent endpoint that is slow in the two ways a server can be: it holds the reply back until
// told, or it drips an endless reply a few bytes at a time; or it answers a reply too long to keep.
class AwkwardConsentServer {
public:
    enum class Manner { Holds, Drips, Floods };

    explicit AwkwardConsentServer(Manner manner) {
        server_.Post("/consent", [this, manner](const httplib::Request&, httplib::Response& response) {
            received_ = true;
            if (manner == Manner::Holds) {
                std::unique_lock lock(mutex_);
                released_.wait(lock, [this] { return release_; });
                response.set_content("{}", "application/json");
                return;
            }
            const std::size_t piece = manner == Manner::Drips ? 4 : 64 * 1024;
            response.set_chunked_content_provider("application/json", [this, manner, piece](std::size_t, httplib::DataSink& sink) {
                const std::string bytes(piece, 'x');
                if (!sink.write(bytes.data(), bytes.size())) return false;
                sent_ += piece;
                if (manner == Manner::Drips) {
                    std::unique_lock lock(mutex_);
                    released_.wait_for(lock, std::chrono::milliseconds(100), [this] { return release_; });
                    if (release_) return false;
                }
                return sent_ < 300u * 1024 * 1024;
            });
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~AwkwardConsentServer() {
        {
            std::lock_guard lock(mutex_);
            release_ = true;
        }
        released_.notify_all();
        server_.stop();
        thread_.join();
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/consent"; }
    std::size_t Sent() const { return sent_; }
    bool Received() const { return received_; }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable released_;
    bool release_ = false;
    std::atomic<std::size_t> sent_{0};
    std::atomic<bool> received_{false};
};

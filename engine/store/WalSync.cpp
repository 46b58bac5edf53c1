#include "engine/store/WalSync.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace engine {

WalSync::WalSync(std::filesystem::path database)
    : database_(std::move(database)), log_(database_.string() + "-wal"), thread_([this] { Run(); }) {}

WalSync::~WalSync() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
    if (checkpointer_) sqlite3_close_v2(checkpointer_);
    if (logFile_ >= 0) ::close(logFile_);
}

// Mostly no wake-up here: waking the sleeping thread costs the committer a system call and often
// a switch to another processor, several microseconds of the frame, so the thread looks by itself.
// A burst of commits does wake it, so that the log it syncs and copies stays short.
void WalSync::RequestSync() {
    {
        std::lock_guard lock(mutex_);
        if (++requested_ - synced_ < kCommitsPerCheckpoint) return;
        hurried_ = true;
    }
    changed_.notify_all();
}

bool WalSync::WaitUntilSynced() {
    std::unique_lock lock(mutex_);
    const std::uint64_t target = requested_;
    if (synced_ < target) {
        hurried_ = true; // somebody waits: no reason to let the delay run out
        changed_.notify_all();
    }
    changed_.wait(lock, [&] { return synced_ >= target; });
    return !std::exchange(failedSinceWait_, false);
}

std::optional<std::string> WalSync::TakeFailure() {
    std::lock_guard lock(mutex_);
    return std::exchange(failure_, std::nullopt);
}

void WalSync::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait_for(lock, kSyncDelay, [&] { return stopping_ || (hurried_ && requested_ > synced_); });
        if (requested_ == synced_) {
            if (stopping_) return; // with nothing left to sync
            continue;
        }
        hurried_ = false;
        const std::uint64_t target = requested_;
        commitsSinceCheckpoint_ += target - synced_;
        lock.unlock();
        Sync();
        if (commitsSinceCheckpoint_ >= kCommitsPerCheckpoint) {
            commitsSinceCheckpoint_ = 0;
            Checkpoint();
        }
        lock.lock();
        synced_ = target;
        changed_.notify_all();
    }
}

void WalSync::Sync() {
    // Any descriptor of the file syncs what every writer of it wrote.
    if (logFile_ < 0) logFile_ = ::open(log_.c_str(), O_RDONLY | O_CLOEXEC);
    if (logFile_ < 0) {
        Fail("cannot open " + log_.string() + " to make the saved data durable: " + std::strerror(errno));
        return;
    }
    if (::fdatasync(logFile_) != 0)
        Fail("cannot make the saved data in " + log_.string() + " durable: " + std::strerror(errno));
}

void WalSync::Checkpoint() {
    if (!checkpointer_) {
        if (sqlite3_open_v2(database_.c_str(), &checkpointer_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) !=
            SQLITE_OK) {
            Fail("cannot open " + database_.string() + " to copy its log into it: " +
                 (checkpointer_ ? sqlite3_errmsg(checkpointer_) : "out of memory"));
            sqlite3_close_v2(checkpointer_);
            checkpointer_ = nullptr;
            return;
        }
        // A connection finds the log only once it has read the database.
        sqlite3_exec(checkpointer_, "PRAGMA schema_version", nullptr, nullptr, nullptr);
    }
    // A passive checkpoint copies what no reader still needs and leaves the rest for the next.
    const int rc = sqlite3_wal_checkpoint_v2(checkpointer_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (rc != SQLITE_OK && rc != SQLITE_BUSY && rc != SQLITE_LOCKED)
        Fail("cannot copy the log of " + database_.string() + " into it: " + sqlite3_errmsg(checkpointer_));
}

void WalSync::Fail(std::string message) {
    std::lock_guard lock(mutex_);
    failedSinceWait_ = true;
    if (failure_ || message == lastFailure_) return; // said once: the next syncs most likely fail alike
    lastFailure_ = message;
    failure_ = std::move(message);
}

} // namespace engine

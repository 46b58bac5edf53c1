#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

struct sqlite3;

namespace engine {

// Takes the disk's wait out of the commits of an SQLite database in WAL mode. The committing
// connection runs with synchronous=NORMAL: a commit that returned is in the operating system's
// hands, so it survives a killed process, but it has not waited for the disk. After each commit,
// RequestSync() tells this class's own thread, which looks every kSyncDelay (at once when somebody
// waits for the syncs or kCommitsPerCheckpoint commits wait) and syncs the write-ahead log to the
// disk (then the commit survives a power loss too; commits made meanwhile share one sync), and
// after every kCommitsPerCheckpoint commits copies the log into the database file with a passive
// checkpoint on a connection of its own, which never blocks the committer; the committing
// connection runs no checkpoint itself.
//
// A sync or checkpoint that fails is kept as a message for the committing thread, which reports
// it (TakeFailure), so that only that thread writes to the log; a wait for the syncs says whether
// one of them failed since the last wait. Made and used by one thread.
class WalSync {
public:
    // A checkpoint follows the sync of every so many commits.
    static constexpr std::uint64_t kCommitsPerCheckpoint = 32;
    // A commit is synced at most this long after it is announced.
    static constexpr std::chrono::milliseconds kSyncDelay{100};

    explicit WalSync(std::filesystem::path database);
    // Syncs what was asked for, then stops its thread.
    ~WalSync();
    WalSync(const WalSync&) = delete;
    WalSync& operator=(const WalSync&) = delete;

    // After a commit: its log is synced soon.
    void RequestSync();
    // Until every commit announced so far is synced; false when a sync failed since the last
    // wait, so that those commits may not be on the disk.
    [[nodiscard]] bool WaitUntilSynced();
    // The first failure not yet taken, if there was one; the same failure again is not kept.
    std::optional<std::string> TakeFailure();

private:
    void Run();
    void Sync();
    void Checkpoint();
    void Fail(std::string message);

    std::filesystem::path database_;
    std::filesystem::path log_;
    int logFile_ = -1;         // the sync thread's own
    sqlite3* checkpointer_ = nullptr; // the sync thread's own
    std::uint64_t commitsSinceCheckpoint_ = 0;

    std::mutex mutex_;
    std::condition_variable changed_;
    std::uint64_t requested_ = 0;
    std::uint64_t synced_ = 0;
    bool stopping_ = false;
    bool hurried_ = false; // a wait for the syncs or a burst of commits: sync before the delay is out
    std::optional<std::string> failure_;
    std::string lastFailure_;    // kept once taken, so that a failure that repeats is said once
    bool failedSinceWait_ = false;
    std::thread thread_;
};

} // namespace engine

// Durability of the SQLite store across SIGKILL: a child process writes, the parent kills it, and
// the reopened file must hold exactly the flushed state and pass SQLite's integrity check.

#include "engine/store/SqlitePreferenceStore.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <system_error>
#include <string>
#include <thread>

namespace {

using engine::SqlitePreferenceStore;

std::string IntegrityCheck(const std::filesystem::path& path) {
    sqlite3* db = nullptr;
    std::string result;
    if (sqlite3_open(path.c_str(), &db) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK) {
            while (sqlite3_step(statement) == SQLITE_ROW) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
                if (!result.empty()) result += "; ";
                result += text ? text : "";
            }
        }
        sqlite3_finalize(statement);
    } else {
        result = std::string("open failed: ") + sqlite3_errmsg(db);
    }
    sqlite3_close(db);
    return result;
}

// Runs body in a forked child with the write end of a pipe. The body writes one byte when it is
// ready to be killed, then carries on (or waits); it never returns. The parent waits for that
// byte, lets delay pass, kills the child with SIGKILL and reaps it. Returns false (with a test
// failure) when the child ended on its own.
bool RunAndKill(const std::function<void(int)>& body, std::chrono::microseconds delay) {
    int fds[2];
    if (::pipe(fds) != 0) {
        ADD_FAILURE() << "pipe failed";
        return false;
    }
    const pid_t pid = ::fork();
    if (pid < 0) {
        ADD_FAILURE() << "fork failed";
        return false;
    }
    if (pid == 0) {
        ::close(fds[0]);
        int code = 0;
        try {
            body(fds[1]); // does not return: it waits to be killed
        } catch (const std::exception& e) {
            const std::string text = std::string("child: ") + e.what() + "\n";
            [[maybe_unused]] auto written = ::write(2, text.data(), text.size());
            code = 3;
        } catch (...) {
            code = 4;
        }
        ::_exit(code); // never return into the test runner
    }

    ::close(fds[1]);
    pollfd ready{fds[0], POLLIN, 0};
    const int polled = ::poll(&ready, 1, 60'000);
    char byte = 0;
    const bool signalled = polled == 1 && ::read(fds[0], &byte, 1) == 1;
    ::close(fds[0]);
    if (signalled && delay.count() > 0) std::this_thread::sleep_for(delay);
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(signalled) << "the child did not report that it was ready";
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the child ended on its own, status " << status;
    return signalled && WIFSIGNALED(status);
}

void Signal(int fd) {
    const char byte = 'r';
    if (::write(fd, &byte, 1) != 1) std::abort();
}

// Tells the parent that the child is ready and waits, with everything the caller has open still
// open (the store is not closed: the kill finds it as a crash would).
[[noreturn]] void SignalAndWait(int fd) {
    Signal(fd);
    for (;;) ::pause();
}

std::string Filler(int generation, std::size_t size) {
    std::string text = "generation " + std::to_string(generation) + ";";
    while (text.size() < size) text += static_cast<char>('a' + text.size() % 26);
    return text;
}

TEST(SqliteDurability, SigkillKeepsFlushedWritesAndDropsUnflushedOnes) {
    qvtest::TempDir dir;
    const auto path = dir / "data" / "prefs.db";

    const bool killed = RunAndKill(
        [&](int ready) {
            SqlitePreferenceStore store(path);
            store.SetString("A", "flushed value");
            store.SetInt("count", 1);
            store.Flush();
            store.SetString("B", "unflushed value");
            store.SetInt("count", 2);
            store.DeleteKey("A");
            store.SetString("A", "overwritten, unflushed");
            // A large batch that no flush makes durable.
            for (int i = 0; i < 5000; ++i) store.SetString("batch" + std::to_string(i), Filler(1, 1024));
            SignalAndWait(ready);
        },
        std::chrono::microseconds{0});
    ASSERT_TRUE(killed);

    EXPECT_EQ(IntegrityCheck(path), "ok");
    SqlitePreferenceStore reopened(path);
    EXPECT_EQ(reopened.GetString("A", ""), "flushed value");
    EXPECT_EQ(reopened.GetInt("count", 0), 1);
    EXPECT_FALSE(reopened.HasKey("B"));
    EXPECT_FALSE(reopened.HasKey("batch0"));
    EXPECT_FALSE(reopened.HasKey("batch4999"));
    // The reopened store works on as usual.
    reopened.SetString("B", "later");
    reopened.Flush();
}

// The kill point of the next test: an SQL function that a trigger calls in the middle of a flush.
// It tells the parent and blocks, so the kill lands inside the flush's open transaction.
int gKillPointFd = -1;

void KillPoint(sqlite3_context* context, int, sqlite3_value**) {
    if (gKillPointFd >= 0) SignalAndWait(gKillPointFd);
    sqlite3_result_null(context);
}

int RegisterKillPoint(sqlite3* db, const char**, const sqlite3_api_routines*) {
    return sqlite3_create_function_v2(db, "qv_kill_point", 0, SQLITE_UTF8, nullptr, &KillPoint,
                                      nullptr, nullptr, nullptr);
}

std::uintmax_t FileSize(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    return error ? 0 : size;
}

// Kills the child inside a flush, after a thousand rows of a large batch went into the open
// transaction (more than SQLite's page cache holds, so uncommitted pages spill into the WAL file).
// Recovery must drop all of them.
TEST(SqliteDurability, SigkillInsideAFlushTransactionDropsAllOfIt) {
    qvtest::TempDir dir;
    const auto path = dir / "prefs.db";
    constexpr int kKeys = 1500;

    const bool killed = RunAndKill(
        [&](int ready) {
            gKillPointFd = ready;
            sqlite3_auto_extension(reinterpret_cast<void (*)()>(&RegisterKillPoint));
            SqlitePreferenceStore store(path);
            store.SetString("A", "flushed value");
            store.Flush();
            {
                sqlite3* raw = nullptr;
                if (sqlite3_open(path.c_str(), &raw) != SQLITE_OK ||
                    sqlite3_exec(raw,
                                 "CREATE TRIGGER kill_point AFTER INSERT ON prefs "
                                 "WHEN (SELECT count(*) FROM prefs) = 1001 "
                                 "BEGIN SELECT qv_kill_point(); END",
                                 nullptr, nullptr, nullptr) != SQLITE_OK) {
                    throw std::runtime_error(std::string("trigger: ") + sqlite3_errmsg(raw));
                }
                sqlite3_close(raw);
            }
            for (int i = 0; i < kKeys; ++i) store.SetString("batch" + std::to_string(i), Filler(1, 4096));
            store.SetString("B", "in the killed flush");
            store.Flush(); // blocks in the trigger and is killed there
            throw std::runtime_error("the flush returned");
        },
        std::chrono::microseconds{0});
    ASSERT_TRUE(killed);
    // The killed transaction left uncommitted pages in the WAL (1000 rows of 4 KiB is past the
    // 2 MiB default page cache).
    EXPECT_GT(FileSize(path.string() + "-wal"), 1u << 20);

    EXPECT_EQ(IntegrityCheck(path), "ok");
    {
        // The trigger calls a function that only the child had.
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &raw), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(raw, "DROP TRIGGER kill_point", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(raw);
    }
    SqlitePreferenceStore reopened(path);
    EXPECT_EQ(reopened.GetString("A", ""), "flushed value");
    EXPECT_FALSE(reopened.HasKey("B"));
    int survivors = 0;
    for (int i = 0; i < kKeys; ++i) survivors += reopened.HasKey("batch" + std::to_string(i)) ? 1 : 0;
    EXPECT_EQ(survivors, 0);
}

// Kills the child while it flushes large batches one after another, at a different moment each
// round, so that some kills land inside a transaction. Every batch writes all its keys with one
// generation number: a reopened file must show one whole generation, never a mix.
TEST(SqliteDurability, SigkillDuringAFlushLeavesOneWholeFlush) {
    constexpr int kKeys = 1500;
    const int delaysMicros[] = {0, 500, 2000, 5000, 9000, 15000, 25000, 40000};
    for (int delay : delaysMicros) {
        SCOPED_TRACE("kill " + std::to_string(delay) + " us after the first flush");
        qvtest::TempDir dir;
        const auto path = dir / "prefs.db";

        const bool killed = RunAndKill(
            [&](int ready) {
                SqlitePreferenceStore store(path);
                store.SetString("A", "before the batches");
                store.Flush();
                for (int generation = 1;; ++generation) {
                    for (int i = 0; i < kKeys; ++i) {
                        store.SetString("batch" + std::to_string(i), Filler(generation, 300));
                    }
                    store.SetInt("generation", generation);
                    store.Flush();
                    if (generation == 1) Signal(ready);
                }
            },
            std::chrono::microseconds{delay});
        ASSERT_TRUE(killed);

        ASSERT_EQ(IntegrityCheck(path), "ok");
        SqlitePreferenceStore reopened(path);
        EXPECT_EQ(reopened.GetString("A", ""), "before the batches");
        const int generation = reopened.GetInt("generation", 0);
        ASSERT_GE(generation, 1);
        const std::string expected = Filler(generation, 300);
        int mismatches = 0;
        for (int i = 0; i < kKeys; ++i) {
            if (reopened.GetString("batch" + std::to_string(i), "") != expected) ++mismatches;
        }
        EXPECT_EQ(mismatches, 0) << "generation " << generation << " is not whole";
    }
}

} // namespace

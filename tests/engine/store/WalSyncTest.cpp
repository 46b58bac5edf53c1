#include "engine/store/WalSync.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <thread>

namespace {

// A sync that fails is not waited out as if it had worked: the wait says so each time the disk
// let a commit down, while the log hears the same failure only once.
TEST(WalSync, AFailedSyncIsReportedByTheWaitAndSaidOnce) {
    qvtest::TempDir dir;
    engine::WalSync sync(dir / "absent.db"); // no log to sync: every sync fails
    sync.RequestSync();
    EXPECT_FALSE(sync.WaitUntilSynced());
    const auto failure = sync.TakeFailure();
    ASSERT_TRUE(failure.has_value());
    EXPECT_NE(failure->find("absent.db-wal"), std::string::npos) << *failure;
    EXPECT_TRUE(sync.WaitUntilSynced()) << "nothing asked for since the last wait";

    sync.RequestSync();
    EXPECT_FALSE(sync.WaitUntilSynced()) << "the second failure counts too";
    EXPECT_FALSE(sync.TakeFailure().has_value()) << "the same failure is said once";
}

// Nobody has to wait for a commit to reach the disk: the thread takes the request by itself.
TEST(WalSync, ARequestIsSyncedWithoutAWait) {
    qvtest::TempDir dir;
    engine::WalSync sync(dir / "absent.db"); // the sync's failure shows that it ran
    sync.RequestSync();
    std::optional<std::string> failure;
    for (int i = 0; i < 500 && !failure; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        failure = sync.TakeFailure();
    }
    EXPECT_TRUE(failure.has_value()) << "no sync within 5 s of the request";
}

TEST(WalSync, ASyncOfAnExistingLogSucceeds) {
    qvtest::TempDir dir;
    std::ofstream(dir / "present.db-wal") << "log";
    engine::WalSync sync(dir / "present.db");
    sync.RequestSync();
    EXPECT_TRUE(sync.WaitUntilSynced());
    EXPECT_FALSE(sync.TakeFailure().has_value());
}

} // namespace

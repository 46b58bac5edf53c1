#include "engine/platform/FolderLock.h"
#include "tests/support/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <optional>

namespace {

using engine::FolderLock;
using engine::FolderLockError;
using testing::HasSubstr;

// Whether a separate process can take the folder now (exit code 0) or is refused (1).
int ClaimInAnotherProcess(const std::filesystem::path& folder) {
    const pid_t child = fork();
    if (child == 0) {
        try {
            FolderLock claim(folder);
            _exit(0);
        } catch (const FolderLockError&) {
            _exit(1);
        }
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(FolderLock, ASecondClaimIsRefusedUntilTheFirstEnds) {
    qvtest::TempDir dir;
    const auto folder = dir / "data";
    std::optional<FolderLock> first(std::in_place, folder);
    try {
        FolderLock second(folder);
        FAIL() << "a second claim in the same process was granted";
    } catch (const FolderLockError& e) {
        EXPECT_THAT(e.what(), HasSubstr(folder.string()));
        EXPECT_THAT(e.what(), HasSubstr("in use by another game"));
    }
    EXPECT_EQ(ClaimInAnotherProcess(folder), 1);

    first.reset();
    EXPECT_EQ(ClaimInAnotherProcess(folder), 0);
    FolderLock again(folder);
}

TEST(FolderLock, AKilledHolderLeavesTheFolderFree) {
    qvtest::TempDir dir;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holder = fork();
    if (holder == 0) {
        FolderLock claim(dir.Path());
        const char byte = 'r';
        [[maybe_unused]] auto written = write(ready[1], &byte, 1);
        for (;;) pause();
    }
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    EXPECT_EQ(ClaimInAnotherProcess(dir.Path()), 1);
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    close(ready[0]);
    close(ready[1]);
    EXPECT_EQ(ClaimInAnotherProcess(dir.Path()), 0);
}

TEST(FolderLock, AFolderThatCannotBeMadeIsReported) {
    qvtest::TempDir dir;
    const auto file = dir.Write("plain-file", "x");
    EXPECT_THROW(FolderLock(file / "below"), FolderLockError);
}

} // namespace

// Links open through xdg-open with an argument vector, and only well-formed https addresses do.

#include "engine/services/UrlOpener.h"

#include "engine/core/Log.h"
#include "engine/services/ProcessLauncher.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include <string>
#include <vector>

namespace {

// Starts no process: it records each argument list, also when it is set to report a failed start
// through "starts".
struct FakeLauncher : engine::ProcessLauncher {
    std::vector<std::vector<std::string>> launched;
    bool starts = true;
    bool Launch(const std::vector<std::string>& arguments) override {
        launched.push_back(arguments);
        return starts;
    }
};

struct CapturedLog {
    std::vector<std::string> lines;
    // The sink is replaced while this member is initialised, so "lines" has to be declared before
    // it to exist when the first line arrives. The lambda holds this object's address, so the
    // object must stay where it was made until the destructor puts the old sink back.
    engine::Log::Sink previous = engine::Log::SetSink(
        [this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    ~CapturedLog() { engine::Log::SetSink(previous); }
};

TEST(UrlOpenerTest, AnHttpsAddressOpensAsOneArgumentOfXdgOpen) {
    FakeLauncher launcher;
    engine::UrlOpener opener(launcher);
    // The address holds "?", "&" and "#", which must reach xdg-open unchanged and in a single
    // argument.
    const std::string address = "https://example.org/privacy?lang=en&v=2#top";
    EXPECT_TRUE(opener.Open(address));
    ASSERT_EQ(launcher.launched.size(), 1u);
    EXPECT_EQ(launcher.launched[0], (std::vector<std::string>{"xdg-open", address}));
}

TEST(UrlOpenerTest, OtherSchemesAndUnsafeTextOpenNothingAndAreLoggedWithoutTheAddress) {
    const char* refused[] = {
        "market://details?id=com.example.game",
        "http://example.org/",
        "file:///etc/passwd",
        "javascript:alert(1)",
        "https://example.org/a b",
        "https://example.org/\"; rm -rf ~; \"",
        "https://example.org/'$(touch /tmp/x)'",
        "https://example.org/`id`",
        "https://example.org/\nsecond line",
        "https://",
        "https:///no-host",
        "https://-n",
        "HTTPS://EXAMPLE.ORG",
        "   https://example.org",
        "",
        "example.org",
    };
    for (const char* address : refused) {
        FakeLauncher launcher;
        engine::UrlOpener opener(launcher);
        CapturedLog log;
        EXPECT_FALSE(opener.Open(address)) << address;
        EXPECT_TRUE(launcher.launched.empty()) << address;
        ASSERT_EQ(log.lines.size(), 1u) << address;
        if (std::string_view(address).size() > 8) {
            EXPECT_EQ(log.lines[0].find(std::string_view(address).substr(8)), std::string::npos) << log.lines[0];
        }
    }
}

TEST(UrlOpenerTest, ASchemeThatIsRefusedIsNamedAndALauncherFailureIsReported) {
    FakeLauncher launcher;
    engine::UrlOpener opener(launcher);
    {
        // The inner block ends this capture before the next one begins, so each log counts only
        // its own line.
        CapturedLog log;
        opener.Open("market://details?id=com.example.game");
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find("market"), std::string::npos);
    }
    // The address is good this time and the start fails, so Open returns false and logs the name
    // of the program.
    launcher.starts = false;
    CapturedLog log;
    EXPECT_FALSE(opener.Open("https://example.org/"));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("xdg-open"), std::string::npos);
}

TEST(UrlOpenerTest, ALocalPageOpensAsAnEncodedFileAddressAndOnlyWhenItIsAFile) {
    qvtest::TempDir dir;
    const std::filesystem::path page = dir.Path() / "a b;$(id)'\"ü.html";
    // The temporary stream closes at the end of this statement, so the page is on disk before it
    // is opened.
    std::ofstream(page) << "<h1>page</h1>";
    FakeLauncher launcher;
    engine::UrlOpener opener(launcher);
    ASSERT_TRUE(opener.OpenLocalPage(page));
    ASSERT_EQ(launcher.launched.size(), 1u);
    const std::string& address = launcher.launched[0][1];
    // Each byte outside the plain set becomes a percent code: the space is %20, ";" is %3B, and
    // "ü" is two UTF-8 bytes, %C3%BC. Slashes and the dot stay. The folder is compared unencoded,
    // so its path must hold no character that needs a code.
    EXPECT_EQ(address, "file://" + dir.Path().string() + "/a%20b%3B%24%28id%29%27%22%C3%BC.html");

    // Three refusals, one log line each, and the launch count stays at the 1 from the page above.
    CapturedLog log;
    EXPECT_FALSE(opener.OpenLocalPage(dir.Path() / "missing.html"));
    EXPECT_FALSE(opener.OpenLocalPage(dir.Path()));                   // a folder
    EXPECT_FALSE(opener.OpenLocalPage(std::filesystem::path("page.html"))); // relative
    EXPECT_EQ(launcher.launched.size(), 1u);
    EXPECT_EQ(log.lines.size(), 3u);
    EXPECT_EQ(engine::UrlOpener::FileAddress("relative.html"), "");
}

TEST(UrlOpenerTest, TheSpawnLauncherHandsEachArgumentOverAsItIs) {
    qvtest::TempDir dir;
    // Through a shell this would make three files and run a command; as an argument it names one file.
    const std::filesystem::path file = dir.Path() / "a b;touch x \"$(id)\"";
    engine::SpawnProcessLauncher launcher;
    ASSERT_TRUE(launcher.Launch({"touch", file.string()}));
    // Launch returns without waiting for the program to finish, so the file may appear a little
    // later. The loop waits at most 200 times 10 ms, about two seconds.
    for (int i = 0; i < 200 && !std::filesystem::exists(file); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "x"));
    // A program that cannot be started and an empty argument list both give false, so the caller
    // learns of it from the return value.
    EXPECT_FALSE(launcher.Launch({"/nonexistent/program"}));
    EXPECT_FALSE(launcher.Launch({}));
}

} // namespace

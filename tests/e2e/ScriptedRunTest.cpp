#include "tests/support/RunGame.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <sys/wait.h>

namespace {

using qvtest::RunGame;
using qvtest::RunResult;

std::string Contains(const std::string& output, const std::string& text) {
    return output.find(text) != std::string::npos ? "" : "missing \"" + text + "\" in:\n" + output;
}

TEST(ScriptedRun, AHeadlessRunPlaysAScriptOfTapsToItsEnd) {
    qvtest::TempDir dir;
    const auto script = dir / "taps.txt";
    std::ofstream(script) << "# a few taps on the court, a swipe and the back key\n"
                             "1.0 tap 270 300\n1.2 tap 270 300\n1.4 tap 270 300\n"
                             "2.0 swipe 100 200 400 200 0.3\n3.5 back\n";
    const RunResult run = RunGame("--headless --seconds 5 --script " + script.string() + " --data-dir " +
                                  (dir / "data").string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Contains(run.output, "input script played to its end"), "");
    EXPECT_EQ(Contains(run.output, "stopped after 300 frames"), "");
}

TEST(ScriptedRun, AScriptThatCannotBeReadStopsTheGameNamingTheLine) {
    qvtest::TempDir dir;
    const auto script = dir / "bad.txt";
    std::ofstream(script) << "1.0 tap 270 300\n2.0 wiggle 1 2\n";
    const RunResult run = RunGame("--headless --seconds 5 --script " + script.string() + " --data-dir " +
                                  (dir / "data").string());
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_EQ(Contains(run.output, "bad.txt:2: unknown action \"wiggle\""), "");
    EXPECT_EQ(run.output.find("stopped after"), std::string::npos) << "the game does not start on a bad script";
}

} // namespace

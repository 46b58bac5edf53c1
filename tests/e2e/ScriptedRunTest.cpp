/*
 * Runs the game binary with a small input script and judges it from outside, by its exit code and
 * its printed output. A script that plays through ends with code 0, and one that cannot be read or
 * has a step that does not hold ends with code 1 and a message giving file and line. Each run gets
 * its own temporary data directory, so no save passes from one to the next.
 */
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

// Gives an empty string when the text is found, so that a failed EXPECT_EQ against "" prints the
// missing text with the whole output of the run.
std::string Contains(const std::string& output, const std::string& text) {
    return output.find(text) != std::string::npos ? "" : "missing \"" + text + "\" in:\n" + output;
}

TEST(ScriptedRun, AHeadlessRunPlaysAScriptOfTapsToItsEnd) {
    qvtest::TempDir dir;
    const auto script = dir / "taps.txt";
    // The stream is a temporary: it is closed at the end of this statement, so the file is
    // complete before the game opens it.
    std::ofstream(script) << "# a few taps on the court, a swipe and the back key\n"
                             "1.0 tap 270 300\n1.2 tap 270 300\n1.4 tap 270 300\n"
                             "2.0 swipe 100 200 400 200 0.3\n3.5 back\n";
    const RunResult run = RunGame("--headless --seconds 5 --script " + script.string() + " --data-dir " +
                                  (dir / "data").string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Contains(run.output, "input script played to its end"), "");
    // 5 seconds at 60 frames a second are 300 frames; the last step is at 3.5 seconds, well inside
    // them.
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

// A step that does not hold stops the game with the script's line, the step and what was found;
// one that asks for a value the game does not name stops it before it starts.
TEST(ScriptedRun, AStepThatDoesNotHoldStopsTheGameNamingTheLineAndWhatWasFound) {
    struct Case {
        const char* step;
        const char* message;
        // Whether the game gets as far as running frames before it stops.
        bool started;
    };
    const Case cases[] = {
        {"2.0 expect cash >= 1M", "steps.script:3: expect cash >= 1M: found ", true},
        {"0.05 expect UI/LoadingPanel hidden", "steps.script:3: expect UI/LoadingPanel hidden: it is shown", true},
        {"1.0 press UI/LoadingPanel/Background", "steps.script:3: press UI/LoadingPanel/Background: it is hidden",
         true},
        {"1.0 press UI/Store/Buy", "steps.script:3: press UI/Store/Buy: no UI control at that path", true},
        {"1.0 expect gems >= 1", "steps.script:3: no value is named \"gems\" (known: cash, gold)", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        qvtest::TempDir dir;
        const auto script = dir.Write("steps.script", std::string("0.05 expect UI/LoadingPanel shown\n"
                                                                  "0.5 tap 270 480\n") +
                                                          c.step + "\n");
        // 3 seconds outlast the latest step, at 2.0, so the run cannot end by itself before the
        // step is tried.
        const RunResult run = RunGame("--headless --seconds 3 --script " + script.string() + " --data-dir " +
                                      (dir / "data").string());
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_EQ(Contains(run.output, c.message), "");
        EXPECT_EQ(run.output.find("stopped after"), std::string::npos);
        if (!c.started) {
            EXPECT_EQ(run.output.find("frame "), std::string::npos) << "the game does not start";
        }
    }
}

} // namespace

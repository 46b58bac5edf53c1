// Frames per second of the game in its 540 x 960 window on a virtual display (software rendering
// is fine): a maxed game (every court and slot unlocked and seated: the game's own save, loaded by
// the game) showing its first court, its players shooting, so balls are in flight; each frame
// takes the window's events, runs the game and draws the court and the UI, with the figures posed
// as the game poses them. The target: 90 fps or more. Starts its own virtual display when there is
// none. Reports the frames per second, the game thread's CPU time a frame (the CPU column) and the
// whole process's, the rasteriser's threads included.
#include "app/FigurePoseHints.h"
#include "bench/support/GameOnFolder.h"
#include "bench/support/MaxedSave.h"
#include "bench/support/TemporaryFolder.h"
#include "engine/desktop/DesktopSession.h"
#include "engine/desktop/UiPainter.h"
#include "host/GameHost.h"
#include "tests/support/VirtualDisplay.h"

#include <benchmark/benchmark.h>

#include <ctime>

namespace {

void BM_CourtWindowFrame(benchmark::State& state) {
    static qvtest::VirtualDisplay display;
    if (!display.available()) {
        state.SkipWithError(display.problem().c_str());
        return;
    }
    bench::TemporaryFolder folder;
    bench::WriteMaxedSave(folder.path());
    bench::GameOnFolder game(folder.path());
    FigurePoseHints poseHints;
    engine::desktop::WindowOptions options;
    options.vsync = false; // measure the drawing, not the display's refresh
    engine::desktop::DesktopSession session(game.host().loop(), game.host().inputFeed(), options);
    engine::UiPainter painter;
    session.SetPoseHints(&poseHints);
    session.SetUiPainter([&](ImDrawList& drawList) { painter.Paint(game.host().scene(), drawList); });
    auto frame = [&] {
        session.PollEvents();
        game.Frame();
    };
    game.StartUp();
    for (int i = 0; i < 5 * 60; ++i) frame(); // the court is up and its players are shooting

    // The CPU column is the game thread's; the rasteriser's threads show in the whole process's
    // CPU time, which a loaded machine stretches less than the frame's wall time.
    const auto processSeconds = [] {
        timespec now{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
    };
    const double processStart = processSeconds();
    for (auto _ : state) frame();
    const double processPerFrame = (processSeconds() - processStart) / static_cast<double>(state.iterations());
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["process_cpu_ms"] = processPerFrame * 1e3;
}
BENCHMARK(BM_CourtWindowFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(5);

} // namespace

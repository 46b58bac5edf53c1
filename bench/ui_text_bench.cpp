// The cost of setting a screen's UI texts in type each frame: a top bar, slot buttons, navigation
// and a panel of rows, forty texts in both faces and five sizes, some with inline icons, laid out
// the body texts wrapped, and drawn into a Dear ImGui draw list (no window: the glyph textures are only counted), and the
// heap allocations a frame makes (0 in steady state).
#include "core/data/ShippedContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/desktop/UiPainter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/desktop/CountingUiTextures.h"
#include "tests/desktop/WindowlessImGui.h"

#include "bench/support/FrameAllocations.h"

#include <benchmark/benchmark.h>
#include <imgui.h>

#include <memory>
#include <string>

namespace {

void AddText(engine::Scene& scene, engine::GameObject& canvas, int i) {
    constexpr float kSizes[] = {56, 64, 44, 36, 28};
    constexpr const char* kWords[] = {"<sprite=1> 12.4 K", "UPGRADES", "BUY <sprite=0> 250", "Earns while you are away",
                                      "Lv 12"};
    auto& node = scene.CreateGameObject("Text " + std::to_string(i), &canvas);
    auto& rt = node.AddComponent<engine::RectTransform>();
    rt.anchorMin = rt.anchorMax = {0, 0};
    rt.pivot = {0, 0};
    rt.anchoredPosition = {40.0f + static_cast<float>(i % 2) * 520, 100.0f + static_cast<float>(i / 2) * 90};
    rt.sizeDelta = {480, 80};
    auto& text = node.AddComponent<engine::Text>();
    text.fontSize = kSizes[i % 5];
    text.bold = i % 5 != 3;
    text.smallestShrink = 0.7f;
    text.wordWrap = i % 5 == 3; // the body texts wrap
    text.SetText(kWords[i % 5]);
}

void BM_UiTextFrame(benchmark::State& state) {
    engine::Screen::SetSize(540, 960);
    engine::Scene scene;
    auto& canvas = scene.CreateGameObject("Screen");
    canvas.AddComponent<engine::RectTransform>();
    canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<engine::CanvasScaler>().referenceResolution = {1080, 1920};
    for (int i = 0; i < 40; ++i) AddText(scene, canvas, i);

    const qvtest::WindowlessImGui imgui;
    qvtest::CountingUiTextures textures;
    engine::UiPainter painter{engine::desktop::FontLibrary::Shared(), textures};
    painter.SetInlineSprites(std::make_shared<const engine::desktop::InlineSpriteSheet>(
        engine::desktop::InlineSpriteSheet::Load(ShippedContent::AssetsRoot() / "sprites" / "InlineIcons.json")));
    const auto frame = [&] {
        ImGui::NewFrame();
        painter.Paint(scene, *ImGui::GetBackgroundDrawList());
        benchmark::DoNotOptimize(ImGui::GetBackgroundDrawList()->VtxBuffer.Size);
        ImGui::EndFrame();
    };
    for (int i = 0; i < 10; ++i) frame(); // warm up: every face and size rasterised once
    bench::FrameAllocations allocations;
    for (auto _ : state) allocations.Measure(frame);
    allocations.Report(state);
    state.counters["textures"] = textures.made;
}
BENCHMARK(BM_UiTextFrame)->Unit(benchmark::kMicrosecond);

} // namespace

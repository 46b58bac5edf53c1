// A camera that draws into a render texture, shown by a UI raw image in the window: the figure it
// looks at appears inside the image's rectangle only, and once the texture is released its
// framebuffer is freed and the image draws nothing until the texture is created again.
#include "DesktopTestSupport.h"

#include "engine/camera/Camera.h"
#include "engine/camera/RenderTexture.h"
#include "engine/input/InputFeed.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Scene.h"
#include "engine/desktop/DesktopSession.h"
#include "engine/desktop/UiPainter.h"
#include "engine/core/PrimitiveMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

namespace {

using qvtest::Hue;

constexpr engine::Color kFigure{0.1f, 0.8f, 0.2f, 1}; // green

class RenderTextureViewTest : public qvtest::DesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        if (IsSkipped()) return;
        // Far below where the window's camera looks: a green figure, and the view's camera before it.
        auto& figure = scene.CreateGameObject("Figure");
        figure.localPosition = {0, -60, 0};
        auto& body = figure.AddComponent<engine::PrimitiveMesh>();
        body.shape = engine::PrimitiveShape::Capsule;
        body.size = {0.8f, 1.8f, 0.8f};
        body.color = kFigure;
        auto& eye = scene.CreateGameObject("ViewCamera");
        eye.localPosition = {0, -60, 4};
        eye.localRotation = engine::Quaternion::Euler(0, 180, 0);
        eye.AddComponent<engine::camera::Camera>().targetTexture = &texture;
        auto& main = scene.CreateGameObject("Main Camera");
        main.SetTag("MainCamera");
        main.localPosition = {0, 10, -10};
        main.AddComponent<engine::camera::Camera>();

        auto& canvas = scene.CreateGameObject("Canvas");
        canvas.AddComponent<engine::RectTransform>();
        canvas.AddComponent<engine::Canvas>();
        canvas.AddComponent<engine::CanvasScaler>();
        auto& node = scene.CreateGameObject("View", &canvas);
        auto& rt = node.AddComponent<engine::RectTransform>();
        rt.anchorMin = rt.anchorMax = {0.5f, 0.5f};
        rt.sizeDelta = {400, 400};
        view = &node.AddComponent<engine::RawImage>();
        view->texture = &texture;

        session.emplace(loop, feed);
        painter.emplace();
        painter->SetRenderTextures(&session->renderTextures());
        session->SetUiPainter([this](ImDrawList& drawList) { painter->Paint(scene, drawList); });
    }
    void TearDown() override {
        painter.reset();
        session.reset();
    }

    engine::desktop::FrameImage Frame() {
        session->PollEvents();
        session->CaptureNextFrame();
        loop.RunFrame(1.0f / 60);
        return session->lastCapture().value_or(engine::desktop::FrameImage{});
    }
    // The view's rectangle in image pixels (origin top left): x0, y0, x1, y1.
    std::array<int, 4> ViewBox(const engine::desktop::FrameImage& frame) const {
        const auto* rt = view->rectTransform();
        const engine::Rect r = rt->rect();
        const engine::Vector2 a = rt->LocalToScreen({r.x, r.y}), b = rt->LocalToScreen({r.x + r.width, r.y + r.height});
        return {static_cast<int>(a.x), frame.height - static_cast<int>(b.y), static_cast<int>(b.x), frame.height - static_cast<int>(a.y)};
    }
    long GreenIn(const engine::desktop::FrameImage& frame, bool inside) const {
        const auto box = ViewBox(frame);
        long n = 0;
        for (int y = 0; y < frame.height; ++y)
            for (int x = 0; x < frame.width; ++x) {
                const bool in = x >= box[0] && x < box[2] && y >= box[1] && y < box[3];
                if (in == inside && qvtest::HueOf(frame.Pixel(x, y)) == Hue::Green) ++n;
            }
        return n;
    }

    engine::Scene scene;
    engine::Loop loop{scene, [] { return 0.0; }};
    engine::input::InputFeed feed;
    engine::camera::RenderTexture texture{256, 256};
    engine::RawImage* view = nullptr;
    std::optional<engine::desktop::DesktopSession> session;
    std::optional<engine::UiPainter> painter;
};

TEST_F(RenderTextureViewTest, TheViewShowsWhatItsCameraSeesAndNothingOnceReleased) {
    texture.Create();
    Frame(); // the first frame draws the texture; the painter shows it in the same frame
    const auto shown = Frame();
    ASSERT_EQ(shown.width, 540);
    EXPECT_GT(GreenIn(shown, true), 2000) << "the figure inside the view";
    EXPECT_EQ(GreenIn(shown, false), 0) << "and nowhere else: the window's camera does not see it";
    EXPECT_EQ(session->renderTextures().Count(), 1u);

    texture.Release();
    const auto released = Frame();
    EXPECT_EQ(GreenIn(released, true), 0);
    EXPECT_EQ(session->renderTextures().Count(), 0u) << "its framebuffer is freed";

    texture.Create();
    EXPECT_GT(GreenIn(Frame(), true), 2000) << "drawn again in a new framebuffer";
}

} // namespace

#pragma once

#include "engine/desktop/DesktopWindow.h"
#include "engine/desktop/FrameImage.h"
#include "engine/desktop/ImGuiLayer.h"
#include "engine/desktop/RenderTextureTargets.h"
#include "engine/desktop/SceneRenderer.h"
#include "engine/desktop/SceneTarget.h"
#include "engine/desktop/SdlEventTranslator.h"
#include "engine/input/InputFeed.h"

#include <optional>

namespace engine {
class Loop;
}

namespace engine::desktop {

// The game on the desktop: the window, its input and its drawing, wired to a frame loop. Drawing
// happens in the loop's draw step: the scene (as the graphics quality level draws it), then the UI,
// then the frame is shown. It must live
// as long as the loop runs frames.
class DesktopSession {
public:
    // Throws std::runtime_error when the window cannot be opened.
    DesktopSession(Loop& loop, input::InputFeed& feed, const WindowOptions& options = {});

    // Takes the window's pending events: pointer input into the feed (emptied first, so that it
    // holds this frame's input), focus loss and minimising as the application's pause notice.
    // While dormant it first waits a little for an event, so that a caller that skips its frames
    // does not spin. Returns false once the window asks to close.
    bool PollEvents();
    // Paused and not meant to run in the background: no frames should run.
    bool dormant() const;

    void SetUiPainter(ImGuiLayer::Painter painter) { ui_.SetPainter(std::move(painter)); }
    void SetPoseHints(const PoseHints* hints) { renderer_.SetPoseHints(hints); }
    const DesktopWindow& window() const { return window_; }
    // The pictures the scene's render textures were drawn into this frame, for the UI to show.
    const RenderTextureTargets& renderTextures() const { return renderTextures_; }

    // The next drawn frame is kept, UI included, for lastCapture.
    void CaptureNextFrame() { captureRequested_ = true; }
    const std::optional<FrameImage>& lastCapture() const { return lastCapture_; }

private:
    void Handle(WindowNotice notice);
    void RefreshSizes();
    void Draw();

    Loop& loop_;
    input::InputFeed& feed_;
    DesktopWindow window_;
    ImGuiLayer ui_;
    SceneRenderer renderer_;
    SceneTarget sceneTarget_;
    RenderTextureTargets renderTextures_;
    SdlEventTranslator translator_;
    bool captureRequested_ = false;
    bool closed_ = false;
    std::optional<FrameImage> lastCapture_;
};

} // namespace engine::desktop

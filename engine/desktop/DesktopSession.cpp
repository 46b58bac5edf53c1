#include "engine/desktop/DesktopSession.h"

#include "engine/core/Application.h"
#include "engine/core/Loop.h"
#include "engine/core/QualitySettings.h"
#include "engine/core/Screen.h"

#include <SDL.h>

namespace engine::desktop {

namespace {
constexpr int kDormantWaitMilliseconds = 100;
} // namespace

DesktopSession::DesktopSession(Loop& loop, input::InputFeed& feed, const WindowOptions& options)
    : loop_(loop), feed_(feed), window_(options), ui_(window_), renderer_(window_.gl()), sceneTarget_(window_.gl()),
      renderTextures_(window_.gl()) {
    RefreshSizes();
    loop_.OnDraw([this] { Draw(); });
}

void DesktopSession::RefreshSizes() {
    const PixelSize windowSize = window_.WindowSize();
    const PixelSize pixels = window_.DrawableSize();
    translator_.SetSizes(windowSize.width, windowSize.height, pixels.width, pixels.height);
    Screen::SetSize(pixels.width, pixels.height);
}

void DesktopSession::Handle(WindowNotice notice) {
    switch (notice) {
    case WindowNotice::Quit:
        closed_ = true;
        loop_.RequestQuit();
        break;
    case WindowNotice::Pause:
        loop_.SendApplicationPause(true);
        break;
    case WindowNotice::Resume:
        loop_.SendApplicationPause(false);
        break;
    case WindowNotice::Resized:
        RefreshSizes();
        break;
    case WindowNotice::None:
        break;
    }
}

bool DesktopSession::dormant() const { return loop_.isPaused() && !Application::runInBackground(); }

bool DesktopSession::PollEvents() {
    feed_.Clear();
    SDL_Event event;
    if (dormant() && SDL_WaitEventTimeout(&event, kDormantWaitMilliseconds)) {
        ui_.ProcessEvent(event);
        Handle(translator_.Translate(event, feed_));
    }
    while (SDL_PollEvent(&event)) {
        ui_.ProcessEvent(event);
        Handle(translator_.Translate(event, feed_));
    }
    return !closed_;
}

void DesktopSession::Draw() {
    const PixelSize pixels = window_.DrawableSize();
    renderTextures_.Render(loop_.scene(), renderer_);
    const QualitySettings::Rendering& quality = QualitySettings::Current();
    const PixelSize drawn = sceneTarget_.Begin(pixels, quality.renderScale, quality.samples);
    renderer_.Render(loop_.scene(), drawn.width, drawn.height);
    sceneTarget_.End();
    ui_.Draw();
    if (captureRequested_) {
        captureRequested_ = false;
        lastCapture_ = FrameImage::Capture(window_.gl(), pixels.width, pixels.height);
    }
    window_.Present();
}

} // namespace engine::desktop

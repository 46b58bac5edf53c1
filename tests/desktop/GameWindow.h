#pragma once

#include "engine/desktop/DesktopSession.h"
#include "engine/desktop/UiPainter.h"
#include "tests/host/HeadlessGame.h"
#include "ui/shell/ScreenStyle.h"

#include <memory>

namespace qvtest {

// Creates the game's host and opens its window: a session that feeds the window's input to the game
// and draws the game's UI with the painter, in the house look. The game and the painter outlive the
// session.
inline std::unique_ptr<engine::desktop::DesktopSession> OpenGameWindow(HeadlessGame& game, engine::UiPainter& painter) {
    GameHost& host = game.Create();
    painter.SetDisabledLook({ScreenStyle::Instance().palette.disabled});
    auto session = std::make_unique<engine::desktop::DesktopSession>(host.loop(), host.inputFeed());
    session->SetUiPainter([&game, &painter](ImDrawList& drawList) { painter.Paint(game.host->scene(), drawList); });
    return session;
}

// One frame of the game in its window: the window's input is taken first, as the game's loop does.
inline void Frame(engine::desktop::DesktopSession& session, HeadlessGame& game) {
    session.PollEvents();
    game.Frame();
}

// The next frame as the window draws it; empty when the window captured none.
inline engine::desktop::FrameImage Shot(engine::desktop::DesktopSession& session, HeadlessGame& game) {
    session.CaptureNextFrame();
    Frame(session, game);
    return session.lastCapture().value_or(engine::desktop::FrameImage{});
}

} // namespace qvtest

#pragma once

#include "engine/desktop/DesktopSession.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace qvtest {

// A left-button press (SDL_MOUSEBUTTONDOWN) or release at a point of the session's window, in pixels
// from its top left, queued for the session's next poll.
inline void PushMouseButton(const engine::desktop::DesktopSession& session, Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.windowID = SDL_GetWindowID(session.window().handle());
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = x;
    event.button.y = y;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

} // namespace qvtest

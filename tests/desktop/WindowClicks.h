#pragma once

#include "engine/core/GameObject.h"
#include "engine/desktop/DesktopSession.h"
#include "engine/ui/RectTransform.h"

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

// Where the middle of a node is drawn in a window of the given height, in pixels from its top left.
inline SDL_Point PixelOf(const engine::GameObject& node, int windowHeight = 960) {
    const engine::Vector2 at = node.GetComponent<engine::RectTransform>()->ScreenCenter();
    return {static_cast<int>(at.x), windowHeight - static_cast<int>(at.y)};
}

} // namespace qvtest

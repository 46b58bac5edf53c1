#pragma once

#include "engine/tween/Tween.h"

namespace engine {
class RectTransform;
}

// Slides a HUD button along x to where it rests: a tween of its anchored x, ending gently.
engine::tween::TweenHandle SlideAnchoredX(engine::RectTransform& rect, float x, float seconds);

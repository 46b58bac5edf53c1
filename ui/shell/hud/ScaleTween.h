#pragma once

#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
}

// A tween of a node's scale to (scale, scale, 1), linked to the node so that it dies with it; the
// HUD's bumps and pulses set its ease and loops.
engine::tween::Tween& ScaleTween(engine::GameObject& node, float scale, float seconds);

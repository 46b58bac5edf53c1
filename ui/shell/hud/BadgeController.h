#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
class WorldText;
} // namespace engine
class Fame_SO;
struct FameData;

// The fame badge of one tier: the player's progress through that tier, "3/5", on the badge's flat
// text and on its text in the 3D scene, whichever it has.
class BadgeController : public engine::Component {
public:
    engine::Handle<engine::Text> levelText;
    engine::Handle<engine::WorldText> levelText_3d;
    int badgeFameIndex = 0; // the tier, from 0

    void Init(const Fame_SO& fame);
    void Init(const FameData& fame);
};

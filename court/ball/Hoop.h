#pragma once

#include "court/ball/NetCloth.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

// The hoop model; announces itself when enabled, since court upgrades can swap the model.
class Hoop : public engine::Component {
public:
    engine::Handle<NetCloth> cloth;
    // The net's scene object, as authored; its cloth is taken when the hoop is enabled.
    engine::Handle<engine::GameObject> clothObject;

    void OnEnable() override;
    NetCloth* Cloth() const { return cloth.Get(); }
};

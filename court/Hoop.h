#pragma once

#include "court/NetCloth.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"


// The hoop model; announces itself when enabled, since court upgrades can swap the model.
class Hoop : public engine::Component {
public:
    engine::Handle<NetCloth> cloth;

    void OnEnable() override;
    NetCloth* Cloth() const { return cloth.Get(); }
};

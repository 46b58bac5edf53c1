#pragma once

#include "engine/core/Component.h"

class Map_SO;
class ReferenceManager;

// One court of the chain, beside its definition: what the court registry asks of it.
class MapManager : public engine::Component {
public:
    void Init(ReferenceManager& referenceManager, Map_SO& map);
    Map_SO* Map() const { return map; }

    bool IsThisSlotInThisMap(int slotId) const;
    // Buys the court: the unlock buttons have checked that it may be bought.
    void UnlockMap();

private:
    Map_SO* map = nullptr;
    ReferenceManager* referenceManager = nullptr;
};

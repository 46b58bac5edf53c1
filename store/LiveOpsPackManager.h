#pragma once

#include "engine/core/Component.h"

class ReferenceManager;

// Live-operations packs from remote configuration.
class LiveOpsPackManager : public engine::Component {
public:
    void Init(ReferenceManager& referenceManager);
    void GetLiveOpsPacksFromRemote();
};

#pragma once

#include "engine/core/Component.h"

class ReferenceManager;

// Live-operations packs from remote configuration. A stand-in until the packs are built: its
// steps only mark themselves on the call trace.
class LiveOpsPackManager : public engine::Component {
public:
    void Init(ReferenceManager& referenceManager);
    void GetLiveOpsPacksFromRemote();
};

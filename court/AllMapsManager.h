#pragma once

#include "engine/core/Component.h"

class ReferenceManager;

// The courts in court order and the loader of court scenes.
class AllMapsManager : public engine::Component {
public:
    void InitWhenRemoteConfigIsDone(ReferenceManager& referenceManager);
    void Init();
    void SetLastActiveTimeForActiveMap();
    void SetLastActiveMapId();

private:
    void SetAllMapsFromRemote();
};

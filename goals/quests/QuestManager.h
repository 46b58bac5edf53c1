#pragma once

#include "engine/core/Component.h"

class ReferenceManager;

// Missions. A stand-in until the missions are built: its start-up steps only mark themselves on
// the call trace, and it gives the mission requirement no mission (MissionCatalogue).
class QuestManager : public engine::Component {
public:
    void Init(ReferenceManager& referenceManager);
    void InitStart();
};

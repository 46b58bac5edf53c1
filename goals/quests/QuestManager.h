#pragma once

#include "engine/core/Component.h"

class ReferenceManager;

// Missions.
class QuestManager : public engine::Component {
public:
    void Init(ReferenceManager& referenceManager);
    void InitStart();
};

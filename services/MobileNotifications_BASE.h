#pragma once

#include "engine/core/Component.h"

class ReferenceManager;
class GlobalVariablesHolder_SO;

// The local notification schedule.
class MobileNotifications_BASE : public engine::Component {
public:
    void Init(ReferenceManager& referenceManager, GlobalVariablesHolder_SO& globalVariables);
    void PrepareAllNotifications();
    void PrepareOnPauseNotifications();
};

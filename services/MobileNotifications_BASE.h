#pragma once

#include "engine/core/Component.h"

class ReferenceManager;
class GlobalVariablesHolder_SO;

// The local notification schedule. A stand-in until a notification service is connected: its
// start-up and scheduling steps only mark themselves on the call trace (the on-pause step is
// empty by design).
class MobileNotifications_BASE : public engine::Component {
public:
    void Init(ReferenceManager& referenceManager, GlobalVariablesHolder_SO& globalVariables);
    void PrepareAllNotifications();
    void PrepareOnPauseNotifications();
};

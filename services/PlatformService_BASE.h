#pragma once

#include "engine/core/Component.h"

class GlobalVariablesHolder_SO;

// A platform service that the services' start-up starts, once its platform is known to be there.
class PlatformService_BASE : public engine::Component {
public:
    virtual void Init(GlobalVariablesHolder_SO& globalVariables) = 0;
};

#pragma once

#include "engine/core/Component.h"

#include <string>

// Initialises the cloud back-end when its component starts, with its environment; the game goes on
// whatever the answer (an error is dropped).
class CloudServicesManager : public engine::Component {
public:
    std::string environment = "production";

    void Start() override;
};

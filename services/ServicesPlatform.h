#pragma once

#include "engine/core/Seam.h"

namespace engine {
class AdsMediationService;
} // namespace engine

// The outside services the services layer drives, made by the application (or a test) and installed
// while the game runs. Each may be absent: no ads.
struct ServicesPlatform : engine::Seam<ServicesPlatform> {
    engine::AdsMediationService* ads = nullptr;
};

#pragma once

#include "engine/core/Seam.h"

namespace engine {
class AppStoreService;
class SimulatedAppStore;
} // namespace engine

// The platform's app store, made by the application (or a test) and installed while the game runs.
// With none installed the game sells nothing for real money: the products stay undescribed and
// their prices read "N/A".
struct AppStorePlatform : engine::Seam<AppStorePlatform> {
    engine::AppStoreService* store = nullptr;
    // The simulated store, whose purchase confirmation the game draws itself; a real store draws its own.
    engine::SimulatedAppStore* confirmationScreen = nullptr;
};

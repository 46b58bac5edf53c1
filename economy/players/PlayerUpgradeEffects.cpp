#include "economy/players/PlayerUpgradeEffects.h"

namespace {

class NoPlayerUpgradeEffects final : public PlayerUpgradeEffects {
public:
    void LogPlayerStatUpgrade(const std::string&, int) override {}
};

PlayerUpgradeEffects* installed = nullptr;

} // namespace

PlayerUpgradeEffects& PlayerUpgradeEffects::Current() {
    static NoPlayerUpgradeEffects sink;
    return installed ? *installed : static_cast<PlayerUpgradeEffects&>(sink);
}

void PlayerUpgradeEffects::Install(PlayerUpgradeEffects* effects) { installed = effects; }

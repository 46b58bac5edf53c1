#include "economy/courts/CourtUpgradeEffects.h"

namespace {

class NoCourtUpgradeEffects final : public CourtUpgradeEffects {
public:
    void LogCourtStatUpgrade(const std::string&, const std::string&, int) override {}
    void PlaySound(int, int, bool) override {}
};

CourtUpgradeEffects* installed = nullptr;

} // namespace

CourtUpgradeEffects& CourtUpgradeEffects::Current() {
    static NoCourtUpgradeEffects sink;
    return installed ? *installed : static_cast<CourtUpgradeEffects&>(sink);
}

void CourtUpgradeEffects::Install(CourtUpgradeEffects* effects) { installed = effects; }

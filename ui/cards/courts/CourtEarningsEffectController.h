#pragma once

#include "ui/cards/widgets/EarningsEffectController_Base.h"

// The court upgrade panel's earnings sparkle, at each court upgrade.
class CourtEarningsEffectController : public EarningsEffectController_Base {
protected:
    void SubscribeUpgrades(engine::Subscriptions& subscriptions) override;
};

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Subscriptions.h"

class Card_Booster_SO;
class ReferenceManager;

// Adds the booster cards won from packs (and handed out by the tutorial) to the owned counts. The
// grant that raised the win saves the booster data.
class BoosterCardsManager : public engine::Component {
public:
    void Init(ReferenceManager& referenceManager);
    void OnDisable() override;

    void IncreaseBoosterCardAmountByLootHandler(Card_Booster_SO* card);

private:
    engine::Subscriptions subscriptions_;
};

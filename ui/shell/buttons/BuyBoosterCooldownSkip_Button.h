#pragma once

#include "ui/shell/buttons/Button_Base.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}
class Card_Booster_SO;

// Ends a booster's cooldown for gold, on the cooldown-skip popup.
class BuyBoosterCooldownSkip_Button final : public Button_Base {
public:
    engine::Handle<engine::Text> priceText;

    // Keeps the booster and writes the gold price.
    void Init(Card_Booster_SO* booster);

protected:
    void OnClick() override;

private:
    Card_Booster_SO* booster = nullptr;
};

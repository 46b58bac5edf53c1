#pragma once

#include "core/data/GameEnums.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Subscriptions.h"
#include "engine/ui/Text.h"
#include "ui/cards/widgets/EarningsEffectController_Base.h"

#include <string>

class Card_Player_SO;

// The income line of the player screens: the income per minute split into its number and its
// unit suffix (" K"), and the star multiplier ("x3"). It follows the held player's upgrades and
// star-ups.
class PlayerEarningsTextSetter : public engine::Component {
public:
    engine::Handle<engine::Text> numberField;          // "<sprite=1> 12.4"
    engine::Handle<engine::Text> incomeMultiplierText; // "x3"
    engine::Handle<engine::Text> numberRepField;       // its term takes the suffix as parameter "0"

    void InitAwake(Card_Player_SO& player);
    void InitOnDisable();
    const Card_Player_SO* player() const { return player_; }

private:
    void Refresh(const Card_Player_SO* changed);
    void Write();

    Card_Player_SO* player_ = nullptr;
    std::string number_;
    engine::Subscriptions subscriptions_;
};

// The flash of the income line on every upgrade of a player while a player screen is shown; one
// flash at a time, each lasting ParticleEndDuration.
class PlayerEarningsEffectController : public EarningsEffectController_Base {
protected:
    void SubscribeUpgrades(engine::Subscriptions& subscriptions) override;
};

// "LVL 12": the shown player's level, rewritten on every upgrade.
class PlayerLevelSetter : public engine::Component {
public:
    engine::Handle<engine::Text> playerLevelText;

    void Init(Card_Player_SO& player);
    void InitOnDisable();

private:
    void Write(const Card_Player_SO& player);

    std::string text_;
    engine::Subscriptions subscriptions_;
};

#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <vector>

class Card_Player_SO;
class Player_PassiveAbility_Base_SO;

// One perk row of a player's perks page: active, unlocked but not active, or locked until a star.
class PerkUI : public engine::Component {
public:
    enum class Look { Hidden, Active, Disabled, Locked };

    engine::Handle<engine::Image> backgroundImage, perkIndicatorImage;
    engine::Handle<engine::Text> perkText, conditionText;
    engine::Color activeBackgroundColor, disabledBackgroundColor, lockedBackgroundColor;
    engine::Color activeIndicatorColor, disabledIndicatorColor;

    void Init(const Player_PassiveAbility_Base_SO& perk);
    void SetResetPerk();
    void SetActivePerk();
    void SetDisablePerk();
    void SetLockedPerk(int unlockStarLevel);
    Look look() const { return look_; }

private:
    void ShowDescription(Look look, engine::Color background, engine::Color indicator);

    const Player_PassiveAbility_Base_SO* perk_ = nullptr;
    Look look_ = Look::Hidden;
};

// A player's perks page: one row per perk the rarity can reach, and the perks badge with the count
// of perks that are unlocked (an active first perk is the card's own and not counted).
class PerksPanelController : public engine::Component {
public:
    std::vector<engine::Handle<PerkUI>> perkUIList;
    engine::Handle<engine::GameObject> perkHeader; // optional

    void Init(Card_Player_SO& player, bool disableHeaderIfNotExists);
    int unlockedPerks() const { return _unlockedPerks; }

private:
    int _unlockedPerks = 0;
};

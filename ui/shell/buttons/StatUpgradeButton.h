#pragma once

#include "core/data/CardEnums.h"
#include "core/data/GameEnums.h"
#include "core/events/HubArguments.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/core/Math.h"
#include "engine/core/Subscriptions.h"
#include "engine/ui/PointerEvents.h"
#include "ui/shell/buttons/HoldRepeatTimer.h"

class Card_Player_SO;
class IPlayerStatRow;

// The hold-to-repeat button of a player stat row. One step runs as many upgrade rounds as the
// panel's multiplier asks; a round advances the four stats in a fixed rhythm and costs one X1
// price. A player that needs a star-up, or is maxed out, shows a status text instead of a price.
class StatUpgradeButton final : public engine::Component, public engine::PointerDownHandler, public engine::PointerUpHandler {
public:
    static constexpr float UpgradeTimeIntervalMin = 0.0375f;

    StatType statType = StatType::MONEY_PER_BASKET;
    engine::Handle<engine::Text> textForStarUp, textForPrice, upgradeText;
    engine::Handle<engine::Image> buttonImage;
    engine::Color defaultSprite{1, 0.54f, 0, 1}, maxedoutSprite{0.9f, 0.9f, 0.9f, 1}, disabledSprite{0.42f, 0.45f, 0.5f, 1};

    bool isInited = false;
    bool isOpenedFromInventoryPanel = false;

    void Init(IPlayerStatRow& row, Card_Player_SO& player, bool openedFromInventoryPanel);
    void InitOnDisable();
    void Tick(float deltaTime);

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

    // Ends a hold as a lift does (a queued popup, a tutorial step).
    void EndHold() { hold_.Release(); }

    PlayerUpgradeAvailableState upgradeAvailableState() const { return upgradeAvailableState_; }
    PlayerUpgradeMultiplier multiplier() const { return _playerUpgradeMultiplier; }
    const engine::Text* text() const { return _textOnUse.Get(); }
    bool isMouseDown() const { return hold_.isMouseDown; }

    double GetUpgradePrice(PlayerUpgradeMultiplier multiplier) const;
    bool IsThereEnoughMoney(PlayerUpgradeMultiplier multiplier) const;
    // Whether a stat with subLevels sub-levels advances in the round that starts at the player's
    // money-per-basket sub-level v.
    static bool RhythmAllows(int subLevels, int v);

private:
    void UsePriceText(bool usePrice);
    void RefreshPrice();
    void CheckState();
    void Draw(bool affordable);
    void MultiplierChanged(PlayerUpgradeMultiplier multiplier);
    void UpgradeByMultiplier();
    void UpgradeAllStats();

    IPlayerStatRow* playerStatHolder = nullptr;
    Card_Player_SO* player = nullptr;
    engine::Handle<engine::Button> button;
    engine::Handle<engine::Text> _textOnUse;
    PlayerUpgradeAvailableState upgradeAvailableState_ = PlayerUpgradeAvailableState::Available;
    PlayerUpgradeMultiplier _playerUpgradeMultiplier = PlayerUpgradeMultiplier::X1;
    double shownPrice_ = -1;
    HoldRepeatTimer hold_{{0.06f, UpgradeTimeIntervalMin, true}};
    engine::Subscriptions subscriptions_;
};

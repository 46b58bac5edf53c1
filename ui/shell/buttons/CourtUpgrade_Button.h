#pragma once

#include "core/data/GameEnums.h"
#include "core/data/ValueCells.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/core/Math.h"
#include "engine/core/Subscriptions.h"
#include "ui/shell/buttons/UpgradeButton_Base.h"

#include <any>

class ICourtStatRow;
class Map_SO;

// Buys one upgrade of one part of a court (floor, spectators or hoop) per step of a hold.
class CourtUpgrade_Button final : public UpgradeButton_Base {
public:
    MapUpgradeType mapUpgradeType = MapUpgradeType::FLOOR;
    engine::Handle<engine::Text> upgradePriceText, upgradeText, maxedOutText;
    engine::Handle<engine::Image> buttonImage;
    // The stand-in art is flat colour: one face per look.
    engine::Color defaultSprite{1, 0.54f, 0, 1}, maxedoutSprite{0.9f, 0.9f, 0.9f, 1}, disabledSprite{0.42f, 0.45f, 0.5f, 1};

    // row may be none: the button then drives no row.
    void Init(ICourtStatRow* row, Map_SO& map);
    void InitOnDisable();
    void Tick(float deltaTime) override;

    bool IsThereEnoughMoney() override;
    void CheckIsMaxOut() override;
    void Upgrade() override;

    // A queued popup ends the hold at once, so no upgrade runs behind it.
    void OnAddToUiPopupQueue();

    // The button on a face made by the HUD builders: its price and maxed-out texts and the house
    // colours of its three looks.
    static CourtUpgrade_Button& AddTo(engine::GameObject& face, MapUpgradeType part);

private:
    void Draw(bool affordable);
    void RefreshPrice();

    ICourtStatRow* courtStatHolder = nullptr;
    Map_SO* mapSO = nullptr;
    DoubleVariable* upgradePriceVariable = nullptr;
    IntVariable *levelVariable = nullptr, *maxLevelVariable = nullptr, *subLevelVariable = nullptr,
                *subMaxLevelVariable = nullptr;
    engine::Subscriptions subscriptions_;
};

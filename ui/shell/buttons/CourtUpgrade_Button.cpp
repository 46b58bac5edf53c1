/*
 * Sells upgrades of one court part and keeps the button's look in step with the player's cash.
 * AddTo builds the button on a face, and Init must follow to bind it to a court's price and level
 * cells. From then on Tick redraws it, while Upgrade spends the cash, raises the upgrade event and
 * refreshes the row. The maxed-out flag set by CheckIsMaxOut steers both the drawing and the
 * buying, so it is refreshed before either relies on a changed court.
 */
#include "ui/shell/buttons/CourtUpgrade_Button.h"
#include "ui/shell/ScreenStyle.h"
#include "ui/shell/PanelTree.h"

#include "core/analytics/GameAnalytics.h"
#include "core/data/CardEnums.h"
#include "core/data/CurrencyManager_SO.h"
#include "core/data/Map_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "core/text/StringHelper.h"
#include "court/audio/AudioPlayer_SO.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/shell/buttons/ICourtStatRow.h"

namespace {

// Returns a reference to the court's own cell, so later price changes are seen without binding
// again. Floor is also the fallback for a value outside the enum.
DoubleVariable& PriceCell(Map_SO& map, MapUpgradeType type) {
    switch (type) {
    case MapUpgradeType::SPECTATOR: return map.upgradePrices.spectatorUpgradePrice;
    case MapUpgradeType::HOOP: return map.upgradePrices.hoopUpgradePrice;
    case MapUpgradeType::FLOOR: break;
    }
    return map.upgradePrices.floorUpgradePrice;
}

ButtonClickType ClickOf(MapUpgradeType type) {
    switch (type) {
    case MapUpgradeType::SPECTATOR: return ButtonClickType::SeatsUpgrade;
    case MapUpgradeType::HOOP: return ButtonClickType::HoopUpgrade;
    case MapUpgradeType::FLOOR: break;
    }
    return ButtonClickType::FloorUpgrade;
}

// Switches the whole text object, and accepts none because not every text has to be assigned;
// AddTo, for one, leaves upgradeText unset.
void SetShown(engine::Text* text, bool shown) {
    if (text) text->gameObject().SetActive(shown);
}

} // namespace

void CourtUpgrade_Button::Init(ICourtStatRow* row, Map_SO& map) {
    subscriptions_.Clear(); // a shown row is set up again on every court load: one handler, however often
    subscriptions_.Add(UIEventManager::OnAddToUiPopupQueue, this,
                       [this](QueuePriority, Queue_Object_Popup_Base*, QueueType, const std::any&) { OnAddToUiPopupQueue(); });
    UpgradeButton_Base::Init();
    courtStatHolder = row;
    mapSO = &map;
    // These pointers lead into the court, so the court must outlive the button's use of them.
    upgradePriceVariable = &PriceCell(map, mapUpgradeType);
    levelVariable = map.upgradeLevels.GetLevelByUpgradeType(mapUpgradeType);
    subLevelVariable = map.upgradeLevels.GetSubLevelByUpgradeType(mapUpgradeType);
    maxLevelVariable = map.upgradeMaxLevels.GetLevelByUpgradeType(mapUpgradeType);
    subMaxLevelVariable = map.upgradeMaxLevels.GetSubLevelByUpgradeType(mapUpgradeType);
    RefreshPrice();
    // Must come before Draw, which picks the look from the flag set here.
    CheckIsMaxOut();
    Draw(IsThereEnoughMoney());
    isInited = true;
}

void CourtUpgrade_Button::InitOnDisable() { subscriptions_.Clear(); }

void CourtUpgrade_Button::OnAddToUiPopupQueue() {
    // Acts as if the finger had been lifted; the event carries no data because there was no real
    // pointer.
    engine::PointerEventData none;
    OnPointerUp(none);
}

bool CourtUpgrade_Button::IsThereEnoughMoney() {
    // False before Init, when there is no price yet; cash equal to the price is enough.
    return upgradePriceVariable && CurrencyManager_SO::Instance().TotalCashAmount() >= upgradePriceVariable->Value();
}

void CourtUpgrade_Button::CheckIsMaxOut() {
    if (!mapSO) return;
    isMaxOut = mapSO->GetStatUpgradeState(mapUpgradeType) == MapUpgradeAvailableState::NotAvailableMaxedOut;
    // The price and the maxed-out text exclude each other, so exactly one state is readable at a
    // time.
    SetShown(upgradePriceText.Get(), !isMaxOut);
    SetShown(upgradeText.Get(), !isMaxOut);
    SetShown(maxedOutText.Get(), isMaxOut);
}

void CourtUpgrade_Button::Draw(bool affordable) {
    engine::Button* target = button.Get();
    engine::Image* image = buttonImage.Get();
    if (isMaxOut) {
        // A maxed-out button stays interactable whatever the cash; pressing it buys nothing, since
        // Upgrade returns early.
        if (target) target->interactable = true;
        if (image) image->color = maxedoutSprite;
        return;
    }
    if (target) target->interactable = affordable;
    if (image) image->color = affordable ? defaultSprite : disabledSprite;
    if (engine::Text* price = upgradePriceText.Get()) price->color = {1, 1, 1, 1};
}

void CourtUpgrade_Button::RefreshPrice() {
    if (engine::Text* price = upgradePriceText.Get(); price && upgradePriceVariable)
        price->SetText(StringHelper::CashPriceText(upgradePriceVariable->Value()));
    if (courtStatHolder) {
        courtStatHolder->SetTexts();
        courtStatHolder->SetSlider();
    }
}

void CourtUpgrade_Button::Tick(float deltaTime) {
    UpgradeButton_Base::Tick(deltaTime);
    // Cash can change without this button being told, so affordability is checked again on each
    // tick.
    if (isInited) Draw(IsThereEnoughMoney());
}

void CourtUpgrade_Button::Upgrade() {
    // Asked again for each step, as the previous step of the hold may have bought the last level.
    CheckIsMaxOut();
    if (!mapSO || isMaxOut || !IsThereEnoughMoney()) return;
    // The price is read and spent before the upgrade event, which may change it. With 250 cash and
    // prices of 100, 120 and 140, two steps pass and leave 30, and the third stops at the check
    // above.
    CurrencyManager_SO::Instance().SpendCash(upgradePriceVariable->Value());
    EventManager::UpgradeMap(mapSO, mapUpgradeType);
    UIEventManager::UpdateCourtUpgradePanel(mapSO);
    AudioPlayer_SO::Instance().PlaySound(FxSoundType::Click_Bubble, FxSoundGroup::Click, false);
    // Reads the cell anew, so the text shows the next price and the row its new level.
    RefreshPrice();
    if (courtStatHolder) courtStatHolder->PlayParticle();
    // The upgrade just bought may have been the last, which swaps the texts and the colour at
    // once.
    CheckIsMaxOut();
    Draw(IsThereEnoughMoney());
    UIEventManager::HideAllUpgradeNotifications();
    GameAnalytics::Current().LogButtonClick(ClickOf(mapUpgradeType));
}

CourtUpgrade_Button& CourtUpgrade_Button::AddTo(engine::GameObject& face, MapUpgradeType part) {
    const ScreenStyle& style = ScreenStyle::Instance();
    const auto& p = style.palette;
    auto& price = PanelTree::AddText(PanelTree::Stretched(face, "Price"), "", style.type.smallLabel, {1, 1, 1, 1});
    auto& maxed = PanelTree::AddText(PanelTree::Stretched(face, "MaxedOut"), "", style.type.smallLabel, {0, 0, 0, 1});
    maxed.SetTerm("MAXED_OUT");
    // Hidden until CheckIsMaxOut finds the part fully upgraded.
    maxed.gameObject().SetActive(false);
    auto& button = face.AddComponent<CourtUpgrade_Button>();
    button.mapUpgradeType = part;
    button.upgradePriceText = &price;
    button.maxedOutText = &maxed;
    // The face should already carry its image when it is passed in; without one the colour changes
    // are skipped.
    button.buttonImage = face.GetComponent<engine::Image>();
    button.defaultSprite = p.button;
    button.disabledSprite = p.disabled;
    button.maxedoutSprite = p.mutedText;
    return button;
}

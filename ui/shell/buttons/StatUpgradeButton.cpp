/*
 * Turns touches and held time into stat upgrades for one player. Init binds the row and the card,
 * then pointer events and Tick drive the hold timer, and each step it grants goes through
 * UpgradeByMultiplier to one or more rounds of UpgradeAllStats. Prices live on the card and are
 * recalculated through EventManager, so each recalculation comes before the price is read or
 * shown. The availability state decides what a press does and how the button is drawn.
 */
#include "ui/shell/buttons/StatUpgradeButton.h"

#include "core/analytics/GameAnalytics.h"
#include "core/data/Card_Player_SO.h"
#include "core/data/CurrencyManager_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "core/text/StringHelper.h"
#include "court/audio/AudioPlayer_SO.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/shell/buttons/IPlayerStatRow.h"

#include <array>
#include <limits>

namespace {

constexpr std::array kStatOrder = {StatType::MONEY_PER_BASKET, StatType::SPEED, StatType::ACCURACY, StatType::CRITICAL};

void SetShown(const engine::Handle<engine::Text>& text, bool shown) {
    if (engine::Text* target = text.Get()) target->gameObject().SetActive(shown);
}

} // namespace

void StatUpgradeButton::Init(IPlayerStatRow& row, Card_Player_SO& card, bool openedFromInventoryPanel) {
    // A shown panel starts its rows again on every refresh: one subscription each, however often.
    subscriptions_.Clear();
    // A popup queued during a hold ends it, so that buying does not go on behind the popup.
    subscriptions_.Add(UIEventManager::OnAddToUiPopupQueue, this,
                       [this](QueuePriority, Queue_Object_Popup_Base*, QueueType, const std::any&) { EndHold(); });
    subscriptions_.Add(UIEventManager::OnPlayerUpgradeMultiplierChanged, this, &StatUpgradeButton::MultiplierChanged);
    button = gameObject().GetComponent<engine::Button>();
    playerStatHolder = &row;
    player = &card;
    isOpenedFromInventoryPanel = openedFromInventoryPanel;
    hold_.Release();
    EventManager::CalculatePlayerUpgradePrice(player, StatType::MONEY_PER_BASKET);
    // The order matters: RefreshPrice writes the price only while the price text is in use,
    // CheckState may then replace it with a status text, and Draw colours whichever text and state
    // are left.
    UsePriceText(true);
    RefreshPrice();
    CheckState();
    Draw(IsThereEnoughMoney(_playerUpgradeMultiplier));
    isInited = true;
}

void StatUpgradeButton::InitOnDisable() { subscriptions_.Clear(); }

double StatUpgradeButton::GetUpgradePrice(PlayerUpgradeMultiplier multiplier) const {
    // With no player the price is the largest double, so in practice no amount of cash reaches it
    // and the button counts as unaffordable.
    if (!player) return std::numeric_limits<double>::max();
    const auto& prices = player->upgradePricesSo;
    switch (multiplier) {
    case PlayerUpgradeMultiplier::X1: return prices.X1Price;
    case PlayerUpgradeMultiplier::X10: return prices.X10Price;
    case PlayerUpgradeMultiplier::XMAX: return prices.MaxPrice;
    }
    return std::numeric_limits<double>::max();
}

bool StatUpgradeButton::IsThereEnoughMoney(PlayerUpgradeMultiplier multiplier) const {
    // Cash equal to the price is enough.
    return CurrencyManager_SO::Instance().TotalCashAmount() >= GetUpgradePrice(multiplier);
}

void StatUpgradeButton::UsePriceText(bool usePrice) {
    _textOnUse = usePrice ? textForPrice : textForStarUp;
    SetShown(textForPrice, usePrice);
    SetShown(upgradeText, usePrice);
    SetShown(textForStarUp, !usePrice);
}

void StatUpgradeButton::RefreshPrice() {
    shownPrice_ = GetUpgradePrice(_playerUpgradeMultiplier);
    // While a status text is in use the price text is left alone, but the row's own texts and
    // slider below are still brought up to date.
    if (_textOnUse == textForPrice)
        if (engine::Text* price = textForPrice.Get()) price->SetText(StringHelper::CashPriceText(shownPrice_));
    if (playerStatHolder) {
        playerStatHolder->SetTexts();
        playerStatHolder->SetSlider();
    }
}

void StatUpgradeButton::CheckState() {
    if (!player) return;
    for (StatType stat : kStatOrder) {
        upgradeAvailableState_ = player->GetStatUpgradeState(stat);
        if (upgradeAvailableState_ == PlayerUpgradeAvailableState::Available) continue;
        UsePriceText(false);
        if (engine::Text* status = textForStarUp.Get())
            status->SetTerm(upgradeAvailableState_ == PlayerUpgradeAvailableState::NotAvailableMaxedOut ? "MAXED_OUT"
                                                                                                        : "STAR_UP_TO_UPGRADE");
    }
}

void StatUpgradeButton::Draw(bool affordable) {
    engine::Button* target = button.Get();
    engine::Image* image = buttonImage.Get();
    engine::Text* inUse = _textOnUse.Get();
    if (upgradeAvailableState_ == PlayerUpgradeAvailableState::Available) {
        if (target) target->interactable = affordable;
        if (image) image->color = affordable ? defaultSprite : disabledSprite;
        if (inUse) inUse->color = {1, 1, 1, 1};
        return;
    }
    // Stays pressable whatever the cash, because a press on a player that needs a star-up opens a
    // panel instead of buying.
    if (target) target->interactable = true;
    if (image) image->color = maxedoutSprite;
    if (inUse) inUse->color = {0, 0, 0, 1};
}

void StatUpgradeButton::MultiplierChanged(PlayerUpgradeMultiplier multiplier) {
    // Kept even when the return below skips the redraw, so that later steps and checks use the new
    // multiplier. The button's colour is not touched here; it follows at the next affordability
    // check in Tick.
    _playerUpgradeMultiplier = multiplier;
    if (upgradeAvailableState_ != PlayerUpgradeAvailableState::Available || !player) return;
    EventManager::CalculatePlayerUpgradePrice(player, StatType::MONEY_PER_BASKET);
    RefreshPrice();
}

void StatUpgradeButton::OnPointerDown(engine::PointerEventData&) {
    if (!player) return;
    switch (upgradeAvailableState_) {
    case PlayerUpgradeAvailableState::NotAvailableRequireStarUp:
        // A star-up that is ready opens its panel, after closing the details panel if the row was
        // opened from the inventory. Otherwise the resource panel opens for this player. Neither
        // path starts a hold.
        if (player->IsStarUpReady()) {
            if (isOpenedFromInventoryPanel) UIEventManager::ClosePlayerDetailsPanel();
            UIEventManager::OpenPlayerStarUpPanel(player, QueueType::Original);
        } else {
            UIEventManager::OpenCardResourcePanel(QueueType::Popup, player);
        }
        return;
    case PlayerUpgradeAvailableState::NotAvailableMaxedOut: return;
    case PlayerUpgradeAvailableState::Available:
        if (hold_.StepsAtTouch()) UpgradeByMultiplier();
        hold_.isMouseDown = true;
        return;
    }
}

void StatUpgradeButton::OnPointerUp(engine::PointerEventData&) { hold_.Release(); }

void StatUpgradeButton::Tick(float deltaTime) {
    // The upgrade path uses the player without a null check, so no step may run before Init has
    // set it.
    if (!isInited) return;
    if (hold_.Advance(deltaTime)) UpgradeByMultiplier();
    if (hold_.AffordabilityCheckDue(deltaTime)) {
        // The shown X10 and MAX prices follow the cash, so that the price a press charges is the one on the button.
        if (upgradeAvailableState_ == PlayerUpgradeAvailableState::Available && _playerUpgradeMultiplier != PlayerUpgradeMultiplier::X1) {
            EventManager::CalculatePlayerUpgradePrice(player, StatType::MONEY_PER_BASKET);
            // The texts and slider are redone only when the recalculated price differs from the
            // one shown.
            if (GetUpgradePrice(_playerUpgradeMultiplier) != shownPrice_) RefreshPrice();
        }
        Draw(IsThereEnoughMoney(_playerUpgradeMultiplier));
    }
}

// A press buys the rounds its shown price stands for, or none: with less cash than that price
// nothing changes, also during a hold whose cash ran short.
void StatUpgradeButton::UpgradeByMultiplier() {
    // The X10 and MAX prices depend on the cash, which has changed since they were last shown.
    EventManager::CalculatePlayerUpgradePrice(player, StatType::MONEY_PER_BASKET);
    RefreshPrice();
    if (!IsThereEnoughMoney(_playerUpgradeMultiplier)) {
        Draw(false);
        return;
    }
    // The count is read once, before the first round changes cash and prices. Without a row it is
    // 0, which also keeps UpgradeAllStats from using a null row.
    const int rounds = playerStatHolder ? playerStatHolder->UpgradeCount() : 0;
    for (int i = 0; i < rounds; ++i) UpgradeAllStats();
}

// Spreads a stat's sub-levels over a 25-step cycle. With 25 it advances at every v. With 15 it
// advances at the twelve even values from 2 to 24 and at 15, 23 and 25, which makes 15 steps.
// Other counts advance at their multiples: 5 gives 5, 10, 15, 20 and 25. Zero or less never
// advances, and is tested first so that nothing is divided by zero.
bool StatUpgradeButton::RhythmAllows(int subLevels, int v) {
    if (subLevels == 25) return true;
    if (subLevels == 15) return v % 2 == 0 || v == 23 || v == 25 || v % 15 == 0;
    return subLevels > 0 && v % subLevels == 0;
}

// The X1 price changes only at the end of a round, so every check and the spend use one price.
void StatUpgradeButton::UpgradeAllStats() {
    // Read once before the loop: money per basket is the first stat upgraded, and reading its
    // sub-level again afterwards could put the other stats on a different step of the rhythm.
    const int v = player->statLevelsSo.MoneyPerShotSubLevel().Value();
    const double price = player->upgradePricesSo.X1Price;
    bool advanced = false;
    for (StatType stat : kStatOrder) {
        upgradeAvailableState_ = player->GetStatUpgradeState(stat);
        const IntVariable* subLevels = player->statMaxLevelsSo.SubLevelOf(stat);
        // A stat that fails a test is skipped, not the round: the stats after it still get their
        // turn.
        if (CurrencyManager_SO::Instance().TotalCashAmount() < price ||
            upgradeAvailableState_ != PlayerUpgradeAvailableState::Available || !subLevels ||
            !RhythmAllows(subLevels->Value(), v))
            continue;
        playerStatHolder->ShowLevelUpEffect(stat);
        EventManager::UpgradePlayer(player, stat);
        playerStatHolder->PlayParticle(stat);
        playerStatHolder->UpdateValues();
        AudioPlayer_SO::Instance().PlaySound(FxSoundType::Click_Bubble, FxSoundGroup::Click, false);
        CheckState();
        UIEventManager::HideAllUpgradeNotifications();
        advanced = true;
    }
    // A round in which no stat advanced costs nothing and is not logged.
    if (!advanced) return;
    // Charged once, after the loop, however many stats advanced: at a price of 100, three upgraded
    // stats cost 100 together.
    CurrencyManager_SO::Instance().SpendCash(price);
    EventManager::CalculatePlayerUpgradePrice(player, StatType::MONEY_PER_BASKET);
    RefreshPrice();
    GameAnalytics::Current().LogButtonClick(ButtonClickType::UpgradeAllStats);
}

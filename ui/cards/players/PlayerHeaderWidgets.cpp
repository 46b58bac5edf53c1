/*
 * Keeps the income line and the level label of a player screen in step with upgrade and star-up
 * events. The earnings setter holds one player and rewrites only for an event that names that
 * player, while the level label writes whichever player the upgrade event carries. Both drop their
 * subscriptions in InitOnDisable and take them up again at the next InitAwake or Init.
 */
#include "ui/cards/players/PlayerHeaderWidgets.h"

#include "core/data/Card_Player_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "core/text/CurrencyStringConverter.h"
#include "core/text/StringHelper.h"
#include "core/text/VDebug.h"

void PlayerEarningsTextSetter::InitAwake(Card_Player_SO& player) {
    // A held player means the subscriptions are already in place, so a repeated InitAwake only
    // swaps the player and rewrites the text.
    if (!player_) {
        subscriptions_.Add(EventManager::OnUpgradePlayer, this,
                           [this](Card_Player_SO* upgraded, StatType) { Refresh(upgraded); });
        subscriptions_.Add(UIEventManager::OnPlayerStarUp, this, [this](Card_Player_SO* starred) { Refresh(starred); });
    }
    player_ = &player;
    Write();
}

void PlayerEarningsTextSetter::InitOnDisable() {
    player_ = nullptr;
    subscriptions_.Clear();
}

void PlayerEarningsTextSetter::Refresh(const Card_Player_SO* changed) {
    // After InitOnDisable player_ is null, so without the first test a null argument would match
    // it and Write would dereference null.
    if (changed && changed == player_) Write();
}

void PlayerEarningsTextSetter::Write() {
    const auto parts = CurrencyStringConverter::GetCurrencyStringWithParts(player_->BoostedStatValues().GetIncomePerMinute());
    number_.assign(StringHelper::kCashIcon);
    number_ += ' ';
    number_ += parts.income;
    if (engine::Text* number = numberField.Get()) number->SetText(number_);
    if (engine::Text* rep = numberRepField.Get()) rep->SetParameter("0", parts.rep);
    if (engine::Text* multiplier = incomeMultiplierText.Get())
        multiplier->SetText("x" + std::to_string(player_->IncomeMultiplier()));
}

void PlayerEarningsEffectController::SubscribeUpgrades(engine::Subscriptions& subscriptions) {
    subscriptions.Add(EventManager::OnUpgradePlayer, this, [this](Card_Player_SO*, StatType) { Upgraded(); });
}

void PlayerLevelSetter::Init(Card_Player_SO& player) {
    VDebug::Log("PlayerLevelSetter - Init");
    // Re-entered on every refresh of a shown panel: one subscription, however often.
    subscriptions_.Clear();
    subscriptions_.Add(EventManager::OnUpgradePlayer, this, [this](Card_Player_SO* upgraded, StatType) {
        if (upgraded) Write(*upgraded);
    });
    Write(player);
}

void PlayerLevelSetter::InitOnDisable() {
    VDebug::Log("PlayerLevelSetter - InitOnDisable");
    subscriptions_.Clear();
}

void PlayerLevelSetter::Write(const Card_Player_SO& player) {
    text_.assign("LVL ");
    text_ += std::to_string(player.Level());
    if (engine::Text* level = playerLevelText.Get()) level->SetText(text_);
}

#include "ui/shell/buttons/BuyBoosterCooldownSkip_Button.h"

#include "core/data/BoosterTimer.h"
#include "core/data/Card_Booster_SO.h"
#include "core/data/CurrencyManager_SO.h"
#include "core/data/GameContstansHolder_SO.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "core/save/SaveManager.h"
#include "economy/queries/CalculatorHelper_SO.h"
#include "engine/ui/Text.h"

#include <charconv>
#include <string>

namespace {

double Price() { return GlobalVariablesHolder_SO::Instance().BoosterCooldownSkipPrice().Value(); }

// The shortest text that reads back as the price: 25 as "25", 2.5 as "2.5".
std::string PriceNumber(double price) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, price).ptr;
    return std::string(text, end);
}

} // namespace

void BuyBoosterCooldownSkip_Button::Init(Card_Booster_SO* booster_) {
    booster = booster_;
    if (engine::Text* text = priceText.Get())
        text->SetText(std::string(GameContstansHolder_SO::GoldIconString) + " " + PriceNumber(Price()));
}

void BuyBoosterCooldownSkip_Button::OnClick() {
    const double price = Price();
    if (!booster) return;
    // A cooldown that ended as the press came has nothing left to skip: no gold for it.
    const auto cooldown = CalculatorHelper_SO::Instance().GetBoosterCooldownTimer(*booster);
    if (!cooldown || cooldown->RemainingTime() <= 0) {
        UIEventManager::CloseBoosterCooldownSkipPanel();
        return;
    }
    if (CurrencyManager_SO::Instance().TotalGoldAmount() >= price) {
        // The gold is spent before the cooldown ends, and the ended cooldown is saved at once, so that
        // a stop can lose neither.
        CurrencyManager_SO::Instance().SpendGold(price);
        EventManager::BoosterCooldownSkipped(booster->Id());
        SaveManager::SaveBoosterTimers(true);
        UIEventManager::CloseBoosterCooldownSkipPanel();
    } else {
        UIEventManager::OpenInsufficientFundsPopup(CurrencyType::Gold);
        UIEventManager::CloseBoosterCooldownSkipPanel();
        UIEventManager::CloseBoosterPanel();
    }
}

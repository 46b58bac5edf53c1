/*
 * Writes a court's income and multiplier into text fields. InitAwake takes a court and subscribes
 * to its updates, and InitOnDisable drops both; Refresh does the writing and does nothing while no
 * court is held.
 */
#include "ui/cards/courts/CourtEarningsTextSetter.h"

#include "core/data/Map_SO.h"
#include "core/events/UIEventManager.h"
#include "core/text/CurrencyStringConverter.h"
#include "economy/queries/CalculatorHelper_SO.h"

#include <cmath>
#include <cstdio>

std::string CourtEarningsTextSetter::MultiplierNumber(float value) {
    if (!std::isfinite(value)) return "0";
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    // "2.00" loses its zeros, then its point, and gives "2"; "1.50" gives "1.5".
    std::string number = text;
    while (!number.empty() && number.back() == '0') number.pop_back();
    if (!number.empty() && number.back() == '.') number.pop_back();
    // A value of -0.001 is printed as "-0.00" and trimmed to "-0", so the sign is dropped here.
    return number == "-0" ? "0" : number;
}

void CourtEarningsTextSetter::InitAwake(Map_SO& court) {
    // Switching courts needs no second subscription, since the handler compares with whatever map_
    // holds at that time.
    if (!map_)
        subscriptions_.Add(UIEventManager::OnUpdateCourtUpgradePanel, this, [this](Map_SO* changed) {
            if (changed && changed == map_) Refresh();
        });
    map_ = &court;
    Refresh();
}

void CourtEarningsTextSetter::InitOnDisable() {
    map_ = nullptr;
    subscriptions_.Clear();
}

void CourtEarningsTextSetter::Refresh() {
    if (!map_) return;
    const auto parts =
        CurrencyStringConverter::GetCurrencyStringWithParts(CalculatorHelper_SO::Instance().GetCourtBoostedIncomePerMinute(map_->id));
    if (engine::Text* earning = earningLocalize.Get()) earning->SetParameter("0", "<sprite=1>" + parts.income + parts.rep);
    currentMultiplier = map_->CourtMultiplier();
    const std::string number = MultiplierNumber(currentMultiplier);
    if (engine::Text* localized = multiplierLocalize.Get()) localized->SetParameter("0", number);
    if (engine::Text* plain = multiplierText.Get()) plain->SetText("x" + number);
}

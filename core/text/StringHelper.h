#pragma once

#include "core/text/StringBuilderHelper.h"

#include <string>
#include <string_view>

class Card_Player_SO;

// The recurring stat, income, level, price and countdown texts of the card, court and HUD
// screens. Texts returned by reference come from shared builders or caches and stay valid until
// the next call that uses the same builder. The unit words follow the current language.
// Main thread only.
class StringHelper {
public:
    // Marks in front of a stat: sprite 5 a perk-affected stat, sprite 15 a booster-affected one.
    static constexpr std::string_view kPerkMark = "<sprite=5> ";
    static constexpr std::string_view kBoosterMark = "<sprite=15> ";
    static constexpr std::string_view kCashIcon = "<sprite=1>";

    // "07" for 7, "100" for 100; "00" outside 0 to 100.
    static std::string_view NumberDoubleDigit(int value);

    // The translations of "DAY_SHORT", "HOUR_SHORT", "MINUTE_SHORT" and "SECOND_SHORT".
    static const std::string& DayLocalizedString();
    static const std::string& HourLocalizedString();
    static const std::string& MinuteLocalizedString();
    static const std::string& SecondLocalizedString();
    // " " and the lower-case translation of "ABBR_OF_POINT" / "ABBR_OF_SECOND".
    static const std::string& AbbrOfPoint();
    static const std::string& AbbrOfSecond();

    // The stat builder for the marks: none, perk, booster, or both (perk first).
    static StringBuilderHelper& GetStringBuilder(bool hasPerk, bool hasBooster);

    // "<level word> 7".
    static std::string LevelText(int value);
    // "3 / 10".
    static std::string SubLevelText(int value, int maxValue);
    // Cash icon, the money per minute and " / <minute word>": a card's or a court's income.
    static std::string IncomePerMinuteText(double incomePerSecond);
    // Marks, the money per shot and " / <basket word>".
    static const std::string& IncomeStatText(double value, bool hasPerk, bool hasBooster);
    // Marks and the shots per second: "0.50 pt / s".
    static const std::string& SpeedStatText(float value, bool hasPerk, bool hasBooster);
    // Marks and "55.0%".
    static const std::string& PercentageText(float value, bool hasPerk, bool hasBooster);
    // Cash icon and the money text: "<sprite=1> 1.5 K".
    static const std::string& CashPriceText(double value);

    // A card's texts, from its boosted stats (with the booster mark) or its final ones (without).
    // The income per minute always reads the boosted stats.
    static std::string PlayerIncomePerMinuteText(const Card_Player_SO& player);
    static const std::string& PlayerIncomePerBasketText(const Card_Player_SO& player, bool isBoosted);
    // In shots per second.
    static const std::string& SpeedStatText(const Card_Player_SO& player, bool isBoosted);
    static const std::string& AccuracyStatText(const Card_Player_SO& player, bool isBoosted);
    static const std::string& CriticalStatText(const Card_Player_SO& player, bool isBoosted);
    // A court's boosted income per minute, as the economy's query service gives it.
    static std::string CourtProfitText(int mapId);
};

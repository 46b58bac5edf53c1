#include "core/text/StringHelper.h"

#include "core/data/Card_Player_SO.h"
#include "core/data/EconomyQueries.h"
#include "core/text/CurrencyStringConverter.h"
#include "core/text/NumberFormat.h"
#include "engine/text/Localization.h"

#include <array>
#include <string>

namespace {

constexpr auto kDoubleDigits = [] {
    std::array<std::array<char, 4>, 101> texts{};
    for (int i = 0; i < 100; ++i) texts[i] = {static_cast<char>('0' + i / 10), static_cast<char>('0' + i % 10), '\0', '\0'};
    texts[100] = {'1', '0', '0', '\0'};
    return texts;
}();

std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

std::string Mark(std::string_view a, std::string_view b = {}) {
    std::string text(a);
    text.append(b);
    return text;
}

struct State {
    std::array<StringBuilderHelper, 4> statBuilders{
        StringBuilderHelper(30),
        StringBuilderHelper(Mark(StringHelper::kPerkMark), 15, std::nullopt),
        StringBuilderHelper(Mark(StringHelper::kBoosterMark), 15, std::nullopt),
        StringBuilderHelper(Mark(StringHelper::kPerkMark, StringHelper::kBoosterMark), 25, std::nullopt),
    };
    StringBuilderHelper priceBuilder{Mark(StringHelper::kCashIcon, " "), 30, std::nullopt};
    std::string number; // scratch for the "0.00" and "0.0" texts

    std::string day, hour, minute, second, point, perSecond;
    std::string minuteLower, basketLower;

    State() {
        Renew();
        // Countdowns and stats would otherwise mix languages after a change.
        engine::Localization::Default().OnLanguageChanged.Subscribe(this, [this] { Renew(); });
    }

    void Renew() {
        const engine::Localization& l10n = engine::Localization::Default();
        day = l10n.Translate("DAY_SHORT");
        hour = l10n.Translate("HOUR_SHORT");
        minute = l10n.Translate("MINUTE_SHORT");
        second = l10n.Translate("SECOND_SHORT");
        point = " " + Lower(l10n.Translate("ABBR_OF_POINT"));
        perSecond = " " + Lower(l10n.Translate("ABBR_OF_SECOND"));
        minuteLower = Lower(l10n.Translate("ABBR_OF_MINUTE"));
        basketLower = Lower(l10n.Translate("BASKET"));
    }

    const std::string& Fixed(double value, int decimals, int significantDigits) {
        number.clear();
        number_format::AppendRounded(number, value,
                                     {.decimals = decimals, .keepTrailingZeros = true, .significantDigits = significantDigits});
        return number;
    }
};

State& Shared() {
    static State state;
    return state;
}

} // namespace

std::string_view StringHelper::NumberDoubleDigit(int value) {
    if (value < 0 || value > 100) return kDoubleDigits[0].data();
    return kDoubleDigits[static_cast<std::size_t>(value)].data();
}

const std::string& StringHelper::DayLocalizedString() { return Shared().day; }
const std::string& StringHelper::HourLocalizedString() { return Shared().hour; }
const std::string& StringHelper::MinuteLocalizedString() { return Shared().minute; }
const std::string& StringHelper::SecondLocalizedString() { return Shared().second; }
const std::string& StringHelper::AbbrOfPoint() { return Shared().point; }
const std::string& StringHelper::AbbrOfSecond() { return Shared().perSecond; }

StringBuilderHelper& StringHelper::GetStringBuilder(bool hasPerk, bool hasBooster) {
    return Shared().statBuilders[(hasPerk ? 1u : 0u) + (hasBooster ? 2u : 0u)];
}

std::string StringHelper::LevelText(int value) {
    return engine::Localization::Default().Translate("ABBR_OF_LEVEL") + " " + std::to_string(value);
}

std::string StringHelper::SubLevelText(int value, int maxValue) {
    return std::to_string(value) + " / " + std::to_string(maxValue);
}

std::string StringHelper::IncomePerMinuteText(double incomePerSecond) {
    return Mark(kCashIcon, " ") + CurrencyStringConverter::ConvertCurrencyToString(incomePerSecond * 60) + " / " +
           Shared().minuteLower;
}

const std::string& StringHelper::IncomeStatText(double value, bool hasPerk, bool hasBooster) {
    return GetStringBuilder(hasPerk, hasBooster)
        .GetAppendedString(CurrencyStringConverter::ConvertCurrencyToString(value), " / ", Shared().basketLower);
}

const std::string& StringHelper::SpeedStatText(float value, bool hasPerk, bool hasBooster) {
    State& state = Shared();
    return GetStringBuilder(hasPerk, hasBooster)
        .GetAppendedString(state.Fixed(value, 2, number_format::kFloatDigits), state.point, " /", state.perSecond);
}

const std::string& StringHelper::PercentageText(float value, bool hasPerk, bool hasBooster) {
    State& state = Shared();
    return GetStringBuilder(hasPerk, hasBooster).GetAppendedString(state.Fixed(value, 1, number_format::kFloatDigits), "%");
}

const std::string& StringHelper::CashPriceText(double value) {
    return Shared().priceBuilder.GetAppendedString(CurrencyStringConverter::ConvertCurrencyToString(value));
}

namespace {
const Stats_SO& ShownStats(const Card_Player_SO& player, bool isBoosted) {
    return isBoosted ? player.boostedStatValues : player.finalStatValues;
}
} // namespace

std::string StringHelper::PlayerIncomePerMinuteText(const Card_Player_SO& player) {
    return IncomePerMinuteText(player.BoostedIncomePerSecond());
}

const std::string& StringHelper::PlayerIncomePerBasketText(const Card_Player_SO& player, bool isBoosted) {
    return IncomeStatText(ShownStats(player, isBoosted).moneyPerShot.Value(), false, isBoosted);
}

const std::string& StringHelper::SpeedStatText(const Card_Player_SO& player, bool isBoosted) {
    return SpeedStatText(1.0f / ShownStats(player, isBoosted).speed.Value(), false, isBoosted);
}

const std::string& StringHelper::AccuracyStatText(const Card_Player_SO& player, bool isBoosted) {
    return PercentageText(ShownStats(player, isBoosted).accuracy.Value() * 100.0f, false, isBoosted);
}

const std::string& StringHelper::CriticalStatText(const Card_Player_SO& player, bool isBoosted) {
    return PercentageText(ShownStats(player, isBoosted).criticalChance.Value() * 100.0f, false, isBoosted);
}

std::string StringHelper::CourtProfitText(int mapId) {
    return IncomePerMinuteText(EconomyQueries::Current().GetCourtBoostedIncomePerSecond(mapId));
}

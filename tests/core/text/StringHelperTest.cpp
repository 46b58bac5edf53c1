#include "core/data/ShippedContent.h"
#include "core/text/StringBuilderHelper.h"
#include "core/text/StringHelper.h"
#include "core/text/StringParameter.h"
#include "engine/text/Localization.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Installs tables in the game's localization and puts English back after.
class StringHelperText : public ::testing::Test {
protected:
    static engine::Localization::Table English() {
        return {{"DAY_SHORT", "d"},        {"HOUR_SHORT", "h"},     {"MINUTE_SHORT", "m"},
                {"SECOND_SHORT", "s"},     {"ABBR_OF_POINT", "PT"}, {"ABBR_OF_SECOND", "Sec"},
                {"ABBR_OF_MINUTE", "Min"}, {"BASKET", "Basket"},    {"ABBR_OF_LEVEL", "Lv."}};
    }
    void SetUp() override { engine::Localization::Default().SetTable("en", English()); }
    void TearDown() override {
        auto& l10n = engine::Localization::Default();
        l10n.SetTableDirectory(ShippedContent::AssetsRoot() / "localization");
        l10n.SetLanguage("en");
    }
};

} // namespace

TEST(StringHelper, NumberDoubleDigit) {
    const struct {
        int value;
        const char* text;
    } cases[] = {{0, "00"}, {7, "07"}, {10, "10"}, {59, "59"}, {99, "99"}, {100, "100"}, {101, "00"}, {-1, "00"}};
    for (const auto& c : cases) EXPECT_EQ(StringHelper::NumberDoubleDigit(c.value), c.text) << c.value;
}

TEST_F(StringHelperText, StatTextsCarryTheirMarks) {
    EXPECT_EQ(StringHelper::PercentageText(55, false, true), "<sprite=15> 55.0%");
    EXPECT_EQ(StringHelper::PercentageText(55, true, true), "<sprite=5> <sprite=15> 55.0%");
    EXPECT_EQ(StringHelper::PercentageText(12.25f, true, false), "<sprite=5> 12.3%");
    EXPECT_EQ(StringHelper::SpeedStatText(0.5f, false, false), "0.50 pt / sec");
    EXPECT_EQ(StringHelper::IncomeStatText(1500, false, true), "<sprite=15> 1.5 K / basket");
    EXPECT_EQ(StringHelper::CashPriceText(1500), "<sprite=1> 1.5 K");
    EXPECT_EQ(StringHelper::IncomePerMinuteText(25), "<sprite=1> 1.5 K / min");
    EXPECT_EQ(StringHelper::LevelText(7), "Lv. 7");
    EXPECT_EQ(StringHelper::SubLevelText(3, 10), "3 / 10");
}

TEST_F(StringHelperText, UnitWordsFollowTheLanguage) {
    EXPECT_EQ(StringHelper::DayLocalizedString(), "d");
    EXPECT_EQ(StringHelper::AbbrOfSecond(), " sec");

    auto german = English();
    german["DAY_SHORT"] = "T";
    german["SECOND_SHORT"] = "Sek";
    german["ABBR_OF_SECOND"] = "Sek";
    german["BASKET"] = "Korb";
    engine::Localization::Default().SetTable("de", german);

    EXPECT_EQ(StringHelper::DayLocalizedString(), "T");
    EXPECT_EQ(StringHelper::SecondLocalizedString(), "Sek");
    EXPECT_EQ(StringHelper::AbbrOfSecond(), " sek");
    EXPECT_EQ(StringHelper::IncomeStatText(2, false, false), "2 / korb");
}

TEST(StringHelper, EnglishTableHasEveryKeyTheTextsUse) {
    engine::Localization english(ShippedContent::AssetsRoot() / "localization");
    english.SetLanguage("en");
    for (const char* key : {"DAY_SHORT", "HOUR_SHORT", "MINUTE_SHORT", "SECOND_SHORT", "ABBR_OF_POINT",
                            "ABBR_OF_SECOND", "ABBR_OF_MINUTE", "BASKET", "ABBR_OF_LEVEL"}) {
        EXPECT_NE(english.Translate(key), key);
    }
}

TEST(StringBuilderHelper, ReusesItsPrefixAndSuffix) {
    StringBuilderHelper builder(std::string("["), 8, std::string("]"));
    EXPECT_EQ(builder.GetAppendedString("a", "b", "c", "d", "e"), "[abcde]");
    EXPECT_EQ(builder.GetAppendedString("x"), "[x]");
    StringBuilderHelper plain;
    EXPECT_EQ(plain.GetAppendedString("x", "y"), "xy");
}

TEST(StringParameter, ReplacesNamedParametersAndRejectsDuplicates) {
    const engine::Localization l10n("en", {{"TITLE", "Coach"}});
    const StringParameter parameters[] = {{"Name", "Ada"}, {"Role", "TITLE"}};
    EXPECT_EQ(StringParameter::ReplaceByStringParameters("{Name} the {Role}", parameters, l10n), "Ada the Coach");

    const StringParameter twice[] = {{"Name", "Ada"}, {"Name", "Bo"}};
    EXPECT_THROW(StringParameter::ReplaceByStringParameters("{Name}", twice, l10n), std::invalid_argument);
}

/*
 * Fills one row of the player comparison: it gets a text and a number for each side, decides which
 * number is better, and colours both sides to match. Init picks the stat and its number of digits,
 * Show writes the texts, Compare gives the verdict and Paint applies it. Rounding is done on
 * decimal digits as text, so that ties and near-ties come out the same way each time.
 */
#include "ui/cards/players/CompareStatLine.h"

#include "core/data/Card_Player_SO.h"
#include "core/text/StringHelper.h"
#include "economy/queries/CalculatorHelper_SO.h"
#include "engine/core/GameObject.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

double CompareStatLine::RoundHalfAwayFromZero(double value, int digits) {
    // Infinity and NaN have no decimal digits to scan, so they are returned unchanged.
    if (!std::isfinite(value)) return value;
    // glibc prints a double's exact decimal expansion; 1100 places hold every digit of any double,
    // so the digit after the kept ones decides the rounding exactly.
    static char exact[1500];
    // The largest double has 309 digits before the point; with the point, 1100 places and the
    // terminator that makes 1411 characters, which fits the buffer. The sign is left out here and
    // put back at the end.
    std::snprintf(exact, sizeof exact, "%.1100f", std::fabs(value));
    std::string kept(exact);
    const std::size_t point = kept.find('.');
    // Looks at the first digit that will be dropped. For 0.125 at 2 digits that is the 5, so
    // "0.12" becomes "0.13"; -0.125 gives -0.13, as the size is rounded without its sign.
    const bool up = kept[point + 1 + static_cast<std::size_t>(digits)] >= '5';
    // With 0 digits the point is cut off too, so 2.5 leaves "2" and rounds up to "3".
    kept.resize(point + (digits > 0 ? 1 + static_cast<std::size_t>(digits) : 0));
    if (up) {
        std::size_t i = kept.size();
        // Carries from the right, stepping over the point. For 9.998 at 2 digits, "9.99" turns
        // into "0.00", and as the carry runs past the first digit a 1 goes in front: "10.00".
        while (i-- > 0) {
            if (kept[i] == '.') continue;
            if (kept[i] != '9') {
                ++kept[i];
                break;
            }
            kept[i] = '0';
            if (i == 0) kept.insert(kept.begin(), '1');
        }
    }
    const double rounded = std::strtod(kept.c_str(), nullptr);
    return value < 0 ? -rounded : rounded;
}

CompareStatLine::Verdict CompareStatLine::Compare(double left, double right, int digits) {
    double l = static_cast<float>(left), r = static_cast<float>(right);
    if (digits == 0 || digits == 2) {
        l = RoundHalfAwayFromZero(l, digits);
        r = RoundHalfAwayFromZero(r, digits);
    }
    if (l > r) return Verdict::LeftBetter;
    if (l < r) return Verdict::RightBetter;
    return Verdict::Equal;
}

void CompareStatLine::Init(const Card_Player_SO& left, const Card_Player_SO& right) {
    const CalculatorHelper_SO& calculator = CalculatorHelper_SO::Instance();
    const Stats_SO& l = left.currentStatValues;
    const Stats_SO& r = right.currentStatValues;
    // The shared stat texts come from one builder: the left one is copied out before the right
    // one is made.
    std::string leftText;
    switch (stat) {
    case StatType::MONEY_PER_BASKET:
        leftText = StringHelper::PlayerIncomePerBasketText(left, false);
        // Compared in whole units: 10.4 and 10.2 are Equal, but 10.5 rounds to 11 and beats 10.4.
        Show(leftText, StringHelper::PlayerIncomePerBasketText(right, false), l.MoneyPerShot().Value(),
             r.MoneyPerShot().Value(), 0);
        return;
    case StatType::SPEED:
        leftText = StringHelper::SpeedStatText(left, false);
        Show(leftText, StringHelper::SpeedStatText(right, false), calculator.GetCurrentPlayerShotPerSecond(left),
             calculator.GetCurrentPlayerShotPerSecond(right), 2);
        return;
    case StatType::ACCURACY:
        leftText = StringHelper::AccuracyStatText(left, false);
        // The fraction is turned into a percentage before rounding, so 2 digits means hundredths
        // of a percent: 0.45671 and 0.45674 both become 45.67 and are Equal.
        Show(leftText, StringHelper::AccuracyStatText(right, false), l.Accuracy().Value() * 100.0f,
             r.Accuracy().Value() * 100.0f, 2);
        return;
    case StatType::CRITICAL:
        leftText = StringHelper::CriticalStatText(left, false);
        Show(leftText, StringHelper::CriticalStatText(right, false), l.CriticalChance().Value() * 100.0f,
             r.CriticalChance().Value() * 100.0f, 2);
        return;
    }
}

// Income is not one of the StatType rows, so the stat field is not read and the stat's image is
// hidden.
void CompareIncomeLine::Init(const Card_Player_SO& left, const Card_Player_SO& right) {
    const CalculatorHelper_SO& calculator = CalculatorHelper_SO::Instance();
    if (engine::Image* image = statImage.Get()) image->gameObject().SetActive(false);
    Show(StringHelper::PlayerIncomePerMinuteText(left), StringHelper::PlayerIncomePerMinuteText(right),
         calculator.GetPlayerIncomePerMinute(left), calculator.GetPlayerIncomePerMinute(right), 0);
}

// Both sides are painted for each verdict, so a row that is filled again keeps no colour or arrow
// from the previous pair.
void CompareStatLine::Show(const std::string& leftText, const std::string& rightText, double left, double right, int digits) {
    if (engine::Text* text = leftPlayerDisplay.Text.Get()) text->SetText(leftText);
    if (engine::Text* text = rightPlayerDisplay.Text.Get()) text->SetText(rightText);
    switch (Compare(left, right, digits)) {
    case Verdict::LeftBetter:
        Paint(leftPlayerDisplay, betterColor, betterSprite);
        Paint(rightPlayerDisplay, worseColor, worseSprite);
        return;
    case Verdict::RightBetter:
        Paint(leftPlayerDisplay, worseColor, worseSprite);
        Paint(rightPlayerDisplay, betterColor, betterSprite);
        return;
    case Verdict::Equal:
        Paint(leftPlayerDisplay, equalColor, equalSprite);
        Paint(rightPlayerDisplay, equalColor, equalSprite);
        return;
    }
}

// Tints the holder behind the text and swaps the arrow; the colour of the text itself is left
// alone. A missing image is skipped.
void CompareStatLine::Paint(CompareStatDisplay& display, const engine::Color& color, const std::string& sprite) {
    if (engine::Image* holder = display.TextHolder.Get()) holder->color = color;
    if (engine::Image* arrow = display.Arrow.Get()) arrow->sprite = sprite;
}

#pragma once

#include "core/data/GameEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

class Card_Player_SO;

// One side of a compare row: the value text on a holder tinted by the result, and its arrow.
struct CompareStatDisplay {
    engine::Handle<engine::Image> Arrow, TextHolder;
    engine::Handle<engine::Text> Text;
};

// One row of the player compare screen: each side's final value of one stat, and which side is
// better. The texts show the final values; the verdict compares the current values, rounded to
// the row's digits, so equal texts may still carry a verdict and the reverse. Higher is better on
// every row (speed counts shots per second).
class CompareStatLine : public engine::Component {
public:
    enum class Verdict { LeftBetter, RightBetter, Equal };

    engine::Color betterColor{0.36f, 0.83f, 0.42f, 1}, worseColor{0.9f, 0.3f, 0.3f, 1}, equalColor{0.5f, 0.53f, 0.6f, 1};
    std::string betterSprite, worseSprite, equalSprite;
    engine::Handle<engine::Image> statIcon, statImage;
    StatType stat = StatType::MONEY_PER_BASKET;
    CompareStatDisplay leftPlayerDisplay, rightPlayerDisplay;

    virtual void Init(const Card_Player_SO& left, const Card_Player_SO& right);

    // Both values in single precision, rounded half away from zero to 0 or 2 digits (any other
    // count leaves them as they are), then compared.
    static Verdict Compare(double left, double right, int digits);
    // value rounded half away from zero to digits decimals, from its exact decimal expansion.
    static double RoundHalfAwayFromZero(double value, int digits);

protected:
    void Show(const std::string& leftText, const std::string& rightText, double left, double right, int digits);

private:
    void Paint(CompareStatDisplay& display, const engine::Color& color, const std::string& sprite);
};

// The income row: each side's income per minute, compared as the economy computes it.
class CompareIncomeLine final : public CompareStatLine {
public:
    void Init(const Card_Player_SO& left, const Card_Player_SO& right) override;
};

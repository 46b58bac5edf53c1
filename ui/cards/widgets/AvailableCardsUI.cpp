/*
 * Turns a player card's count, star and lock state into a left/right pair and shows it as bar
 * fill, text and icon. Init sets the icon first and then passes the pair to SetSlider, unless
 * shouldAnimateMask leaves the values to a later caller. SetSlider and SetCardIcon are virtual, so
 * a subclass can draw the same numbers on other nodes.
 */
#include "ui/cards/widgets/AvailableCardsUI.h"

#include "core/data/Card_Player_SO.h"
#include "core/data/GameContstansHolder_SO.h"

#include <charconv>

namespace {

int Needed(int star, Rarity rarity) {
    return GameContstansHolder_SO::Instance().CardsNeededForNextStar().at(static_cast<std::size_t>(star)).at(
        static_cast<std::size_t>(rarity));
}

void AppendNumber(std::string& text, int value) {
    // An int needs at most 11 characters with its sign, so 16 always suffice; to_chars writes no
    // terminator, hence the append by range.
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    text.append(digits, end);
}

} // namespace

AvailableCardsUI::Counts AvailableCardsUI::CalculateLeftAndRightCounts(const Card_Player_SO& player) {
    const int star = player.StarLevel().Value();
    const Rarity rarity = player.GetRarity();
    // At the top star there is no next threshold to look up, so the last one stands on both sides
    // and the bar reads full, whatever the real count is.
    if (player.HasMaxStar()) {
        const int full = Needed(star - 1, rarity);
        return {full, full};
    }
    const int target = player.GetLockStatus() == LockStatus::UNLOCKED ? Needed(star, rarity) : Needed(0, rarity);
    // With thresholds of 10 and 30, an unlocked one-star card with 18 copies has base 10 and
    // target 30 and shows 8/20. At star 0 the base is 0.
    const int base = star > 0 ? Needed(star - 1, rarity) : 0;
    return {player.CardCount().Value() - base, target - base};
}

void AvailableCardsUI::Init(const Card_Player_SO& player) {
    SetCardIcon(player.GetLockStatus() != LockStatus::UNLOCKED);
    if (shouldAnimateMask) return;
    const Counts counts = CalculateLeftAndRightCounts(player);
    SetSlider(counts.left, counts.right);
}

void AvailableCardsUI::SetSlider(int leftCount, int rightCount) {
    // A right side of 0 counts as full, which also avoids the division by zero.
    const float fraction = rightCount > 0 ? static_cast<float>(leftCount) / rightCount : 1.0f;
    if (sliderFillImage) {
        sliderFillImage->SetEnabled(leftCount > 0);
        sliderFillImage->SetFillAmount(fraction); // the bar's fill is drawn to the slider's value
    }
    if (slider) {
        slider->SetRange(0, 1);
        slider->SetValueWithoutNotify(fraction);
    }
    WriteCountText(leftCount, rightCount);
}

void AvailableCardsUI::SetCardIcon(bool isPlayerLocked) {
    if (!cardIcon) return;
    const auto& constants = GameContstansHolder_SO::Instance();
    cardIcon->sprite = isPlayerLocked ? constants.ExistingCardLockedIcon() : constants.ExistingCardUnLockedIcon();
}

void AvailableCardsUI::WriteCountText(int leftCount, int rightCount) {
    if (!existingCardsText) return;
    text_.clear();
    AppendNumber(text_, leftCount);
    text_ += '/';
    AppendNumber(text_, rightCount);
    existingCardsText->SetText(text_);
}

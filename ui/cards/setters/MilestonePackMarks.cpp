/*
 * Writes the card count of a pack display and swaps its opened marks; each handle is tested first,
 * so a display may lack any of them.
 */
#include "ui/cards/setters/MilestonePackMarks.h"

#include <string>

void MilestonePackMarks::SetCardCount(int left, int right) {
    if (!cardCountText) return;
    cardCountText->SetText(left == right ? "x" + std::to_string(left)
                                         : "x" + std::to_string(left) + " - x" + std::to_string(right));
}

void MilestonePackMarks::PackOpened() {
    if (packOpenedImage) packOpenedImage->SetActive(true);
    if (packOpenedDisabledImage) packOpenedDisabledImage->SetActive(false);
}

#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

// What a card on a milestone or level-up pack display adds: how many cards the pack gives, and
// the mark that the pack was opened.
struct MilestonePackMarks {
    engine::Handle<engine::GameObject> packOpenedImage;
    engine::Handle<engine::GameObject> packOpenedDisabledImage;
    engine::Handle<engine::Text> cardCountText;

    // "x3" for a fixed count, "x2 - x5" for a range.
    void SetCardCount(int left, int right);
    void PackOpened();
};

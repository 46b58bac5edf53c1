#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <string>

class Card_Player_SO;

// The card-count bar of a player card: cards owned against cards needed for the next star, or for
// unlocking while the card is locked. Both numbers count from the previous star's threshold.
class AvailableCardsUI : public engine::Component {
public:
    struct Counts {
        int left = 0;
        int right = 0;
    };

    // The values arrive by events instead of at Init (the large card during pack opening).
    bool shouldAnimateMask = false;
    engine::Handle<engine::Text> existingCardsText; // optional: "left/right"
    engine::Handle<engine::Slider> slider;
    engine::Handle<engine::Image> sliderFillImage;
    engine::Handle<engine::Image> cardIcon; // optional

    static Counts CalculateLeftAndRightCounts(const Card_Player_SO& player);

    virtual void Init(const Card_Player_SO& player);
    virtual void SetSlider(int leftCount, int rightCount);
    virtual void SetCardIcon(bool isPlayerLocked);

protected:
    void WriteCountText(int leftCount, int rightCount);

private:
    std::string text_; // reused, so that rewriting the count allocates nothing
};

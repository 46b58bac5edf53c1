#pragma once

#include "engine/core/Component.h"

#include <string_view>

// The in-app review prompt: asks the platform's review client for a review flow at start and launches
// it when the player taps "rate"; without a flow, or when the launch fails, the game's store page is
// opened instead (the setting "rateUsAddress", an https address). A flow is launched at most once;
// later taps open the store page.
class InAppReviewManager : public engine::Component {
public:
    void Init();
    void ExecuteLaunchRequest();

    bool IsRequestSuccess() const { return isRequestSuccess_; }

private:
    static void OpenStorePage();

    bool isRequestSuccess_ = false;
    bool hasReviewFlow_ = false;
};

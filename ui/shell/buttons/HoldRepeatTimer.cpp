/*
 * Adds up held time frame by frame and reports when a repeat is due; Release puts the hold back to
 * its starting state.
 */
#include "ui/shell/buttons/HoldRepeatTimer.h"

#include <algorithm>

bool HoldRepeatTimer::Advance(float deltaTime) {
    if (!isMouseDown) return false;
    mouseDownTime += deltaTime;
    bool step = false;
    if (mouseDownTime >= FingerUpTimeInterval) {
        step = true;
        // Taking off one interval instead of zeroing makes the next wait one interval long: at 0.5
        // with an interval of 0.2, 0.3 remains and 0.2 more is needed.
        mouseDownTime -= decreasingUpgradeTime;
    }
    if (shrink_.clampAtFloor)
        decreasingUpgradeTime = std::max(decreasingUpgradeTime - shrink_.slope * deltaTime, shrink_.floor);
    else if (decreasingUpgradeTime >= shrink_.floor)
        decreasingUpgradeTime -= shrink_.slope * deltaTime;
    return step;
}

void HoldRepeatTimer::Release() {
    isMouseDown = false;
    mouseDownTime = 0;
    decreasingUpgradeTime = UpgradeTimeIntervalMax;
}

bool HoldRepeatTimer::AffordabilityCheckDue(float deltaTime) {
    if (availableUpgradeControlTime < AvailableUpgradeControlTimeInterval) availableUpgradeControlTime += deltaTime;
    if (availableUpgradeControlTime < AvailableUpgradeControlTimeInterval) return false;
    availableUpgradeControlTime = 0;
    return true;
}

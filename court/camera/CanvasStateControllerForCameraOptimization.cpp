/*
 * Records a bar's state before closing it, and reopens it only if that record, or a later write to
 * it, says the bar should be on.
 */
#include "court/camera/CanvasStateControllerForCameraOptimization.h"

#include "court/camera/NavigationBars.h"

CanvasStateControllerForCameraOptimization::CanvasStateControllerForCameraOptimization(int bar)
    : bar_(bar), originalStateBeforeClosingCanvas(NavigationBars::Current().IsOn(bar)) {}

void CanvasStateControllerForCameraOptimization::HideCanvas() {
    NavigationBars& bars = NavigationBars::Current();
    originalStateBeforeClosingCanvas = bars.IsOn(bar_);
    if (originalStateBeforeClosingCanvas) bars.Close(bar_);
}

void CanvasStateControllerForCameraOptimization::ShowCanvas() {
    // With the flag false nothing is opened, so a bar that was off stays off.
    if (originalStateBeforeClosingCanvas) NavigationBars::Current().Open(bar_);
}

void CanvasStateControllerForCameraOptimization::RefreshOriginalState() {
    originalStateBeforeClosingCanvas = NavigationBars::Current().IsOn(bar_);
}

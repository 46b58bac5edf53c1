#pragma once

// One navigation bar held by the camera optimisation: it remembers whether the bar is to be on
// again when the optimisation releases it.
class CanvasStateControllerForCameraOptimization {
public:
    explicit CanvasStateControllerForCameraOptimization(int bar);

    void ShowCanvas();
    void HideCanvas();
    void EnableCanvasState(bool value) { value ? ShowCanvas() : HideCanvas(); }
    void RefreshOriginalState();
    void WriteOriginalState(bool value) { originalStateBeforeClosingCanvas = value; }
    bool OriginalState() const { return originalStateBeforeClosingCanvas; }

private:
    int bar_;
    bool originalStateBeforeClosingCanvas;
};

#include "court/figures/FigureSounds.h"

namespace {

class SilentFigureSounds final : public FigureSounds {
public:
    void PlayPlayerSound(Sound, engine::Vector3) override {}
    void BallHitGroundFromAnimation(engine::Vector3) override {}
};

SilentFigureSounds silent;
FigureSounds* installed = nullptr;

} // namespace

FigureSounds& FigureSounds::Current() { return installed ? *installed : silent; }

// The pointer is not owned; null brings the silent sounds back.
void FigureSounds::Install(FigureSounds* sounds) { installed = sounds; }

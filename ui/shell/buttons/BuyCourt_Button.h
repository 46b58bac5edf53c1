#pragma once

#include "ui/shell/buttons/Button_Base.h"
#include "engine/core/Handle.h"

namespace engine {
class Image;
class Text;
} // namespace engine
class Map_SO;

// The court card a buy button sits on (the courts list's cards implement it).
class ICourtCard {
public:
    virtual ~ICourtCard() = default;
    virtual void EnableUIByCourtState() = 0;
    virtual void PlayUnlockParticle() = 0;
    virtual void ShowNextCourtRequirementUI() = 0;
};

// Buys a locked court for its cash price, on the court's card in the courts list.
class BuyCourt_Button final : public Button_Base {
public:
    engine::Handle<engine::Image> image;
    engine::Handle<engine::Text> text;

    // Keeps both and writes the cash price.
    void Init(ICourtCard* courtStatsPanel, Map_SO* mapSO);
    bool Inited() const { return inited; }
    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }

protected:
    void OnClick() override;

private:
    void SetShown(bool shown);

    ICourtCard* courtStatsPanel = nullptr;
    Map_SO* mapSO = nullptr;
    bool inited = false;
};

#pragma once

#include "ui/shell/buttons/Button_Base.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine
class AllMapsManager;
class Map_SO;

// Takes the player to an unlocked court from its card in the courts list, or says that the player
// is there already.
class GoToCourt_Button final : public Button_Base {
public:
    engine::Handle<engine::Text> text;
    engine::Handle<engine::Image> image;
    std::string goToCourtBackgroundSprite, youAreHereBackgroundSprite;
    engine::Color goToCourtColor, youAreHereColor;

    void Init(Map_SO* mapSO, AllMapsManager* allMapsManager);
    // Draws "you are here" on the shown court's button, "go to court" on the others.
    void Show();
    void Hide();

protected:
    void OnClick() override;

private:
    void SetShown(bool shown);

    Map_SO* mapSO = nullptr;
    AllMapsManager* allMapsManager = nullptr;
};

#pragma once

#include "ui/shell/buttons/Button_Base.h"
#include "engine/core/Handle.h"

#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine

// The court view's upgrade button: the active player's upgrade panel, or, while no player is seated,
// the inventory's player cards for the court's first slot.
class OpenUpgradePanel_Button final : public Button_Base {
public:
    static constexpr const char* playerUpgradeTerm = "PLAYER_UPGRADE";
    static constexpr const char* addPlayerTerm = "ADD_PLAYER";

    engine::Handle<engine::Text> textField;
    engine::Handle<engine::Image> image;
    std::string upgradePlayerSprite, addPlayerSprite;

    void SetAnyPlayerIsAvailable(bool available);
    bool IsAnyPlayerAdded() const { return isAnyPlayerAdded; }

protected:
    void OnClick() override;

private:
    bool isAnyPlayerAdded = false;
};

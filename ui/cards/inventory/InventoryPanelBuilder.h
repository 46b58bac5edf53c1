#pragma once

namespace engine {
class GameObject;
}
class InventoryUIManager;
class InventoryPlayerPopupNavigationMenu;
class InventoryBoosterPopupNavigationMenu;

// The inventory screen, its filter dropdown and the two card menus, made under the UI root.
namespace InventoryPanelBuilder {

struct Parts {
    InventoryUIManager* inventory = nullptr;
    InventoryPlayerPopupNavigationMenu* playerMenu = nullptr;
    InventoryBoosterPopupNavigationMenu* boosterMenu = nullptr;
};

Parts Build(engine::GameObject& uiRoot);

} // namespace InventoryPanelBuilder

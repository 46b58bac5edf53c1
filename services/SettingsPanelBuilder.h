#pragma once

namespace engine {
class GameObject;
}
class UIManager;

// Builds the settings screen with its three pages and the language confirmation, and gives the UI
// manager their start-up steps.
namespace SettingsPanelBuilder {
void Build(engine::GameObject& uiRoot, UIManager& uiManager);
}

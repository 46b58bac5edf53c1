#pragma once

namespace engine {
class GameObject;
}
class UIManager;

// Builds the popups that answer to the services: the consent panel, its withdrawal and the rate-us
// dialogue, and gives the UI manager their start-up steps.
namespace ServicesPopupsBuilder {
void Build(engine::GameObject& uiRoot, UIManager& uiManager);
}

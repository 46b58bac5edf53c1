#pragma once

namespace engine {
class GameObject;
}
class UIManager;

// Builds the small popups that belong to no feature screen (the quit question, the new-court offer
// and the two "already plays elsewhere" questions, the place-a-player banner) and gives the UI
// manager their start-up steps.
namespace SystemPopupsBuilder {
void Build(engine::GameObject& uiRoot, UIManager& uiManager);
}

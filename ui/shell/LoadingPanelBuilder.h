#pragma once

namespace engine {
class GameObject;
}
class LoadingPanel;

// The loading cover: a full-screen backdrop with the game's title, a shadow layer and the version,
// in the house style (ScreenStyle).
namespace LoadingPanelBuilder {
LoadingPanel& Build(engine::GameObject& uiRoot);
}

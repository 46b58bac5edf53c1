#pragma once

namespace engine {
class GameObject;
}
class MapTransitionPanel;

// The court-change cover: a full-screen colour faded in and out by its tween animator, in the house
// style (ScreenStyle).
namespace MapTransitionPanelBuilder {
MapTransitionPanel& Build(engine::GameObject& uiRoot);
}

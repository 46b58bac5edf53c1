#pragma once

namespace engine {
class GameObject;
class SimulatedAppStore;
} // namespace engine
class PurchaseConfirmationPanel;

namespace PurchaseConfirmationPanelBuilder {
PurchaseConfirmationPanel& Build(engine::GameObject& uiRoot, engine::SimulatedAppStore& store);
} // namespace PurchaseConfirmationPanelBuilder

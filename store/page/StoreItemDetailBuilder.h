#pragma once

namespace engine {
class GameObject;
}
class DropRatePanel;
class StoreItemDetailPanel;

// Builds the store item detail popup (with its possible-cards sub-panel) and the drop-rate panel
// it opens, in the house style.
namespace StoreItemDetailBuilder {

DropRatePanel& BuildDropRatePanel(engine::GameObject& uiRoot);
StoreItemDetailPanel& BuildDetailPopup(engine::GameObject& uiRoot, DropRatePanel& dropRates);

} // namespace StoreItemDetailBuilder

#pragma once

namespace engine {
class GameObject;
}
class CourtLevelUpPanel;
class CourtUpgradePanel;

// The court screens' trees, in reference units of the house frame.
namespace CourtScreensBuilder {

CourtUpgradePanel& BuildCourtUpgradePanel(engine::GameObject& uiRoot);
CourtLevelUpPanel& BuildCourtLevelUpPanel(engine::GameObject& uiRoot);

} // namespace CourtScreensBuilder

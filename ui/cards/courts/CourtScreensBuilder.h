#pragma once

namespace engine {
class GameObject;
}
class CourtLevelUpPanel;
class CourtUpgradePanel;
class CourtsPanel;
class RerollPerkPopup;

// The court screens' trees, in reference units of the house frame.
namespace CourtScreensBuilder {

CourtsPanel& BuildCourtsPanel(engine::GameObject& uiRoot);
CourtUpgradePanel& BuildCourtUpgradePanel(engine::GameObject& uiRoot);
CourtLevelUpPanel& BuildCourtLevelUpPanel(engine::GameObject& uiRoot);
RerollPerkPopup& BuildRerollPerkPopup(engine::GameObject& uiRoot);

} // namespace CourtScreensBuilder

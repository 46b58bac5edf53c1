#pragma once

namespace engine {
class GameObject;
}
class OfflineEarningsPanel;

// Builds the offline-earnings popup: a card over the dimmed court with the cash, the time away,
// the manager's note and the two claims.
namespace OfflineEarningsPanelBuilder {
OfflineEarningsPanel& Build(engine::GameObject& uiRoot);
}

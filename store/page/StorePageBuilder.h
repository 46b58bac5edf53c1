#pragma once

#include "engine/ui/Vector2.h"

#include <array>
#include <string>

namespace engine {
class GameObject;
namespace camera {
class RenderTexture;
}
} // namespace engine
class InsufficientFundsPopup;
class StorePanel;

// Builds the store screens in the house style: the page with its tabs and sections, and the
// insufficient-funds popup. Sizes are in reference units of the house frame.
namespace StorePageBuilder {

inline constexpr float kPageWidth = 1032;
inline constexpr float kHeaderHeight = 70;
inline constexpr float kSectionGap = 40;

// The page under construction: each part is placed below the last, and the page grows to hold it.
struct Page {
    StorePanel* panel = nullptr;
    engine::GameObject* content = nullptr;
    float cursor = 0; // how far down the next part starts
    std::array<engine::GameObject*, 4> headers{};

    // A node of the given size whose top edge is at the cursor, centred across the page; the cursor
    // moves below it.
    engine::GameObject& Next(std::string name, engine::Vector2 size, float gapAfter = 24);
    // A section's header; section is the tab's order.
    void Header(int section, const char* term);
    // Ends the page: its height is what was placed.
    void Finish();
};

Page BuildStorePanel(engine::GameObject& uiRoot);
// managerView: the texture the manager's 3D view is drawn into.
InsufficientFundsPopup& BuildInsufficientFundsPopup(engine::GameObject& uiRoot, const engine::camera::RenderTexture& managerView);

} // namespace StorePageBuilder

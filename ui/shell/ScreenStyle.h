#pragma once

#include "core/data/DataAsset.h"
#include "engine/core/Math.h"
#include "engine/ui/Vector2.h"

// The house style every screen builder reads, so that the screens look like one game: the frame,
// palette, type sizes, sizes, sorting orders and motion of assets/data/ScreenStyle.json. Sizes are
// in the reference units of the frame (the canvases scale them to the window). Every entry is
// required; a missing or bad one fails the load with the field's path.
class ScreenStyle {
public:
    static constexpr const char* ResourceName = "ScreenStyle";
    static const ScreenStyle& Instance() { return DataAsset<ScreenStyle>::Instance(); }

    struct Frame {
        engine::Vector2 referenceResolution;
        float sideMargin = 0;  // at the left and right
        float barMargin = 0;   // under the top bar and above the lower bars
        float edgeMargin = 0;  // nothing important nearer the window's edge
        float topBarHeight = 0, upperNavigationHeight = 0, slotButtonsHeight = 0, lowerNavigationHeight = 0;
        float freeMiddleShare = 0; // of the height, kept free of panels during play
    };
    struct Palette {
        engine::Color panel, row;                           // panel backgrounds, cards and rows on them
        engine::Color popupCard;                            // a popup's card: opaque, so that the busy
                                                            // page under the dim does not show through
        engine::Color cash, gold, xp, warning, disabled;
        engine::Color button, buttonText;                   // the primary button
        engine::Color backdrop, shade, brand, mutedText;    // the loading cover: its ground, the shadow
                                                            // layer, the game's name, the version
        engine::Color courtChangeCover;
    };
    struct Type {
        float totals = 0, panelTitle = 0, button = 0, body = 0, smallLabel = 0, badge = 0;
        float coverTitle = 0, footnote = 0;
        float smallestShrink = 0; // a text that does not fit shrinks to no less than this share
    };
    struct Sizes {
        float buttonHeight = 0, buttonCorner = 0, panelCorner = 0;
        engine::Vector2 coverTitleBox, footnoteBox;
    };
    // Canvas sorting orders, lowest first: each level is drawn over, and takes presses before, the
    // levels below it.
    struct SortingOrders {
        int panels = 0, bars = 0, popups = 0, courtChangeCover = 0, loadingCover = 0;
    };
    struct Motion {
        float panelOpenSeconds = 0, panelOpenFromScale = 0, panelCloseSeconds = 0;
        float popupCourtBrightness = 0; // what a popup leaves of the court's light behind it
        float pressSeconds = 0, pressScale = 0, pressDarken = 0;
        float coinFlightSeconds = 0, badgePulseScale = 0;
        float coverFadeSeconds = 0;     // the court-change cover, each way
    };

    Frame frame;
    Palette palette;
    Type type;
    Sizes sizes;
    SortingOrders sortingOrders;
    Motion motion;

    // {"frame", "palette", "type", "sizes", "sortingOrders", "motion"}; colours "#RRGGBB(AA)".
    void Load(const engine::DataReader& data);
};

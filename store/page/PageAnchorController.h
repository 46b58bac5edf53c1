#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Vector2.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {
class RectTransform;
class ScrollRect;
} // namespace engine
class AnchorToggle;
enum class CurrencyType : int;

// The store page's section tabs: a tapped tab jumps the page to its section, and scrolling lights
// the tab of the section in view.
class PageAnchorController : public engine::Component {
public:
    enum Section { Packs = 0, Offers = 1, Currencies = 2, Misc = 3 };
    static constexpr float kScrollJitter = 0.05f;     // smaller changes of the scroll value are ignored
    static constexpr float kLastSectionLead = 400;    // the misc tab lights up this much before its header

    engine::Handle<engine::ScrollRect> scrollRect;
    engine::Handle<engine::RectTransform> pageContentRect;
    std::vector<engine::Handle<AnchorToggle>> anchorToggles; // in section order
    // How far below the currencies header the cash part of the section starts.
    float cashSectionOffset = 0;
    engine::Vector2 positionToSet;
    bool isInit = false;

    // The section in view at the page position y, given each tab's target position.
    static int SectionAt(float y, const std::array<float, 4>& targetYPositions);

    void InitOnce();
    void OpenToggle(int orderId, bool isSetScrollPosition, bool isCashSection = false);
    void OpenPacksToggle(bool isSetScrollPosition) { OpenToggle(Packs, isSetScrollPosition); }
    void OpenOffersToggle(bool isSetScrollPosition) { OpenToggle(Offers, isSetScrollPosition); }
    void OpenCurrenciesToggle(bool isSetScrollPosition) { OpenToggle(Currencies, isSetScrollPosition); }
    void OpenCurrenciesToggle(bool isSetScrollPosition, CurrencyType currency);
    void OpenMiscToggle(bool isSetScrollPosition) { OpenToggle(Misc, isSetScrollPosition); }
    // The page's position for the cash part of the currencies section.
    float CashSectionYPosition() const;
    // Writes the page's position at once, kept inside the page's scroll range.
    void GoToYPosition(float y);
    // The tabs' toggles report to them while the store is open.
    void StartListening();
    void StopListening();
    int SelectedSection() const { return selected_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnScrollValueChanged(engine::Vector2 normalized);

    float _lastRectValue = 1;
    int selected_ = Packs;
    std::uint32_t scrollListenerId_ = 0;
};

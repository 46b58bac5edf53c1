#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Subscriptions.h"
#include "engine/ui/Text.h"

#include <string>

class Map_SO;

// A court's boosted income per minute and its multiplier, kept up to date while the setter holds
// the court: every court upgrade refreshes them.
class CourtEarningsTextSetter : public engine::Component {
public:
    engine::Handle<engine::Text> earningLocalize;    // a term with the parameter "0"
    engine::Handle<engine::Text> multiplierLocalize; // the same, may be none
    engine::Handle<engine::Text> multiplierText;     // "x1.5", may be none

    void InitAwake(Map_SO& court);
    void InitOnDisable();
    Map_SO* map() const { return map_; }

    // "0.##": up to two decimals, no trailing zeros ("1.5", "2", "1.33").
    static std::string MultiplierNumber(float value);

private:
    void Refresh();

    Map_SO* map_ = nullptr;
    float currentMultiplier = -1;
    engine::Subscriptions subscriptions_;
};

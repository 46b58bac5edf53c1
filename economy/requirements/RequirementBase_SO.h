#pragma once

#include "engine/core/Subscriptions.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class DataReader;
class Slider;
} // namespace engine
class Map_SO;
class ReferenceManager;

// One unlock requirement of one court. It watches the events that can change it, remembers whether
// it is met, tells the row that shows it (the listener) and reports its first fulfilment to
// analytics under its authoring name. Nothing is saved: every start re-evaluates from the game state.
class RequirementBase_SO {
public:
    virtual ~RequirementBase_SO() = default;

    std::string name; // authoring name; the analytics key
    bool isRequirementMet = false;
    int mapIndex = 0;
    Map_SO* map = nullptr;
    ReferenceManager* referenceManager = nullptr;
    std::string localizedString;
    std::function<void(bool)> listener;

    const std::string& Name() const { return name; }
    bool IsRequirementMet() const { return isRequirementMet; }
    const std::string& LocalizedString() const { return localizedString; }
    // One listener at a time; the row of the court screen sets it.
    void Listener(std::function<void(bool)> value) { listener = std::move(value); }

    // Keeps the index and registry, takes the court at that index and clears the met flag. An unlocked
    // court stops there (its requirements stay unmet and listen to nothing); otherwise the first check,
    // the text and the subscriptions, in that order.
    void Init(ReferenceManager& referenceManager, int mapIndex);

    virtual void InitInternal() = 0;
    virtual void AddListener() = 0;
    // Releases what AddListener added; safe to call when not listening.
    void RemoveListener() { listeners_.Clear(); }
    virtual void SetLocalizedString() = 0;
    virtual void SetSliderValue(engine::Slider& slider) = 0;
    // Once only: sets the flag, reports to analytics and tells the listener.
    virtual void RequirementMet();
    // Only the cash requirement goes back to not met.
    virtual void RequirementNotMet();
    // Called by the screen when it shows the requirement; the kinds here stay current through
    // their events.
    virtual void CheckRequirement() {}

    // "name" and the kind's own fields (the kind is read by LoadRequirement).
    virtual void Load(const engine::DataReader& data);

protected:
    // Released when the requirement goes away, so no raise reaches it afterwards.
    engine::Subscriptions listeners_;

    // The court at a position of the court order, or none.
    static Map_SO* CourtAt(int index);
    // Max first, then the value, the minimum last, so the value is never clamped by the old range;
    // a minimum of none leaves the authored one.
    static void WriteSlider(engine::Slider& slider, std::optional<float> min, float max, float value);
};

// Reads one requirement; its "kind" names the class ("RequirementCash", ...).
std::unique_ptr<RequirementBase_SO> LoadRequirement(const engine::DataReader& data);

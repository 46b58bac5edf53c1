#pragma once

#include <functional>
#include <string>
#include <vector>

class Card_Base_SO;

// How the card-source popup shows a line: a plain line, a stocked store item with its restock
// countdown while it is sold out, or a level-up pack with its fame tier.
enum class ResourceLocationType : int { Standart = 0, Timer = 1, Level = 2 };

// A place where cards can be obtained: the store items and the level-up packs answer it.
class ICardResource {
public:
    virtual ~ICardResource() = default;

    // The line's title.
    virtual std::string GetResourceName() const = 0;
    // Extra text of the line; empty unless the source has some to show.
    virtual std::string GetResourceInfo() const = 0;
    // What the line's button does once the popup has closed.
    virtual std::function<void()> GetResourceAction() const = 0;
    // Whether the source can be taken now.
    virtual bool IsResourceAvailable() const = 0;
    // Every card the source can give; a card may appear more than once.
    virtual std::vector<Card_Base_SO*> GetPossibleCards() const = 0;
    virtual ResourceLocationType GetLocationType() const = 0;
    // For a stocked store item: the save name of the countdown that restocks it once sold out;
    // empty for every other source.
    virtual std::string RestockCountdownSaveName() const { return {}; }
};

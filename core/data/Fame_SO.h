#pragma once

#include "engine/core/Math.h"

#include <array>
#include <string>

namespace engine {
class Localization;
}

// The named fame ranks; a tier of the fame list belongs to one of them.
enum class Fame : int { ROOKIE = 0, PRO = 1, LEGEND = 2, MASTER = 3, TYCOON = 4, HALL_OF_FAME = 5 };
inline constexpr int kFameCount = 6;

// How the top bar shows itself (the names live with the hubs, core/events/HubArguments.h).
enum class TopInfoMenuTheme : int;

// One entry of the fame tier list `fameLevels` of GameContstansHolder_SO.
struct FameLevel {
    int milestone = 0;  // the milestone number of the tier
    int subLevel = 0;   // user levels the tier holds; in a converted result the level within the tier
    int numerical = 0;  // the tier's number within its rank, 0 to 4
    Fame fame = Fame::ROOKIE;
    std::string badge2D; // asset catalogue addresses of the badge models
    std::string badge3D;

    // Indexed by `numerical`.
    static constexpr std::array<const char*, 5> romen = {"", "I", "II", "III", "IV"};

    // The translated name: the rank's key ("ROOKIE") while numerical < 2, otherwise the key
    // "<RANK>_X" with its parameter "0" set to romen[numerical].
    // Translated with the given table (the game's: engine::Localization::Default()).
    std::string LocalizedName() const;
    std::string LocalizedName(const engine::Localization& localization) const;
    std::string name() const { return LocalizedName(); }

    // The look of the tier's rank: the fields of fameValuesDict[fame] of GameContstansHolder_SO.
    TopInfoMenuTheme topInfoMenuTheme() const;
    engine::Color bgColor() const;
    engine::Color textColor() const;
    const std::string& backgroundSprite() const;
};

// The look of one fame rank (table `fameValuesDict`).
struct FameValues {
    std::string name;
    TopInfoMenuTheme topInfoMenuTheme{};
    engine::Color bgColor;
    engine::Color textColor;
    std::string backgroundSprite;
};

// The fame reached by a level-up, as the reward screens show it.
struct FameData {
    int fameLevel = 1;
    int subLevel = 1;
    int maxSubLevel = 1;
    std::string fameName;
};

// The user's position in the fame tiers; all three count from 1. The reads go through the tier
// fameLevels[fameLevel - 1] of GameContstansHolder_SO; a level past the tier list uses the last
// tier, a level below 1 the first.
class Fame_SO {
public:
    int fameLevel = 1;
    int subLevel = 1;
    int actualLevel = 1;

    void SetToDefaultValues() {
        actualLevel = 1;
        fameLevel = 1;
        subLevel = 1;
    }

    // The tier the reads use (see above). The constant tables must hold at least one tier.
    const FameLevel& CurrentTier() const;

    int maxSubLevel() const;   // the tier's subLevel: sub-levels of the current fame level
    std::string fameName() const; // the tier's translated name
    Fame fame() const;
    TopInfoMenuTheme topInfoMenuTheme() const;
    engine::Color bgColor() const;
    const std::string& Badge2D() const;
    const std::string& Badge3D() const;
};

#pragma once

#include "core/data/DataAsset.h"
#include "engine/core/Math.h"

#include <map>
#include <optional>
#include <string_view>

// The panels that borrow one of the three large cards.
enum class Card3DPanels { PlayerDetail = 0, StarUp = 1, BoosterDetail = 2, PlayerCardOpening = 3, BoosterCardOpening = 4, CurrencyCardOpening = 5 };

// Where a large card stands for each panel that shows it; empty until loaded.
class Card3DPanelsAndPositionsDictionary_SO {
public:
    static constexpr const char* ResourceName = "Card3DPanelsAndPositions";
    static Card3DPanelsAndPositionsDictionary_SO& Instance() { return DataAsset<Card3DPanelsAndPositionsDictionary_SO>::Instance(); }

    std::map<Card3DPanels, engine::Vector3> card3DPanelsAndPositionsDictionary;
    const std::map<Card3DPanels, engine::Vector3>& Card3DPanelsAndPositionsDictionary() const {
        return card3DPanelsAndPositionsDictionary;
    }
    // The panel's place, or none when the table has no entry for it.
    std::optional<engine::Vector3> PositionOf(Card3DPanels panel) const;

    // {"card3DPanelsAndPositionsDictionary": {"PlayerDetail": [x, y, z], ...}}; a name that is no
    // panel fails naming it.
    void Load(const engine::DataReader& data);

    static std::optional<Card3DPanels> PanelNamed(std::string_view name);
};

#include "core/data/Card3DPanelsAndPositionsDictionary_SO.h"

#include <array>
#include <string>
#include <utility>

namespace {
constexpr std::array<std::pair<Card3DPanels, std::string_view>, 6> kPanelNames{{
    {Card3DPanels::PlayerDetail, "PlayerDetail"},
    {Card3DPanels::StarUp, "StarUp"},
    {Card3DPanels::BoosterDetail, "BoosterDetail"},
    {Card3DPanels::PlayerCardOpening, "PlayerCardOpening"},
    {Card3DPanels::BoosterCardOpening, "BoosterCardOpening"},
    {Card3DPanels::CurrencyCardOpening, "CurrencyCardOpening"},
}};
} // namespace

std::optional<Card3DPanels> Card3DPanelsAndPositionsDictionary_SO::PanelNamed(std::string_view name) {
    for (const auto& [panel, text] : kPanelNames)
        if (text == name) return panel;
    return std::nullopt;
}

std::optional<engine::Vector3> Card3DPanelsAndPositionsDictionary_SO::PositionOf(Card3DPanels panel) const {
    const auto it = card3DPanelsAndPositionsDictionary.find(panel);
    if (it == card3DPanelsAndPositionsDictionary.end()) return std::nullopt;
    return it->second;
}

void Card3DPanelsAndPositionsDictionary_SO::Load(const engine::DataReader& data) {
    const engine::DataReader table = data["card3DPanelsAndPositionsDictionary"];
    if (!table.Node().is_object()) table.Fail("expected an object from panel names to positions");
    std::map<Card3DPanels, engine::Vector3> loaded;
    for (const auto& [name, value] : table.Node().items()) {
        const std::optional<Card3DPanels> panel = PanelNamed(name);
        if (!panel) table[name].Fail("\"" + name + "\" is no panel of the large cards");
        loaded[*panel] = table[name].Vector();
    }
    card3DPanelsAndPositionsDictionary = std::move(loaded);
}

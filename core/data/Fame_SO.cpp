#include "core/data/Fame_SO.h"

#include "core/data/GameContstansHolder_SO.h"
#include "engine/text/Localization.h"

#include <string>

std::string FameLevel::LocalizedName() const { return LocalizedName(engine::Localization::Default()); }

std::string FameLevel::LocalizedName(const engine::Localization& localization) const {
    const auto index = static_cast<std::size_t>(fame);
    const std::string rank = index < datatables::kFameNames.size() ? std::string(datatables::kFameNames[index]) : std::string("ROOKIE");
    if (numerical < 2) return localization.Translate(rank);
    const std::string_view numeral = numerical < static_cast<int>(romen.size()) ? romen[static_cast<std::size_t>(numerical)] : "";
    return localization.Translate(rank + "_X", {{"0", numeral}});
}

TopInfoMenuTheme FameLevel::topInfoMenuTheme() const { return GameContstansHolder_SO::Instance().fameValuesDict[fame].topInfoMenuTheme; }
engine::Color FameLevel::bgColor() const { return GameContstansHolder_SO::Instance().fameValuesDict[fame].bgColor; }
engine::Color FameLevel::textColor() const { return GameContstansHolder_SO::Instance().fameValuesDict[fame].textColor; }
const std::string& FameLevel::backgroundSprite() const { return GameContstansHolder_SO::Instance().fameValuesDict[fame].backgroundSprite; }

const FameLevel& Fame_SO::CurrentTier() const { return GameContstansHolder_SO::Instance().FameLevelAt(fameLevel); }

int Fame_SO::maxSubLevel() const { return CurrentTier().subLevel; }
std::string Fame_SO::fameName() const { return CurrentTier().LocalizedName(); }
Fame Fame_SO::fame() const { return CurrentTier().fame; }
TopInfoMenuTheme Fame_SO::topInfoMenuTheme() const { return CurrentTier().topInfoMenuTheme(); }
engine::Color Fame_SO::bgColor() const { return CurrentTier().bgColor(); }
const std::string& Fame_SO::Badge2D() const { return CurrentTier().badge2D; }
const std::string& Fame_SO::Badge3D() const { return CurrentTier().badge3D; }

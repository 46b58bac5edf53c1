/*
 * Supplies pack defaults: the name is translated from its key on each call, and the two
 * card-source queries throw, naming the pack, unless a kind overrides them.
 */
#include "store/packs/Pack_SO_Base.h"

#include "engine/text/Localization.h"

#include <stdexcept>

std::string Pack_SO_Base::PackLocalizedName() const { return engine::Localization::Default().Translate(PackNameLocalizeKey()); }

std::vector<Card_Base_SO*> Pack_SO_Base::GetPossibleCards() const {
    throw std::logic_error("GetPossibleCards is not implemented for pack " + name);
}

bool Pack_SO_Base::IsResourceAvailable() const { throw std::logic_error("IsResourceAvailable is not implemented for pack " + name); }

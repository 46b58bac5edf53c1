#pragma once

#include "core/data/DataAsset.h"
#include "core/data/EconomyVariables_SO.h"
#include "core/data/GameContstansHolder_SO.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/data/ShippedContent.h"
#include "engine/assets/ResourceLoader.h"

#include <filesystem>

// The economy tests' own constants (tests/fixtures/economy): sub-level counts 6, 8 and 12 per
// stat, rarity tables that differ per rarity, three fame tiers of 3, 5 and 5 levels. Holders are
// loaded afresh for each test, so a test may change a constant in place; the shipped data is
// back in use afterwards.
class EconomyFixtureRoot {
public:
    EconomyFixtureRoot() {
        Unload();
        engine::ResourceLoader::SetDefaultRoot(std::filesystem::path(QV_TEST_FIXTURES) / "economy");
    }
    ~EconomyFixtureRoot() {
        Unload();
        ShippedContent::Use();
    }
    EconomyFixtureRoot(const EconomyFixtureRoot&) = delete;
    EconomyFixtureRoot& operator=(const EconomyFixtureRoot&) = delete;

private:
    static void Unload() {
        DataAsset<EconomyVariables_SO>::Unload();
        DataAsset<GameContstansHolder_SO>::Unload();
        DataAsset<GlobalVariablesHolder_SO>::Unload();
    }
};

// A fame badge model asked for a 3D view arrives in the running game showing the player's progress
// through the badge's tier on its 3D text: the reached sub-levels of the player's own tier, none of
// a tier still ahead.
#include "tests/host/HeadlessGame.h"

#include "core/data/GameContstansHolder_SO.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/events/EventManager.h"
#include "court/scene/RenderTextureManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/WorldText.h"
#include "ui/shell/hud/BadgeController.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(FameBadgeModelInGame, TheModelArrivesWithTheProgressThroughItsTier) {
    engine::MemoryPreferenceStore store;
    HeadlessGame game{store};
    game.StartUp();
    const Fame_SO& fame = GlobalVariablesHolder_SO::Instance().Fame();
    const auto& tiers = GameContstansHolder_SO::Instance().FameLevels();
    ASSERT_GE(tiers.size(), 2u);
    ASSERT_EQ(fame.fameLevel, 1);
    struct Case {
        std::string model;
        std::string shown;
    };
    const Case cases[] = {
        {tiers[0].badge3D, std::to_string(fame.subLevel) + "/" + std::to_string(tiers[0].subLevel)},
        {tiers[1].badge3D, "0/" + std::to_string(tiers[1].subLevel)},
    };
    auto* views = game.host->scene().FindObjectOfType<RenderTextureManager>();
    ASSERT_NE(views, nullptr);
    for (const Case& c : cases) {
        EventManager::EnableBadgeRenderTexture(c.model);
        for (int i = 0; i < 30 && !views->Staged(); ++i) game.Frame();
        ASSERT_NE(views->Staged(), nullptr) << c.model;
        const auto* badge = views->Staged()->GetComponent<BadgeController>();
        ASSERT_NE(badge, nullptr) << c.model;
        ASSERT_NE(badge->levelText_3d.Get(), nullptr) << c.model;
        EXPECT_EQ(badge->levelText_3d->text, c.shown) << c.model;
        EventManager::DisableBadgeRenderTexture();
        game.Frame();
    }
}

} // namespace

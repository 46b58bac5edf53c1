// The running game shows each basket of the active player: its amount rises as a 3D text from the
// court's money-text point over the hoop, with its money particles.
#include "tests/host/HeadlessGame.h"

#include "core/events/EventManager.h"
#include "court/moneytext/MoneyText.h"
#include "engine/core/GameObject.h"
#include "engine/core/WorldText.h"
#include "engine/input/InputScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(MoneyTextInGame, ABasketOfTheActivePlayerShowsItsAmountOverTheHoop) {
    engine::MemoryPreferenceStore store;
    HeadlessGame game(store);
    std::string taps;
    // Taps far enough apart that the next basket comes after this one's text has gone back to its pool.
    for (int i = 0; i < 30; ++i) taps += std::to_string(2.0 + i * 2.5) + " tap 270 480\n";
    game.Create(engine::input::InputScript::Parse(taps, "taps"));
    game.StartUp();
    bool scored = false;
    EventManager::OnBasket.Subscribe(&scored, [&scored](int) { scored = true; });
    for (int i = 0; i < 60 * 50 && !scored; ++i) game.Frame();
    EventManager::OnBasket.Unsubscribe(&scored);
    ASSERT_TRUE(scored);
    game.Frame();

    std::vector<engine::WorldText*> texts;
    game.host->scene().FindObjectsOfType(texts);
    const engine::WorldText* shown = nullptr;
    for (const engine::WorldText* text : texts)
        if (text->isActiveAndEnabled() && text->gameObject().GetComponent<MoneyText>()) shown = text;
    ASSERT_TRUE(shown) << "no money text is up";
    EXPECT_EQ(shown->text, shown->gameObject().GetComponent<MoneyText>()->text);
    EXPECT_FALSE(shown->text.empty());
    const engine::Vector3 at = shown->gameObject().WorldPosition();
    EXPECT_NEAR(at.x, 1, 0.01);
    EXPECT_NEAR(at.z, 0, 0.01);
    EXPECT_GE(at.y, 4.4f - 0.01f) << "at the money-text point or risen above it";
    EXPECT_GT(shown->color.a, 0.5f);
    EXPECT_TRUE(game.host->scene().Find("MoneyParticle") || game.host->scene().Find("MoneyParticleCritical"));

    // It rises, fades and goes back to its pool within its second.
    const float startY = at.y;
    for (int i = 0; i < 30; ++i) game.Frame();
    EXPECT_GT(shown->gameObject().WorldPosition().y, startY);
    for (int i = 0; i < 40; ++i) game.Frame();
    EXPECT_FALSE(shown->isActiveAndEnabled());
}

} // namespace

// The 3D panel views in the real game scene, headless: a request stages its model on the spot in
// front of the view camera and creates both textures; a quick second request shows only the
// second model; hiding frees the model and the textures, which the next view creates again.
#include "tests/host/HeadlessGame.h"

#include "core/bootstrap/ReferenceManager.h"
#include "core/data/AllBoosterCards_SO.h"
#include "core/data/AllCashCurrencyCards_SO.h"
#include "core/data/AllGoldCurrencyCards_SO.h"
#include "core/data/AllPlayerCards_SO.h"
#include "core/data/GameContstansHolder_SO.h"
#include "core/events/EventManager.h"
#include "court/scene/PlayerRenderTextureController.h"
#include "court/scene/RenderTextureManager.h"
#include "engine/anim/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

// Each test starts the whole game, then drives the views only through the static events, as a
// panel would. Models load over frames, so a test raises its request, runs a few frames and reads
// the outcome from the manager in views.
struct RenderTextureManagerTest : ::testing::Test {
    engine::MemoryPreferenceStore store;
    HeadlessGame game{store};
    RenderTextureManager* views = nullptr;

    RenderTextureManagerTest() {
        game.StartUp();
        // The lookup needs StartUp to have run, since it goes through the tagged manager object in
        // the started scene. The pointer belongs to that scene and is good only as long as game
        // lives.
        views = &game.host->scene().FindWithTag("Manager")->GetComponent<ReferenceManager>()->RenderTextureManager();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) game.Frame();
    }
    // Searches the scene by name, so it also finds a model that Staged() no longer reports but
    // that was never destroyed.
    bool InScene(const std::string& name) const { return game.host->scene().Find(name) != nullptr; }
    // True only when both textures exist, so a false result may still leave one of them created.
    // Where hiding must free both, the test checks each on its own.
    bool TexturesCreated() const { return views->renderTextureCard.IsCreated() && views->renderTexture3dUi.IsCreated(); }
};

TEST_F(RenderTextureManagerTest, TheManagersViewStagesItsModelOnTheSpotAndHidingFreesItAll) {
    ASSERT_FALSE(views->renderTextureParent->activeSelf()) << "idle at start";
    ASSERT_FALSE(TexturesCreated());
    EXPECT_NE(engine::camera::Camera::Main(game.host->scene()), views->camera.Get()) << "the view camera is never the main one";

    EventManager::EnableTheManagerRenderTexture(RenderTextureCameraState::HalfBody);
    // No frame has run yet: the request itself switches the parent on and marks the view as
    // loading, while the model comes later.
    EXPECT_TRUE(views->renderTextureParent->activeSelf());
    EXPECT_TRUE(views->IsLoading());
    Frames(3);
    engine::GameObject* staged = views->Staged();
    ASSERT_NE(staged, nullptr);
    EXPECT_EQ(staged->name(), "TheManager");
    EXPECT_TRUE(TexturesCreated());
    const engine::Vector3 spot = views->playerSpawnPosition->WorldPosition();
    EXPECT_NEAR(staged->WorldPosition().y, spot.y, 1e-4f) << "placed on the spot once it arrived";
    EXPECT_EQ(views->camera->targetTexture, &views->renderTextureCard);
    // Kept for the end of the test, because IsCreated() alone cannot tell a texture made again
    // from one that was never freed.
    const auto firstGeneration = views->renderTextureCard.generation();

    EventManager::DisableTheManagerRenderTexture();
    Frames(2);
    EXPECT_FALSE(views->renderTextureParent->activeSelf());
    EXPECT_EQ(views->Staged(), nullptr);
    EXPECT_FALSE(views->renderTextureCard.IsCreated());
    EXPECT_FALSE(views->renderTexture3dUi.IsCreated());
    EXPECT_FALSE(InScene("TheManager")) << "the model is destroyed";

    EventManager::EnableTheManagerRenderTexture(RenderTextureCameraState::FullBody);
    Frames(3);
    EXPECT_TRUE(TexturesCreated());
    EXPECT_GT(views->renderTextureCard.generation(), firstGeneration) << "made anew for the next view";
}

TEST_F(RenderTextureManagerTest, AQuickSecondRequestShowsOnlyTheSecondModel) {
    // A badge view takes any model reference; two shipped templates stand for two badges.
    EventManager::EnableBadgeRenderTexture("TheManager");
    // No frame runs between the two requests, so the first model is still on its way when the
    // second is asked for.
    EventManager::EnableBadgeRenderTexture("Ball");
    Frames(4);
    ASSERT_NE(views->Staged(), nullptr);
    EXPECT_EQ(views->Staged()->name(), "Ball");
    EXPECT_FALSE(InScene("TheManager")) << "the first model was let go as it arrived";

    // Hidden while a model is on its way: it never shows, and nothing stays created.
    EventManager::EnableBadgeRenderTexture("TheManager");
    // The ball from the first half is still staged here, so an empty view afterwards shows that
    // both the old model and the one still loading were dropped.
    EventManager::DisableBadgeRenderTexture();
    Frames(4);
    EXPECT_EQ(views->Staged(), nullptr);
    EXPECT_FALSE(InScene("TheManager"));
    EXPECT_FALSE(TexturesCreated());
}

TEST_F(RenderTextureManagerTest, AnAddressWithNoModelStagesNothing) {
    EventManager::EnablePlayerRenderTexture("Nobody", RenderTextureCameraState::FullBody,
                                            PlayerRenderTextureAnimationType::Dance, true);
    Frames(3);
    EXPECT_EQ(views->Staged(), nullptr);
    // Frames have run and the view is up, yet there are no textures: the request alone does not
    // create them when no model arrives.
    EXPECT_FALSE(TexturesCreated());
    EXPECT_TRUE(views->renderTextureParent->activeSelf()) << "the view is up, empty, until its screen hides it";
}

// Every shipped card and fame badge has a model: each request stages one, and none stays empty.
TEST_F(RenderTextureManagerTest, EveryShippedCardAndBadgeHasAModel) {
    // Uses EXPECT rather than ASSERT, so one missing model does not stop the loops and a single
    // run names each request that staged nothing.
    const auto staged = [&](const char* what, const std::string& name) {
        Frames(3);
        EXPECT_NE(views->Staged(), nullptr) << what << " " << name;
    };
    for (const auto* card : AllPlayerCards_SO::Instance().PlayerCards()) {
        EventManager::EnablePlayerRenderTexture(card->RenderTextureTemplate(), RenderTextureCameraState::FullBody,
                                                PlayerRenderTextureAnimationType::Normal, true);
        staged("player", card->RenderTextureTemplate());
    }
    for (const auto* card : AllBoosterCards_SO::Instance().BoosterCards()) {
        EventManager::EnableBoosterRenderTexture(card->RenderTextureTemplate(), RenderTextureCameraState::HalfBody);
        staged("booster", card->RenderTextureTemplate());
    }
    for (auto* card : AllCashCurrencyCards_SO::Instance().CashCards()) {
        // Currency views are asked for with the card itself, not with a template name; the card
        // name serves only the failure message.
        EventManager::EnableCurrencyRenderTexture(card, RenderTextureCameraState::Currency);
        staged("cash", card->CardName());
    }
    for (auto* card : AllGoldCurrencyCards_SO::Instance().GoldCards()) {
        EventManager::EnableCurrencyRenderTexture(card, RenderTextureCameraState::Currency);
        staged("gold", card->CardName());
    }
    for (const auto& level : GameContstansHolder_SO::Instance().FameLevels()) {
        EventManager::EnableBadgeRenderTexture(level.badge3D);
        staged("badge", level.badge3D);
    }
}

TEST_F(RenderTextureManagerTest, APlayerModelShowsItsShadowOnlyWhenAskedAndABadgeStandsOnTheSpot) {
    // Taking the front of the list relies on at least one shipped player card; on an empty list
    // front() is undefined.
    const std::string model = AllPlayerCards_SO::Instance().PlayerCards().front()->RenderTextureTemplate();
    // The same model is requested with its shadow and then without, so the second pass shows that
    // the flag is applied per request and does not linger from the one before.
    for (const bool shadow : {true, false}) {
        EventManager::EnablePlayerRenderTexture(model, RenderTextureCameraState::HalfBody,
                                                PlayerRenderTextureAnimationType::Dance, shadow);
        Frames(3);
        ASSERT_NE(views->Staged(), nullptr);
        const auto* controller = views->Staged()->GetComponent<PlayerRenderTextureController>();
        ASSERT_NE(controller, nullptr);
        EXPECT_EQ(controller->AnimationType(), PlayerRenderTextureAnimationType::Dance);
        // Asserted before use because the next line reads the shadow object through this handle.
        ASSERT_NE(controller->shadowTransform.Get(), nullptr);
        EXPECT_EQ(controller->shadowTransform->activeSelf(), shadow);
    }

    EventManager::EnableBadgeRenderTexture(GameContstansHolder_SO::Instance().FameLevels().front().badge3D);
    Frames(3);
    ASSERT_NE(views->Staged(), nullptr);
    const engine::Vector3 spot = views->playerSpawnPosition->WorldPosition(), badge = views->Staged()->WorldPosition();
    EXPECT_NEAR(badge.y, spot.y, 1e-4f) << "made where the view camera looks, and never moved";
    EXPECT_NEAR(badge.z, spot.z, 1e-4f);
}

// A staged player model plays its type's state: a dancer goes through its "Anim" moves between
// the passes of its standing idle, each asked for as that idle ends; a standing player and one
// holding the ball stay in their own state and ask for nothing.
TEST_F(RenderTextureManagerTest, APlayerModelPlaysItsTypesStateAndADancerReachesItsMoves) {
    const std::string name = AllPlayerCards_SO::Instance().PlayerCards().front()->RenderTextureTemplate();
    int asked = 0;
    // Counts the requests for a random move. The listener refers to a local counter, so it is
    // taken off at the end of the test.
    EventManager::OnPlayRandomPlayerRenderTextureAnimation.Subscribe(&asked, [&asked] { ++asked; });
    // Stages the player with the given type, lets it play for that many seconds and returns the
    // names of the states it was in. If no model or no animator turned up the set is empty, which
    // fails the comparisons below instead of crashing.
    const auto visited = [&](PlayerRenderTextureAnimationType type, float seconds) {
        EventManager::EnablePlayerRenderTexture(name, RenderTextureCameraState::FullBody, type, true);
        Frames(3);
        std::set<std::string> states;
        engine::GameObject* model = views->Staged();
        auto* animator = model ? model->GetComponent<engine::anim::Animator>() : nullptr;
        if (!animator) return states;
        // The state the animator is already in was entered before the listener below exists, so it
        // is added by hand.
        states.insert(animator->currentState().name);
        animator->onStateEnter.Subscribe(&states, [&states](const engine::anim::AnimatorState& state) { states.insert(state.name); });
        // A frame counts as a sixtieth of a second: 8 seconds are 480 frames, and the 20 seconds
        // of the dancer are 1200.
        Frames(static_cast<int>(seconds * 60));
        // The animator lives on after this helper returns, while the set its listener refers to
        // does not.
        animator->onStateEnter.Unsubscribe(&states);
        return states;
    };

    asked = 0;
    // The whole set is compared, so entering even one other state within the 8 seconds fails the
    // test.
    EXPECT_EQ(visited(PlayerRenderTextureAnimationType::Normal, 8), std::set<std::string>{"Normal"});
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(visited(PlayerRenderTextureAnimationType::WithBall, 4), std::set<std::string>{"WithBall"});
    EXPECT_EQ(asked, 0);

    const std::set<std::string> danced = visited(PlayerRenderTextureAnimationType::Dance, 20);
    EXPECT_TRUE(danced.count("Dance"));
    // Five requests in 20 seconds allow 4 seconds on average for one pass of the idle and the move
    // after it.
    EXPECT_GE(asked, 5) << "one request each time the standing idle ends";
    int moves = 0;
    // rfind with position 0 can match only at the start of the name, so this adds 1 for each state
    // beginning with "Anim". The set keeps distinct names, so a move played twice counts once.
    for (const std::string& state : danced) moves += state.rfind("Anim", 0) == 0;
    EXPECT_GE(moves, 1) << "at least one move played";
    // Every trigger the controller may draw leads from the idle to its move.
    const engine::anim::AnimatorGraph& graph = views->Staged()->GetComponent<engine::anim::Animator>()->graph();
    // "Dance" is the standing idle itself, not one of the moves, so the transitions to the moves
    // leave from here.
    const engine::anim::AnimatorState& idle = graph.state(graph.StateIndex("Dance"));
    // The names are built from the number of triggers: with three triggers the loop looks for
    // Anim1, Anim2 and Anim3. Adding a trigger with any other name to this graph would make the
    // loop look for a move that is not there.
    for (int n = 1; n <= static_cast<int>(graph.triggers().size()); ++n) {
        const std::string move = "Anim" + std::to_string(n);
        const bool reached = std::any_of(idle.transitions.begin(), idle.transitions.end(), [&](const auto& t) {
            // Trigger and target must both carry the name of the move, so a transition fired by
            // Anim2 but leading to Anim1 does not count.
            return t.trigger == graph.TriggerIndex(move) && graph.state(t.target).name == move;
        });
        EXPECT_TRUE(reached) << move;
    }
    EventManager::DisablePlayerRenderTexture();
    EventManager::OnPlayRandomPlayerRenderTextureAnimation.Unsubscribe(&asked);
}

} // namespace

// The consent step: who is asked, what is posted to a local consent endpoint, and when it is sent again.

#include "services/GDPRConsentManager.h"

#include "core/bootstrap/ReferenceManager.h"
#include "core/data/ShippedContent.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "engine/core/Scene.h"
#include "engine/core/Subscriptions.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "services/AdsManager.h"
#include "services/ServicesPlatform.h"
#include "tests/support/ScopedPlatformServices.h"

#include "tests/support/FakeConsentServer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

namespace {


// Members are built from the top down: the sender needs the endpoint's address, and platform needs
// the sender. The scene comes later and so is destroyed earlier, which means the sender outlives
// the managers that use it. The globals are shared between tests and are reset in SetUp.
struct GDPRConsentManagerTest : ::testing::Test {
    engine::MemoryPreferenceStore store;
    ScopedPlatformServices services{PlatformServices{&store}};
    qvtest::FakeConsentServer endpoint;
    engine::ConsentRecordSender sender{endpoint.Url(), "k3Y0000000000000000000000000000z"};
    ServicesPlatform platform = WithSender();
    ServicesPlatform::Installation installed{&platform};
    engine::Scene scene;
    ReferenceManager& refs = scene.CreateGameObject("Registry").AddComponent<ReferenceManager>();
    GlobalVariablesHolder_SO& globals = GlobalVariablesHolder_SO::Instance();
    engine::Subscriptions subscriptions;
    int panelsOpened = 0;
    std::vector<std::pair<bool, bool>> finished;

    // Runs while the fixture is being built, as the initialiser of platform, so sender has to stay
    // declared above it.
    ServicesPlatform WithSender() {
        ServicesPlatform p;
        p.consentRecords = &sender;
        return p;
    }
    void SetUp() override {
        ShippedContent::Use();
        globals.SetToDefaultValues();
        // The starting point is an EU player with no answer and no record sent, which makes the
        // first Start open the panel. These values are set after the defaults so that they win
        // over them.
        globals.EUState = EUState::EU;
        globals.ConsentState = ConsentState::Unknown;
        globals.IsConsentRecordWritten = 0;
        refs.SetGlobalVariables(globals);
        // Subscribed before any Start, because Init can raise both events before it returns: an EU
        // start opens the panel at once, and a start outside the EU finishes at once.
        subscriptions.Add(UIEventManager::OnOpenConsentPanel, this, [this] { ++panelsOpened; });
        subscriptions.Add(EventManager::OnGDPRCheckFinished, this,
                          [this](bool consent, bool eu) { finished.emplace_back(consent, eu); });
    }
    // A start of the game: a fresh consent step over the saved states.
    GDPRConsentManager& Start() {
        // Each call adds a new object to the same scene, and earlier managers stay there. What
        // carries over from one start to the next is the state in the globals, as saved states
        // would between runs.
        auto& object = scene.CreateGameObject("Managers");
        object.AddComponent<AdsManager>();
        auto& consent = object.AddComponent<GDPRConsentManager>();
        consent.Init(refs);
        return consent;
    }
    // Frames go on until the endpoint got its posts and the outcome is kept (a few seconds at most).
    void WaitForThePost(GDPRConsentManager& consent, std::size_t posts, int expectedWritten) {
        // At most 600 sleeps of 5 ms, about 3 seconds. Running out is not reported here; the
        // expectations after the call fail instead.
        for (int i = 0; i < 600; ++i) {
            consent.Update();
            // The least number of rounds matters when the expected value is already in place.
            // After a refused post it is 0 before and after, so the loop could stop before the
            // answer came. With i > 20 there are at least 21 sleeps, about 105 ms, in which a
            // wrong change can show.
            if (endpoint.Bodies().size() >= posts && globals.IsConsentRecordWritten == expectedWritten && i > 20) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
};

TEST_F(GDPRConsentManagerTest, AnEUFirstStartAsksThenPostsTheApprovalAndGoesOnBeforeTheAnswer) {
    GDPRConsentManager& consent = Start();
    EXPECT_EQ(panelsOpened, 1);
    EXPECT_TRUE(finished.empty());

    consent.SetConsentApproved(true);
    EXPECT_EQ(globals.ConsentState, ConsentState::Approved);
    // Checked before any Update has run, so the game goes on without waiting for the endpoint. The
    // pair is consent first, then whether the player is in the EU.
    EXPECT_EQ(finished, (std::vector<std::pair<bool, bool>>{{true, true}}));
    WaitForThePost(consent, 1, 1);
    ASSERT_EQ(endpoint.Bodies().size(), 1u);
    const auto record = nlohmann::json::parse(endpoint.Bodies()[0]);
    EXPECT_EQ(record["preferences"]["isApproved"], true);
    EXPECT_EQ(record["subject"]["verified"], false);
    EXPECT_EQ(record["legalNotice"], nlohmann::json::parse(R"([{"id":"privacy_policy"},{"id":"consent"},{"id":"term"}])"));
    EXPECT_EQ(globals.IsConsentRecordWritten, 1);

    Start(); // the next start neither asks nor posts
    EXPECT_EQ(panelsOpened, 1);
    EXPECT_EQ(endpoint.Bodies().size(), 1u);
    // The second start still reports that the check is finished, since whatever waits for that
    // event needs it on every start.
    EXPECT_EQ(finished.size(), 2u);
}

TEST_F(GDPRConsentManagerTest, ARefusedPostLeavesTheRecordPendingAndTheNextStartSendsItWithoutAsking) {
    // The endpoint keeps the body of a post it refuses, so the wait below can count one post while
    // the record stays unwritten.
    endpoint.AnswerWith(500);
    GDPRConsentManager& first = Start();
    first.SetConsentApproved(true);
    WaitForThePost(first, 1, 0);
    EXPECT_EQ(globals.IsConsentRecordWritten, 0);

    endpoint.AnswerWith(201);
    // The state left behind is an approved consent with a written flag of 0. That combination
    // makes the start send again without opening the panel.
    GDPRConsentManager& second = Start();
    EXPECT_EQ(panelsOpened, 1);
    // Two is the total over both starts, since the endpoint keeps the refused body as well.
    WaitForThePost(second, 2, 1);
    EXPECT_EQ(endpoint.Bodies().size(), 2u);
    EXPECT_EQ(endpoint.Bodies()[0], endpoint.Bodies()[1]) << "the same subject and answer";
    EXPECT_EQ(globals.IsConsentRecordWritten, 1);
}

TEST_F(GDPRConsentManagerTest, NonEUAndDamagedRegionsGoOnWithoutStopping) {
    globals.EUState = EUState::NonEU;
    Start();
    EXPECT_EQ(panelsOpened, 0);
    EXPECT_EQ(finished, (std::vector<std::pair<bool, bool>>{{false, false}}));

    // A saved number outside the known regions. Start puts it back to Unknown, and as no answer
    // has been given in this test, the panel opens.
    globals.EUState = static_cast<EUState>(7);
    Start();
    EXPECT_EQ(globals.EUState, EUState::Unknown);
    EXPECT_EQ(panelsOpened, 1) << "an unknown region is asked as in the EU";
    EXPECT_TRUE(endpoint.Bodies().empty());
}

TEST_F(GDPRConsentManagerTest, APlatformThatKnowsTheRegionDecidesThisStart) {
    // Saved as EU (the fixture), answered as outside: no panel now, and the answer is kept.
    platform.privacyLawApplies = false;
    Start();
    EXPECT_EQ(panelsOpened, 0);
    EXPECT_EQ(globals.EUState, EUState::NonEU);

    platform.privacyLawApplies = true;
    // The saved region is now NonEU from the start before, so the panel opening shows that the
    // platform's answer wins in this direction too. Consent is still Unknown because nobody has
    // answered.
    Start();
    EXPECT_EQ(panelsOpened, 1);
    EXPECT_EQ(globals.EUState, EUState::EU);
}

TEST_F(GDPRConsentManagerTest, AWithdrawalIsPostedAsARefusalAndTheNextStartAsksAgain) {
    GDPRConsentManager& first = Start();
    first.SetConsentApproved(true);
    WaitForThePost(first, 1, 1);

    first.WithdrawConsent();
    // Both states are cleared before any Update, so the withdrawal holds whatever becomes of its
    // post.
    EXPECT_EQ(globals.EUState, EUState::Unknown);
    EXPECT_EQ(globals.ConsentState, ConsentState::Unknown);
    // The flag was 1 after the approval and has to come down to 0, even though the endpoint
    // accepts the refusal.
    WaitForThePost(first, 2, 0);
    ASSERT_EQ(endpoint.Bodies().size(), 2u);
    EXPECT_EQ(nlohmann::json::parse(endpoint.Bodies()[1])["preferences"]["isApproved"], false);
    EXPECT_EQ(globals.IsConsentRecordWritten, 0) << "the refusal's answer does not count as the consent recorded";

    Start();
    // One panel from the first start and one from this one: with the consent back at Unknown, the
    // player is asked again.
    EXPECT_EQ(panelsOpened, 2);
}

// The consent step goes (its scene torn down) while its record is on the way; the sender outlives
// it and, when the answer comes, tells nobody rather than the manager that is gone.
TEST_F(GDPRConsentManagerTest, AManagerDestroyedWhileItsRecordIsPostedIsNeverCalledBack) {
    GDPRConsentManager& consent = Start();
    consent.SetConsentApproved(true);
    // Destroyed before any Update, so the manager has not taken up an answer yet. The consent
    // reference is dead from here on and must not be used.
    scene.DestroyImmediate(consent.gameObject());
    // Put to 0 so that a late write of 1 by the destroyed manager would show in the last
    // expectation.
    globals.IsConsentRecordWritten = 0;
    // Waits up to 1.5 seconds for the post to arrive. The polling after it gives the answer
    // another half second to come back, without which the test could end before a callback was
    // due.
    for (int i = 0; i < 300 && endpoint.Bodies().empty(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    for (int i = 0; i < 100; ++i) { // polled as the next scene's consent step would
        sender.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(endpoint.Bodies().size(), 1u);
    EXPECT_EQ(globals.IsConsentRecordWritten, 0) << "the answer reached the destroyed manager";
}

} // namespace

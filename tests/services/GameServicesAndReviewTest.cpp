// Game-services sign-in over the desktop stand-in, and the review prompt's fall-back to the store page.

#include "services/GameServicesManager.h"
#include "services/InAppReviewManager.h"

#include "core/events/EventManager.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Subscriptions.h"
#include "engine/services/ProcessLauncher.h"
#include "engine/services/Settings.h"
#include "engine/services/UrlOpener.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "services/ServicesPlatform.h"
#include "tests/support/ScopedPlatformServices.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::SignInStatus;

// Silent and manual sign-in answer as told.
struct ScriptedGameServices : engine::GameServicesPlatform {
    // Both ways fail unless a test says otherwise. The answer is given inside the call itself, so
    // a test can check the outcome as soon as Init or SignInOrOut returns.
    SignInStatus silent = SignInStatus::Failed;
    SignInStatus manual = SignInStatus::Failed;
    bool signedIn = false;
    int signOuts = 0;
    int manualAttempts = 0;
    void SetDebugLogging(bool) override {}
    void Activate() override {}
    void AuthenticateSilently(std::function<void(SignInStatus)> done) override { Answer(silent, done); }
    void AuthenticateManually(std::function<void(SignInStatus)> done) override { ++manualAttempts; Answer(manual, done); }
    bool IsSignedIn() const override { return signedIn; }
    void SignOut() override { ++signOuts; signedIn = false; }
    // The state is updated before the callback runs, so a callback that asks IsSignedIn gets the
    // new answer. Any status other than Success leaves the player signed out.
    void Answer(SignInStatus status, const std::function<void(SignInStatus)>& done) {
        signedIn = status == SignInStatus::Success;
        done(status);
    }
};

struct GameServicesTest : ::testing::Test {
    engine::MemoryPreferenceStore store;
    ScopedPlatformServices services{PlatformServices{&store}};
    ServicesPlatform platform;
    ServicesPlatform::Installation installed{&platform};
    engine::Scene scene;
    GameServicesManager& manager = scene.CreateGameObject("Managers").AddComponent<GameServicesManager>();
    std::vector<bool> told;
    engine::Subscriptions subscriptions;

    void SetUp() override {
        subscriptions.Add(EventManager::OnGameCenterConnectedSuccessfully, this, [this](bool v) { told.push_back(v); });
    }
    // The default "unset" tells a preference that was never written from a stored "true" or
    // "false".
    std::string SignedOutPreference() const { return store.GetString(manager.authUserLogoutState, "unset"); }
};

TEST_F(GameServicesTest, TheStandInSignsInAtStartAsItsSettingSays) {
    // The same manager is initialised again in the second pass, so told is cleared to leave just
    // that pass's reports.
    for (const bool succeeds : {true, false}) {
        told.clear();
        engine::LocalGameServices local(succeeds);
        platform.gameServices = &local;
        manager.Init();
        EXPECT_TRUE(local.Activated());
        EXPECT_EQ(manager.IsSocialUserConnected(), succeeds);
        // One report in both cases: after a failed silent attempt the manager waits for the manual
        // one and reports the final result, not each step.
        EXPECT_EQ(told, std::vector<bool>{succeeds}) << "the failed silent attempt is followed by the sign-in screen";
    }
    // With no game services at all, Init still reports false, so listeners are not left without an
    // answer.
    platform.gameServices = nullptr;
    told.clear();
    manager.Init();
    EXPECT_EQ(told, std::vector<bool>{false});
}

TEST_F(GameServicesTest, ASignInThroughThePlatformScreenIsReportedToo) {
    ScriptedGameServices scripted;
    // The silent status stays Failed, which is what makes Init go on to the manual sign-in.
    scripted.manual = SignInStatus::Success;
    platform.gameServices = &scripted;
    manager.Init();
    EXPECT_EQ(scripted.manualAttempts, 1);
    EXPECT_EQ(told, std::vector<bool>{true});
    EXPECT_TRUE(manager.IsSocialUserConnected());
}

TEST_F(GameServicesTest, TheSettingsButtonSignsOutAndInAndKeepsTheSignedOutState) {
    ScriptedGameServices scripted;
    scripted.silent = SignInStatus::Success;
    platform.gameServices = &scripted;
    manager.Init();
    // Drops the report of the sign-in at start, so that the lists below hold the button presses
    // alone.
    told.clear();

    manager.SignInOrOut();
    EXPECT_EQ(scripted.signOuts, 1);
    EXPECT_FALSE(manager.IsSocialUserConnected());
    EXPECT_EQ(told, std::vector<bool>{false});
    EXPECT_EQ(SignedOutPreference(), "true");

    // A canceled sign-in is reported as false, yet the signed-out preference turns to "false". The
    // preference follows the player's choice to sign in again, not whether the attempt succeeded.
    scripted.manual = SignInStatus::Canceled;
    manager.SignInOrOut();
    EXPECT_EQ(told, (std::vector<bool>{false, false}));
    EXPECT_EQ(SignedOutPreference(), "false");

    scripted.manual = SignInStatus::Success;
    manager.SignInOrOut();
    EXPECT_EQ(told, (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(manager.IsSocialUserConnected());
}

// Answers when told to, as a real review client answers later.
struct LaterReviewClient : engine::ReviewClient {
    // Each callback is kept until the test calls it, which lets a test act before the answer, or
    // destroy the manager first. A new request replaces the callback of the one before.
    std::function<void(bool)> requestDone;
    std::function<void(bool)> launchDone;
    int launches = 0;
    void RequestReviewFlow(std::function<void(bool)> done) override { requestDone = std::move(done); }
    void LaunchReviewFlow(std::function<void(bool)> done) override { ++launches; launchDone = std::move(done); }
};

// Sees which links the review prompt opened, through the real opener.
struct RecordingLauncher : engine::ProcessLauncher {
    std::vector<std::string> logged;
    // The sink captures this, so the destructor puts the former sink back before the members go.
    // The logged list is declared first because the sink may write to it as soon as it is set.
    engine::Log::Sink previous = engine::Log::SetSink([this](engine::LogLevel, std::string_view l) { logged.emplace_back(l); });
    ~RecordingLauncher() override { engine::Log::SetSink(previous); }
    int launched = 0;
    bool Launch(const std::vector<std::string>&) override { return ++launched, true; }
    // The store page is a store address, which the desktop logs and does not open.
    int StorePageOpenings() const {
        // Counts the log lines that hold this text, adding 1 for each match. The count depends on
        // the opener's wording: if that message changes, the text here has to change with it.
        int n = 0;
        for (const std::string& line : logged) n += line.find("link not opened: the scheme market") != std::string::npos;
        return n;
    }
};

// The opener works through the launcher, and platform holds the addresses of the opener and the
// client, so all three are declared above it. The scene comes last, so the managers are destroyed
// while these still exist.
struct ReviewPromptTest : ::testing::Test {
    RecordingLauncher launcher;
    engine::UrlOpener opener{launcher};
    LaterReviewClient client;
    ServicesPlatform platform = Platform();
    ServicesPlatform::Installation installed{&platform};
    ServicesPlatform Platform() {
        ServicesPlatform p;
        p.review = &client;
        p.urlOpener = &opener;
        return p;
    }
    engine::Scene scene;
    InAppReviewManager& review = scene.CreateGameObject("Managers").AddComponent<InAppReviewManager>();
};

TEST_F(ReviewPromptTest, ATapBeforeTheFlowCameOpensTheStorePage) {
    review.Init();
    // The client has the request but has not answered it, so there is no flow to launch and the
    // tap goes to the store page instead of waiting.
    review.ExecuteLaunchRequest();
    EXPECT_EQ(launcher.StorePageOpenings(), 1);
    EXPECT_EQ(client.launches, 0);
    // The store address is logged and not opened, so no process is started.
    EXPECT_EQ(launcher.launched, 0);
}

TEST_F(ReviewPromptTest, AFlowIsLaunchedOnceAndAFailedLaunchOrALaterTapOpensTheStorePage) {
    review.Init();
    client.requestDone(true);
    EXPECT_TRUE(review.IsRequestSuccess());
    review.ExecuteLaunchRequest();
    EXPECT_EQ(client.launches, 1);
    EXPECT_EQ(launcher.StorePageOpenings(), 0);
    // A launch that fails opens the store page by itself, without a further tap.
    client.launchDone(false);
    EXPECT_EQ(launcher.StorePageOpenings(), 1);

    // The flow was used up by the first launch, even though that launch failed. This tap opens the
    // store page a second time and the launch count stays at 1.
    review.ExecuteLaunchRequest();
    EXPECT_EQ(client.launches, 1);
    EXPECT_EQ(launcher.StorePageOpenings(), 2);
}

// The game's page is a setting: a rate tap opens its https address in the browser.
TEST_F(ReviewPromptTest, TheStorePageIsTheSetAddress) {
    // Declared before services, which holds its address for the length of the test.
    const engine::Settings settings =
        engine::Settings::FromValues({{"rateUsAddress", std::string("https://games.example.org/quorvale")}});
    const ScopedPlatformServices services{PlatformServices{nullptr, nullptr, nullptr, nullptr, &settings}};
    std::vector<std::string> opened;
    // A local struct cannot reach the test's own variables, so it is handed a pointer to the list,
    // and this has to be set before the first launch.
    struct : engine::ProcessLauncher {
        std::vector<std::string>* opened = nullptr;
        bool Launch(const std::vector<std::string>& arguments) override {
            opened->push_back(arguments.at(0) + " " + arguments.at(1));
            return true;
        }
    } browser;
    browser.opened = &opened;
    engine::UrlOpener browserOpener{browser};
    platform.urlOpener = &browserOpener;
    review.Init();
    // The client has not answered, so the tap takes the store-page path, now with the address from
    // the settings. A web address starts the desktop's opener where the default store address was
    // just logged.
    review.ExecuteLaunchRequest();
    EXPECT_EQ(opened, (std::vector<std::string>{"xdg-open https://games.example.org/quorvale"}));
}

// The client answers after the scene that asked is gone: the answer reaches nothing.
TEST_F(ReviewPromptTest, AnAnswerAfterTheManagerWasDestroyedIsDropped) {
    // A second manager, so that one is left alive after this one goes. The fixture's manager has
    // not been initialised, which means the callback the client holds belongs to this one.
    auto& other = scene.CreateGameObject("Doomed").AddComponent<InAppReviewManager>();
    other.Init();
    scene.DestroyImmediate(other.gameObject());
    // Makes sure that a callback is held; calling an empty std::function would throw and prove
    // nothing about the manager.
    ASSERT_TRUE(client.requestDone);
    client.requestDone(true); // under the address sanitizer a write into the freed manager would stop here
    review.ExecuteLaunchRequest();
    EXPECT_EQ(client.launches, 0) << "the live manager asked for no flow";
}

TEST_F(ReviewPromptTest, AFailedRequestOrNoClientGoesStraightToTheStorePage) {
    review.Init();
    client.requestDone(false);
    review.ExecuteLaunchRequest();
    platform.review = nullptr;
    // Initialising again without a client must not depend on one being there. Each half of the
    // test opens the store page once, which makes the two openings counted at the end.
    review.Init();
    review.ExecuteLaunchRequest();
    EXPECT_EQ(client.launches, 0);
    EXPECT_EQ(launcher.StorePageOpenings(), 2);
}

} // namespace

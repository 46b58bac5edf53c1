// The support, privacy-policy and terms links: an https address set for a page opens; without one the
// game's own page opens, so the consent panel never asks to agree to a page it cannot show.

#include "services/PageLinks.h"

#include "core/data/ShippedContent.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/services/ProcessLauncher.h"
#include "engine/services/Settings.h"
#include "engine/services/UrlOpener.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "services/ConsentPanels.h"
#include "services/ServicesPlatform.h"
#include "tests/host/HeadlessGame.h"
#include "tests/support/ScopedPlatformServices.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Takes the place of the real process launcher, so a test opens no browser and can read back which
// addresses were handed over. Each launch has to be exactly two arguments, xdg-open and then the
// address. The return value is true, so the opener sees every launch as a success.
struct RecordingLauncher : engine::ProcessLauncher {
    std::vector<std::string> opened; // the address each xdg-open was given
    bool Launch(const std::vector<std::string>& arguments) override {
        EXPECT_EQ(arguments.size(), 2u);
        EXPECT_EQ(arguments.front(), "xdg-open");
        opened.push_back(arguments.back());
        return true;
    }
};

// Collects log lines for as long as it is in scope. The sink captures this object's address, so
// the object has to stay where it was built until the destructor puts the previous sink back.
// Members initialise in declaration order, so lines exists before the sink that writes to it is
// set.
struct CapturedLog {
    std::vector<std::string> lines;
    engine::Log::Sink previous = engine::Log::SetSink(
        [this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    ~CapturedLog() { engine::Log::SetSink(previous); }
};

// A file that cannot be opened gives an empty string and no exception, so a search in the result
// fails as an ordinary expectation.
std::string FileText(const std::filesystem::path& file) {
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

// The page name comes from PageLinks itself, so the tests don't repeat file names; that the file
// really exists is asserted separately.
std::filesystem::path ShippedPath(std::string_view setting) {
    return ShippedContent::AssetsRoot() / "pages" / PageLinks::ShippedPage(setting);
}

// Declaration order matters here: opener needs launcher, WithOpener() takes the address of opener,
// and installed takes the address of platform. Because the platform is installed by pointer, a
// test can still change its fields afterwards, as the two later tests do.
struct PageLinksTest : ::testing::Test {
    RecordingLauncher launcher;
    engine::UrlOpener opener{launcher};
    ServicesPlatform platform = WithOpener();
    ServicesPlatform::Installation installed{&platform};
    ServicesPlatform WithOpener() {
        ServicesPlatform p;
        p.urlOpener = &opener;
        return p;
    }
    void TearDown() override { engine::Time::SetTimeScale(1); } // an open consent panel holds the game still
};

TEST_F(PageLinksTest, EachLinkOpensItsSetHttpsAddressElseTheGamesOwnPage) {
    const struct {
        const char* address; // "" leaves the setting unset
        bool opensSetAddress;
    } cases[] = {
        {"", false},
        {"https://example.org/page?lang=en", true},
        {"http://example.org/page", false},      // not https: the game's own page stands in
        {"https://example.org/a b", false},      // not a well-formed address
    };
    for (const std::string_view setting :
         {PageLinks::SupportSetting, PageLinks::PrivacyPolicySetting, PageLinks::TermsOfUseSetting}) {
        const std::filesystem::path page = ShippedPath(setting);
        ASSERT_TRUE(std::filesystem::is_regular_file(page)) << page;
        EXPECT_NE(FileText(page).find("<h1>"), std::string::npos) << page << " reads as a page";
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(setting) + " = \"" + c.address + "\"");
            std::map<std::string, engine::Settings::Value> values;
            if (*c.address) values.emplace(std::string(setting), std::string(c.address));
            const engine::Settings settings = engine::Settings::FromValues(values);
            // Holds a pointer to settings, so it is declared after it and is destroyed first at
            // the end of each pass.
            const ScopedPlatformServices services{PlatformServices{nullptr, nullptr, nullptr, nullptr, &settings}};
            // The launcher is shared by all twelve passes (three settings, four addresses), so
            // earlier addresses must go before the count of one is checked.
            launcher.opened.clear();
            CapturedLog log;
            // True is expected even for a refused address, because the game's own page then opens
            // in its place.
            EXPECT_TRUE(PageLinks::Open(setting));
            ASSERT_EQ(launcher.opened.size(), 1u);
            EXPECT_EQ(launcher.opened[0], c.opensSetAddress ? c.address : engine::UrlOpener::FileAddress(page));
            if (*c.address && !c.opensSetAddress) {
                ASSERT_EQ(log.lines.size(), 1u) << "a set address that cannot open is said";
                EXPECT_EQ(log.lines[0].find(c.address), std::string::npos) << "without the address";
            }
        }
    }
}

TEST_F(PageLinksTest, WithoutAnOpenerNothingOpensAndTheLogSaysSo) {
    platform.urlOpener = nullptr;
    CapturedLog log;
    EXPECT_FALSE(PageLinks::Open(PageLinks::PrivacyPolicySetting));
    EXPECT_EQ(log.lines.size(), 1u);
}

// In the game: the consent panel, shown at a first start where the law applies, opens the game's own
// privacy policy and terms from its two links.
TEST_F(PageLinksTest, TheConsentPanelsLinksOpenTheGamesPolicyAndTerms) {
    platform.privacyLawApplies = true;
    engine::MemoryPreferenceStore store;
    HeadlessGame game(store);
    game.Create();
    // Looks the panel up again on each call and answers false while it isn't in the scene, so it
    // can be polled from the first frame.
    const auto panelOpen = [&game] {
        const engine::GameObject* panel = game.host->scene().Find("UI/ConsentPanel");
        return panel && panel->GetComponent<ConsentPanel>()->IsOpen;
    };
    // Stops at the first frame that shows the panel; 900 frames is only the upper limit, and the
    // assertion after the loop tells the two endings apart.
    for (int f = 0; f < 900 && !panelOpen(); ++f) game.Frame();
    ASSERT_TRUE(panelOpen());
    ASSERT_TRUE(game.Press("UI/ConsentPanel/Card/PrivacyPolicyButton"));
    ASSERT_TRUE(game.Press("UI/ConsentPanel/Card/TermsOfUseButton"));
    // Comparing the whole list checks the order of the two pages and also that nothing else was
    // opened since the fixture was built.
    EXPECT_EQ(launcher.opened, (std::vector<std::string>{
                                   engine::UrlOpener::FileAddress(ShippedPath(PageLinks::PrivacyPolicySetting)),
                                   engine::UrlOpener::FileAddress(ShippedPath(PageLinks::TermsOfUseSetting))}));
    EXPECT_TRUE(panelOpen()) << "the panel waits for the answer";
}

} // namespace

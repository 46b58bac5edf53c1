// A consent record still on its way when the game quits: the game saves and goes at once, whatever
// the consent server does, so the data folder is free for the next start.
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/save/SaveManager.h"
#include "engine/store/SqlitePreferenceStore.h"
#include "tests/support/AwkwardConsentServer.h"
#include "tests/support/GameProcess.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

namespace {

// A fresh folder in memory (/dev/shm) where the machine has one, else in the temp folder.
struct MemoryFolder {
    std::filesystem::path path;
    MemoryFolder() {
        std::error_code error;
        std::filesystem::path base = "/dev/shm";
        if (!std::filesystem::is_directory(base, error)) base = std::filesystem::temp_directory_path(error);
        std::string pattern = (base / "qv-consent-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) path = pattern;
        else ADD_FAILURE() << "mkdtemp failed for " << pattern;
    }
    ~MemoryFolder() {
        std::error_code error;
        if (!path.empty()) std::filesystem::remove_all(path, error);
    }
};

TEST(ConsentQuitRun, TheGameEndsWithinASecondOfItsQuitSaveWhileTheConsentServerIsSilent) {
    AwkwardConsentServer server(AwkwardConsentServer::Manner::Holds); // answers no record until the test ends
    qvtest::TempDir dir;
    const auto settings = dir.Write("settings.json", R"({"consentEndpoint": ")" + server.Url() +
                                                         R"(", "consentApiKey": "k3Y0000000000000000000000000000z"})");
    setenv("QUORVALE_SETTINGS_FILE", settings.c_str(), 1);
    setenv("QUORVALE_PRIVACY_REGION", "eu", 1);
    // A paced run, ended by the test once the record reached the server.
    // The saves go to memory where it can: what is measured is the quit, not a loaded disk's syncs.
    const MemoryFolder data;
    {
        // A consent given in an earlier run whose record never reached the server: this start posts it.
        engine::SqlitePreferenceStore store(data.path / "preferences.db");
        store.SetString(SaveManager::GlobalDataKey,
                        nlohmann::json{{"30", static_cast<int>(ConsentState::Approved)}, {"31", 0}}.dump());
        store.Flush();
    }
    qvtest::GameProcess game({"--headless", "--data-dir", data.path.string()});
    unsetenv("QUORVALE_SETTINGS_FILE");
    setenv("QUORVALE_PRIVACY_REGION", "nonEu", 1);
    for (int i = 0; i < 3000 && !server.Received(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(server.Received()) << "no record was posted";

    game.Signal(SIGTERM);
    ASSERT_TRUE(game.WaitFor("Saving Finished")) << game.output();
    const auto saved = std::chrono::steady_clock::now();
    const int status = game.Wait();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - saved).count();
    ASSERT_TRUE(WIFEXITED(status)) << game.output();
    EXPECT_EQ(WEXITSTATUS(status), 0) << game.output();
    EXPECT_LT(seconds, 1.0) << game.output();
}

} // namespace

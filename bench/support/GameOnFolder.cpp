#include "bench/support/GameOnFolder.h"

#include "host/GameManager.h"
#include "core/bootstrap/ReferenceManager.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/data/ShippedContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "host/GameHost.h"

#include <stdexcept>

namespace bench {

namespace {
std::filesystem::path StoreIn(const std::filesystem::path& folder) {
    ShippedContent::Use();
    return folder / "preferences.db";
}
} // namespace

GameOnFolder::GameOnFolder(const std::filesystem::path& folder) : store_(StoreIn(folder)) {
    GlobalVariablesHolder_SO::Instance().SetToDefaultValues();
    host_ = std::make_unique<GameHost>(PlatformServices{&store_, &unbiasedClock_, &reachability_, &remoteConfig_},
                                       [this] { return simulated_; });
}

GameOnFolder::~GameOnFolder() = default;

ReferenceManager& GameOnFolder::references() {
    return *host_->gameManager().gameObject().GetComponent<ReferenceManager>();
}

void GameOnFolder::Frame(float dt) {
    simulated_ += dt;
    host_->RunFrame(dt);
}

int GameOnFolder::StartUp() {
    constexpr int kLimit = 60 * 60; // a minute of frames
    int frames = 0;
    while (!host_->gameManager().isGameInitialized) {
        if (frames == kLimit) throw std::runtime_error("the game did not finish its start-up in a minute");
        Frame();
        ++frames;
    }
    return frames;
}

} // namespace bench

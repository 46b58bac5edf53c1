#pragma once

#include "engine/platform/Clocks.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/UnbiasedClock.h"
#include "engine/services/LocalRemoteConfigService.h"
#include "engine/store/SqlitePreferenceStore.h"

#include <filesystem>
#include <memory>

class GameHost;
class ReferenceManager;

namespace bench {

// The game as a bounded headless run of the desktop game plays it: on the SQLite store of a data
// folder, with the system's clocks and network interfaces and the local remote configuration,
// stepping fixed frames whose sum is the game's realtime. The game's global state outlives a game
// scene, so a new game starts from its reset values, as a new process would.
class GameOnFolder {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    explicit GameOnFolder(const std::filesystem::path& folder);
    ~GameOnFolder();
    GameOnFolder(const GameOnFolder&) = delete;
    GameOnFolder& operator=(const GameOnFolder&) = delete;

    GameHost& host() { return *host_; }
    ReferenceManager& references();
    engine::SqlitePreferenceStore& store() { return store_; }

    void Frame(float dt = kFrame);
    // Frames until start-up has finished; returns how many it took.
    int StartUp();

private:
    engine::SqlitePreferenceStore store_;
    engine::SystemWallClock wallClock_;
    engine::SystemMonotonicClock monotonicClock_;
    engine::UnbiasedClock unbiasedClock_{wallClock_, monotonicClock_};
    engine::SystemReachability interfaces_;
    engine::CachedReachability reachability_{interfaces_, monotonicClock_, 1.0};
    engine::LocalRemoteConfigService remoteConfig_;
    double simulated_ = 0;
    std::unique_ptr<GameHost> host_;
};

} // namespace bench

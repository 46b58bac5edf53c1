#pragma once

#include "host/GameHost.h"
#include "host/GameManager.h"
#include "core/bootstrap/OnlineTime.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/data/Slot_SO.h"
#include "core/events/EventManager.h"
#include "core/data/ShippedContent.h"
#include "engine/core/Time.h"
#include "engine/platform/Clocks.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/UnbiasedClock.h"
#include "engine/services/AnalyticsRecorders.h"
#include "engine/services/LocalRemoteConfigService.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

#include <memory>
#include <optional>
#include <string>

// The real game scene on fake platform services, stepped frame by frame.
struct HeadlessGame {
    static constexpr float kFrame = 1.0f / 60.0f;

    engine::MemoryPreferenceStore& store;
    engine::ManualClock clock;
    engine::UnbiasedClock unbiasedClock{clock, clock, "test-boot"};
    engine::FakeReachability reachability;
    engine::LocalRemoteConfigService remoteConfig;
    engine::AnalyticsRecorders* analytics = nullptr; // none: analytics reports are not recorded
    const engine::Settings* settings = nullptr;       // none: every setting is absent
    std::unique_ptr<GameHost> host;

    explicit HeadlessGame(engine::MemoryPreferenceStore& sharedStore) : store(sharedStore) {
        reachability.Set(engine::NetworkReachability::ViaLocalAreaNetwork);
        engine::Time::SetTimeScale(1);
        ShippedContent::Use();
        // The global state outlives a game scene; a new game starts from its reset values.
        GlobalVariablesHolder_SO::Instance().SetToDefaultValues();
        OnlineTime::ResetForNewRun(); // each game is a run of its own: it asks for the time again
    }

    // Builds the scene: components are created (their creation step runs) but no frame ran yet.
    GameHost& Create(std::optional<engine::input::InputScript> script = std::nullopt) {
        host = std::make_unique<GameHost>(PlatformServices{&store, &unbiasedClock, &reachability, &remoteConfig, settings, nullptr, analytics},
                                          [this] { return clock.Seconds(); }, std::move(script));
        return *host;
    }

    GameManager& manager() { return host->gameManager(); }

    void Frame(float dt = kFrame) {
        clock.AdvanceSeconds(dt);
        host->RunFrame(dt);
    }

    // Runs frames until start-up has finished; returns the number of frames it took.
    int StartUp(int limit = 10000) {
        if (!host) Create();
        int frames = 0;
        while (!manager().isGameInitialized && frames < limit) {
            Frame();
            ++frames;
        }
        return frames;
    }

    // A finger pressed and lifted at the centre of the UI node at the scene path, through an event
    // system as the window's pointer goes; false when there is no such node.
    bool Press(const std::string& path) {
        engine::GameObject* node = host->scene().Find(path);
        const engine::RectTransform* rt = node ? node->GetComponent<engine::RectTransform>() : nullptr;
        if (!rt) return false;
        engine::EventSystem events(host->scene());
        const engine::Vector2 at = rt->ScreenCenter();
        events.PointerDown(0, at);
        events.PointerUp(0, at);
        return true;
    }

    // Start-up, then the frames until the first court has seated its player in the active slot;
    // that player, or none when it never came.
    Card_Player_SO* StartUpWithSeatedPlayer() {
        StartUp();
        for (int f = 0; f < 600 && !SeatedPlayer(); ++f) Frame();
        return SeatedPlayer();
    }
    static Card_Player_SO* SeatedPlayer() {
        Slot_SO* slot = EventManager::GetActiveSlot();
        return slot ? slot->AssignedPlayer() : nullptr;
    }

    // The application is away for the given seconds of real time.
    void Away(double seconds) {
        host->SetPaused(true);
        clock.AdvanceSeconds(seconds);
        host->SetPaused(false);
    }
};

#pragma once

#include "core/data/GameEnums.h"
#include "core/events/HubMacros.h"

#include <array>

class MapReferenceManager;

// The game event hub: game facts, requests served by one manager and queries answered by one
// provider. Every event is listed once in the table below: event name, raise operation, handler
// signature and how its raise behaves.
#define QV_GAME_EVENTS(X)                                                                                  \
    /* court scenes */                                                                                     \
    X(SendMapReferenceManagerOnSceneLoaded, SendMapReferenceManagerOnSceneLoaded,                          \
      void(MapReferenceManager* mapReferenceManager), Plain)                                               \
    X(GetMapReferenceManager, GetMapReferenceManager, MapReferenceManager*(), Plain)                        \
    /* boosters */                                                                                         \
    X(CheckBoostersForAFKTime, CheckBoostersForAFKTime, void(double afkTime), Plain)                       \
    /* ads */                                                                                              \
    X(RefreshGamePauseTime, RefreshGamePauseTime, void(), Plain)                                           \
    /* time and connectivity */                                                                            \
    X(ChangeTimeScale, ChangeTimeScale, void(float time), Plain)                                           \
    X(PauseGame, PauseGame, void(), Plain)                                                                 \
    X(UnpauseGame, UnpauseGame, void(), Plain)                                                             \
    X(ApplicationPauseStateChanged, ApplicationPauseStateChanged, void(bool willPause), Plain)             \
    X(GameManagerInitializationFinished, GameManagerInitializationFinished, void(), Plain)                 \
    X(InternetConnectionStatusChanged, InternetConnectionStatusChanged,                                    \
      void(InternetStatus currentInternetStatus), Plain)                                                   \
    X(GetInternetStatus, GetInternetStatus, InternetStatus(), Required)

class EventManager {
public:
    QV_GAME_EVENTS(QV_HUB_EVENT)

    static constexpr std::array kVocabulary = {QV_GAME_EVENTS(QV_HUB_EVENT_INFO)};
};

#pragma once

#include "core/events/HubMacros.h"
#include "engine/core/Math.h"

#include <array>

// The hub of sounds that animations ask for, each at the world position where it is heard.
#define QV_AUDIO_EVENTS(X)                                                                                         \
    X(BallHitGroundFromAnimation, BallHitGroundFromAnimation, void(engine::Vector3 position), Plain, Fact)          \
    X(FootStepFromAnimation, FootStepFromAnimation, void(engine::Vector3 position), Plain, Fact)                    \
    X(DunkAnimation, DunkAnimation, void(engine::Vector3 position), Plain, Fact)                                    \
    X(DunkReleaseAnimation, DunkReleaseAnimation, void(engine::Vector3 position), Plain, Fact)

class AudioEventManager {
public:
    QV_AUDIO_EVENTS(QV_HUB_EVENT)

    static constexpr std::array kVocabulary = {QV_AUDIO_EVENTS(QV_HUB_EVENT_INFO)};
};

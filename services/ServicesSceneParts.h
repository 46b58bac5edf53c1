#pragma once

#include "core/bootstrap/GameSceneParts.h"

// The platform services' parts: the notification schedule beside the registry; analytics, social,
// attribution, game services, the review prompt, consent and the services' start-up among the managers.
void AddServicesParts(const GameSceneParts& parts);

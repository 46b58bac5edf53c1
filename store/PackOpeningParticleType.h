#pragma once

// The card particle effects of the pack opening.
enum class PackOpeningParticleType : int { CardBack = 0, CardClick = 1, CardFront = 2, CardTurning = 3 };

#include "engine/audio/AudioListener.h"

#include "engine/core/GameObject.h"

namespace engine {

Vector3 AudioListener::Position() const { return gameObject().WorldPosition(); }

} // namespace engine

#pragma once

namespace engine {
class ComponentRegistry;
}

// Every court component type that court scenes and templates may name, registered in one place.
void RegisterCourtComponents(engine::ComponentRegistry& registry);

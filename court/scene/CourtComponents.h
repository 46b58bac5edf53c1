#pragma once

namespace engine {
class ComponentRegistry;
class ResourceLoader;
} // namespace engine

// Every court component type that court scenes and templates may name, registered in one place.
// Figures read their animator graphs from the content.
void RegisterCourtComponents(engine::ComponentRegistry& registry, engine::ResourceLoader& content);

#pragma once

namespace engine {
class Scene;
}
class RenderTextureManager;

// The stage of the 3D panel views, far below the courts where no court camera looks: its parent
// (hidden while no view is up), the spot a model stands on and the camera that draws it.
void BuildRenderTextureStaging(engine::Scene& scene, RenderTextureManager& manager);

#pragma once

#include <vector>

namespace engine {
class Scene;
}

namespace engine::camera {

class Camera;
class CameraBrain;
class VirtualCamera;

// The cameras, virtual cameras and brains that are live (enabled on an active object), each list
// in the order they became live, so that a camera enabled later wins a tie of priorities. The lists
// span every scene; users keep to their own scene's entries.
class CameraRegistry {
public:
    static const std::vector<Camera*>& cameras() { return cameras_; }
    static const std::vector<VirtualCamera*>& virtualCameras() { return virtualCameras_; }
    static const std::vector<CameraBrain*>& brains() { return brains_; }

private:
    friend class Camera;
    friend class CameraBrain;
    friend class VirtualCamera;

    template <typename T>
    static void Add(std::vector<T*>& list, T* item);
    template <typename T>
    static void Remove(std::vector<T*>& list, T* item);

    static std::vector<Camera*> cameras_;
    static std::vector<VirtualCamera*> virtualCameras_;
    static std::vector<CameraBrain*> brains_;
};

} // namespace engine::camera

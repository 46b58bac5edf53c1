/*
 * Keeps the lists of live components as plain pointers it does not own. Adding and removing edit
 * the vectors in place, so a loop whose body may cause either must walk a copy.
 */
#include "engine/camera/CameraRegistry.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"

#include <algorithm>

namespace engine::camera {

std::vector<Camera*> CameraRegistry::cameras_;
std::vector<VirtualCamera*> CameraRegistry::virtualCameras_;
std::vector<CameraBrain*> CameraRegistry::brains_;

template <typename T>
void CameraRegistry::Add(std::vector<T*>& list, T* item) {
    // Removing first keeps an item from being listed twice and moves a repeated add to the end.
    Remove(list, item);
    list.push_back(item);
}

template <typename T>
void CameraRegistry::Remove(std::vector<T*>& list, T* item) {
    std::erase(list, item);
}

// The template bodies are in this source file, so each list type used elsewhere needs its
// instantiation here to link.
template void CameraRegistry::Add(std::vector<Camera*>&, Camera*);
template void CameraRegistry::Remove(std::vector<Camera*>&, Camera*);
template void CameraRegistry::Add(std::vector<VirtualCamera*>&, VirtualCamera*);
template void CameraRegistry::Remove(std::vector<VirtualCamera*>&, VirtualCamera*);
template void CameraRegistry::Add(std::vector<CameraBrain*>&, CameraBrain*);
template void CameraRegistry::Remove(std::vector<CameraBrain*>&, CameraBrain*);

} // namespace engine::camera

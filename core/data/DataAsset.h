#pragma once

#include "engine/assets/DataReader.h"
#include "core/data/ShippedContent.h"
#include "engine/assets/ResourceLoader.h"

#include <memory>

// A single-instance data definition, loaded by its resource name from the authored data on first
// use. T names its resource (`static constexpr const char* ResourceName`) and reads itself in
// `void Load(const engine::DataReader&)`. The shipped data is read unless another root was set:
// tests point the resource loader at their fixtures and call Unload to read again.
template <typename T>
class DataAsset {
public:
    static T& Instance() {
        if (!instance_) {
            if (engine::ResourceLoader::Default().Root().empty()) ShippedContent::Use();
            auto loaded = std::make_unique<T>();
            const auto document = engine::ResourceLoader::Default().Load(T::ResourceName);
            loaded->Load(engine::DataReader(*document, T::ResourceName));
            instance_ = std::move(loaded);
        }
        return *instance_;
    }
    static bool IsLoaded() { return instance_ != nullptr; }
    static void Unload() { instance_.reset(); }

private:
    static inline std::unique_ptr<T> instance_;
};

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The named sorting layers of the canvases, lowest first; "Default" is always there.
class SortingLayers {
public:
    // Replaces the layer list; "Default" is put first if it is missing.
    static void Set(std::vector<std::string> names);
    // Position of the layer, lowest first; an unknown name sorts as "Default".
    static int ValueOf(std::string_view name);
    static const std::vector<std::string>& Names() { return names_; }

private:
    static inline std::vector<std::string> names_{"Default"};
};

} // namespace engine

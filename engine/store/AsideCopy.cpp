#include "engine/store/AsideCopy.h"

namespace engine {

std::string KeepAsideCopy(PreferenceStore& store, std::string_view key, std::string_view text) {
    const std::string first = std::string(key) + ".corrupt";
    for (int number = 1;; ++number) {
        const std::string name = number == 1 ? first : first + "." + std::to_string(number);
        if (!store.HasKey(name)) {
            store.SetString(name, text);
            return name;
        }
        if (store.KindOf(name) == PreferenceKind::String && store.GetString(name, "") == text) return name;
    }
}

} // namespace engine

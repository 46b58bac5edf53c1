#pragma once

#include <filesystem>

// Where the game's authored content lives, and pointing the data definitions at it.
class ShippedContent {
public:
    static std::filesystem::path AssetsRoot();
    static std::filesystem::path DataRoot() { return AssetsRoot() / "data"; }
    // The data definitions load from the shipped data from now on, and texts are translated with
    // the shipped tables (English unless a language is already chosen).
    static void Use();
};

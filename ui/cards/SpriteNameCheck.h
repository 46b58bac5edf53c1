#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {
class ResourceLoader;
}

// The start-up check that every picture the shipped data names is there. A name is either a
// sprite, drawn from "<picture folder>/<name>.png" or as one of the painter's own shapes, or the
// address of a sprite document ("objects/<address>" in the content) that names such a sprite.
namespace SpriteNameCheck {

struct NamedSprite {
    std::string name;
    std::string where; // the table and field that name it
    bool byAddress = false;
};

// Every sprite name the constant tables, the card catalogues and the court catalogue give.
std::vector<NamedSprite> NamedSprites();
// Those of names that resolve to no picture.
std::vector<NamedSprite> Unresolved(const std::vector<NamedSprite>& names, const std::filesystem::path& pictureFolder,
                                    engine::ResourceLoader& content);
// Logs an error for each name of the shipped data that resolves to nothing; the number of them.
std::size_t LogUnresolved(const std::filesystem::path& pictureFolder, engine::ResourceLoader& content);

} // namespace SpriteNameCheck

/*
 * Walks from the node up through its parents, appending each name, so the node comes first and the
 * root last.
 */
#include "ui/shell/widgets/ObjectPathExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

std::string ObjectPathExtensions::GetPath(const engine::RectTransform* rect) {
    if (!rect) return {};
    const engine::GameObject* node = &rect->gameObject();
    std::string path = node->name();
    for (node = node->parent(); node; node = node->parent()) path += "<" + node->name();
    return path;
}

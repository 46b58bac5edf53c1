#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>

namespace uitest {

using engine::GameObject;
using engine::Vector2;

// A scene with helpers to build UI trees: canvases fill a 540 x 960 screen at scale 1.
struct UiFixture : ::testing::Test {
    engine::Scene scene;

    UiFixture() { engine::Screen::SetSize(540, 960); }
    ~UiFixture() override { engine::Screen::SetSize(540, 960); }

    GameObject& MakeCanvas(const std::string& name, int order = 0, GameObject* parent = nullptr) {
        GameObject& go = scene.CreateGameObject(name, parent);
        auto& rt = go.AddComponent<engine::RectTransform>();
        auto& canvas = go.AddComponent<engine::Canvas>();
        canvas.sortingOrder = order;
        if (parent) {
            rt.anchorMin = {0, 0};
            rt.anchorMax = {1, 1};
            rt.sizeDelta = {};
        } else {
            go.AddComponent<engine::CanvasScaler>();
        }
        go.AddComponent<engine::GraphicRaycaster>();
        return go;
    }

    // A node with its bottom-left corner at pos in the parent's rectangle (anchored bottom left).
    GameObject& MakeNode(const std::string& name, GameObject& parent, Vector2 pos, Vector2 size) {
        GameObject& go = scene.CreateGameObject(name, &parent);
        auto& rt = go.AddComponent<engine::RectTransform>();
        rt.anchorMin = rt.anchorMax = {0, 0};
        rt.pivot = {0, 0};
        rt.anchoredPosition = pos;
        rt.sizeDelta = size;
        return go;
    }

    GameObject& MakeImage(const std::string& name, GameObject& parent, Vector2 pos, Vector2 size) {
        GameObject& go = MakeNode(name, parent, pos, size);
        go.AddComponent<engine::Image>();
        return go;
    }

    // Fills the parent.
    GameObject& MakeCover(const std::string& name, GameObject& parent) {
        GameObject& go = MakeImage(name, parent, {}, {});
        auto* rt = go.GetComponent<engine::RectTransform>();
        rt->anchorMin = {0, 0};
        rt->anchorMax = {1, 1};
        return go;
    }

    static engine::RectTransform& Rt(GameObject& go) { return *go.GetComponent<engine::RectTransform>(); }
};

} // namespace uitest

#include "ui/shell/CanvasController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"

CanvasController::CanvasController(engine::GameObject& node, std::function<void(bool)> listener_)
    : canvas(node.GetComponent<engine::Canvas>()), gr(node.GetComponent<engine::GraphicRaycaster>()),
      listener(std::move(listener_)) {
    if (engine::Canvas* c = canvas.Get()) isCanvasEnabled = c->enabled();
    if (engine::GraphicRaycaster* r = gr.Get()) r->SetEnabled(isCanvasEnabled);
}

void CanvasController::EnableCanvas() {
    if (engine::GraphicRaycaster* r = gr.Get()) r->SetEnabled(true);
    isCanvasEnabled = true;
    if (engine::Canvas* c = canvas.Get()) c->SetEnabled(true);
    if (listener) listener(true);
}

void CanvasController::DisableCanvas() {
    if (engine::GraphicRaycaster* r = gr.Get()) r->SetEnabled(false);
    if (engine::Canvas* c = canvas.Get()) c->SetEnabled(false);
    isCanvasEnabled = false;
    if (listener) listener(false);
}

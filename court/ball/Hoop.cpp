/*
 * Takes the net's cloth before announcing the hoop, because HoopManager reads Cloth() inside that
 * event.
 */
#include "court/ball/Hoop.h"

#include "core/events/EventManager.h"
#include "court/ball/NetCloth.h"
#include "engine/core/GameObject.h"

void Hoop::OnEnable() {
    if (engine::GameObject* net = clothObject.Get(); net && !cloth) cloth = engine::Handle<NetCloth>(net->GetComponent<NetCloth>());
    EventManager::HoopEnabled(this);
}

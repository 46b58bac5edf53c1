#pragma once

#include "core/events/HubMacros.h"

#include <any>
#include <array>

enum class QueueType : int;
enum class QueuePriority : int;
class Queue_Object_Panel_Base;
class Queue_Object_Popup_Base;

// The UI event hub: panel requests, panel-queue traffic, HUD requests and a few queries.
// Every event is listed once in the table below (event, raise operation, signature, raise kind).
#define QV_UI_EVENTS(X)                                                                                    \
    /* the panel queue */                                                                                  \
    X(AddToUiPanelQueue, AddToUiPanelQueue,                                                                \
      void(QueuePriority queuePriority, Queue_Object_Panel_Base* queue_Object_Base, QueueType type), Plain) \
    X(RemoveFromUiPanelQueue, RemoveFromUiPanelQueue, void(QueueType type), Plain)                         \
    X(AddToUiPopupQueue, AddToUiPopupQueue,                                                                \
      void(QueuePriority queuePriority, Queue_Object_Popup_Base* queue_Object_Base, QueueType type,         \
           std::any obj),                                                                                  \
      Plain)                                                                                               \
    X(RemoveFromUiPopupQueue, RemoveFromUiPopupQueue, void(QueueType type), Plain)                         \
    X(ClosePanelFromQueue, ClosePanelFromQueue, void(QueueType type), Plain)                               \
    X(GetIsQueueEmpty, GetIsQueueEmpty, bool(QueueType type), Required)                                    \
    X(QueuesFullnessChanged, QueuesFullnessChanged, void(bool isAnyPanelPresent), Custom)                  \
    /* system */                                                                                           \
    X(SafeAreaChanged, SafeAreaChanged, void(), Plain)

class UIEventManager {
public:
    QV_UI_EVENTS(QV_HUB_EVENT)

    // Logs the change (in debug mode) before telling the listeners, also with none.
    static void QueuesFullnessChanged(bool isAnyPanelPresent);

    static constexpr std::array kVocabulary = {QV_UI_EVENTS(QV_HUB_EVENT_INFO)};
};

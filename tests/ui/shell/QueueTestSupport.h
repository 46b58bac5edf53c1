/*
 * Gives the queue tests a scene with a real queue manager and small panels whose steps can be read
 * back as text. The fixture subscribes to the queue's notices and hands its log to the items it
 * makes, so notices and openings end up in one list in the order they happened. A test creates
 * items with Panel and Popup, queues them and compares the result of Take, which also empties the
 * log, with the expected list.
 */
#pragma once

#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/events/UIEventManager.h"
#include "goals/tutorial/TutorialManager.h"
#include "ui/shell/PanelTree.h"
#include "ui/shell/QueueManager.h"
#include "ui/shell/Queue_Object_Panel_Base.h"
#include "ui/shell/Queue_Object_Popup_Base.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <utility>
#include <vector>

namespace queuetest {

using Log = std::vector<std::string>;

// A screen that writes what happens to it into the shared log; the back key closes it.
struct TestPanel : Queue_Object_Panel_Base {
    // Not owned, and null until whoever creates the panel sets it. That must happen before the
    // panel can open, since the methods below write through it.
    Log* log = nullptr;
    void AddPanelToQueue(QueueType type) override { AddToQueue(type); }
    void OpenPanel() override {
        // Written before the base opens the panel, so whatever that opening sets off comes later
        // in the log.
        log->push_back("open " + gameObject().name());
        Queue_Object_Panel_Base::OpenPanel();
    }
    void OnAndroidBackButtonClicked() override {
        log->push_back("back " + gameObject().name());
        ClosePanel();
    }
};

// Logs like TestPanel and also keeps the payload it was opened with. When told to decline, it
// leaves the queue and skips the base call, so the queue has to cope with an item that is removed
// in the middle of its own opening.
struct TestPopup : Queue_Object_Popup_Base {
    Log* log = nullptr;
    std::any payload;
    bool declineOnOpen = false; // its reason is gone by the time its turn comes
    void AddPanelToQueue(QueueType type, std::any obj) override { AddToQueue(type, std::move(obj)); }
    void OpenPanel(std::any obj) override {
        if (declineOnOpen) {
            log->push_back("decline " + gameObject().name());
            RemoveFromQueue();
            return;
        }
        log->push_back("open " + gameObject().name());
        // Copied before obj is moved on below, as a moved-from std::any no longer holds the
        // payload for the test to read.
        payload = obj;
        Queue_Object_Popup_Base::OpenPanel(std::move(obj));
    }
    void OnAndroidBackButtonClicked() override {
        log->push_back("back " + gameObject().name());
        ClosePanel();
    }
};

// A queue on its own scene with panels built like the game's, and a log of the queue's notices.
struct QueueFixture : ::testing::Test {
    // Declared in the order they depend on each other: the scene creates the node, and the node
    // carries the queue.
    engine::Scene scene;
    engine::GameObject& ui = scene.CreateGameObject("UI");
    QueueManager& queue = ui.AddComponent<QueueManager>();
    Log log;

    QueueFixture() {
        queue.Init(ui.AddComponent<TutorialManager>());
        UIEventManager::OnMainPanelOpened.Subscribe(this, [this] { log.push_back("MainPanelOpened"); });
        UIEventManager::OnMainPanelClosed.Subscribe(this, [this] { log.push_back("MainPanelClosed"); });
        UIEventManager::OnFullPanelOpened.Subscribe(this, [this] { log.push_back("FullPanelOpened"); });
        UIEventManager::OnFullPanelClosed.Subscribe(this, [this] { log.push_back("FullPanelClosed"); });
        UIEventManager::OnQueuesFullnessChanged.Subscribe(
            this, [this](bool any) { log.push_back(any ? "Fullness(true)" : "Fullness(false)"); });
        UIEventManager::OnOpenQuitPopup.Subscribe(this, [this] { log.push_back("OpenQuitPopup"); });
    }
    // The notices are static and outlive the fixture, while the handlers capture this. One left
    // subscribed would write into a destroyed log in a later test, so each subscription in the
    // constructor needs its line here.
    ~QueueFixture() override {
        UIEventManager::OnMainPanelOpened.Unsubscribe(this);
        UIEventManager::OnMainPanelClosed.Unsubscribe(this);
        UIEventManager::OnFullPanelOpened.Unsubscribe(this);
        UIEventManager::OnFullPanelClosed.Unsubscribe(this);
        UIEventManager::OnQueuesFullnessChanged.Unsubscribe(this);
        UIEventManager::OnOpenQuitPopup.Unsubscribe(this);
    }

    TestPanel& Panel(const std::string& name, QueueType lane = QueueType::Main, bool full = false,
                     QueuePriority priority = QueuePriority::Normal) {
        auto& panel = PanelTree::Root(ui, name, 0).AddComponent<TestPanel>();
        panel.log = &log;
        panel.queueType = lane;
        panel.isPanelFullPanel = full;
        panel.queuePriority = priority;
        return panel;
    }

    TestPopup& Popup(const std::string& name, bool full = false, QueuePriority priority = QueuePriority::Normal) {
        auto& popup = PanelTree::Root(ui, name, 10).AddComponent<TestPopup>();
        popup.log = &log;
        popup.isPanelFullPanel = full;
        popup.queuePriority = priority;
        return popup;
    }

    // The log since the last call.
    Log Take() { return std::exchange(log, {}); }
};

} // namespace queuetest

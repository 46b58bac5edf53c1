#include "engine/core/Event.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

struct Recorder {
    std::string name;
    std::string* out;
    void Hear(int value) { *out += name + std::to_string(value); }
    int Answer() { return static_cast<int>(name.size()); }
};

struct EventTest : ::testing::Test {
    std::string heard;
    Recorder a{"a", &heard}, b{"b", &heard}, c{"c", &heard};
    engine::Event<void(int)> event;
};

TEST_F(EventTest, HandlersRunInSubscriptionOrderAndDuplicatesRunTwice) {
    event.Subscribe(&a, &Recorder::Hear);
    event.Subscribe(&b, &Recorder::Hear);
    event.Subscribe(&a, &Recorder::Hear);
    event.Raise(1);
    EXPECT_EQ(heard, "a1b1a1");

    heard.clear();
    event.Unsubscribe(&a, &Recorder::Hear); // removes the later occurrence only
    event.Raise(2);
    EXPECT_EQ(heard, "a2b2");
}

TEST_F(EventTest, UnsubscribingWhatWasNeverSubscribedChangesNothing) {
    event.Subscribe(&a, &Recorder::Hear);
    event.Unsubscribe(&b, &Recorder::Hear);
    event.Unsubscribe(&c);
    event.Raise(3);
    EXPECT_EQ(heard, "a3");
    EXPECT_EQ(event.SubscriberCount(), 1u);
}

TEST_F(EventTest, ChangesDuringARaiseCountFromTheNextRaise) {
    event.Subscribe(&a, &Recorder::Hear);
    event.Subscribe(&b, [&](int v) {
        heard += "b" + std::to_string(v);
        event.Unsubscribe(&c, &Recorder::Hear);
        event.Subscribe(&a, &Recorder::Hear);
    });
    event.Subscribe(&c, &Recorder::Hear);
    event.Raise(1);
    EXPECT_EQ(heard, "a1b1c1") << "c still runs this raise; the new a does not";
    heard.clear();
    event.Unsubscribe(&b); // stop b from adding more
    event.Raise(2);
    EXPECT_EQ(heard, "a2a2");
}

TEST_F(EventTest, AFailingHandlerEndsTheRaiseAndReachesTheRaiser) {
    event.Subscribe(&a, &Recorder::Hear);
    event.Subscribe(&b, [](int) { throw std::runtime_error("boom"); });
    event.Subscribe(&c, &Recorder::Hear);
    EXPECT_THROW(event.Raise(1), std::runtime_error);
    EXPECT_EQ(heard, "a1");
}

TEST_F(EventTest, QueriesReturnTheLastAnswerOrADefault) {
    engine::Event<int()> query;
    EXPECT_EQ(query.Raise(), 0);
    EXPECT_THROW(query.RaiseRequired("GetAnswer"), engine::MissingSubscriberError);
    Recorder longer{"long", &heard};
    query.Subscribe(&a, &Recorder::Answer);
    query.Subscribe(&longer, &Recorder::Answer);
    EXPECT_EQ(query.Raise(), 4);
    EXPECT_EQ(query.RaiseRequired("GetAnswer"), 4);
}

struct Listener : engine::Component {
    std::string* out;
    explicit Listener(std::string* o) : out(o) {}
    void Hear(int) { *out += "listener"; }
};

TEST_F(EventTest, AHandlerWhoseOwnerWasDestroyedDuringTheRaiseIsSkipped) {
    engine::Scene scene;
    auto& object = scene.CreateGameObject("listener");
    auto& listener = object.AddComponent<Listener>(&heard);
    event.Subscribe(&a, [&](int) { scene.DestroyImmediate(object); });
    event.Subscribe(&listener, &Listener::Hear);
    event.Raise(1);
    EXPECT_EQ(heard, "");
}

} // namespace

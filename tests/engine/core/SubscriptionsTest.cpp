/*
 * Shows how a Subscriptions object collects subscriptions to events of different signatures and
 * releases them together, on Clear or on destruction. Handlers append to one string, so the tests
 * read both who was called and in which order. Subscribing directly on an event stands for other
 * parties, whose handlers must survive the release. The last tests change the subscriptions while
 * an event is being raised.
 */
#include "engine/core/Subscriptions.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Recorder {
    std::string name;
    std::string* out;
    void Hear(int value) { *out += name + std::to_string(value); }
    void Note() { *out += name + "!"; }
};

// `heard` is declared before the recorders because they keep its address.
struct SubscriptionsTest : ::testing::Test {
    std::string heard;
    Recorder a{"a", &heard}, b{"b", &heard};
    engine::Event<void(int)> numbers;
    engine::Event<void()> notes;
};

TEST_F(SubscriptionsTest, ClearReleasesWhatWasAddedAndLeavesOtherSubscribers) {
    engine::Subscriptions subscriptions;
    numbers.Subscribe(&b, &Recorder::Hear);
    // The same owner is added twice to `numbers`, once with a method and once with a callable;
    // both must be called, after `b`, in the order they were added.
    subscriptions.Add(numbers, &a, &Recorder::Hear);
    subscriptions.Add(numbers, &a, [this](int v) { heard += "a-callable" + std::to_string(v); });
    subscriptions.Add(notes, &a, &Recorder::Note);
    numbers.Raise(1);
    notes.Raise();
    EXPECT_EQ(heard, "b1a1a-callable1a!");

    subscriptions.Clear();
    subscriptions.Clear(); // nothing left to release
    heard.clear();
    numbers.Raise(2);
    notes.Raise();
    EXPECT_EQ(heard, "b2");
    EXPECT_EQ(notes.SubscriberCount(), 0u);
}

TEST_F(SubscriptionsTest, ACallableIsReleasedWithoutTakingItsOwnersOtherHandler) {
    // Released by its exact key, not by owner alone, so a later handler of the same owner stays.
    engine::Subscriptions subscriptions;
    subscriptions.Add(numbers, &a, [this](int) { heard += "callable"; });
    // Bypasses `subscriptions`, so Clear must leave it alone although it has the same owner as the
    // callable.
    numbers.Subscribe(&a, &Recorder::Hear);
    subscriptions.Clear();
    numbers.Raise(3);
    EXPECT_EQ(heard, "a3");
}

TEST_F(SubscriptionsTest, DestructionReleasesEverything) {
    {
        engine::Subscriptions subscriptions;
        subscriptions.Add(numbers, &a, &Recorder::Hear);
        subscriptions.Add(notes, &b, &Recorder::Note);
    }
    EXPECT_FALSE(numbers.HasSubscribers());
    EXPECT_FALSE(notes.HasSubscribers());
}

TEST_F(SubscriptionsTest, AddingAgainAfterClearSubscribesAtTheEndOnce) {
    engine::Subscriptions subscriptions;
    subscriptions.Add(numbers, &a, &Recorder::Hear);
    numbers.Subscribe(&b, &Recorder::Hear);
    // Clear gives up the first place in the list, so the second Add puts `a` behind `b`: "b4a4".
    subscriptions.Clear();
    subscriptions.Add(numbers, &a, &Recorder::Hear);
    numbers.Raise(4);
    EXPECT_EQ(heard, "b4a4");
    EXPECT_EQ(numbers.SubscriberCount(), 2u);
}

TEST_F(SubscriptionsTest, AHandlerReleasedDuringARaiseStillRunsThatRaise) {
    engine::Subscriptions subscriptions;
    // Runs before `a` in the same raise and clears the subscription of `a`. The raise under way
    // still calls `a` with 5, but the next one no longer reaches it with 6.
    numbers.Subscribe(&b, [&](int) { subscriptions.Clear(); });
    subscriptions.Add(numbers, &a, &Recorder::Hear);
    numbers.Raise(5);
    numbers.Raise(6);
    EXPECT_EQ(heard, "a5");
}

struct Listener : engine::Component {
    std::string* out;
    engine::Subscriptions subscriptions;
    Listener(std::string* o, engine::Event<void(int)>& event) : out(o) {
        // Subscribing with `this` is sound because `subscriptions` is a member: it is destroyed
        // with the component and takes the handler off the event.
        subscriptions.Add(event, this, &Listener::Hear);
    }
    void Hear(int value) { *out += "listener" + std::to_string(value); }
};

TEST_F(SubscriptionsTest, AnOwnerDestroyedDuringARaiseIsSkippedAndReleased) {
    engine::Scene scene;
    auto& object = scene.CreateGameObject("listener");
    // Subscribed first, so it destroys the listener before the listener's turn. Calling that
    // handler anyway would use a dead object, so unlike a handler whose owner still lives, it must
    // be skipped. The two subscribers left are this one and `b`.
    numbers.Subscribe(&a, [&](int) { scene.DestroyImmediate(object); });
    object.AddComponent<Listener>(&heard, numbers);
    numbers.Subscribe(&b, &Recorder::Hear);
    // The listener's handler is in this raise's list, but its owner is gone by its turn.
    numbers.Raise(7);
    EXPECT_EQ(heard, "b7");
    EXPECT_EQ(numbers.SubscriberCount(), 2u) << "the destroyed listener released its handler";
}

} // namespace

#include "court/audio/AudioEventManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(AudioEventManager, FourAnimationSoundsRaisedToTheirListenersInOrder) {
    ASSERT_EQ(AudioEventManager::kVocabulary.size(), 4u);
    for (const HubEventInfo& info : AudioEventManager::kVocabulary) EXPECT_EQ(info.event, "On" + std::string(info.raise));

    std::vector<std::string> heard;
    int first = 0, second = 0;
    AudioEventManager::OnDunkAnimation.Subscribe(&first, [&](engine::Vector3 p) { heard.push_back("first " + std::to_string(p.y)); });
    AudioEventManager::OnDunkAnimation.Subscribe(&second, [&](engine::Vector3 p) { heard.push_back("second " + std::to_string(p.y)); });
    AudioEventManager::DunkAnimation({0, 3, 0});
    AudioEventManager::OnDunkAnimation.Unsubscribe(&first);
    AudioEventManager::DunkAnimation({0, 1, 0});
    AudioEventManager::OnDunkAnimation.Unsubscribe(&second);
    AudioEventManager::DunkAnimation({0, 2, 0}); // nobody listens: nothing happens
    EXPECT_EQ(heard, (std::vector<std::string>{"first 3.000000", "second 3.000000", "second 1.000000"}));
}

} // namespace

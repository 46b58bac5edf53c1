#pragma once

#include "ui/shell/buttons/Button_Base.h"
#include "engine/audio/SoundPool.h"

// What the claim button needs of a mission (the missions, among the goals, implement it).
class IClaimableMission {
public:
    virtual ~IClaimableMission() = default;
    virtual int MissionId() const = 0;
    // The step the mission stands at, before a claim.
    virtual int CurrentStepCount() const = 0;
    virtual void GiveReward() = 0;
    // Whether the reward is gold, which flies to the gold counter when claimed.
    virtual bool IsGoldReward() const = 0;
    // Redraws the mission's row after a claim.
    virtual void UpdateQuestView() = 0;
};

// Claims a mission's reward, saves the missions and plays the claim stinger.
class ClaimMissionButton final : public Button_Base {
public:
    // Keeps the mission; like an enable, it leaves its own click as the button's only listener.
    void Init(IClaimableMission* quest);

protected:
    void OnClick() override;

private:
    IClaimableMission* quest = nullptr;
    engine::SoundController lastStingerSound;
};

/*
 * Claims one mission per click: report, reward, save, redraw, then sound.
 */
#include "ui/shell/buttons/ClaimMissionButton.h"

#include "core/analytics/GameAnalytics.h"
#include "core/events/UIEventManager.h"
#include "core/save/SaveManager.h"
#include "court/audio/AudioPlayer_SO.h"

void ClaimMissionButton::Init(IClaimableMission* quest_) {
    // Attaches the click even if the mission is set before the button's own enable.
    Button_Base::OnEnable();
    quest = quest_;
}

void ClaimMissionButton::OnClick() {
    if (!quest) return;
    // Reported before the reward, so the step logged is the one being claimed.
    GameAnalytics::Current().LogClaimMission(quest->MissionId(), quest->CurrentStepCount());
    quest->GiveReward();
    SaveManager::SaveQuestData(true);
    quest->UpdateQuestView();
    // Quick claims in a row restart the stinger instead of overlapping it.
    if (lastStingerSound) lastStingerSound.Stop();
    if (AudioPlayer_SO* player = AudioPlayer_SO::Connected())
        lastStingerSound = player->PlaySound(FxSoundType::Stinger_Deal, FxSoundGroup::Stingers, true);
    if (quest->IsGoldReward()) UIEventManager::AnimateMoney(false);
}

#include "ui/shell/SaveResetNotice.h"

#include "core/save/SaveManager.h"
#include "engine/core/Log.h"
#include "engine/text/Localization.h"
#include "ui/shell/NotificationBanner.h"
#include "ui/shell/Panel_Base.h"

#include <algorithm>

namespace {
// The word for the part of the game a record holds; records the player never sees share one.
std::string_view PartKey(std::string_view record) {
    const struct {
        std::string_view record, part;
    } parts[] = {
        {SaveManager::GlobalDataKey, "SAVE_PART_GLOBAL"},
        {SaveManager::AllMapDataKey, "SAVE_PART_COURTS"},
        {SaveManager::AllPlayerDataKey, "SAVE_PART_PLAYERS"},
        {SaveManager::AllBoosterDataKey, "SAVE_PART_BOOSTERS"},
        {SaveManager::AllQuestDataKey, "SAVE_PART_QUESTS"},
        {SaveManager::AllGuaranteePacketDataKey, "SAVE_PART_PACKS"},
        {SaveManager::CurrencyDataKey, "SAVE_PART_CURRENCY"},
        {SaveManager::StockDataKey, "SAVE_PART_STOCK"},
        {SaveManager::TutorialDataKey, "SAVE_PART_TUTORIAL"},
        {SaveManager::BoosterActiveTimerDataKey, "SAVE_PART_TIMERS"},
        {SaveManager::BoosterCooldownTimerDataKey, "SAVE_PART_TIMERS"},
    };
    for (const auto& p : parts)
        if (p.record == record) return p.part;
    return "SAVE_PART_OTHER";
}
} // namespace

std::pair<std::string, std::string> SaveResetNotice::Texts(const std::vector<std::string_view>& records) {
    if (records.empty()) return {};
    const engine::Localization& words = engine::Localization::Default();
    std::vector<std::string_view> keys;
    for (const std::string_view record : records)
        if (const std::string_view key = PartKey(record); std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
    std::string parts;
    for (const std::string_view key : keys) parts += (parts.empty() ? "" : ", ") + words.Translate(key);
    std::string body = words.Translate("SAVE_RESET_BODY", {{"Parts", parts}});
    const auto restored = [&records](std::string_view key) { return std::find(records.begin(), records.end(), key) != records.end(); };
    if (restored(SaveManager::AllMapDataKey) || restored(SaveManager::AllPlayerDataKey))
        body += " " + words.Translate("SAVE_RESET_RESTORED");
    return {words.Translate("SAVE_RESET_TITLE"), std::move(body)};
}

void SaveResetNotice::Update() {
    if (said_ || !SaveManager::Instance() || (loadingCover && loadingCover->IsShown)) return;
    said_ = true;
    const auto [title, body] = Texts(SaveManager::RecordsStartedAfresh());
    if (title.empty()) return;
    engine::Log::Warning("the game says: " + title + ": " + body);
    if (banner) banner->Show(title, body);
}

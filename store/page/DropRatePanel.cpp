/*
 * Shows a pack's odds and decides whether a store item offers them at all. DropRatesUI::Init picks
 * the pack out of the item's rewards, and FillDropRatesPanel later hands it to ShowForPack. The
 * pack's dynamic type selects which rows are filled, and the percentages come from LootOdds.
 */
#include "store/page/DropRatePanel.h"

#include "core/data/Card_Base_SO.h"
#include "core/text/NumberFormat.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "store/items/StoreItem.h"
#include "store/loot/LootOdds.h"
#include "store/packs/Pack_Featured_SO.h"

namespace {

// A hidden row keeps its old text, which is replaced when the row is next shown.
void Show(const DropRatePanel::Row& row, bool show, float percent = 0) {
    if (engine::GameObject* object = row.object.Get()) object->SetActive(show);
    if (show)
        if (engine::Text* text = row.text.Get()) text->SetText(DropRatePanel::RateText(percent));
}

} // namespace

std::string DropRatePanel::RateText(float percent) {
    std::string text;
    // One decimal at most: 12.5 reads as 12.5% and 40 as 40%.
    number_format::AppendRounded(text, percent, {1, false, number_format::kFloatDigits});
    text += '%';
    return text;
}

void DropRatePanel::ShowForPack(const Pack_SO_Base& pack) {
    // The rows are filled before the panel opens, so it does not come up with the previous pack's
    // rates.
    FillRatesWithPack(pack);
    OpenPanel();
    ShowPanel();
}

void DropRatePanel::FillRatesWithPack(const Pack_SO_Base& pack) {
    // The cast also accepts derived kinds, so a Pack_Random_GuaranteedInX_SO fills these rows too.
    if (dynamic_cast<const Pack_Random_SO*>(&pack)) FillRatesForPackRandomSO(pack);
    // Both rows go off first and FillRatesForPackFeatured turns on at most one, so the row of an
    // earlier pack cannot linger.
    for (const FeaturedRow* row : {&featuredPlayer, &featuredbooster})
        if (engine::GameObject* object = row->object.Get()) object->SetActive(false);
    if (dynamic_cast<const Pack_Featured_SO*>(&pack)) FillRatesForPackFeatured(pack);
}

// The rows show what the draw gives, a rarity without cards counted where the draw sends it.
void DropRatePanel::FillRatesForPackRandomSO(const Pack_SO_Base& pack) {
    // This cast is unchecked; it relies on the type test in FillRatesWithPack.
    const auto& random = static_cast<const Pack_Random_SO&>(pack);
    const PackOdds odds = LootOdds::ForPack(pack);
    Show(cashRate, random.containsCash, odds.cash);
    Show(coinRate, random.containsHardCurrency, odds.gold);
    // Visits each rarity so that rows without odds are hidden as well. An entry of 0 is still an
    // entry and shows as 0%.
    for (int r = 0; r < kRarityCount; ++r) {
        const auto rarity = static_cast<Rarity>(r);
        const float* player = random.containsPlayer ? odds.player.Find(rarity) : nullptr;
        const float* booster = random.containsConsumable ? odds.consumable.Find(rarity) : nullptr;
        Show(playerRatesByEnumSort[rarity], player != nullptr, player ? *player : 0);
        Show(boosterRatesByEnumSort[rarity], booster != nullptr, booster ? *booster : 0);
    }
}

void DropRatePanel::FillRatesForPackFeatured(const Pack_SO_Base& pack) {
    const auto& featured = static_cast<const Pack_Featured_SO&>(pack);
    const Card_Base_SO* card = featured.FeaturedCard();
    if (!card) return;
    // Only booster and player cards have a featured row; for another type both rows stay hidden.
    const FeaturedRow* row = card->type() == CardType::ConsumableCard ? &featuredbooster
                             : card->type() == CardType::PlayerCard   ? &featuredPlayer
                                                                             : nullptr;
    if (!row) return;
    const Rarity rarity = card->GetRarity();
    if (engine::GameObject* object = row->object.Get()) object->SetActive(true);
    if (engine::Text* rate = row->rateText.Get()) {
        rate->SetText(RateText(LootOdds::ForPack(pack).featured));
        rate->color = textColorsByRarity[rarity];
    }
    if (engine::Text* name = row->nameText.Get()) {
        name->SetText(card->CardName());
        name->color = textColorsByRarity[rarity];
    }
    if (engine::Image* background = row->background.Get()) background->color = backgroundsByRarity[rarity];
}

void DropRatesUI::Init(const StoreItem* item) {
    // An open panel would still show the previous item's pack, so it closes before the pack
    // changes.
    if (DropRatePanel* panelToClose = dropRatePanel.Get(); panelToClose && panelToClose->IsOpen) panelToClose->ClosePanel();
    // Without a random pack among the rewards this stays null, and FillDropRatesPanel then does
    // nothing.
    pack = nullptr;
    if (!item) return;
    // Every reward decides in turn: the last one says whether the entry shows.
    for (const auto& reward : item->rewards) {
        // A reward of another kind and a pack reward with a null pack both fail these casts and
        // hide the entry.
        const auto* packReward = dynamic_cast<const PackStoreReward*>(reward.get());
        if (packReward && dynamic_cast<const Pack_Random_SO*>(packReward->pack)) {
            // A random pack followed by another kind of reward leaves this set, but the entry ends
            // up hidden.
            pack = packReward->pack;
            if (engine::Text* text = dropRateText.Get())
                if (const PlayerUIElementsForRarity* colours = item->UIElementsForStoreItem()) text->color = colours->footerTexColor;
            ShowPanel(true);
        } else {
            ShowPanel(false);
        }
    }
}

void DropRatesUI::FillDropRatesPanel() {
    if (DropRatePanel* panelToFill = dropRatePanel.Get(); panelToFill && pack) panelToFill->ShowForPack(*pack);
}

#pragma once

#include "core/data/GameContstansHolder_SO.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "store/page/StoreInfoItems.h"
#include "ui/shell/Panel_Base.h"

#include <array>
#include <string>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine
class Pack_SO_Base;
class StoreItem;

// The chance of each kind of card in one card of a random pack, as the draw gives them.
class DropRatePanel : public Panel_Base {
public:
    struct Row {
        engine::Handle<engine::GameObject> object;
        engine::Handle<engine::Text> text;
    };
    struct FeaturedRow {
        engine::Handle<engine::GameObject> object;
        engine::Handle<engine::Text> rateText, nameText;
        engine::Handle<engine::Image> background;
    };

    RarityTable<Row> playerRatesByEnumSort, boosterRatesByEnumSort;
    Row coinRate, cashRate;
    FeaturedRow featuredPlayer, featuredbooster;
    RarityTable<engine::Color> backgroundsByRarity, textColorsByRarity;

    // "{0:0.#}%": at most one decimal.
    static std::string RateText(float percent);

    // Fills the rows for the pack and opens the panel.
    void ShowForPack(const Pack_SO_Base& pack);
    void FillRatesWithPack(const Pack_SO_Base& pack);
    void OnAndroidBackButtonClicked() override { ClosePanel(); }

private:
    void FillRatesForPackRandomSO(const Pack_SO_Base& pack);
    void FillRatesForPackFeatured(const Pack_SO_Base& pack);
};

// The detail popup's drop-rates entry: shown when the item's last reward is a random pack.
class DropRatesUI : public StoreInfoItemBase {
public:
    engine::Handle<engine::Text> dropRateText;
    engine::Handle<DropRatePanel> dropRatePanel;
    const Pack_SO_Base* pack = nullptr;

    void Init(const StoreItem* item);
    void OnOpenDropRatesPanel() { FillDropRatesPanel(); }
    void FillDropRatesPanel();
};

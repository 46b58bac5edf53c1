// The card gallery: every card kind in every state its screens show, drawn through its widget, with
// the sprites, materials, texts, shown flags and running effects checked.
#include "tests/engine/ui/UiTestSupport.h"

#include "core/data/BoosterTimer.h"
#include "ui/cards/setters/BoosterCardWithImageVisualSetter.h"
#include "ui/cards/setters/CardInStoreDetailVisualSetters.h"
#include "core/data/AllBoosterCards_SO.h"
#include "core/data/Card_Booster_SO.h"
#include "core/data/Card_Player_SO.h"
#include "core/data/GameContstansHolder_SO.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/data/ShippedContent.h"
#include "core/data/Slot_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "engine/core/Subscriptions.h"
#include "engine/text/Localization.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Slider.h"
#include "ui/cards/setters/BoosterCardInInventoryVisualSetter.h"
#include "ui/cards/setters/PlayerCardInInventoryVisualSetter.h"
#include "core/data/Card3DPanelsAndPositionsDictionary_SO.h"
#include "core/data/Card_GoldCurrency_SO.h"
#include "core/text/CurrencyStringConverter.h"
#include "engine/camera/RenderTexture.h"
#include "engine/ui/RawImage.h"
#include "ui/cards/setters/BoosterCardWithImageControllerForBoosterCooldownSkipPanel.h"
#include "ui/cards/setters/CardInMileStonesPanelVisualSetters.h"
#include "ui/cards/setters/CurrencyCardWithImageVisualSetter.h"
#include "ui/cards/setters/LargeBoosterCardWithImageVisualSetter.h"
#include "ui/cards/setters/LargePlayerCardWithImageVisualSetter.h"
#include "ui/cards/widgets/AvailableCardsUI.h"
#include "ui/cards/widgets/CardInMileStonesPanelControllers.h"
#include "ui/cards/widgets/CardWithImageController3D.h"
#include "ui/cards/widgets/LargeCardsBuilder.h"
#include "ui/cards/widgets/BoosterCardWithImageController.h"
#include "ui/cards/widgets/PlayerCardStarUI.h"
#include "ui/cards/widgets/PlayerCardWithImageController.h"
#include "ui/cards/widgets/RarityLabels.h"
#include "ui/cards/widgets/UnlockFillBackgroundForPlayer.h"
#include "ui/shell/hud/AsyncImageSpriteSetter.h"
#include "ui/shell/hud/NewCardIcon.h"
#include "ui/shell/timers/CounterTimeTextSetter.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

namespace {

using uitest::GameObject;

// Base fixture for the card tests. GoogleTest makes a fresh instance for each test, so the canvas,
// the slot and the widgets built under the canvas are new each time, while the content tables,
// timer lists, tweens and language sit in shared singletons that outlive a test. The constructor
// and destructor here keep one test's changes to the timers, tweens and language from reaching the
// next.
struct CardGalleryTest : uitest::UiFixture {
    GameObject& canvas = MakeCanvas("Canvas");
    // The comma expression runs ShippedContent::Use() before the constants are looked up, and as a
    // member initialiser it does so before the constructor body of this or a derived fixture.
    // Tests read their expected sprites, colours and counts from this same object instead of
    // repeating the values.
    const GameContstansHolder_SO& constants = (ShippedContent::Use(), GameContstansHolder_SO::Instance());
    Slot_SO slot;

    // The active timers live in a global holder, and the timer test reads the list by index 0, so
    // a leftover entry would be taken for its own.
    CardGalleryTest() { GlobalVariablesHolder_SO::Instance().activeBoosterTimers.clear(); }
    // The destructor body runs before the UiFixture base is torn down, so running tweens are
    // killed first. It also drops both timer lists and sets the language back to English, because
    // a test that changes them can end early on a failed ASSERT and miss its own last lines.
    ~CardGalleryTest() override {
        auto& g = GlobalVariablesHolder_SO::Instance();
        g.activeBoosterTimers.clear();
        g.boosterCooldownTimers.clear();
        engine::tween::TweenRunner::Default().KillAll();
        engine::Localization::Default().SetLanguage("en");
    }

    // Adds a 40 by 40 image node under the parent and hands back its Image component, which stays
    // attached to that node. The result of GetComponent is dereferenced unchecked, so this relies
    // on MakeImage having put an Image on the node.
    engine::Image& ImageOn(const std::string& name, GameObject& parent, uitest::Vector2 pos = {}) {
        return *MakeImage(name, parent, pos, {40, 40}).GetComponent<engine::Image>();
    }
    engine::Text& TextOn(const std::string& name, GameObject& parent) {
        return MakeNode(name, parent, {}, {200, 40}).AddComponent<engine::Text>();
    }
    // A template that makes a marker object (with a NewCardIcon when asked) under the card.
    CardObjectTemplate Template(const std::string& name, bool newCardIcon) {
        // The lambda copies name and newCardIcon, since it is stored in the setter and called
        // later, when the arguments of Template are gone. The parent comes from whoever calls it,
        // so ChildrenNamed can find the marker by name under the card.
        return [this, name, newCardIcon](GameObject& parent) -> GameObject& {
            GameObject& made = MakeNode(name, parent, {}, {30, 30});
            if (newCardIcon) made.AddComponent<NewCardIcon>();
            return made;
        };
    }
    // Counts direct children, not deeper descendants. Each comparison adds 0 or 1, so the result
    // tells a missing marker (0) from a single one (1) and from a marker made twice (2).
    static int ChildrenNamed(GameObject& parent, const std::string& name) {
        int count = 0;
        for (auto* child : parent.children()) count += child->name() == name;
        return count;
    }

    // The inventory's small player card with every optional widget wired.
    struct PlayerItem {
        // The pointers in this struct are plain handles to objects in the scene and own nothing.
        // Several repeat what the setter already holds, so that a test can read the concrete Image
        // or Text directly.
        GameObject* root;
        PlayerCardInInventoryVisualSetter* setter;
        PlayerCardInInventoryController* widget;
        engine::Image* background;
        engine::Image* portrait;
        AvailableCardsUI* bar;
        engine::Text* barText;
        engine::Image* barIcon;
        PlayerCardStarUI* stars;
        UnlockFillBackgroundForPlayer_Image* fill;
        GameObject* hiddenWhenReady;
    };
    // Builds the whole card in code: the root with its setter, then the count bar, the star row,
    // the unlock fill and lastly the controller that drives the setter. Nothing is drawn until a
    // test calls SetVisual on the widget, so a test may still change the wiring before that.
    PlayerItem MakePlayerItem() {
        PlayerItem item{};
        GameObject& root = MakeNode("PlayerCard", canvas, {}, {160, 220});
        item.root = &root;
        auto& setter = root.AddComponent<PlayerCardInInventoryVisualSetter>();
        item.setter = &setter;
        setter.nameText = &TextOn("Name", root);
        item.background = &ImageOn("Background", root);
        // The setter owns this adapter, while the adapter points at an Image owned by the scene.
        // item.background keeps the same Image, which is how the tests see the sprite that was set
        // through the adapter.
        setter.backgroundImage = std::make_unique<ImageAdapter>(item.background);
        item.portrait = &ImageOn("Portrait", root);
        auto& picture = item.portrait->gameObject().AddComponent<AsyncImageSpriteSetter>();
        // One Image serves two roles: the async setter loads the portrait into it and
        // playerTextureImage carries the grey material. Checks on the portrait's material and on
        // its asset reference therefore concern the same picture.
        picture.image = item.portrait;
        setter.cardImage = &picture;
        setter.playerTextureImage = item.portrait;
        setter.newCardIconPosition = &Rt(MakeNode("NewAt", root, {120, 180}, {}));
        setter.newCardIconPrefab = Template("NewMarker", true);
        setter.lockIcon = &MakeNode("Lock", root, {}, {30, 30});
        auto& court = ImageOn("Court", root).gameObject().AddComponent<AsyncImageSpriteSetter>();
        court.image = court.gameObject().GetComponent<engine::Image>();
        setter.courtIconAddrImSpSetter = &court;
        // The order of the three names matters: default first, then Brazilian Portuguese, then
        // Russian. Swapping them would give players the wrong letter art, and
        // TheCourtIconFollowsTheLanguage would fail.
        setter.assignedIconReferences = {"CourtIcon", "CourtIcon_ptBR", "CourtIcon_ru"};
        // An empty node that marks a place. The icon made from the template must end up at its x
        // of 10, which the ready player test reads back from the icon itself.
        setter.starUpReadyIconPosition = &Rt(MakeNode("ReadyAt", root, {10, 180}, {}));
        setter.starUpReadyIconPrefab = Template("ReadyIcon", false);
        item.hiddenWhenReady = &MakeNode("CountRow", root, {}, {100, 20});
        // This row and the ready icon are alternatives: while the card is ready for a star-up the
        // row is hidden, and a later redraw must bring it back.
        setter.elementsToHideWhenStarUpReady = {item.hiddenWhenReady};
        setter.starUpReadyBG = &ImageOn("Glow", root);

        GameObject& barNode = MakeNode("Bar", root, {}, {140, 20});
        item.bar = &barNode.AddComponent<AvailableCardsUI>();
        item.bar->slider = &barNode.AddComponent<engine::Slider>();
        item.bar->sliderFillImage = &ImageOn("Fill", barNode);
        item.barText = &TextOn("Count", barNode);
        item.bar->existingCardsText = item.barText;
        item.barIcon = &ImageOn("Icon", barNode);
        item.bar->cardIcon = item.barIcon;
        setter.availableCardsUI = item.bar;

        GameObject& starRow = MakeNode("Stars", root, {}, {150, 30});
        item.stars = &starRow.AddComponent<PlayerCardStarUI>();
        // The stars stand 30 apart, so star i sits at x = 30 * i: 0, 30, 60, 90, 120. The blinking
        // star starts at 0 and has to be moved over the star it announces, and this spacing makes
        // the target easy to check.
        for (int i = 0; i < 5; ++i) item.stars->starImages[i] = &ImageOn("Star" + std::to_string(i), starRow, {30.0f * i, 0});
        item.stars->tweenStar = &ImageOn("Blink", starRow);
        setter.starUI = item.stars;

        GameObject& fillNode = MakeImage("UnlockFill", root, {}, {160, 220});
        item.fill = &fillNode.AddComponent<UnlockFillBackgroundForPlayer_Image>();
        item.fill->unlockFillBGImage = fillNode.GetComponent<engine::Image>();
        setter.unlockFillBackgroundForPlayer = item.fill;

        item.widget = &root.AddComponent<PlayerCardInInventoryController>();
        item.widget->visualSetter = &setter;
        return item;
    }

    // Returns a card by value with the fields the tests vary; the rest keep their defaults. The
    // widgets are given a reference to the caller's copy, so a test that changes the count and
    // then redraws or sends an event must keep using that same object.
    static Card_Player_SO Player(Rarity rarity, LockStatus lock, int count, int stars) {
        Card_Player_SO card;
        card.card_Name = "Mara Voss";
        card.small_Card_Visual = "Portraits/MaraVoss";
        card.rarity = rarity;
        card.lockStatus = lock;
        card.cardCount.SetValue(count);
        card.starLevel.SetValue(stars);
        return card;
    }
    // Reads the shared table by star first and rarity second. Need(0, r) is the count that unlocks
    // the card, and Need(s, r) is the total at which a card with s stars is ready for the next
    // one. These are running totals, which is why the count bar has to subtract the previous step.
    int Need(int star, Rarity rarity) const {
        return constants.CardsNeededForNextStar()[star][static_cast<std::size_t>(rarity)];
    }
};

TEST_F(CardGalleryTest, ALockedUnownedUnseenPlayerIsGreyLockedAndUnmarked) {
    PlayerItem item = MakePlayerItem();
    Card_Player_SO card = Player(Rarity::EPIC, LockStatus::LOCKED, 0, 0);
    // Not_Seen would normally earn a marker, so the missing marker further down is due to the lock
    // and not to the card having been seen.
    card.newCardIconSeenStatus = SeenStatus::Not_Seen;
    item.widget->SetVisual(card);

    EXPECT_EQ(item.setter->nameText->text(), "Mara Voss");
    EXPECT_EQ(item.setter->nameText->color, item.setter->nameTextColorForGrayedOut);
    EXPECT_EQ(item.background->sprite, constants.SmallPlayerCardLockedSprite());
    EXPECT_EQ(item.portrait->material, constants.UiGrayScaleMaterial());
    EXPECT_EQ(item.setter->cardImage->assetReferenceSprite(), "Portraits/MaraVoss");
    EXPECT_TRUE(item.setter->lockIcon->activeSelf());
    EXPECT_FALSE(item.setter->courtIconAddrImSpSetter->gameObject().activeSelf());
    EXPECT_EQ(ChildrenNamed(*item.root, "NewMarker"), 0) << "a locked card gets no marker in the inventory";
    EXPECT_FALSE(item.fill->gameObject().activeSelf()) << "no cards: no unlock fill";
    EXPECT_FALSE(item.bar->sliderFillImage->enabled());
    EXPECT_EQ(item.barText->text(), "0/" + std::to_string(Need(0, Rarity::EPIC)));
    EXPECT_EQ(item.barIcon->sprite, constants.ExistingCardLockedIcon());
    EXPECT_FALSE(item.setter->starUpReadyBG->gameObject().activeSelf());
    for (int i = 0; i < 5; ++i) {
        // The row has five star images for every rarity, and those at or past the rarity's star
        // count are switched off. With a count of 4, for example, images 0 to 3 would show and
        // image 4 would not. The sprite is checked on all five, hidden ones included.
        EXPECT_EQ(item.stars->starImages[i]->gameObject().activeSelf(), i < constants.StarCounts()[Rarity::EPIC]);
        EXPECT_EQ(item.stars->starImages[i]->sprite, constants.InactiveStarSprite());
    }
}

TEST_F(CardGalleryTest, ALockedCardPartWayToUnlockFillsItsBarAndBackground) {
    auto& table = GameContstansHolder_SO::Instance().cardsNeededForNextStar;
    // The auto here makes a full copy, while table above is a reference to the live constants that
    // every other test reads. Without the copy there would be nothing to put back after the edit.
    const auto saved = table;
    // A round unlock count makes the fractions exact whatever the shipped number is: 3 cards of 10
    // give the text 3/10 and a fill of 0.3 in both the bar and the background.
    table[0][static_cast<std::size_t>(Rarity::COMMON)] = 10;
    PlayerItem item = MakePlayerItem();
    Card_Player_SO card = Player(Rarity::COMMON, LockStatus::LOCKED, 3, 0);
    item.widget->SetVisual(card);
    // Put back as soon as the card is drawn and before the checks. The widgets already hold their
    // text and fill, so the checks do not need the edited table.
    table = saved;

    EXPECT_EQ(item.barText->text(), "3/10");
    EXPECT_FLOAT_EQ(item.bar->slider->value(), 0.3f);
    EXPECT_TRUE(item.bar->sliderFillImage->enabled());
    EXPECT_EQ(item.barIcon->sprite, constants.ExistingCardLockedIcon());
    EXPECT_TRUE(item.fill->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(item.fill->unlockFillBGImage->fillAmount(), 0.3f);
    EXPECT_EQ(item.fill->unlockFillBGImage->sprite, constants.RarityPlayerUiElementsDict()[Rarity::COMMON].backGroundSprite);
}

TEST_F(CardGalleryTest, AReadySeatedUnseenPlayerShowsMarkerCourtIconGlowAndBlinkingNextStar) {
    PlayerItem item = MakePlayerItem();
    // The count equals the need for a card at two stars, the lowest count that makes it ready.
    // This pins the boundary: reaching the number is enough, passing it is not required.
    Card_Player_SO card = Player(Rarity::RARE, LockStatus::UNLOCKED, Need(2, Rarity::RARE), 2);
    card.newCardIconSeenStatus = SeenStatus::Not_Seen;
    // A card that has a slot counts as seated, and that is what brings up the court icon. The slot
    // is a fixture member, so it outlives the local card that points to it.
    card.slot = &slot;
    item.widget->SetVisual(card);

    const auto& look = constants.RarityPlayerUiElementsDict()[Rarity::RARE];
    EXPECT_EQ(item.setter->nameText->color, look.cardTextColor);
    EXPECT_EQ(item.background->sprite, look.backGroundSprite);
    EXPECT_EQ(item.portrait->material, "");
    EXPECT_FALSE(item.setter->lockIcon->activeSelf());
    EXPECT_TRUE(item.setter->courtIconAddrImSpSetter->gameObject().activeSelf());
    EXPECT_EQ(item.setter->courtIconAddrImSpSetter->assetReferenceSprite(), "CourtIcon");
    ASSERT_EQ(ChildrenNamed(*item.root, "NewMarker"), 1);
    // This is an ASSERT because the next line dereferences the icon. A plain EXPECT would carry on
    // and crash instead of reporting the failure.
    ASSERT_NE(item.setter->StarUpReadyIcon(), nullptr);
    EXPECT_EQ(Rt(*item.setter->StarUpReadyIcon()).anchoredPosition.x, 10);
    EXPECT_FALSE(item.hiddenWhenReady->activeSelf());
    EXPECT_TRUE(item.setter->starUpReadyBG->gameObject().activeSelf());
    EXPECT_EQ(item.setter->starUpReadyBG->color, look.starUpReadyGlowColor);
    EXPECT_EQ(item.barIcon->sprite, constants.ExistingCardUnLockedIcon());
    EXPECT_FALSE(item.fill->gameObject().activeSelf()) << "unlocked before this opening: no fill";

    EXPECT_FALSE(item.stars->IsBlinking()) << "Init shows the stars without the blink";
    // Asks for the blink on the card already given by SetVisual. Two stars light images 0 and 1
    // and leave image 2 dark, so the blinking star must move to image 2, at x = 2 * 30 = 60.
    item.stars->SetStars(0, true);
    ASSERT_TRUE(item.stars->IsBlinking());
    EXPECT_EQ(item.stars->starImages[1]->sprite, constants.ActiveStarSprite());
    EXPECT_EQ(item.stars->starImages[2]->sprite, constants.InactiveStarSprite());
    EXPECT_TRUE(item.stars->tweenStar->gameObject().activeSelf());
    EXPECT_EQ(Rt(item.stars->tweenStar->gameObject()).anchoredPosition.x, 60) << "over the star after the last lit one";
    // Tweens advance only when the runner is ticked, so the test moves time by hand. A quarter of
    // a second in, the alpha must lie strictly between 0 and 1; testing the range and not a value
    // keeps the check free of the exact easing curve.
    engine::tween::TweenRunner::Default().Tick(0.25f, 0.25f);
    EXPECT_LT(item.stars->tweenStar->color.a, 1.0f);
    EXPECT_GT(item.stars->tweenStar->color.a, 0.0f);

    // Redrawn once the card is no longer ready: the icon goes, the hidden row comes back.
    card.cardCount.SetValue(Need(1, Rarity::RARE));
    // The same widget is drawn again with two stars but only the count for the step before. This
    // catches marks that are added when a card becomes ready and never taken off, which would show
    // on a reused list entry.
    item.widget->SetVisual(card);
    EXPECT_EQ(item.setter->StarUpReadyIcon(), nullptr);
    EXPECT_TRUE(item.hiddenWhenReady->activeSelf());
    EXPECT_FALSE(item.setter->starUpReadyBG->gameObject().activeSelf());
    item.stars->SetStars(0, true);
    EXPECT_FALSE(item.stars->IsBlinking());
    EXPECT_FALSE(item.stars->tweenStar->gameObject().activeSelf());
}

// With s stars the bar shows the cards gathered since the last step over the size of the current
// step: count - Need(s - 1) on the left, Need(s) - Need(s - 1) on the right. If Need(1) were 10
// and Need(2) were 25, a two-star card with 11 copies would read 1/15. At the top star both sides
// show Need(top - 1), so the bar is full however many spare cards there are.
TEST_F(CardGalleryTest, TheCountBarCountsFromThePreviousStarAndIsFullAtTheTop) {
    const Rarity r = Rarity::LEGENDARY;
    const int top = constants.StarCounts()[r];
    const struct {
        LockStatus lock;
        int count, stars, left, right;
    } cases[] = {
        {LockStatus::UNLOCKED, Need(1, r) + 1, 2, 1, Need(2, r) - Need(1, r)},
        {LockStatus::UNLOCKED, Need(0, r), 1, 0, Need(1, r) - Need(0, r)},
        {LockStatus::UNLOCKED, Need(top, r) + 7, top, Need(top - 1, r), Need(top - 1, r)}, // full, equal numbers
    };
    // One card item is reused for all three cases, so each draw must replace what the last one
    // left. The second case turns the fill off at zero and the third must turn it on again.
    PlayerItem item = MakePlayerItem();
    for (const auto& c : cases) {
        Card_Player_SO card = Player(r, c.lock, c.count, c.stars);
        // The numbers are checked twice, once from the static calculation and once from the drawn
        // text. A failure in the text alone then points to the drawing and not to the arithmetic.
        const auto counts = AvailableCardsUI::CalculateLeftAndRightCounts(card);
        EXPECT_EQ(counts.left, c.left);
        EXPECT_EQ(counts.right, c.right);
        item.widget->SetVisual(card);
        EXPECT_EQ(item.barText->text(), std::to_string(c.left) + "/" + std::to_string(c.right));
        EXPECT_EQ(item.bar->sliderFillImage->enabled(), c.left > 0);
    }
}

TEST_F(CardGalleryTest, ACardUnlockedByThePackJustOpenedStillDrawsLockedWithItsFill) {
    PlayerItem item = MakePlayerItem();
    // All the copies came from the last pack: the count now equals the unlock number and the new
    // count is the same. The fill therefore runs from 0 new-card-free progress before the opening
    // to 1 after it.
    const int unlockAt = Need(0, Rarity::COMMON);
    Card_Player_SO card = Player(Rarity::COMMON, LockStatus::UNLOCKED, unlockAt, 0);
    card.newCardCountAtLastOpen = unlockAt; // the opening carried it over the unlock count
    card.newCardCount = unlockAt;
    // Guards the setup: if the card did not count as unlocked by this opening, the locked
    // background below would be testing a different case.
    ASSERT_TRUE(card.IsUnlockedAtThisPackOpening());
    item.widget->SetVisual(card);
    EXPECT_EQ(item.background->sprite, constants.SmallPlayerCardLockedSprite());
    EXPECT_TRUE(item.fill->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(item.fill->unlockFillBGImage->fillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(UnlockFillBackgroundForPlayer::FillFractionBeforeLastOpening(card), 0.0f);
    EXPECT_FALSE(item.setter->lockIcon->activeSelf()) << "it is unlocked: no lock";
}

TEST_F(CardGalleryTest, TheCourtIconFollowsTheLanguage) {
    PlayerItem item = MakePlayerItem();
    const struct {
        const char* language;
        const char* icon;
    } cases[] = {{"ru", "CourtIcon_ru"}, {"pt-BR", "CourtIcon_ptBR"}, {"pt", "CourtIcon"}, {"en", "CourtIcon"}};
    // The match is on the exact code: pt-BR has its own icon, while plain pt falls back to the
    // default just as en does. The code is passed in directly, so the active language is not
    // touched here.
    for (const auto& c : cases) {
        EXPECT_EQ(item.setter->AssignedIconFor(c.language), c.icon) << c.language;
    }
}

// Every kind of booster card face names its booster in the player's language, and follows a change
// of language; the booster's data name, which the reports use, stays as it is.
TEST_F(CardGalleryTest, BoosterFacesShowTheTranslatedNameInEveryLanguage) {
    // Takes a booster from the loaded content because the test needs one with real translations;
    // the hand-made booster of the later fixture would not do. It is shared data, so the test
    // draws it and leaves its fields alone.
    Card_Booster_SO& booster = *AllBoosterCards_SO::Instance().BoosterCards().front();
    const std::string dataName = booster.CardName();
    engine::Localization& localization = engine::Localization::Default();
    localization.SetLanguage("en");
    // The expected names are read up front in both languages, then English is set again so that
    // the faces are first drawn in a known language.
    const std::string english = booster.LocalizedName();
    localization.SetLanguage("pt-BR");
    const std::string portuguese = booster.LocalizedName();
    localization.SetLanguage("en");
    // Without these two checks the test could pass for nothing. If the English name equalled the
    // data name, a face showing the raw name would go unnoticed, and if both translations were
    // equal, so would a face that ignores the language change.
    ASSERT_NE(english, dataName);
    ASSERT_NE(portuguese, english);

    // The faces are held as pointers to their common base setter, so one loop can fill and check
    // them all. A new kind of booster face needs only one more line below, provided it derives
    // from that base.
    std::vector<std::pair<const char*, BoosterCardWithImageVisualSetter*>> faces;
    // The setter type is a template parameter that cannot be deduced from the argument, hence the
    // explicit operator() in the calls below. Each face gets just its name text, so
    // SetBasicCardProperties must cope with the other widgets being unset.
    const auto face = [&]<typename Setter>(const char* kind) {
        GameObject& root = MakeNode(kind, canvas, {}, {160, 220});
        auto& setter = root.AddComponent<Setter>();
        setter.nameText = &TextOn("Name", root);
        faces.emplace_back(kind, &setter);
    };
    face.operator()<BoosterCardWithImageVisualSetter>("small");
    face.operator()<BoosterCardInInventoryVisualSetter>("inventory");
    face.operator()<LargeBoosterCardWithImageVisualSetter>("large");
    face.operator()<BoosterCardInStoreDetailVisualSetter>("store and pack opening list");
    face.operator()<BoosterCardInMileStonesPanelVisualSetter>("milestone");
    face.operator()<BoosterCardWithImageControllerForBoosterCooldownSkipPanel>("cooldown skip");
    for (const auto& [kind, setter] : faces) setter->SetBasicCardProperties(booster);
    for (const auto& [kind, setter] : faces) EXPECT_EQ(setter->nameText->text(), english) << kind;
    // The faces are not drawn again after this switch. Their texts have to follow the language on
    // their own, which fails if a setter writes the translated string once as plain text.
    localization.SetLanguage("pt-BR");
    for (const auto& [kind, setter] : faces) EXPECT_EQ(setter->nameText->text(), portuguese) << kind;
    localization.SetLanguage("en");
    EXPECT_EQ(booster.CardName(), dataName);
}

// The inventory's small booster card, wired as authored.
struct BoosterItem {
    // Handles into the scene for the booster card, none of them owning. timerRow and noTimerRow
    // are alternatives: the tests expect exactly one of them to be shown after a draw.
    BoosterCardInInventoryVisualSetter* setter;
    BoosterCardInInventoryController* widget;
    engine::Image *background, *countBg, *bonusBg, *texture, *icon, *timerBg;
    engine::Text *count, *state, *ability, *rarity;
    GameObject *timerRow, *noTimerRow;
};

// Adds a hand-made booster to the card fixture. The base constructor runs first, so the active
// timers are already cleared when a test adds its own. Being a member, the booster outlives the
// local variables of the test body.
struct BoosterGalleryTest : CardGalleryTest {
    Card_Booster_SO booster;
    BoosterGalleryTest() {
        // AddTimer writes this id into the timers it makes, and that is what ties them to this
        // booster. It must not match a booster whose timers another part of the test relies on.
        booster.id = 9001;
        booster.card_Name = "Rush Hour";
        booster.rarity = Rarity::EPIC;
        booster.boosterType = BoosterType::Income;
        booster.activeTime.SetValue(60);
        booster.cooldownTime.SetValue(300);
    }
    BoosterItem MakeBoosterItem() {
        BoosterItem item{};
        GameObject& root = MakeNode("BoosterCard", canvas, {}, {160, 220});
        auto& setter = root.AddComponent<BoosterCardInInventoryVisualSetter>();
        item.setter = &setter;
        setter.nameText = &TextOn("Name", root);
        item.background = &ImageOn("Background", root);
        setter.backgroundImage = std::make_unique<ImageAdapter>(item.background);
        item.countBg = &ImageOn("CountBg", root);
        setter.cardCountBG = std::make_unique<ImageAdapter>(item.countBg);
        item.bonusBg = &ImageOn("BonusBg", root);
        setter.bonusBG = std::make_unique<ImageAdapter>(item.bonusBg);
        item.icon = &ImageOn("TypeIcon", root);
        setter.iconImage = std::make_unique<ImageAdapter>(item.icon);
        item.texture = &ImageOn("Texture", root);
        setter.boosterTextureImage = item.texture;
        item.count = &TextOn("Count", root);
        setter.existingCardsText = item.count;
        item.ability = &TextOn("Ability", root);
        setter.abilityText = item.ability;
        item.rarity = &TextOn("Rarity", root);
        setter.rarityText = item.rarity;
        item.timerRow = &MakeNode("TimerRow", root, {}, {100, 20});
        item.noTimerRow = &MakeNode("NoTimerRow", root, {}, {100, 20});
        setter.timerObjects = {item.timerRow};
        setter.withouttimerObjects = {item.noTimerRow};
        // The state text and the timer background are children of the timer row, so hiding the row
        // hides them too. Their last text and colour stay behind, which is why tests check the
        // row's flag for an expired timer.
        item.state = &TextOn("State", *item.timerRow);
        setter.timerStateLocalize = item.state;
        item.timerBg = &ImageOn("TimerBg", *item.timerRow);
        setter.timerBG = item.timerBg;
        setter.timerTextSetter = &item.timerRow->AddComponent<CounterTimeTextSetter>();
        item.widget = &root.AddComponent<BoosterCardInInventoryController>();
        item.widget->visualSetter = &setter;
        return item;
    }
    // Makes a timer through the same path as a saved one, so it can start part-way: lifetime 300
    // with 10 elapsed is a cooldown that has already run for 10. The flag picks the list the timer
    // goes to, and the fixture's destructor empties both.
    void AddTimer(bool active, float lifetime, float elapsed) {
        auto timer = BoosterTimer::FromSaved({BoosterTimerType::GlobalBoosterTimer, 0, false, booster.id, lifetime, elapsed});
        auto& g = GlobalVariablesHolder_SO::Instance();
        (active ? g.activeBoosterTimers : g.boosterCooldownTimers).push_back(timer);
    }
};

TEST_F(BoosterGalleryTest, OwnedAndUnownedBoostersDrawTheirLooks) {
    const struct {
        int count;
        std::string background, countBg, bonusBg, material;
        bool grey;
    } cases[] = {
        {3, constants.RarityPlayerUiElementsDict()[Rarity::EPIC].backGroundSprite,
         constants.SmallBoosterCardUnLockedCardCountBg(), constants.SmallPlayerCardUnLockedStarCountBg(), "", false},
        {0, constants.SmallPlayerCardLockedSprite(), constants.SmallBoosterCardLockedCardCountBg(),
         constants.SmallPlayerCardLockedStarCountBg(), constants.UiGrayScaleMaterial(), true},
    };
    // The owned case is drawn first and the unowned one second on the same item, so the grey look
    // has to replace every part of the coloured one.
    BoosterItem item = MakeBoosterItem();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        booster.cardCount.SetValue(c.count);
        item.widget->SetVisual(booster);
        EXPECT_EQ(item.setter->nameText->text(), "Rush Hour");
        // Compares two booleans, so the one line covers both directions: the name must be in the
        // grey colour when no card is owned and in some other colour when one is.
        EXPECT_EQ(item.setter->nameText->color == item.setter->nameTextColorForGrayedOut, c.grey);
        EXPECT_EQ(item.background->sprite, c.background);
        EXPECT_EQ(item.countBg->sprite, c.countBg);
        EXPECT_EQ(item.bonusBg->sprite, c.bonusBg);
        EXPECT_EQ(item.texture->material, c.material);
        EXPECT_EQ(item.count->text(), "<sprite=6> " + std::to_string(c.count));
        EXPECT_EQ(item.icon->sprite, constants.BoosterTypeIcons()[BoosterType::Income]);
        EXPECT_EQ(item.rarity->text(), TranslatedRarityName(Rarity::EPIC));
        EXPECT_EQ(item.ability->text(), booster.LocalizedDescription());
        // No timer exists for this booster here, so the card must show the row meant for that
        // case, owned or not.
        EXPECT_FALSE(item.timerRow->activeSelf());
        EXPECT_TRUE(item.noTimerRow->activeSelf());
    }
}

TEST_F(BoosterGalleryTest, TheTimerShowsActiveBeforeCooldownAndNothingOnceExpired) {
    BoosterItem item = MakeBoosterItem();
    booster.cardCount.SetValue(1);
    AddTimer(false, 300, 10);
    item.widget->SetVisual(booster);
    EXPECT_TRUE(item.timerRow->activeSelf());
    EXPECT_FALSE(item.noTimerRow->activeSelf());
    EXPECT_EQ(item.state->term(), "COOLDOWN");
    EXPECT_EQ(item.timerBg->color, item.setter->cooldownColor);
    // Compares addresses, not values: the card must be following the very timer the booster
    // returns, since a copy would not advance with it.
    EXPECT_EQ(item.setter->ShownTimer(), booster.GetCooldownBoosterTimer().get());

    // Started while the list is open: the card switches at once, without waiting for the refresh.
    AddTimer(true, 60, 0);
    // Both timers exist at this point and the active one must win. The event is sent without a new
    // SetVisual, so the switch comes from the card's own subscription.
    EventManager::BoosterStarted(&booster);
    EXPECT_EQ(item.state->term(), "ACTIVE");
    EXPECT_EQ(item.timerBg->color, item.setter->activeColor);
    EXPECT_EQ(item.setter->ShownTimer(), booster.GetActiveBoosterTimer().get());

    auto& g = GlobalVariablesHolder_SO::Instance();
    // Both timers are set to their full lifetime, 60 of 60 and 300 of 300. Ending just the active
    // one would leave the cooldown to be shown instead. The Tick that follows is what makes the
    // card notice.
    g.activeBoosterTimers[0]->ElapsedTime = 60;
    g.boosterCooldownTimers[0]->ElapsedTime = 300;
    item.widget->Tick(1);
    EXPECT_FALSE(item.timerRow->activeSelf());
    EXPECT_TRUE(item.noTimerRow->activeSelf());
}

TEST_F(BoosterGalleryTest, ReshowingAPooledBoosterKeepsOneStartedSubscription) {
    BoosterItem item = MakeBoosterItem();
    // Taken after the card is built but before it is first shown, so the difference counts just
    // what showing it adds. Other subscribers do not disturb the result.
    const std::size_t before = EventManager::OnBoosterStarted.SubscriberCount();
    // List entries are reused, so SetVisual runs many times on one card. Twenty draws must leave
    // one subscription; if each added its own, a single start event would redraw the card twenty
    // times.
    for (int i = 0; i < 20; ++i) item.widget->SetVisual(booster);
    EXPECT_EQ(EventManager::OnBoosterStarted.SubscriberCount(), before + 1);
    item.widget->gameObject().SetActive(false);
    EXPECT_EQ(EventManager::OnBoosterStarted.SubscriberCount(), before);
}

TEST_F(CardGalleryTest, RarityLabelsNameTheRarityInItsColours) {
    // Outlives the scene, whose texts unsubscribe from it when destroyed.
    static engine::Localization lines("en", {{"RARITY_LINE", "<color={color}>{X}</color>"}});
    for (const Rarity rarity : {Rarity::COMMON, Rarity::RARE, Rarity::EPIC, Rarity::LEGENDARY}) {
        const auto& colour = constants.RarityColors()[rarity];
        char hex[8];
        // Turns each channel from the 0 to 1 range into two hex digits: 0.5 * 255 = 127.5 rounds
        // to 128, which prints as 80. Six digits and the closing null take 7 of the 8 bytes.
        // Rounding matters, as plain truncation would give 7F there.
        std::snprintf(hex, sizeof hex, "%02X%02X%02X", int(std::lround(colour.r * 255)), int(std::lround(colour.g * 255)),
                      int(std::lround(colour.b * 255)));
        auto& label = MakeNode("Label", canvas, {}, {200, 40}).AddComponent<PlayerRarityTextUI>();
        label.playerRarityText = &TextOn("Text", label.gameObject());
        // The label's text is moved to the test's own table before its term is set, so the line's
        // wording is known here. Init then supplies the two placeholders: the colour as # and six
        // digits, and the translated rarity name.
        label.playerRarityText->SetLocalization(lines);
        label.playerRarityText->SetTerm("RARITY_LINE");
        label.Init(rarity);
        const std::string name = TranslatedRarityName(rarity);
        // An empty name would make the comparisons with the drawn texts pass without showing that
        // any rarity was named.
        EXPECT_FALSE(name.empty());
        EXPECT_EQ(label.playerRarityText->text(), "<color=#" + std::string(hex) + ">" + name + "</color>");

        auto& withBg = MakeNode("WithBg", canvas, {}, {200, 40}).AddComponent<RarityUIWithBG>();
        withBg.rarityText = &TextOn("Text", withBg.gameObject());
        withBg.bgImage = &ImageOn("Bg", withBg.gameObject());
        withBg.Init(rarity);
        EXPECT_EQ(withBg.rarityText->text(), name);
        // The two labels colour differently: this one gives the text the rarity's card text colour
        // and puts the rarity colour on the background, while the first writes the rarity colour
        // into the text's markup.
        EXPECT_EQ(withBg.rarityText->color, constants.RarityPlayerUiElementsDict()[rarity].cardTextColor);
        EXPECT_EQ(withBg.bgImage->color, colour);
    }
}

// The three large cards as the game builds them, over a table of places of their own.
struct LargeCardGalleryTest : BoosterGalleryTest {
    // Declared before cards because Build takes it as an argument, and members are initialised in
    // the order of declaration. For the same reason it is destroyed after cards.
    engine::camera::RenderTexture view{64, 64};
    LargeCardsBuilder::Parts cards = LargeCardsBuilder::Build(canvas, view);
    Card3DPanelsAndPositionsDictionary_SO places;

    LargeCardGalleryTest() {
        // Every place has its own numbers, so a position read back shows which entry was used.
        // PlayerDetail is left out on purpose of the lookup: the player card test uses that gap to
        // check a panel without a place.
        places.card3DPanelsAndPositionsDictionary = {{Card3DPanels::StarUp, {10, 20, 0}},
                                                     {Card3DPanels::PlayerCardOpening, {30, 40, 0}},
                                                     {Card3DPanels::BoosterDetail, {50, 60, 0}},
                                                     {Card3DPanels::CurrencyCardOpening, {70, 80, 0}}};
        cards.player->card3DPanelsAndPositionsDictionarySO = &places;
        cards.booster->card3DPanelsAndPositionsDictionarySO = &places;
        cards.currency->card3DPanelsAndPositionsDictionarySO = &places;
        for (auto* card : {&cards.player->gameObject(), &cards.booster->gameObject(), &cards.currency->gameObject()})
            card->SetActive(true); // as a view borrowing it shows it
    }
    // Finds the child by the name the builder gives it and dereferences the result unchecked, so
    // renaming that child in the builder breaks these tests at this point.
    static engine::Image& BackgroundOf(engine::Component& card) {
        return *card.gameObject().Find("Background")->GetComponent<engine::Image>();
    }
    static engine::RawImage& ViewOf(engine::Component& card) { return *card.gameObject().Find("View")->GetComponent<engine::RawImage>(); }
    static uitest::Vector2 PlaceOf(engine::Component& card) { return Rt(card.gameObject()).anchoredPosition; }
};

TEST_F(LargeCardGalleryTest, ThePlayerCardGoesToItsPanelsPlaceAndPlaysThatPanelsIdle) {
    Card_Player_SO card = Player(Rarity::EPIC, LockStatus::UNLOCKED, Need(1, Rarity::EPIC), 1);
    cards.player->SetVisual(card, Card3DPanels::StarUp);
    // The animator enters a new state when it is advanced, so a tiny step is needed after each
    // SetVisual or trigger before its state name can be read.
    cards.player->animator->Advance(0.01f);
    EXPECT_EQ(PlaceOf(*cards.player).x, 10);
    EXPECT_EQ(PlaceOf(*cards.player).y, 20);
    EXPECT_EQ(cards.player->animator->currentState().name, "CardStarUp_Idle");
    cards.player->SetTrigger("CardStarUp_Shake");
    cards.player->animator->Advance(0.01f);
    EXPECT_EQ(cards.player->animator->currentState().name, "CardStarUp_Shake");

    // The card is still in its shake state when the panel changes, so this also checks that a new
    // panel's idle replaces whatever was playing.
    cards.player->SetVisual(card, Card3DPanels::PlayerCardOpening);
    cards.player->animator->Advance(0.01f);
    EXPECT_EQ(PlaceOf(*cards.player).x, 30);
    EXPECT_EQ(cards.player->animator->currentState().name, "CardDetails_Idle");

    cards.player->SetVisual(card, Card3DPanels::PlayerDetail); // no place in this table
    EXPECT_EQ(PlaceOf(*cards.player).x, 30) << "stays where it was";
    // A missing place affects just the position: the name and rarity are still drawn for the new
    // panel.
    EXPECT_EQ(cards.player->Setter()->nameText->text(), "Mara Voss");
    EXPECT_EQ(cards.player->Setter()->rarityText->text(), TranslatedRarityName(Rarity::EPIC));
}

TEST_F(LargeCardGalleryTest, ThePlayerCardsLockBackgroundAndViewFollowTheLockState) {
    const auto& look = constants.RarityPlayerUiElementsDict()[Rarity::RARE];
    const engine::Color white{1, 1, 1, 1};
    const struct {
        LockStatus lock;
        bool lockShown;
        bool lockedLook;
    } cases[] = {
        {LockStatus::LOCKED, true, true},
        {LockStatus::LOCKED_BUT_UNLOCKABLE, false, true}, // locked look, but no lock
        {LockStatus::UNLOCKED, false, false},
    };
    engine::GameObject& lock = *cards.player->gameObject().Find("Lock");
    // The loop redraws one shared card, as the game does, so each state must undo the one before.
    // The middle case is the subtle one: the lock is hidden although the background and the 3D
    // view keep the locked look.
    for (const auto& c : cases) {
        lock.GetComponent<engine::Image>()->color.a = 0.2f; // an unlock animation faded it
        Card_Player_SO card = Player(Rarity::RARE, c.lock, c.lock == LockStatus::UNLOCKED ? Need(0, Rarity::RARE) : 1, 0);
        cards.player->SetVisual(card, Card3DPanels::StarUp);
        EXPECT_EQ(lock.activeSelf(), c.lockShown) << static_cast<int>(c.lock);
        if (c.lockShown) EXPECT_EQ(lock.GetComponent<engine::Image>()->color.a, 1.0f) << "opaque again";
        EXPECT_EQ(BackgroundOf(*cards.player).sprite,
                  c.lockedLook ? constants.LargePlayerCardLockedSprite() : look.largeBackGroundSprite);
        // Plain white leaves the rendered view untinted. The check is an equality of booleans, so
        // a locked look must have some other tint without the test fixing which.
        EXPECT_EQ(ViewOf(*cards.player).color == white, !c.lockedLook) << "the 3D view greys out for a card not in hand";
    }
}

TEST_F(LargeCardGalleryTest, NewCardsFromTheOpeningHoldTheStarUpOutlineUntilShown) {
    Card_Player_SO card = Player(Rarity::COMMON, LockStatus::UNLOCKED, Need(2, Rarity::COMMON), 2);
    // Three of the copies are new, so although the card is ready, the count x3 is shown first and
    // the outline waits for ShowStarUpReady. A caller that opens packs has to make that call once
    // its new-card display is done.
    card.newCardCountAtLastOpen = 3;
    ASSERT_TRUE(card.IsStarUpReady());
    cards.player->SetVisual(card, Card3DPanels::PlayerCardOpening);
    auto& setter = *cards.player->Setter();
    EXPECT_TRUE(cards.player->gameObject().Find("NewCardCount")->activeSelf());
    EXPECT_EQ(setter.newCardsText3D->text(), "x3");
    EXPECT_FALSE(setter.starUpReadyBG->gameObject().activeSelf()) << "not while the new cards are shown";
    setter.ShowStarUpReady();
    EXPECT_TRUE(setter.starUpReadyBG->gameObject().activeSelf());
    EXPECT_EQ(setter.starUpReadyBG->color, constants.RarityPlayerUiElementsDict()[Rarity::COMMON].starUpReadyGlowColor);

    // With no new cards there is nothing to wait for, so the same ready card gets its outline
    // during SetVisual and the count is hidden again.
    card.newCardCountAtLastOpen = 0;
    cards.player->SetVisual(card, Card3DPanels::PlayerDetail);
    EXPECT_FALSE(cards.player->gameObject().Find("NewCardCount")->activeSelf());
    EXPECT_TRUE(setter.starUpReadyBG->gameObject().activeSelf()) << "ready, nothing new: the outline at once";
}

TEST_F(LargeCardGalleryTest, TheBoosterCardDrawsOwnedAndUnownedLooksAtItsPlace) {
    const auto& look = constants.RarityPlayerUiElementsDict()[Rarity::EPIC];
    engine::Image& bonus = *cards.booster->gameObject().Find("Bonus")->GetComponent<engine::Image>();
    // Unowned comes first here, so the second draw has to clear the locked background, the locked
    // bonus sprite and the tint of the view from the same card.
    booster.cardCount.SetValue(0);
    cards.booster->SetVisual(booster, Card3DPanels::BoosterDetail);
    EXPECT_EQ(PlaceOf(*cards.booster).x, 50);
    EXPECT_EQ(BackgroundOf(*cards.booster).sprite, constants.LargePlayerCardLockedSprite());
    EXPECT_EQ(bonus.sprite, constants.LargePlayerCardLockedStarCountBg());
    EXPECT_NE(ViewOf(*cards.booster).color, (engine::Color{1, 1, 1, 1}));
    EXPECT_FALSE(cards.booster->gameObject().Find("NewCardCount")->activeSelf());

    booster.cardCount.SetValue(4);
    booster.newCardCountAtLastOpen = 2;
    cards.booster->SetVisual(booster, Card3DPanels::BoosterDetail);
    EXPECT_EQ(BackgroundOf(*cards.booster).sprite, look.largeBackGroundSprite);
    EXPECT_EQ(bonus.sprite, constants.LargePlayerCardUnLockedStarCountBg());
    EXPECT_EQ(ViewOf(*cards.booster).color, (engine::Color{1, 1, 1, 1}));
    // The path goes through the count's parent object to its text. The text shows the 2 copies
    // from the last opening and not the 4 owned.
    EXPECT_EQ(cards.booster->gameObject().Find("NewCardCount/Text")->GetComponent<engine::Text>()->text(), "x2");
}

TEST_F(LargeCardGalleryTest, CurrencyCardsShowTheirNameBackgroundAndAmount) {
    Card_GoldCurrency_SO gold;
    gold.nameLocalizationKey = "GOLD_CARD_NAME";
    gold.goldAmount = 250;
    cards.currency->SetVisual(gold, Card3DPanels::CurrencyCardOpening);
    EXPECT_EQ(PlaceOf(*cards.currency).y, 80);
    EXPECT_EQ(BackgroundOf(*cards.currency).sprite, constants.LargeGoldCardSprite());
    EXPECT_EQ(cards.currency->Setter()->nameText->text(), gold.LocalizedName());
    EXPECT_EQ(cards.currency->Setter()->nameText->color, constants.GoldCardNameColor());

    // The small card of a store list: the amount behind its currency's icon; a second tag call adds a second icon.
    GameObject& root = MakeNode("GoldCard", canvas, {}, {160, 220});
    auto& setter = root.AddComponent<CurrencyCardWithImageVisualSetter>();
    setter.nameText = &TextOn("Name", root);
    engine::Image& background = ImageOn("Background", root);
    setter.backgroundImage = std::make_unique<ImageAdapter>(&background);
    setter.amountText = &TextOn("Amount", root);
    auto& widget = root.AddComponent<CurrencyCardWithImageController>();
    widget.visualSetter = &setter;
    widget.SetVisual(gold, false);
    const std::string money = CurrencyStringConverter::ConvertCurrencyToString(250);
    EXPECT_EQ(background.sprite, constants.SmallGoldCardSprite());
    EXPECT_EQ(setter.amountText->text(), "<sprite=0>" + money);
    // IsCash puts its tag in front of the text already there and does not replace the old one, so
    // the result depends on how often it is called after the amount is written. Sprite 0 stands
    // for gold and sprite 1 for cash.
    setter.IsCash(true);
    EXPECT_EQ(setter.amountText->text(), "<sprite=1><sprite=0>" + money);

    Card_Player_SO player = Player(Rarity::RARE, LockStatus::UNLOCKED, 1, 0);
    // A made-up sprite name that no lookup would return. If SetBackground wrote anything for a
    // player card, the name would be gone.
    background.sprite = "Kept";
    setter.SetBackground(player);
    EXPECT_EQ(background.sprite, "Kept") << "another kind keeps its background";
}

// Shown cards follow the game's news: loot redraws counts, a star-up redraws the inventory card,
// and the first card picked for a comparison lights up in the compare state only.
TEST_F(BoosterGalleryTest, ShownCardsRedrawOnLootStarUpAndTheComparePick) {
    PlayerItem item = MakePlayerItem();
    Card_Player_SO card = Player(Rarity::COMMON, LockStatus::UNLOCKED, Need(1, Rarity::COMMON), 1);
    // A second card of the same kind and name. The events carry a pointer, so the drawn card has
    // to compare identity and ignore news about this one.
    Card_Player_SO other = Player(Rarity::COMMON, LockStatus::UNLOCKED, 0, 0);
    item.widget->SetVisual(card);
    const std::string before = item.barText->text();
    // Changing the count does not redraw the card by itself. The text stays old through the other
    // card's event and changes when the event for this card arrives.
    card.cardCount.SetValue(Need(1, Rarity::COMMON) + 1);
    EventManager::IncreasePlayerCardAmountByLoot(&other);
    EXPECT_EQ(item.barText->text(), before) << "another card's loot changes nothing";
    EventManager::IncreasePlayerCardAmountByLoot(&card);
    EXPECT_NE(item.barText->text(), before);

    card.cardCount.SetValue(Need(2, Rarity::COMMON));
    ASSERT_TRUE(card.IsStarUpReady());
    UIEventManager::PlayerStarUp(&card);
    EXPECT_NE(item.setter->StarUpReadyIcon(), nullptr) << "the star-up marks follow the star-up";
    EXPECT_TRUE(item.setter->starUpReadyBG->gameObject().activeSelf());

    InventoryState state = InventoryState::Normal;
    engine::Subscriptions served;
    // The widgets ask for the inventory state through an event, and the test answers in place of
    // the inventory screen. The lambda reads state by reference, so the loop can change the
    // answer. served is declared after state and is therefore destroyed first.
    served.Add(UIEventManager::OnGetInventoryState, this, [&state] { return state; });
    const struct {
        InventoryState state;
        bool glowBefore, glowAfter;
    } cases[] = {{InventoryState::Compare, false, true},
                 {InventoryState::Normal, false, true}, // back to Normal the ready card glows again
                 {InventoryState::Assign, true, true}, {InventoryState::Assign, false, false}};
    for (const auto& c : cases) {
        state = c.state;
        // The glow is forced to a known start before each event. Compare and Normal must turn it
        // on from off, while Assign must leave it as it was, which takes both an on and an off
        // case to show.
        item.setter->starUpReadyBG->gameObject().SetActive(c.glowBefore);
        UIEventManager::Player1AddedForInventoryCompare(&card);
        EXPECT_EQ(item.setter->starUpReadyBG->gameObject().activeSelf(), c.glowAfter) << static_cast<int>(c.state);
    }

    BoosterItem boosterItem = MakeBoosterItem();
    booster.cardCount.SetValue(2);
    boosterItem.widget->SetVisual(booster);
    booster.cardCount.SetValue(5);
    EventManager::IncreaseBoosterCardAmountByLoot(&booster);
    EXPECT_EQ(boosterItem.count->text(), "<sprite=6> 5");
    // Deactivating the object must end its subscription. The count goes to 6 but the text stays at
    // 5, so a card shown again needs a new SetVisual to catch up.
    boosterItem.setter->gameObject().SetActive(false);
    booster.cardCount.SetValue(6);
    EventManager::IncreaseBoosterCardAmountByLoot(&booster);
    EXPECT_EQ(boosterItem.count->text(), "<sprite=6> 5") << "a hidden card does not listen";
}

// The pack displays' cards: the count a pack gives, its opened mark, the guaranteed card's back
// picture and the currency a level-up pack pays.
TEST_F(BoosterGalleryTest, MilestoneCardsShowThePacksCountOpenedMarkAndBack) {
    GameObject& root = MakeNode("GuaranteedPlayer", canvas, {}, {160, 220});
    auto& setter = root.AddComponent<PlayerCardInGuaranteedMileStonesPanelVisualSetter>();
    setter.nameText = &TextOn("Name", root);
    setter.marks.cardCountText = &TextOn("Count", root);
    setter.marks.packOpenedImage = &MakeNode("Opened", root, {}, {10, 10});
    setter.marks.packOpenedDisabledImage = &MakeNode("NotOpened", root, {}, {10, 10});
    // Starts the card in its unopened look, so the marks checked after OnPackOpened prove a change
    // and not a default.
    setter.marks.packOpenedImage->SetActive(false);
    engine::Image& back = ImageOn("Back", root);
    setter.backPlayerSpriteSetter = &back.gameObject().AddComponent<AsyncImageSpriteSetter>();
    setter.backPlayerSpriteSetter->image = &back;
    auto& widget = root.AddComponent<PlayerCardInGuaranteedMileStonesPanelController>();
    widget.visualSetter = &setter;

    Card_Player_SO card = Player(Rarity::RARE, LockStatus::UNLOCKED, 1, 0);
    widget.SetVisual(card);
    EXPECT_EQ(setter.backPlayerSpriteSetter->assetReferenceSprite(), "Portraits/MaraVoss");
    // A pack that gives a fixed number has equal ends and shows one count, 3 and 3 as x3.
    // Different ends show the range, 2 and 5 as x2 - x5.
    const struct {
        int left, right;
        const char* text;
    } counts[] = {{3, 3, "x3"}, {2, 5, "x2 - x5"}};
    for (const auto& c : counts) {
        widget.SetCardCount(c.left, c.right);
        EXPECT_EQ(setter.marks.cardCountText->text(), c.text);
    }
    widget.OnPackOpened();
    EXPECT_TRUE(setter.marks.packOpenedImage->activeSelf());
    EXPECT_FALSE(setter.marks.packOpenedDisabledImage->activeSelf());

    GameObject& boosterRoot = MakeNode("Booster", canvas, {}, {160, 220});
    auto& boosterSetter = boosterRoot.AddComponent<BoosterCardInMileStonesPanelVisualSetter>();
    // Just the count text is wired on this card, so SetVisual has to pass over the missing name,
    // pictures and opened marks.
    boosterSetter.marks.cardCountText = &TextOn("Count", boosterRoot);
    auto& boosterWidget = boosterRoot.AddComponent<BoosterCardInMileStonesPanelController>();
    boosterWidget.visualSetter = &boosterSetter;
    boosterWidget.SetVisual(booster);
    boosterWidget.SetCardCount(1, 1);
    EXPECT_EQ(boosterSetter.marks.cardCountText->text(), "x1");

    GameObject& currencyRoot = MakeNode("Currency", canvas, {}, {160, 220});
    auto& currency = currencyRoot.AddComponent<CurrencyCardMileStonesPanelVisualSetter>();
    currency.amountText = &TextOn("Amount", currencyRoot);
    // Uses the same converter as the setter, so the test fixes the icons and their order without
    // fixing how amounts are formatted.
    const auto money = [](double v) { return CurrencyStringConverter::ConvertCurrencyToString(v); };
    // The first argument is the gold amount, shown with sprite 0, and the second is the cash
    // amount, shown with sprite 1, the reverse of the order in the method's name. Both are plain
    // numbers, so swapping them would compile. Each of the calls below replaces the whole text.
    currency.SetCashAndGoldCurrencyAmount(40, 1500);
    EXPECT_EQ(currency.amountText->text(), "<sprite=0>" + money(40) + " <sprite=1>" + money(1500));
    currency.SetOnlyGoldCurrencyAmount(40);
    EXPECT_EQ(currency.amountText->text(), "<sprite=0>" + money(40));
    currency.SetOnlyCashCurrencyAmount(1500);
    EXPECT_EQ(currency.amountText->text(), "<sprite=1>" + money(1500));
}

TEST_F(BoosterGalleryTest, TheCooldownSkipCardWritesItsNameInBlackAndTheBareCount) {
    GameObject& root = MakeNode("SkipCard", canvas, {}, {160, 220});
    // Here one component is both setter and controller, so SetVisual is called on it directly and
    // no separate widget is wired. The count is written bare, 7, where the inventory card would
    // write it behind an icon tag.
    auto& setter = root.AddComponent<BoosterCardWithImageControllerForBoosterCooldownSkipPanel>();
    setter.nameText = &TextOn("Name", root);
    setter.existingCardsText = &TextOn("Count", root);
    setter.abilityText = &TextOn("Ability", root);
    booster.cardCount.SetValue(7);
    setter.SetVisual(booster);
    EXPECT_EQ(setter.nameText->text(), "Rush Hour");
    EXPECT_EQ(setter.nameText->color, (engine::Color{0, 0, 0, 1}));
    EXPECT_EQ(setter.existingCardsText->text(), "7");
    EXPECT_EQ(setter.abilityText->text(), booster.LocalizedDescription());
}

} // namespace

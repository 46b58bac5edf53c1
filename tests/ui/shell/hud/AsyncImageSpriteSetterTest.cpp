#include "tests/engine/ui/UiTestSupport.h"

#include "engine/assets/AssetCatalogue.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/SceneManager.h"
#include "engine/core/Loop.h"
#include "ui/shell/hud/AsyncImageSpriteSetter.h"

namespace {

// Sprite assets in the test content: Sprites/PortraitRed, Sprites/PortraitBlue, Sprites/BadgeGreen
// (tinted green), Sprites/BadgeBadColour (a tint that is no colour), and Sprites/NotASprite, a
// document without a sprite.
struct AsyncImageSpriteSetterTest : uitest::UiFixture {
    engine::Loop loop{scene, [] { return 0.0; }};
    engine::ResourceLoader content{QV_TEST_FIXTURES "/content"};
    engine::ComponentRegistry registry;
    engine::SceneManager scenes{scene, content, registry};
    engine::AssetCatalogue catalogue{loop, scenes, content};
    engine::GameObject& canvas = MakeCanvas("List");
    engine::GameObject& item = MakeImage("Portrait", canvas, {}, {100, 100});
    engine::Image& image = *item.GetComponent<engine::Image>();
    AsyncImageSpriteSetter& setter = item.AddComponent<AsyncImageSpriteSetter>();

    AsyncImageSpriteSetterTest() {
        setter.image = &image;
        setter.catalogue = &catalogue;
    }
    void Frames(int n = 2) {
        for (int i = 0; i < n; ++i) loop.RunFrame(1.0f / 60);
    }
};

TEST_F(AsyncImageSpriteSetterTest, ALoadShowsItsSpriteInALaterFrameAndTheSameReferenceIsNotLoadedAgain) {
    setter.Init("Sprites/PortraitRed");
    EXPECT_EQ(image.sprite, "") << "answered later";
    Frames();
    EXPECT_EQ(image.sprite, "PortraitRed");
    EXPECT_TRUE(setter.loaded());

    setter.Init("Sprites/PortraitRed");
    EXPECT_TRUE(setter.loaded()) << "nothing unloaded, nothing started";
    EXPECT_EQ(image.sprite, "PortraitRed");

    image.sprite = "SomeoneElses";
    setter.Init("Sprites/PortraitRed"); // replaced: loaded anew
    EXPECT_FALSE(setter.loaded());
    Frames();
    EXPECT_EQ(image.sprite, "PortraitRed");
}

TEST_F(AsyncImageSpriteSetterTest, ALoadOvertakenByAnotherReferenceNeverShowsItsPicture) {
    catalogue.SetCompletionDelayFrames(3);
    setter.Init("Sprites/PortraitRed"); // slow: it would arrive after the next one
    catalogue.SetCompletionDelayFrames(1);
    setter.Init("Sprites/PortraitBlue"); // a reused list item, before the first load arrived
    Frames(5);
    EXPECT_EQ(image.sprite, "PortraitBlue");
    EXPECT_EQ(setter.assetReferenceSprite(), "Sprites/PortraitBlue");

    setter.Init("Sprites/PortraitRed");
    item.SetActive(false); // disabled while loading
    Frames(3);
    EXPECT_EQ(image.sprite, "");
    EXPECT_FALSE(setter.loaded());
    EXPECT_EQ(setter.assetReferenceSprite(), "");
}

TEST_F(AsyncImageSpriteSetterTest, UnloadsClearTheImageAndBadAssetsShowNothing) {
    setter.Init("Sprites/PortraitBlue");
    Frames();
    setter.ManualUnload();
    EXPECT_EQ(image.sprite, "");
    EXPECT_FALSE(setter.loaded());

    setter.Init("Sprites/NotASprite");
    Frames();
    EXPECT_EQ(image.sprite, "");
    setter.Init("Sprites/Missing");
    Frames();
    EXPECT_EQ(image.sprite, "");
    setter.Init("");
    Frames();
    EXPECT_EQ(image.sprite, "");
    EXPECT_FALSE(setter.loaded()) << "an empty reference loads nothing";
}

TEST_F(AsyncImageSpriteSetterTest, ATintLastsAsLongAsItsSpriteAndABadOneIsIgnored) {
    const engine::Color own{0.2f, 0.3f, 0.4f, 1};
    image.color = own;
    setter.Init("Sprites/BadgeGreen");
    Frames();
    EXPECT_EQ(image.sprite, "Badge");
    EXPECT_FLOAT_EQ(image.color.g, 1);
    EXPECT_FLOAT_EQ(image.color.r, 0);

    setter.Init("Sprites/PortraitRed"); // untinted: the image's own colour comes back
    Frames();
    EXPECT_EQ(image.sprite, "PortraitRed");
    EXPECT_FLOAT_EQ(image.color.r, own.r);
    EXPECT_FLOAT_EQ(image.color.g, own.g);

    setter.Init("Sprites/BadgeBadColour");
    Frames();
    EXPECT_EQ(image.sprite, "Badge") << "the sprite still shows";
    EXPECT_FLOAT_EQ(image.color.g, own.g);
}

TEST_F(AsyncImageSpriteSetterTest, ASetterWithoutACatalogueOfItsOwnLoadsFromTheSharedOne) {
    setter.catalogue = nullptr;
    setter.Init("Sprites/PortraitRed");
    Frames();
    EXPECT_EQ(image.sprite, "") << "no catalogue at all: nothing";
    AsyncImageSpriteSetter::SetSharedCatalogue(&catalogue);
    setter.Init("Sprites/PortraitBlue");
    Frames();
    AsyncImageSpriteSetter::SetSharedCatalogue(nullptr);
    EXPECT_EQ(image.sprite, "PortraitBlue");
}

// A card item thrown away while its portrait still loads (a details screen left at once): hidden
// first or not, its load is let go and never reaches the destroyed setter, nor the picture it drew
// on, which here belongs to something that stays.
TEST_F(AsyncImageSpriteSetterTest, ASetterDestroyedWhileItsLoadIsInFlightIsNeverCalledBack) {
    for (const bool hiddenFirst : {false, true}) {
        SCOPED_TRACE(hiddenFirst ? "hidden, then destroyed" : "destroyed while shown");
        engine::GameObject& cardItem = scene.CreateGameObject("CardItem", &canvas);
        if (hiddenFirst) cardItem.SetActive(false);
        auto& doomed = cardItem.AddComponent<AsyncImageSpriteSetter>();
        doomed.image = &image;
        doomed.catalogue = &catalogue;
        image.sprite.clear();
        catalogue.SetCompletionDelayFrames(3);
        doomed.Init("Sprites/PortraitRed");
        Frames(1);
        scene.DestroyImmediate(cardItem);
        Frames(5);
        EXPECT_EQ(image.sprite, "") << "the load arrived after its setter was gone";
    }
}

} // namespace

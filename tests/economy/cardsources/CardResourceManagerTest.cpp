#include "core/data/Card_Booster_SO.h"
#include "core/data/Card_CashCurrency_SO.h"
#include "core/data/Card_Player_SO.h"
#include "economy/cardsources/CardResourceManager.h"
#include "economy/cardsources/CardSources.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A store item or a level-up pack as the store will install it: a name and the cards it can give.
class FakeSource final : public ICardResource {
public:
    FakeSource(std::string name, std::vector<Card_Base_SO*> cards, ResourceLocationType type)
        : name(std::move(name)), cards(std::move(cards)), type(type) {}

    std::string GetResourceName() const override { return name; }
    std::string GetResourceInfo() const override { return {}; }
    std::function<void()> GetResourceAction() const override { return [] {}; }
    bool IsResourceAvailable() const override { return true; }
    std::vector<Card_Base_SO*> GetPossibleCards() const override { return cards; }
    ResourceLocationType GetLocationType() const override { return type; }

    std::string name;
    std::vector<Card_Base_SO*> cards;
    ResourceLocationType type;
};

std::vector<ICardResource*> Pointers(std::vector<FakeSource>& sources) {
    std::vector<ICardResource*> list;
    for (FakeSource& source : sources) list.push_back(&source);
    return list;
}

// The store or the pack catalogue as it will install its sources: a list of the fixture.
template <class Kind>
class FixtureSources final : public Kind {
public:
    explicit FixtureSources(std::vector<FakeSource>& sources) : sources_(sources) {}
    std::vector<ICardResource*> Sources() const override { return Pointers(sources_); }

private:
    std::vector<FakeSource>& sources_;
};

std::vector<std::string> Names(const std::vector<ICardResource*>& sources) {
    std::vector<std::string> names;
    for (const ICardResource* source : sources) names.push_back(source->GetResourceName());
    return names;
}

class CardSourcesTest : public ::testing::Test {
protected:
    Card_Player_SO star, bench, twin; // twin has the star's id but is another definition
    Card_Booster_SO dj;
    Card_CashCurrency_SO cash;
    std::vector<FakeSource> store;
    std::vector<FakeSource> milestones;
    FixtureSources<StoreCardSources> storeSources{store};
    FixtureSources<MilestonePackCardSources> packSources{milestones};
    StoreCardSources::Installation storeInstalled{&storeSources};
    MilestonePackCardSources::Installation packsInstalled{&packSources};
    CardResourceManager manager;

    void SetUp() override {
        star.id = 11;
        twin.id = 11;
        bench.id = 12;
        dj.id = 2;
        store = {{"Basic Pack", {&bench, &dj}, ResourceLocationType::Standart},
                 {"Daily Pack", {&star, &bench, &star}, ResourceLocationType::Timer},
                 {"Gold Pack", {&star}, ResourceLocationType::Standart}};
        milestones = {{"Rookie Pack", {&cash}, ResourceLocationType::Level}, {"Pro Pack", {&star, &cash}, ResourceLocationType::Level}};
    }
};

TEST_F(CardSourcesTest, StoreItemsComeFirstInStoreOrderThenMilestonePacksEachOnce) {
    struct Case {
        const char* what;
        const Card_Base_SO* card;
        std::vector<std::string> sources;
    };
    const Case cases[] = {
        {"offered by two store packs and one milestone pack", &star, {"Daily Pack", "Gold Pack", "Pro Pack"}},
        {"only in the store", &bench, {"Basic Pack", "Daily Pack"}},
        {"a booster card", &dj, {"Basic Pack"}},
        {"a cash card in the level-up packs that hold that currency", &cash, {"Rookie Pack", "Pro Pack"}},
        {"the same id is not the same card", &twin, {}},
        {"no card", nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Names(manager.GetCardResources(c.card)), c.sources);
    }
}

TEST_F(CardSourcesTest, TheRegisteredListsAreReadAtEveryQuery) {
    EXPECT_EQ(manager.GetCardResources(&twin).size(), 0u);
    store.push_back({"Live Ops Legendary", {&twin}, ResourceLocationType::Timer}); // a front filled later
    const auto sources = manager.GetCardResources(&twin);
    ASSERT_EQ(Names(sources), std::vector<std::string>{"Live Ops Legendary"});
    EXPECT_EQ(sources[0]->GetLocationType(), ResourceLocationType::Timer);

    StoreCardSources::Installation noStore(nullptr);
    {
        MilestonePackCardSources::Installation noPacks(nullptr); // nothing installed yet
        EXPECT_TRUE(manager.GetCardResources(&star).empty());
    }
    EXPECT_EQ(Names(manager.GetCardResources(&star)), std::vector<std::string>{"Pro Pack"}) << "the packs alone";
}

} // namespace

/*
 * Runs the layer check on the real source tree and on small fixture trees, and tests the
 * allow-list parser on text given in place. The fixture tests use the game's own layer order, so a
 * change to that order can change what they expect. Offences are compared as whole described
 * lines, which pins their wording as well as their order.
 */
#include "IncludeCheck.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

const std::filesystem::path kFixtures = std::filesystem::path(QV_TEST_FIXTURES) / "layers";

// Plain strings let one EXPECT_EQ compare all offences at once and print them when they differ.
std::vector<std::string> Described(const IncludeCheck::Result& result) {
    std::vector<std::string> lines;
    for (const IncludeCheck::Offence& offence : result.offences) lines.push_back(offence.Describe());
    return lines;
}

// Each offence and each unused entry adds a failure of its own, so one run names them all instead
// of stopping at the first.
TEST(IncludeLayers, TheGameKeepsItsLayers) {
    const std::filesystem::path root = QV_SOURCE_DIR;
    const IncludeCheck::Result result =
        IncludeCheck::Run(root, LayerOrder::Game(), AllowList::Read(root / "tests/layers/allowed_upward_includes.txt"));
    for (const IncludeCheck::Offence& offence : result.offences)
        ADD_FAILURE() << offence.Describe() << "\n  (reach the higher layer through a hub event or a seam, or say"
                      << " why it must include it in tests/layers/allowed_upward_includes.txt)";
    for (const AllowList::Entry& entry : result.unusedEntries)
        ADD_FAILURE() << "allowed_upward_includes.txt line " << entry.line << " lets nothing pass any more: "
                      << entry.file << (entry.include.empty() ? "" : " -> " + entry.include);
}

TEST(IncludeLayers, ATreeThatKeepsItsLayersPasses) {
    // Includes beside the file, library headers and the tests' own folder are all in it.
    const IncludeCheck::Result result = IncludeCheck::Run(kFixtures / "clean", LayerOrder::Game(), AllowList{});
    EXPECT_TRUE(result.Passed()) << ::testing::PrintToString(Described(result));
}

TEST(IncludeLayers, EachUpwardIncludeIsNamedWithItsReason) {
    const IncludeCheck::Result result = IncludeCheck::Run(kFixtures / "upward", LayerOrder::Game(), AllowList{});
    // The expected order is that of the scan, sorted by file path. Capitals sort before small
    // letters, so ui/Stray.h comes before ui/shell/Panel.h.
    EXPECT_EQ(Described(result), (std::vector<std::string>{
                                     "core/data/Card.h -> economy/Wallet.h: core includes economy, a higher layer",
                                     "engine/core/Other.h -> core/data/Card.h: engine includes core, a higher layer",
                                     "engine/core/Thing.h -> engine/desktop/Window.h: the engine includes its desktop "
                                     "wiring, which only the app links",
                                     "ui/Stray.h: the file is in no layer",
                                     "ui/shell/Panel.h -> ui/cards/CardView.h: ui/shell includes ui/cards, a higher layer",
                                 }));
    EXPECT_FALSE(result.Passed());
}

TEST(IncludeLayers, TheAllowListLetsItsEntriesPassAndNothingElse) {
    const std::filesystem::path tree = kFixtures / "allowed";
    const AllowList allowed = AllowList::Read(tree / "allowed_upward_includes.txt");
    // Stops the test here if the fixture's list changed, since the cases below rebuild it by hand
    // with one of its two entries left out or altered.
    ASSERT_EQ(allowed.entries().size(), 2u);
    EXPECT_TRUE(IncludeCheck::Run(tree, LayerOrder::Game(), allowed).Passed());

    // Without the line for one include, only that include fails; the whole-file entry still holds.
    const AllowList wholeFileOnly = AllowList::Parse("core/bootstrap/Start.cpp: the fixed start-up order\n");
    EXPECT_EQ(Described(IncludeCheck::Run(tree, LayerOrder::Game(), wholeFileOnly)),
              (std::vector<std::string>{"core/data/Card.h -> economy/Wallet.h: core includes economy, a higher layer"}));

    // A line for another include of the same file does not let this one pass.
    const AllowList otherInclude = AllowList::Parse("core/bootstrap/Start.cpp: the fixed start-up order\n"
                                                    "core/data/Card.h -> store/Shop.h: a different include\n");
    // Start.cpp is excused by the first line. Card.h includes economy/Wallet.h while the second
    // line names store/Shop.h, so the include is an offence and the entry is unused: one mistake
    // shows up on both sides of the result.
    const IncludeCheck::Result result = IncludeCheck::Run(tree, LayerOrder::Game(), otherInclude);
    EXPECT_EQ(Described(result),
              (std::vector<std::string>{"core/data/Card.h -> economy/Wallet.h: core includes economy, a higher layer"}));
    ASSERT_EQ(result.unusedEntries.size(), 1u) << "an entry that lets nothing pass is reported";
    EXPECT_EQ(result.unusedEntries[0].line, 2);
}

TEST(IncludeLayers, AnAllowListLineMustSayWhy) {
    const AllowList list = AllowList::Parse("# comment\n\n  a/B.cpp -> c/D.h :  because  \nx/Y.cpp: all of it\n");
    ASSERT_EQ(list.entries().size(), 2u);
    EXPECT_EQ(list.entries()[0].file, "a/B.cpp");
    EXPECT_EQ(list.entries()[0].include, "c/D.h");
    EXPECT_EQ(list.entries()[0].why, "because");
    EXPECT_EQ(list.entries()[0].line, 3);
    EXPECT_EQ(list.entries()[1].include, "");
    // In turn: no colon at all, a colon with no reason after it, an arrow with no include, and a
    // reason with no file.
    for (const char* bad : {"a/B.cpp -> c/D.h", "a/B.cpp:", "a/B.cpp ->   : why", ": why"})
        EXPECT_THROW(AllowList::Parse(bad), std::runtime_error) << bad;
    EXPECT_THROW(AllowList::Read(kFixtures / "no such list.txt"), std::runtime_error);
}

} // namespace

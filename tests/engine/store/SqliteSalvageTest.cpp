// A damaged database file does not stop the store: it is kept aside and what can be read is saved.

#include "engine/store/SqlitePreferenceStore.h"
#include "tests/engine/store/StoreBackends.h"
#include "tests/support/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

using engine::SqlitePreferenceStore;
using ::testing::HasSubstr;

constexpr int kRows = 60;
constexpr std::size_t kPage = 4096;

std::string ValueOf(int i) { return "row " + std::to_string(i) + ": " + std::string(1500, static_cast<char>('a' + i % 26)); }
std::string KeyOf(int i) { return "k" + std::to_string(100 + i); }

// Rows big enough to spread over many pages; closing the store folds its log into the file.
void Fill(const std::filesystem::path& path) {
    SqlitePreferenceStore store(path);
    for (int i = 0; i < kRows; ++i) store.SetString(KeyOf(i), ValueOf(i));
    store.SetInt("count", kRows);
    store.Flush();
}

std::string Bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::vector<std::filesystem::path> KeptCopies(const std::filesystem::path& path) {
    std::vector<std::filesystem::path> kept;
    for (const auto& entry : std::filesystem::directory_iterator(path.parent_path())) {
        const std::string name = entry.path().filename().string();
        // The file's log and index go along with it.
        if (name.starts_with(path.filename().string() + ".damaged-") && !name.ends_with("-wal") && !name.ends_with("-shm"))
            kept.push_back(entry.path());
    }
    return kept;
}

// The rows a store holds, each checked against what was written.
int IntactRows(const SqlitePreferenceStore& store) {
    int intact = 0;
    for (int i = 0; i < kRows; ++i) {
        if (!store.HasKey(KeyOf(i))) continue;
        EXPECT_EQ(store.GetString(KeyOf(i), ""), ValueOf(i)) << KeyOf(i);
        ++intact;
    }
    return intact;
}

TEST(SqliteSalvage, ABadPageCostsOnlyItsRowsAndTheDamagedFileIsKeptAside) {
    qvtest::QuietLog log;
    qvtest::TempDir dir;
    const auto path = dir / "prefs.db";
    Fill(path);
    std::string damaged = Bytes(path);
    ASSERT_GT(damaged.size(), 20 * kPage);
    damaged.replace(9 * kPage, 100, std::string(100, '\xFF')); // the page's header and cell pointers
    WriteBytes(path, damaged);

    {
        SqlitePreferenceStore store(path);
        const int intact = IntactRows(store);
        EXPECT_GE(intact, kRows - 4);
        EXPECT_EQ(store.GetInt("count", 0), kRows);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_THAT(log.Lines()[0], HasSubstr("damaged"));
        EXPECT_THAT(log.Lines()[0], HasSubstr("could still be read"));
    }
    const auto kept = KeptCopies(path);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(Bytes(kept[0]), damaged);

    // What was saved is in the new file, which opens as any other.
    SqlitePreferenceStore reopened(path);
    EXPECT_GE(IntactRows(reopened), kRows - 4);
    EXPECT_EQ(KeptCopies(path).size(), 1u);
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST(SqliteSalvage, ATruncatedFileGivesBackTheRowsOfItsRemainingPages) {
    qvtest::QuietLog log;
    qvtest::TempDir dir;
    const auto path = dir / "prefs.db";
    Fill(path);
    WriteBytes(path, Bytes(path).substr(0, 12 * kPage + 1000));

    SqlitePreferenceStore store(path);
    const int intact = IntactRows(store);
    EXPECT_GT(intact, 5);
    EXPECT_LT(intact, kRows);
    EXPECT_EQ(KeptCopies(path).size(), 1u);
    store.SetString("after", "the salvage");
    store.Flush();
}

// A value longer than a page goes on in overflow pages; a cut through them loses its end, not its row.
TEST(SqliteSalvage, ARowWhoseOverflowPagesAreCutComesBackCutShortUnderItsKey) {
    qvtest::QuietLog log;
    qvtest::TempDir dir;
    const auto path = dir / "prefs.db";
    std::string big;
    for (int i = 0; big.size() < 6 * kPage; ++i) big += "{\"" + std::to_string(i) + "\": " + std::to_string(i * 7) + "}, ";
    {
        SqlitePreferenceStore store(path);
        store.SetString("small", "kept");
        store.SetString("big", big);
        store.SetInt("count", 3);
        store.Flush();
    }
    const std::string bytes = Bytes(path);
    WriteBytes(path, bytes.substr(0, bytes.size() - 3 * kPage)); // the last overflow pages are gone

    SqlitePreferenceStore store(path);
    EXPECT_EQ(store.GetString("small", ""), "kept");
    EXPECT_EQ(store.GetInt("count", 0), 3);
    const std::string rest = store.GetString("big", "");
    EXPECT_GT(rest.size(), kPage) << "the part on the pages still there";
    EXPECT_LT(rest.size(), big.size());
    EXPECT_TRUE(big.starts_with(rest));
    EXPECT_TRUE(std::any_of(log.Lines().begin(), log.Lines().end(), [](const std::string& line) {
        return line.find("only part of the value of \"big\"") != std::string::npos;
    }));
}

TEST(SqliteSalvage, ASecondDamageIsKeptBesideTheFirst) {
    qvtest::QuietLog log;
    qvtest::TempDir dir;
    const auto path = dir / "prefs.db";
    for (int round = 0; round < 2; ++round) {
        WriteBytes(path, "not a database, round " + std::to_string(round) + std::string(5000, '.'));
        SqlitePreferenceStore store(path);
    }
    EXPECT_EQ(KeptCopies(path).size(), 2u);
}

} // namespace

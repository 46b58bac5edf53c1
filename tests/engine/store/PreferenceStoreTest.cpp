// The preference store's semantics, table-tested against both implementations.

#include "tests/engine/store/StoreBackends.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

using engine::PreferenceKind;

// One step of a scenario: an operation, or a check of what the store reads.
struct Step {
    enum class Op { SetString, SetInt, Delete, Flush, Restart, ReadString, ReadInt, Present, Absent };
    Op op = Op::Flush;
    std::string key;
    std::string text;            // value to set, or expected text
    std::int32_t number = 0;     // value to set, or expected number
    std::string defaultText;     // default passed to GetString
    std::int32_t defaultNumber = 0;
};

Step Make(Step::Op op, std::string key) {
    Step step;
    step.op = op;
    step.key = std::move(key);
    return step;
}
Step SetS(std::string key, std::string value) {
    Step step = Make(Step::Op::SetString, std::move(key));
    step.text = std::move(value);
    return step;
}
Step SetI(std::string key, std::int32_t value) {
    Step step = Make(Step::Op::SetInt, std::move(key));
    step.number = value;
    return step;
}
Step Del(std::string key) { return Make(Step::Op::Delete, std::move(key)); }
Step Flush() { return Make(Step::Op::Flush, {}); }
Step Restart() { return Make(Step::Op::Restart, {}); }
Step ReadS(std::string key, std::string defaultText, std::string expected) {
    Step step = Make(Step::Op::ReadString, std::move(key));
    step.text = std::move(expected);
    step.defaultText = std::move(defaultText);
    return step;
}
Step ReadI(std::string key, std::int32_t defaultNumber, std::int32_t expected) {
    Step step = Make(Step::Op::ReadInt, std::move(key));
    step.number = expected;
    step.defaultNumber = defaultNumber;
    return step;
}
Step Present(std::string key) { return Make(Step::Op::Present, std::move(key)); }
Step Absent(std::string key) { return Make(Step::Op::Absent, std::move(key)); }

struct Scenario {
    const char* name;
    std::vector<Step> steps;
};

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

const std::vector<Scenario>& Scenarios() {
    static const std::vector<Scenario> scenarios = {
        {"missing key reads the defaults",
         {Absent("a"), ReadS("a", "fallback", "fallback"), ReadI("a", 7, 7), ReadI("a", -1, -1)}},
        {"text write is visible before a flush",
         {SetS("a", "hello"), Present("a"), ReadS("a", "x", "hello")}},
        {"int write is visible before a flush", {SetI("n", 42), Present("n"), ReadI("n", 0, 42)}},
        {"reading the other kind gives the default",
         {SetS("s", "12"), SetI("i", 12), ReadI("s", -5, -5), ReadS("i", "d", "d"), Flush(),
          Restart(), ReadI("s", -5, -5), ReadS("i", "d", "d")}},
        {"a write replaces value and kind",
         {SetS("k", "text"), SetI("k", 5), ReadS("k", "d", "d"), ReadI("k", 0, 5), Flush(), Restart(),
          ReadI("k", 0, 5), SetS("k", "back"), Flush(), Restart(), ReadS("k", "", "back"),
          ReadI("k", 9, 9)}},
        {"an empty text is a value, not an absence",
         {SetS("e", ""), Present("e"), ReadS("e", "d", ""), Flush(), Restart(), Present("e"),
          ReadS("e", "d", "")}},
        {"unflushed writes are lost on restart",
         {SetS("a", "x"), SetI("b", 3), Restart(), Absent("a"), Absent("b"), ReadI("b", 1, 1)}},
        {"flushed writes survive a restart",
         {SetS("a", "x"), SetI("b", 3), Flush(), Restart(), ReadS("a", "", "x"), ReadI("b", 0, 3)}},
        {"a write after the flush is lost, the flushed value stays",
         {SetI("a", 1), Flush(), SetI("a", 2), ReadI("a", 0, 2), Restart(), ReadI("a", 0, 1)}},
        {"delete is visible at once",
         {SetS("a", "x"), Flush(), Del("a"), Absent("a"), ReadS("a", "d", "d")}},
        {"a flushed delete survives a restart",
         {SetS("a", "x"), Flush(), Del("a"), Flush(), Restart(), Absent("a")}},
        {"an unflushed delete is lost on restart",
         {SetI("a", 9), Flush(), Del("a"), Restart(), Present("a"), ReadI("a", 0, 9)}},
        {"set then delete before any flush leaves nothing",
         {SetS("a", "x"), Del("a"), Absent("a"), Flush(), Restart(), Absent("a")}},
        {"delete then set again keeps the new value",
         {SetS("a", "old"), Flush(), Del("a"), SetS("a", "new"), ReadS("a", "", "new"), Flush(),
          Restart(), ReadS("a", "", "new")}},
        {"deleting a missing key is harmless",
         {Del("nothing"), Absent("nothing"), Flush(), Restart(), Absent("nothing")}},
        {"int extremes round-trip",
         {SetI("min", kMin), SetI("max", kMax), SetI("zero", 0), SetI("neg", -1), Flush(), Restart(),
          ReadI("min", 0, kMin), ReadI("max", 0, kMax), ReadI("zero", 5, 0), ReadI("neg", 0, -1)}},
        {"texts round-trip byte for byte",
         {SetS("json", R"({"1":[1,2],"st":"a\"b","utet":null})"), SetS("lines", "one\ntwo\r\n\tthree"),
          SetS("unicode", "Save den gelen ID'li mapa bulunamadı — ✓"),
          SetS("key with spaces/and/slashes", "v"), Flush(), Restart(),
          ReadS("json", "", R"({"1":[1,2],"st":"a\"b","utet":null})"),
          ReadS("lines", "", "one\ntwo\r\n\tthree"),
          ReadS("unicode", "", "Save den gelen ID'li mapa bulunamadı — ✓"),
          ReadS("key with spaces/and/slashes", "", "v")}},
        {"keys are case-sensitive",
         {SetI("SessionCount", 3), Absent("sessioncount"), Flush(), Restart(), Absent("sessioncount"),
          ReadI("SessionCount", 1, 3)}},
        {"a flush with nothing pending is harmless",
         {Flush(), Flush(), SetI("a", 1), Flush(), Flush(), Restart(), ReadI("a", 0, 1)}},
        {"the last of several writes to a key is flushed",
         {SetI("a", 1), SetI("a", 2), SetS("a", "three"), SetI("a", 4), Flush(), Restart(),
          ReadI("a", 0, 4)}},
        {"flushes accumulate",
         {SetI("a", 1), Flush(), SetI("b", 2), Flush(), Del("a"), SetI("c", 3), Flush(), Restart(),
          Absent("a"), ReadI("b", 0, 2), ReadI("c", 0, 3)}},
    };
    return scenarios;
}

template <typename Backend>
class PreferenceStoreContract : public ::testing::Test {
protected:
    qvtest::QuietLog quiet;
    Backend backend;

    engine::PreferenceStore& Store() { return backend.Store(); }

    void Run(const Scenario& scenario) {
        SCOPED_TRACE(scenario.name);
        int index = 0;
        for (const Step& step : scenario.steps) {
            SCOPED_TRACE("step " + std::to_string(index++) + " key '" + step.key + "'");
            engine::PreferenceStore& store = Store();
            switch (step.op) {
            case Step::Op::SetString: store.SetString(step.key, step.text); break;
            case Step::Op::SetInt: store.SetInt(step.key, step.number); break;
            case Step::Op::Delete: store.DeleteKey(step.key); break;
            case Step::Op::Flush: store.Flush(); break;
            case Step::Op::Restart: backend.Restart(); break;
            case Step::Op::ReadString:
                EXPECT_EQ(store.GetString(step.key, step.defaultText), step.text);
                break;
            case Step::Op::ReadInt:
                EXPECT_EQ(store.GetInt(step.key, step.defaultNumber), step.number);
                break;
            case Step::Op::Present: EXPECT_TRUE(store.HasKey(step.key)); break;
            case Step::Op::Absent:
                EXPECT_FALSE(store.HasKey(step.key));
                EXPECT_FALSE(store.KindOf(step.key).has_value());
                break;
            }
        }
    }
};

using Backends = ::testing::Types<qvtest::MemoryBackend, qvtest::SqliteBackend>;

class BackendNames {
public:
    template <typename T>
    static std::string GetName(int) {
        if constexpr (std::is_same_v<T, qvtest::MemoryBackend>) return "Memory";
        return "Sqlite";
    }
};

TYPED_TEST_SUITE(PreferenceStoreContract, Backends, BackendNames);

TYPED_TEST(PreferenceStoreContract, Scenarios) {
    for (const Scenario& scenario : Scenarios()) {
        this->backend.Fresh();
        this->Run(scenario);
    }
}

TYPED_TEST(PreferenceStoreContract, KindOfTellsTheKind) {
    auto& store = this->Store();
    store.SetInt("i", 1);
    store.SetString("s", "1");
    EXPECT_EQ(store.KindOf("i"), PreferenceKind::Int);
    EXPECT_EQ(store.KindOf("s"), PreferenceKind::String);
    store.Flush();
    this->backend.Restart();
    EXPECT_EQ(this->Store().KindOf("i"), PreferenceKind::Int);
    EXPECT_EQ(this->Store().KindOf("s"), PreferenceKind::String);
    EXPECT_FALSE(this->Store().KindOf("none").has_value());
}

TYPED_TEST(PreferenceStoreContract, LargeRecordTextRoundTrips) {
    // The player record can be tens of kilobytes.
    std::string record;
    for (int i = 0; i < 20000; ++i) record += static_cast<char>('a' + i % 26);
    this->Store().SetString("allPlayerData", record);
    this->Store().Flush();
    this->backend.Restart();
    EXPECT_EQ(this->Store().GetString("allPlayerData", ""), record);
}

TYPED_TEST(PreferenceStoreContract, TextWithNulBytesRoundTrips) {
    const std::string value("a\0b\0", 4);
    this->Store().SetString("nul", value);
    EXPECT_EQ(this->Store().GetString("nul", ""), value);
    this->Store().Flush();
    this->backend.Restart();
    EXPECT_EQ(this->Store().GetString("nul", ""), value);
}

TYPED_TEST(PreferenceStoreContract, ManyKeysInOneFlush) {
    for (int i = 0; i < 500; ++i) this->Store().SetInt("key" + std::to_string(i), i * 3);
    this->Store().Flush();
    this->backend.Restart();
    for (int i = 0; i < 500; ++i) EXPECT_EQ(this->Store().GetInt("key" + std::to_string(i), -1), i * 3);
}

TYPED_TEST(PreferenceStoreContract, FailedFlushThrowsAndKeepsThePendingWrites) {
    auto& store = this->Store();
    store.SetString("kept", "before");
    store.SetInt("deleted", 1);
    store.Flush();

    store.SetString("kept", "after");
    store.SetInt("fresh", 5);
    store.DeleteKey("deleted");
    this->backend.BreakFlushes();
    EXPECT_THROW(store.Flush(), engine::StoreError);
    // Nothing is lost: the pending writes still read, and a later flush makes them durable.
    EXPECT_EQ(store.GetString("kept", ""), "after");
    EXPECT_EQ(store.GetInt("fresh", 0), 5);
    EXPECT_FALSE(store.HasKey("deleted"));
    EXPECT_THROW(store.Flush(), engine::StoreError);

    this->backend.RepairFlushes();
    store.Flush();
    this->backend.Restart();
    EXPECT_EQ(this->Store().GetString("kept", ""), "after");
    EXPECT_EQ(this->Store().GetInt("fresh", 0), 5);
    EXPECT_FALSE(this->Store().HasKey("deleted"));
}

TYPED_TEST(PreferenceStoreContract, FailedFlushMakesNothingDurable) {
    auto& store = this->Store();
    store.SetInt("a", 1);
    store.Flush();
    store.SetInt("a", 2);
    store.SetInt("b", 2);
    this->backend.BreakFlushes();
    EXPECT_THROW(store.Flush(), engine::StoreError);
    this->backend.RepairFlushes();
    this->backend.Restart();
    EXPECT_EQ(this->Store().GetInt("a", 0), 1);
    EXPECT_FALSE(this->Store().HasKey("b"));
}

// Writing the value a key already holds durably changes nothing, so a save of unchanged records
// makes the flush write nothing; any other value, or the same look of the other kind, is a change.
TYPED_TEST(PreferenceStoreContract, AWriteOfTheDurableValueIsNoChange) {
    auto& store = *this->backend.store;
    store.SetString("s", "x");
    store.SetInt("n", 1);
    store.Flush();

    store.SetString("s", "x");
    store.SetInt("n", 1);
    EXPECT_FALSE(store.HasPendingWrites());
    store.SetString("s", "y");
    EXPECT_EQ(store.PendingWriteCount(), 1u);
    store.SetString("s", "x"); // back to what is durable
    EXPECT_FALSE(store.HasPendingWrites());
    EXPECT_EQ(store.GetString("s", ""), "x");
    store.DeleteKey("n");
    store.SetInt("n", 1);
    EXPECT_FALSE(store.HasPendingWrites());
    EXPECT_EQ(store.GetInt("n", 0), 1);

    store.SetString("n", "1");
    EXPECT_EQ(store.PendingWriteCount(), 1u);
    store.Flush();
    this->backend.Restart();
    EXPECT_EQ(this->Store().KindOf("n"), PreferenceKind::String);
    EXPECT_EQ(this->Store().GetString("s", ""), "x");
}

// The same keys written and flushed again and again read back each time as last written.
TYPED_TEST(PreferenceStoreContract, RewritingTheSameKeysKeepsEachFlushsValues) {
    auto& store = this->Store();
    for (int round = 0; round < 4; ++round) {
        store.SetString("record", std::string(static_cast<std::size_t>(10 + round * 40), static_cast<char>('a' + round)));
        store.SetInt("round", round);
        store.Flush();
        EXPECT_EQ(store.GetString("record", "").front(), 'a' + round);
        EXPECT_EQ(store.GetInt("round", -1), round);
    }
    store.DeleteKey("round");
    store.Flush();
    this->backend.Restart();
    EXPECT_EQ(this->Store().GetString("record", ""), std::string(130, 'd'));
    EXPECT_FALSE(this->Store().HasKey("round"));
}

} // namespace

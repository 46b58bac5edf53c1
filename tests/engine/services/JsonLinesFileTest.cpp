// JSON lines built without allocating, and the file a writer thread keeps them in.

#include "engine/services/JsonLinesFile.h"

#include "tests/engine/services/ServicesTestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using engine::JsonLine;
using engine::JsonLinesFile;
using engine::LogLevel;
using qvtest::services::LogCapture;
using qvtest::services::ScratchDir;

std::vector<std::string> LinesOf(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

void Record(JsonLinesFile& file, int n) {
    JsonLine* line = file.Claim();
    ASSERT_NE(line, nullptr);
    line->Key("n");
    line->Integer(n);
    file.Commit();
}

struct LineCase {
    const char* what;
    std::function<void(JsonLine&)> write;
    const char* expected;
};

TEST(JsonLine, WritesValidJsonOfEveryKind) {
    const LineCase cases[] = {
        {"an empty object", [](JsonLine&) {}, "{}"},
        {"members in order", [](JsonLine& l) { l.Key("a"); l.Integer(-3); l.Key("b"); l.Bool(true); }, R"({"a":-3,"b":true})"},
        {"escapes", [](JsonLine& l) { l.Key("t"); l.Text("say \"hi\"\\\n\t\x01"); }, R"({"t":"say \"hi\"\\\n\t\u0001"})"},
        {"a text and a key in parts",
         [](JsonLine& l) {
             l.BeginKey(); l.AppendText("Court_"); l.AppendText("2"); l.EndKey();
             l.BeginText(); l.AppendText("a\""); l.AppendText("b"); l.EndText();
         },
         R"({"Court_2":"a\"b"})"},
        {"nested objects",
         [](JsonLine& l) { l.Key("p"); l.BeginObject(); l.Key("x"); l.Integer(1); l.Key("y"); l.Integer(2); l.EndObject(); l.Key("z"); l.Integer(3); },
         R"({"p":{"x":1,"y":2},"z":3})"},
        {"doubles keep a point", [](JsonLine& l) { l.Key("d"); l.Number(34.0); l.Key("e"); l.Number(0.25); }, R"({"d":34.0,"e":0.25})"},
        {"floats in their shortest form", [](JsonLine& l) { l.Key("f"); l.Number(0.1f); }, R"({"f":0.1})"},
        {"what is not finite is null", [](JsonLine& l) { l.Key("n"); l.Number(1.0 / 0.0); }, R"({"n":null})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        JsonLine line;
        line.Begin();
        c.write(line);
        line.End();
        EXPECT_FALSE(line.Overflowed());
        EXPECT_EQ(line.View(), c.expected);
        EXPECT_NO_THROW((void)nlohmann::json::parse(line.View()));
    }
}

TEST(JsonLine, ALineTooLongIsMarkedAndKeepsNoMore) {
    JsonLine line;
    line.Begin();
    line.Key("t");
    line.Text(std::string(JsonLine::kCapacity, 'x'));
    EXPECT_TRUE(line.Overflowed());
    EXPECT_LE(line.View().size(), JsonLine::kCapacity);
    line.Begin();
    EXPECT_FALSE(line.Overflowed()) << "a new line starts clean";
}

TEST(JsonLinesFile, WritesCommittedLinesInOrderAndAppendsToAnEarlierFile) {
    ScratchDir dir;
    const auto path = dir.Path() / "sub" / "events.jsonl";
    {
        JsonLinesFile file(path);
        for (int i = 0; i < 5; ++i) Record(file, i);
        JsonLine* dropped = file.Claim(); // claimed and never committed: not written
        ASSERT_NE(dropped, nullptr);
        file.Flush();
        EXPECT_EQ(LinesOf(path), (std::vector<std::string>{R"({"n":0})", R"({"n":1})", R"({"n":2})", R"({"n":3})", R"({"n":4})"}));
    }
    {
        JsonLinesFile file(path);
        Record(file, 5);
    } // the end writes what was committed
    EXPECT_EQ(LinesOf(path).size(), 6u);
    EXPECT_EQ(LinesOf(path).back(), R"({"n":5})");
}

TEST(JsonLinesFile, AFileAtItsCapMovesAsideAndANewOneBegins) {
    ScratchDir dir;
    const auto path = dir.Path() / "events.jsonl";
    JsonLinesFile file(path, {.maxBytes = 40, .slots = 64});
    for (int i = 0; i < 10; ++i) Record(file, i); // 8 bytes a line: 5 lines a file
    file.Flush();
    EXPECT_EQ(file.RotatedPath(), dir.Path() / "events.1.jsonl");
    EXPECT_EQ(LinesOf(file.RotatedPath()),
              (std::vector<std::string>{R"({"n":0})", R"({"n":1})", R"({"n":2})", R"({"n":3})", R"({"n":4})"}));
    EXPECT_EQ(LinesOf(path),
              (std::vector<std::string>{R"({"n":5})", R"({"n":6})", R"({"n":7})", R"({"n":8})", R"({"n":9})"}));
    for (int i = 0; i < 5; ++i) Record(file, i); // five more lines of the same length
    file.Flush();
    EXPECT_EQ(LinesOf(file.RotatedPath()).front(), R"({"n":5})") << "only one older file is kept";
    EXPECT_EQ(LinesOf(path).front(), R"({"n":0})");
}

TEST(JsonLinesFile, AFileThatCannotBeWrittenIsToldOnceAndItsRecordsDropped) {
    ScratchDir dir;
    std::ofstream(dir.Path() / "blocker") << "a file where the folder should be";
    LogCapture log;
    JsonLinesFile file(dir.Path() / "blocker" / "events.jsonl");
    Record(file, 1);
    file.Flush();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(file.Claim(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u) << log.All();
    EXPECT_NE(log.All().find((dir.Path() / "blocker" / "events.jsonl").string()), std::string::npos) << log.All();
}

TEST(JsonLinesFile, AWriterThatIsStuckNeverHoldsTheClaimingThread) {
    ScratchDir dir;
    const auto fifo = dir.Path() / "stuck.jsonl";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    LogCapture log;
    {
        // Opening a pipe for writing waits for a reader: the writer thread is stuck until the end.
        JsonLinesFile file(fifo, {.maxBytes = 1 << 20, .slots = 4});
        int claimed = 0;
        for (int i = 0; i < 100; ++i) {
            if (JsonLine* line = file.Claim()) {
                line->Key("n");
                line->Integer(i);
                file.Commit();
                ++claimed;
            }
        }
        EXPECT_EQ(claimed, 4) << "the ring's slots, then every record is dropped";
        EXPECT_EQ(log.Count(LogLevel::Warning), 1u) << log.All();
        EXPECT_NE(log.All().find("is behind"), std::string::npos) << log.All();

        const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK); // lets the writer go on
        ASSERT_GE(reader, 0);
        file.Flush();
        char bytes[256] = {};
        const auto got = read(reader, bytes, sizeof bytes - 1);
        close(reader);
        EXPECT_EQ(std::string(bytes, got > 0 ? static_cast<std::size_t>(got) : 0),
                  "{\"n\":0}\n{\"n\":1}\n{\"n\":2}\n{\"n\":3}\n");
    }
}

} // namespace

#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine {

// One JSON object written into a fixed buffer, so that a record can be made on the frame thread
// without allocating. Members are written in order; commas and quotes are placed by the writer,
// texts are escaped. A line that grows past the capacity is marked Overflowed and keeps no more.
//
//   line.Begin(); line.Key("event"); line.Text("level_up"); line.Key("params"); line.BeginObject();
//   line.Key("level"); line.Integer(3); line.EndObject(); line.End();   // {"event":"level_up","params":{"level":3}}
class JsonLine {
public:
    static constexpr std::size_t kCapacity = 1024;

    // Starts a new line with its opening brace.
    void Begin();
    // Closes every open object.
    void End();

    void Key(std::string_view name);
    // A key written in parts: BeginKey, AppendText..., EndKey.
    void BeginKey();
    void EndKey();

    void Text(std::string_view text);
    // A text written in parts: BeginText, AppendText..., EndText.
    void BeginText();
    void AppendText(std::string_view text);
    void EndText();

    void Integer(std::int64_t value);
    // Always with a point or an exponent, so that a reader keeps it a floating-point number;
    // a value that is not finite is written as null.
    void Number(double value);
    // In the shortest form that reads back as the same float (0.1f is written 0.1).
    void Number(float value);
    void Bool(bool value);
    void BeginObject();
    void EndObject();

    std::string_view View() const { return {data_, size_}; }
    bool Overflowed() const { return overflowed_; }

private:
    void Raw(std::string_view text);
    template <typename T>
    void WriteReal(T value);
    void ValueStart();

    static constexpr int kMaxDepth = 8;
    char data_[kCapacity];
    std::size_t size_ = 0;
    bool overflowed_ = false;
    int depth_ = 0;
    bool needsComma_[kMaxDepth] = {};
    bool afterKey_ = false;
};

} // namespace engine

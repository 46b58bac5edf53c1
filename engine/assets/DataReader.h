#pragma once

#include "engine/assets/ResourceLoader.h"
#include "engine/core/Math.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Reads one authored data document with validation. Every error throws AssetError naming the
// file and the path of the field ("_GameConstans Holder: cardsNeededForNextStar[2][1]: expected a
// whole number"), so a broken table is reported where it is, not as a crash later.
class DataReader {
public:
    DataReader(const nlohmann::json& document, std::string file);

    // A member of an object node; required unless a default is given.
    DataReader operator[](std::string_view member) const;
    bool Has(std::string_view member) const;
    // An element of an array node.
    DataReader At(std::size_t index) const;
    std::size_t Size() const; // of an array node

    bool Bool() const;
    std::int64_t Long(std::int64_t min = std::numeric_limits<std::int64_t>::min(),
                      std::int64_t max = std::numeric_limits<std::int64_t>::max()) const;
    int Int(int min = std::numeric_limits<int>::min(), int max = std::numeric_limits<int>::max()) const;
    double Double(double min = -std::numeric_limits<double>::infinity(),
                  double max = std::numeric_limits<double>::infinity()) const;
    float Float(float min = -std::numeric_limits<float>::infinity(),
                float max = std::numeric_limits<float>::infinity()) const;
    std::string String() const;
    // A three-number array [x, y, z].
    Vector3 Vector() const;

    // Optional members: the default when the member is absent (a present member must still be valid).
    bool BoolOr(std::string_view member, bool fallback) const;
    int IntOr(std::string_view member, int fallback, int min = std::numeric_limits<int>::min(),
              int max = std::numeric_limits<int>::max()) const;
    double DoubleOr(std::string_view member, double fallback) const;
    Vector3 VectorOr(std::string_view member, Vector3 fallback) const;
    float FloatOr(std::string_view member, float fallback) const;
    std::string StringOr(std::string_view member, std::string fallback) const;

    // Reads every element of an array node with the given reader.
    template <typename T, typename Fn>
    std::vector<T> List(Fn read) const {
        std::vector<T> result;
        const std::size_t n = Size();
        result.reserve(n);
        for (std::size_t i = 0; i < n; ++i) result.push_back(read(At(i)));
        return result;
    }
    // Requires an array of exactly n elements.
    void ExpectSize(std::size_t n) const;

    const nlohmann::json& Node() const { return *node_; }
    const std::string& Path() const { return path_; }
    const std::string& File() const { return file_; }

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    DataReader(const nlohmann::json* node, std::string file, std::string path);

    const nlohmann::json* node_;
    std::string file_;
    std::string path_;
};

} // namespace engine

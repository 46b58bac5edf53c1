#pragma once

#include "core/data/AnalyticsListenerVariables_SO.h"
#include "core/data/DataAsset.h"
#include "core/data/EconomyVariables_SO.h"
#include "core/data/GameContstansHolder_SO.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "engine/assets/DataReader.h"
#include "engine/assets/ResourceLoader.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace globalstest {

inline std::filesystem::path FixtureDir() { return std::filesystem::path(QV_TEST_FIXTURES) / "globals"; }

inline nlohmann::json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in);
}

inline void UnloadHolders() {
    DataAsset<GlobalVariablesHolder_SO>::Unload();
    DataAsset<GameContstansHolder_SO>::Unload();
    DataAsset<EconomyVariables_SO>::Unload();
    DataAsset<AnalyticsListenerVariables_SO>::Unload();
}

// Points the data definitions at a folder for the test and forgets every loaded holder, before and
// after, so that other tests load their own data again.
class HolderRoot {
public:
    explicit HolderRoot(std::filesystem::path root = FixtureDir()) : previous_(engine::ResourceLoader::Default().Root()) {
        UnloadHolders();
        engine::ResourceLoader::SetDefaultRoot(std::move(root));
    }
    ~HolderRoot() {
        UnloadHolders();
        engine::ResourceLoader::SetDefaultRoot(previous_);
    }
    HolderRoot(const HolderRoot&) = delete;
    HolderRoot& operator=(const HolderRoot&) = delete;

private:
    std::filesystem::path previous_;
};

// Collects the engine log's lines while alive.
class LogCapture {
public:
    LogCapture() {
        previous_ = engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
            (level == engine::LogLevel::Error ? errors : other).emplace_back(line);
        });
    }
    ~LogCapture() { engine::Log::SetSink(previous_); }

    std::vector<std::string> errors;
    std::vector<std::string> other; // info and warning lines

private:
    engine::Log::Sink previous_;
};

// The message of the AssetError that read throws, or "no error".
inline std::string AssetErrorOf(const std::function<void()>& read) {
    try {
        read();
    } catch (const engine::AssetError& error) {
        return error.what();
    }
    return "no error";
}

} // namespace globalstest

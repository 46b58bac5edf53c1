#include "core/data/ShippedContent.h"
#include "court/audio/AudioPlayer_SO.h"
#include "engine/assets/ResourceLoader.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace {

using nlohmann::json;

// A sound table with one sound on one route, which each case spoils in one place.
json Table() {
    return {{"audioMixer",
             {{"groups", {{{"name", "Music"}}, {{"name", "SoundFX"}}, {{"name", "Court"}, {"parent", "SoundFX"}}}},
              {"parameters", {{{"name", "MusicVolume"}, {"group", "Music"}},
                              {{"name", "SoundFXVolume"}, {"group", "SoundFX"}},
                              {{"name", "CourtSoundsVolume"}, {"group", "Court"}}}}}},
            {"soundOutputMixerGroups", {{"Ball", "Court"}}},
            {"sounds", {{{"type", "Ball_Hoop_Back"}, {"clips", {"rim"}}}}}};
}

TEST(AudioPlayerLoad, AuthoringSlipsNameTheFieldAndGoodTablesLoad) {
    qvtest::TempDir dir;
    std::filesystem::create_directories(dir / "data");
    std::filesystem::create_directories(dir / "audio");
    dir.Write("audio/rim.json", R"({"length": 0.2, "layers": [{"wave": "sine", "frequency": 900}]})");

    struct Case { const char* what; json pointer; json value; const char* message; };
    const Case cases[] = {
        {"good", nullptr, nullptr, ""},
        {"unknown sound", "/sounds/0/type", "Ball_Hoop_Side", "\"Ball_Hoop_Side\" is not a sound type"},
        {"twice", "/sounds/1", {{"type", "Ball_Hoop_Back"}, {"clips", {"rim"}}}, "\"Ball_Hoop_Back\" is listed twice"},
        {"unknown route", "/soundOutputMixerGroups/Court", "Court", "\"Court\" is not a sound group"},
        {"route to nowhere", "/soundOutputMixerGroups/Ball", "Balls", "no mixer group \"Balls\""},
        {"court level not exposed", "/audioMixer/parameters/2/name", "CourtVolume", "must expose \"CourtSoundsVolume\""},
        {"missing clip", "/sounds/0/clips/0", "hoop", "hoop"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        json table = Table();
        if (!c.pointer.is_null()) table[json::json_pointer(c.pointer.get<std::string>())] = c.value;
        dir.Write("data/Audio Player.json", table.dump());
        engine::ResourceLoader::SetDefaultRoot(dir / "data");
        DataAsset<AudioPlayer_SO>::Unload();
        if (c.message[0] == 0) {
            EXPECT_NO_THROW(AudioPlayer_SO::Instance());
            continue;
        }
        try {
            AudioPlayer_SO::Instance();
            ADD_FAILURE() << "accepted";
        } catch (const std::exception& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
    DataAsset<AudioPlayer_SO>::Unload();
    ShippedContent::Use();
}

} // namespace

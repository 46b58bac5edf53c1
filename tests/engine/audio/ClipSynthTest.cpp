/*
 * Builds clips from JSON descriptions and examines the samples themselves: their number, the loop
 * seam, the envelope and the pitch. Synth reads a description through a DataReader and renders it
 * at once, and a bad description ends in an AssetError that names the file and the field. The
 * library tests read such descriptions from a temporary directory, where a clip knows its length
 * on loading but makes its samples when they are first asked for.
 */
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/ClipSynth.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using engine::ClipSynth;
using nlohmann::json;

constexpr int kRate = engine::AudioClip::kDefaultSampleRate;

// The name given to the reader is the file name that the expected error messages begin with.
engine::ClipPtr Synth(const json& description) {
    const engine::DataReader data(description, "clip.json");
    return ClipSynth::Build("clip", ClipSynth::Read(data), kRate);
}

// Gives the largest jump between neighbouring samples, or 0 when there are fewer than two. It
// serves as the clip's own measure of a smooth step.
float LargestStep(std::span<const float> s) {
    float largest = 0;
    for (std::size_t i = 1; i < s.size(); ++i) largest = std::max(largest, std::abs(s[i] - s[i - 1]));
    return largest;
}

TEST(ClipSynth, LengthIsAWholeNumberOfSamples) {
    struct Case { float length; bool loop; std::size_t samples; };
    // Lengths round to the nearest sample: 0.25 s is 5512.5 samples and becomes 5513, while 0.3333
    // s is about 7349.3 and becomes 7349. The clip then reports the rounded length, not the one
    // asked for.
    for (const Case c : {Case{0.25f, false, 5513}, Case{1.f, true, 22050}, Case{0.3333f, true, 7349},
                         Case{0.00005f, false, 1}}) {
        SCOPED_TRACE(c.length);
        const auto clip = Synth({{"length", c.length}, {"loop", c.loop},
                                 {"layers", {{{"wave", "sine"}, {"frequency", 440}}}}});
        EXPECT_EQ(clip->sampleCount(), c.samples);
        EXPECT_FLOAT_EQ(clip->length(), static_cast<float>(c.samples) / kRate);
    }
}

TEST(ClipSynth, LoopEndJoinsItsStart) {
    // Frequencies that do not fit the loop, a note that runs over the seam and heavily filtered noise
    // filling the loop: each would step at the seam if the loop were not closed.
    const json loops[] = {
        {{"length", 0.2513}, {"loop", true},
         {"layers", {{{"wave", "sine"}, {"frequency", 437}},
                     {{"wave", "triangle"}, {"frequency", 91.3}, {"gain", 0.5}}}}},
        {{"length", 0.5}, {"loop", true},
         {"layers", {{{"wave", "sine"}, {"frequency", 220}, {"start", 0.4}, {"duration", 0.3},
                      {"envelope", {{"attack", 0.05}, {"release", 0.05}}}}}}},
        {{"length", 0.5}, {"loop", true}, {"layers", {{{"wave", "noise"}, {"lowpass", 100}}}}},
    };
    for (const json& description : loops) {
        SCOPED_TRACE(description.dump());
        const auto clip = Synth(description);
        const auto s = clip->samples();
        // Going from the last sample back to the first may jump no further than neighbours do
        // inside the clip. The small factor allows for rounding.
        EXPECT_LE(std::abs(s.front() - s.back()), LargestStep(s) * 1.0001f);
    }
}

TEST(ClipSynth, EnvelopeShape) {
    // The values are attack, decay, sustain level and release. In a one-second note the level
    // peaks at 0.1 s, settles at 0.5 by 0.2 s and starts its release at 0.8 s, so 0.15 s gives
    // 0.75 and 0.9 s gives 0.25.
    const engine::Envelope env{0.1f, 0.1f, 0.5f, 0.2f};
    struct Case { float t; float level; };
    for (const Case c : {Case{-0.1f, 0}, Case{0, 0}, Case{0.05f, 0.5f}, Case{0.1f, 1}, Case{0.15f, 0.75f},
                         Case{0.5f, 0.5f}, Case{0.8f, 0.5f}, Case{0.9f, 0.25f}, Case{1.f, 0}}) {
        SCOPED_TRACE(c.t);
        EXPECT_NEAR(env.At(c.t, 1.f), c.level, 1e-5f);
    }
    // Released before the attack ends: the release starts from the level reached.
    EXPECT_NEAR((engine::Envelope{0.2f, 0, 1, 0.1f}.At(0.15f, 0.2f)), 0.25f, 1e-5f);

    // A square wave is always at full swing, so the clip shows the envelope times the gains.
    const auto clip = Synth({{"length", 1}, {"gain", 0.5},
                             {"layers", {{{"wave", "square"}, {"frequency", 100}, {"gain", 0.8},
                                          {"envelope", {{"attack", 0.1}, {"decay", 0.1}, {"sustain", 0.5},
                                                        {"release", 0.2}}}}}}});
    for (const float t : {0.05f, 0.15f, 0.5f, 0.9f}) {
        SCOPED_TRACE(t);
        // The gains multiply to 0.5 × 0.8 = 0.4. The absolute value removes the sign of the square
        // wave, so it does not matter which half of a cycle the sample falls in.
        EXPECT_NEAR(std::abs(clip->samples()[static_cast<std::size_t>(t * kRate)]), 0.4f * env.At(t, 1.f), 1e-3f);
    }
}

TEST(ClipSynth, SweepRaisesThePitch) {
    const auto clip = Synth({{"length", 1}, {"layers", {{{"wave", "sine"}, {"frequency", 200}, {"sweepTo", 2000}}}}});
    const auto s = clip->samples();
    auto crossings = [&](std::size_t from, std::size_t to) {
        int n = 0;
        // Zero counts as not negative, so a sample that is exactly zero cannot make one crossing
        // count twice.
        for (std::size_t i = from + 1; i < to; ++i) n += (s[i - 1] < 0) != (s[i] < 0);
        return n;
    };
    // The frequency climbs in a straight line by 1800 Hz, so a tenth of the clip averages the
    // frequency at its middle. The phase has to add up the changing frequency; taken as frequency
    // times time, it would sweep twice as fast and cross zero about 724 times in the last tenth.
    const std::size_t tenth = s.size() / 10;
    // Two crossings a cycle: about 290 Hz over the first tenth, 1910 Hz over the last.
    EXPECT_NEAR(crossings(0, tenth), 58, 3);
    EXPECT_NEAR(crossings(s.size() - tenth, s.size()), 382, 3);
}

TEST(ClipSynth, SilentClipWithoutLayers) {
    const auto clip = Synth({{"length", 0.1}});
    // A description without layers is valid and still gets its full length, 0.1 × 22050 samples.
    EXPECT_EQ(clip->sampleCount(), 2205u);
    EXPECT_TRUE(std::all_of(clip->samples().begin(), clip->samples().end(), [](float s) { return s == 0; }));
}

TEST(ClipSynth, InvalidDescriptionsNameFileAndField) {
    struct Case { json description; std::string message; };
    // Messages are matched as fragments, so some leave out the file name or the end. Limits can
    // depend on several fields: a start of 0.5 and a duration of 0.6 overrun a one-second clip,
    // and an attack of 0.1 with a release of 0.15 does not fit a layer of 0.2 s.
    const Case cases[] = {
        {{{"loop", true}}, "clip.json: length: missing"},
        {{{"length", 0}}, "clip.json: length: 0 is out of range"},
        {{{"length", 1}, {"layers", {{{"wave", "organ"}}}}}, "clip.json: layers[0].wave: \"organ\" is not one of"},
        {{{"length", 1}, {"layers", {{{"wave", "sine"}}}}}, "clip.json: layers[0].frequency: missing"},
        {{{"length", 1}, {"layers", {{{"wave", "sine"}, {"frequency", 20000}}}}}, "layers[0].frequency: 20000 is out of range"},
        {{{"length", 1}, {"loop", true}, {"layers", {{{"wave", "sine"}, {"frequency", 200}, {"sweepTo", 400}}}}},
         "layers[0].sweepTo: a looping clip cannot sweep"},
        {{{"length", 1}, {"layers", {{{"wave", "noise"}, {"start", 0.5}, {"duration", 0.6}}}}}, "layers[0].duration:"},
        {{{"length", 1}, {"layers", {{{"wave", "noise"}, {"duration", 0.2}, {"envelope", {{"attack", 0.1}, {"release", 0.15}}}}}}},
         "layers[0].envelope: attack, decay and release are longer than the layer"},
        {{{"length", 1}, {"layers", {{{"wave", "noise"}, {"envelope", {{"sustain", 2}}}}}}}, "layers[0].envelope.sustain:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description.dump());
        try {
            Synth(c.description);
            // Reached when no exception was thrown, so a description that is wrongly accepted
            // fails the test.
            ADD_FAILURE() << "accepted";
        } catch (const engine::AssetError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

TEST(ClipLibrary, LoadsByNameOnceAndReportsTheFile) {
    qvtest::TempDir dir;
    dir.Write("Click_Soft.json", R"({"length": 0.05, "layers": [{"wave": "sine", "frequency": 1200}]})");
    const auto broken = dir.Write("Broken.json", R"({"length": 0.05, "layers": [{"wave": "sine", "frequency": "high"}]})");
    engine::ClipLibrary library(dir.Path());

    const auto clip = library.Get("Click_Soft");
    EXPECT_EQ(clip->name(), "Click_Soft");
    EXPECT_EQ(clip->sampleCount(), 1103u);
    // This has to be checked before anything calls samples(), since that call makes them. Asking
    // for the name and the sample count does not.
    EXPECT_FALSE(clip->synthesised()) << "its length is known before its samples are made";
    // A second request returns the same clip object, not an equal copy.
    EXPECT_EQ(library.Get("Click_Soft"), clip);
    EXPECT_FALSE(library.Has("Missing"));
    EXPECT_THROW(library.Get("Missing"), engine::AssetError);
    try {
        library.Get("Broken");
        ADD_FAILURE() << "accepted";
    } catch (const engine::AssetError& error) {
        // The message carries the full path, so the file at fault can be found.
        EXPECT_NE(std::string(error.what()).find(broken.string() + ": layers[0].frequency: expected a number"),
                  std::string::npos) << error.what();
    }
}

// A clip made on first use sounds exactly as one made at once, with the length it gave before.
TEST(ClipLibrary, AClipMadeOnFirstUseSoundsAsOneMadeAtOnce) {
    qvtest::TempDir dir;
    // Both clips come from this one text. The noise layer has a fixed seed, and the two results
    // must agree sample for sample.
    const char* text = R"({"length": 0.2, "loop": true, "gain": 0.8, "layers": [
        {"wave": "noise", "lowpass": 900, "seed": 3},
        {"wave": "saw", "frequency": 300, "start": 0.05, "duration": 0.1}]})";
    dir.Write("Mixed.json", text);
    engine::ClipLibrary library(dir.Path());
    const auto lazy = library.Get("Mixed");
    const auto now = Synth(json::parse(text));
    EXPECT_EQ(lazy->sampleCount(), now->sampleCount());
    const auto heard = lazy->samples();
    EXPECT_TRUE(lazy->synthesised());
    ASSERT_EQ(heard.size(), now->sampleCount());
    EXPECT_TRUE(std::equal(heard.begin(), heard.end(), now->samples().begin()));
    // A later call returns the same storage, so the span taken earlier still points at the clip's
    // samples.
    EXPECT_EQ(lazy->samples().data(), heard.data()) << "made once";
}

} // namespace

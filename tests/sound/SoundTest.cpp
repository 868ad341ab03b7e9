/*
 * Checks the shipped sounds and the synthesiser that renders them from recipes. Shipped WAV files
 * are read back and measured for level, centre and clean ends. The other tests write a small
 * recipe, run the tool as a separate process through Render, and look at the WAV or at the
 * complaint it leaves.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <set>
#include <span>
#include <sstream>

#include "engine/assets/Content.h"
#include "support/EngineTest.h"

namespace {

using Samples = std::vector<double>;

constexpr size_t SampleRate = 44100;
constexpr size_t HeadBytes = 44;

std::string ReadFile(const std::filesystem::path& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

Samples ReadWav(const std::filesystem::path& path) {
    const std::string bytes = ReadFile(path);
    Samples samples;
    // The head is skipped unread, so the file must have the plain 44-byte one.
    for (size_t offset = HeadBytes; offset + 1 < bytes.size(); offset += 2) {
        int16_t sample = 0;
        std::memcpy(&sample, &bytes[offset], sizeof sample);
        samples.push_back(sample / 32768.0);
    }
    return samples;
}

// The span must not be empty, as both iterators are dereferenced.
double Peak(std::span<const double> samples) {
    const auto [lowest, highest] = std::minmax_element(samples.begin(), samples.end());
    return std::max(-*lowest, *highest);
}

/// A click is a corner at the join that is sharper than those in the millisecond on either side of it.
void ExpectSmoothJoin(Samples loop) {
    constexpr size_t Around = SampleRate / 1000;
    // Moves the last 44 samples to the front, so the join lies between indices 43 and 44. The
    // second difference centred on either one reaches across it. The floor of 0.001 for `beside`
    // keeps near silence from failing on tiny steps.
    std::rotate(loop.begin(), loop.end() - Around, loop.end());
    double atJoin = 0, beside = 0.001;
    for (size_t index = 1; index < 2 * Around; ++index) {
        double& sharpest = index == Around - 1 || index == Around ? atJoin : beside;
        sharpest = std::max(sharpest, std::abs(loop[index - 1] - 2 * loop[index] + loop[index + 1]));
    }
    EXPECT_LE(atJoin, 1.5 * beside);
}

class SoundTest : public EngineTest {
protected:
    /// Runs the synthesiser. What it prints is kept in `complaint`.
    bool Render(const std::string& recipe) {
        // The tool is looked for beside the running test program. It runs inside the folder, so
        // its complaints name plain "Test.sound" without a path.
        const std::filesystem::path tool =
            std::filesystem::canonical("/proc/self/exe").replace_filename("kestova-sound");
        std::ofstream(folder.Path() / "Test.sound") << recipe;
        const std::string command =
            fmt::format("cd '{}' && '{}' Test.sound Test.wav 2>complaint", folder.Path().string(), tool.string());
        const bool succeeded = std::system(command.c_str()) == 0;
        complaint = ReadFile(folder.Path() / "complaint");
        return succeeded;
    }

    TemporaryFolder folder;
    const std::filesystem::path output = folder.Path() / "Test.wav";
    std::string complaint;
};

TEST_F(SoundTest, NoShippedSoundClipsClicksOrIsOffCentre) {
    const std::set<std::string> loops{"Footsteps", "HallMusic", "MatchMusic"};
    const std::vector<std::string> recipes = Engine::Content::List("Assets", ".sound", true);
    ASSERT_FALSE(recipes.empty());
    for (std::filesystem::path path : recipes) {
        SCOPED_TRACE(path);
        const std::string name = path.stem();
        const Samples sound = ReadWav(Engine::Content::Locate(path.replace_extension(".wav").string()).value());
        ASSERT_GT(sound.size(), SampleRate / 20);

        EXPECT_LT(Peak(sound), 0.85);
        EXPECT_GT(Peak(sound), 0.05);
        EXPECT_NEAR(std::accumulate(sound.begin(), sound.end(), 0.0) / static_cast<double>(sound.size()), 0, 0.001);
        if (name.ends_with("Music")) {
            EXPECT_GE(sound.size(), 30 * SampleRate);
        }
        // A loop needs a smooth join, not silence. Any other sound starts at zero and has died
        // away in its last 220 samples, or 5 ms.
        if (loops.contains(name)) {
            ExpectSmoothJoin(sound);
        } else {
            EXPECT_EQ(sound.front(), 0);
            EXPECT_LT(Peak(std::span(sound).last(SampleRate / 200)), 0.001);
        }
    }
}

TEST_F(SoundTest, ANoteKeepsItsPitchAndTimeAndRingsOverTheStartOfALoop) {
    ASSERT_TRUE(Render(R"(<Sound loudness="-20" tempo="120" loop="4">
        <Instrument name="Sine"><Tone wave="sine"/></Instrument>
        <Play instrument="Sine" at="2" step="1" gate="1">. Bb3 -</Play>
    </Sound>)"))
        << complaint;
    // At tempo 120 a beat is half a second, so 4 beats give 2 seconds. The note starts at beat 3
    // and is held for two, so its second half wraps round to the first half second, where the
    // cycles are counted.
    const Samples sound = ReadWav(output);
    ASSERT_EQ(sound.size(), 2 * SampleRate);

    int cycles = 0;
    for (size_t index = 0; index < SampleRate / 2; ++index) cycles += sound[index] < 0 && sound[index + 1] >= 0;
    EXPECT_NEAR(cycles, 233.08 / 2, 1);
    // -20 dB is a mean level of 0.1, and a sine peaks at the square root of 2 times that, about
    // 0.141.
    EXPECT_NEAR(Peak(sound), 0.1 * std::sqrt(2), 0.02);
    EXPECT_LT(Peak(std::span(sound).subspan(SampleRate * 7 / 10, SampleRate * 7 / 10)), 0.001);
}

TEST_F(SoundTest, ABadRecipeIsRefusedWithItsFileAndLine) {
    const std::pair<std::string, std::string> cases[] = {
        {R"(<Layer><Tone wave="sine"></Layer>)", "mismatch"},
        {R"(<Chorus/>)", "<Chorus> does not belong"},
        {R"(<Include file="Missing"/>)", "Missing.instruments"},
        {R"(<Layer><Tone wave="sine" atack="1"/></Layer>)", "no 'atack'"},
        {R"(<Layer><Tone wave="sine" pitch="nan"/></Layer>)", "not 'nan'"},
        {R"(<Layer><Tone wave="sine" pitch="1 200, 0 100"/></Layer>)", "must rise"},
        {R"(<Play instrument="Tuba">C4</Play>)", "unknown instrument 'Tuba'"},
        {R"(<Play instrument="Sine">C4 H4</Play>)", "'H4' is not a note"},
        {R"(<Play instrument="Sine">C4 . -</Play>)", "follows no note"},
        {R"(<Play instrument="Sine">C4 D4 | E4</Play>)", "bar 2 has 1"},
        {R"(<Play instrument="Sine" at="4">C4</Play>)", "after the end of the loop"},
    };
    // This line is valid and defines Sine, so whatever is refused lies in the second line, as the
    // expected "Test.sound:2: " demands.
    const std::string firstLine =
        R"(<Sound loudness="-20" loop="4"><Instrument name="Sine"><Tone wave="sine"/></Instrument>)";
    for (const auto& [line, fault] : cases) {
        EXPECT_FALSE(Render(fmt::format("{}\n{}\n</Sound>", firstLine, line))) << line;
        EXPECT_THAT(complaint, testing::AllOf(testing::StartsWith("Test.sound:2: "), testing::HasSubstr(fault)));
        EXPECT_FALSE(std::filesystem::exists(output));
    }
}

}  // namespace

/*
 * Checks that a clip streamed from disk comes out sample for sample. The WAV files written here
 * hold a rising count, so a sample's value tells its place in the file, and a gap, repeat or skip
 * shows up as a wrong number.
 */
#include <cstring>
#include <fstream>
#include <numeric>
#include <vector>

#include "engine/audio/ClipStream.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;

constexpr int DeviceRate = 44100;
constexpr int Stereo = 2;

/// A plain 16-bit stereo WAV file at the device's rate, whose samples count up from 1.
void WriteCountingWav(const std::filesystem::path& file, uint32_t frames) {
    std::vector<int16_t> samples(static_cast<size_t>(frames) * 2);
    std::iota(samples.begin(), samples.end(), int16_t{1});
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * sizeof(int16_t));
    std::ofstream out(file, std::ios::binary);
    const auto put = [&](auto value) { out.write(reinterpret_cast<const char*>(&value), sizeof value); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: the 44-byte head less 8 is 36, plus the
    // data.
    put(uint32_t{36 + dataBytes});
    out.write("WAVEfmt ", 8);
    put(uint32_t{16});
    put(uint16_t{1});
    put(uint16_t{2});
    put(uint32_t{DeviceRate});
    put(uint32_t{DeviceRate * 4});
    put(uint16_t{4});
    put(uint16_t{16});
    out.write("data", 4);
    put(dataBytes);
    out.write(reinterpret_cast<const char*>(samples.data()), dataBytes);
}

// Counts samples, not frames: 6000 samples are 3000 stereo frames.
std::vector<int16_t> ReadSamples(ClipStream& stream, size_t count, bool& isLeft) {
    std::vector<uint8_t> bytes(count * sizeof(int16_t));
    isLeft = stream.Read(bytes);
    std::vector<int16_t> samples(count);
    std::memcpy(samples.data(), bytes.data(), bytes.size());
    return samples;
}

class ClipStreamTest : public EngineTest {
protected:
    TemporaryFolder folder;
    // Built from `folder`, which must therefore be declared before it.
    const std::string file = (folder.Path() / "Long.wav").string();
};

TEST_F(ClipStreamTest, GivesTheFileAsItIsAndThenSilence) {
    WriteCountingWav(file, 5000);
    ClipStream stream(file, 1, false, DeviceRate, Stereo);
    bool isLeft = false;
    const std::vector<int16_t> first = ReadSamples(stream, 6000, isLeft);
    EXPECT_TRUE(isLeft);
    EXPECT_EQ(first.front(), 1);
    EXPECT_EQ(first.back(), 6000);

    // Of the file's 10000 samples 4000 remain, so index 3999 holds the last and zeros fill the
    // rest. Read already answers false here, though it still delivered sound.
    const std::vector<int16_t> rest = ReadSamples(stream, 6000, isLeft);
    EXPECT_FALSE(isLeft);
    EXPECT_EQ(rest[3999], 10000);
    EXPECT_EQ(rest[4000], 0);
    EXPECT_EQ(rest.back(), 0);
}

TEST_F(ClipStreamTest, ALoopStartsAgainWithoutAGap) {
    WriteCountingWav(file, 3000);
    ClipStream stream(file, 1, true, DeviceRate, Stereo);
    bool isLeft = false;
    // One read spans two and a half passes of 6000 samples, so index 6000 is 1 again and index
    // 14999 is 3000.
    const std::vector<int16_t> samples = ReadSamples(stream, 15000, isLeft);
    EXPECT_TRUE(isLeft);
    EXPECT_EQ(samples[5999], 6000);
    EXPECT_EQ(samples[6000], 1);
    EXPECT_EQ(samples[14999], 3000);
}

TEST_F(ClipStreamTest, AFileThatIsNoPlainWavIsAContentError) {
    std::ofstream(file) << "not a sound";
    EXPECT_THROW(ClipStream(file, 1, false, DeviceRate, Stereo), ContentError);
    EXPECT_THROW(ClipStream(file + ".missing", 1, false, DeviceRate, Stereo), ContentError);
}

}  // namespace

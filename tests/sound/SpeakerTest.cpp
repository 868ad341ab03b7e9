#include <cstdlib>
#include <fstream>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Speaker.h"
#include "engine/audio/WavHead.h"
#include "support/EngineTest.h"

namespace {

constexpr uint32_t SampleRate = 44100;

/// A plain WAV file of a quiet hum, as the build writes them.
std::shared_ptr<AudioClip> WriteClip(const std::filesystem::path& path, float seconds) {
    const auto count = static_cast<uint32_t>(seconds * SampleRate);
    std::vector<int16_t> samples(count);
    for (uint32_t index = 0; index < count; ++index) samples[index] = static_cast<int16_t>(index % 100 * 10);
    const auto bytes = static_cast<uint32_t>(samples.size() * sizeof(int16_t));
    const WavHead head{{'R', 'I', 'F', 'F'},
                       36 + bytes,
                       {'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0},
                       1,
                       1,
                       SampleRate,
                       SampleRate * 2,
                       2,
                       16,
                       {'d', 'a', 't', 'a'},
                       bytes};
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(&head), sizeof head);
    file.write(reinterpret_cast<const char*>(samples.data()), bytes);
    return std::make_shared<AudioClip>(AudioClip{path, seconds});
}

using SpeakerTest = EngineTest;

// Music is faded out before it is stopped. A sound stopped once it is silent gives back its channel, as one stopped
// while it is heard does, so that however many have been stopped so, the next sound is heard; kept decoded or read from
// its file as it plays.
TEST_F(SpeakerTest, ASoundStoppedOnceFadedToSilenceGivesBackItsChannel) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const TemporaryFolder folder;
    for (const float seconds : {0.5f, 3.f}) {
        Speaker speaker;
        if (!speaker.ChannelsTaken()) GTEST_SKIP() << "no sound device, not even a dummy";
        const std::shared_ptr<AudioClip> clip = WriteClip(folder.Path() / fmt::format("{}.wav", seconds), seconds);
        const auto start = [&](float volume) {
            auto voice = std::make_shared<Voice>(Voice{.clip = clip, .volume = volume, .loops = true});
            OnVoiceStart()(voice);
            speaker.Update();
            return voice;
        };
        // More than there are channels.
        for (int count = 0; count < 40; ++count) {
            start(0)->isCut = true;
            speaker.Update();
            speaker.Update();
        }
        EXPECT_EQ(speaker.ChannelsTaken(), 0) << seconds;
        start(1);
        EXPECT_EQ(speaker.ChannelsTaken(), 1) << seconds;
    }
}

}  // namespace

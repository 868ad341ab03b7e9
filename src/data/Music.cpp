/*
 * Turns rows of the music table into paths and passes them to the shared audio manager, effects as
 * single plays and music as loops.
 */
#include "data/Music.h"

#include "data/GameConfigMgr.h"
#include "frame/entry/GameMainKestova.h"

void Kestova::Music::PlayEffect(int row) {
    using namespace MKBasic::Common;
    const std::string& path = GameConfigMgr::GameData->MusicConfig.At(row)->path;
    Tonnel::Core::GameMainKestova::Ins->AudioMgr->Play(path, false, PlayType::OnlyOne, AudioType::effect);
}

void Kestova::Music::SwitchTrack(int from, int to) {
    using namespace MKBasic::Common;
    constexpr float FadeSeconds = 1;
    AudioMgr& audio = *Tonnel::Core::GameMainKestova::Ins->AudioMgr;
    const std::string& ending = GameConfigMgr::GameData->MusicConfig.At(from)->path;
    const std::string& starting = GameConfigMgr::GameData->MusicConfig.At(to)->path;
    // A track can have several sources; one that plays is enough.
    const auto isPlaying = [&](const std::string& track) {
        return std::ranges::any_of(audio.GetAllAS(track), &AudioMgr::MAudioSource::IsPlay);
    };
    // Both checks make a repeated switch harmless: a loop that already plays is not restarted.
    if (isPlaying(ending)) audio.Stop(ending, FadeSeconds);
    if (!isPlaying(starting)) audio.Play(starting, true, PlayType::OnlyOne, AudioType::back);
}

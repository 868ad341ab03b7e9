#include "data/Music.h"

#include "data/GameConfigMgr.h"
#include "frame/entry/GameMainKestova.h"

void Kestova::Music::PlayEffect(int row) {
    using namespace MKBasic::Common;
    const std::string& path = GameConfigMgr::GameData->MusicConfig.At(row)->path;
    Tonnel::Core::GameMainKestova::Ins->AudioMgr->Play(path, false, PlayType::OnlyOne, AudioType::effect);
}

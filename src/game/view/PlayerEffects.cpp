/*
 * Creates what is seen and heard around a player, mostly through the match's effect manager, with
 * lifetimes set here. Screen effects hang in the HUD layer or under a chair's anchor, which
 * MoveScreenAnchor moves. Attach goes another way: it instantiates the prefab itself, so no
 * lifetime applies to the result. Footsteps keeps one audio source, which Init has to add before
 * Play has any effect.
 */
#include "game/view/PlayerEffects.h"

#include "data/GameConfigMgr.h"
#include "data/Music.h"
#include "engine/audio/AudioSource.h"
#include "game/GameMgr.h"
#include "game/view/EffectUltimateText.h"

namespace Kestova::PlayerEffects {
namespace {

using MKBasic::UI::UIType;

constexpr float EffectSeconds = 2;

SoundEffectManger& Effects() {
    return *GameMgr::Instance().SoundEffectManger;
}

Ref<Node> Layer(UIType type) {
    return GameMgr::Instance().GameMain->WinMgr->GetUIParent(type);
}

}  // namespace

Ref<Node> HudLayer() {
    return Layer(UIType::HUDUI);
}

Ref<Node> ScreenAnchor(EPlayerChair chair) {
    return GameMgr::Instance().ScreenEffectMgr().GetScreenPlayerParent(chair);
}

void MoveScreenAnchor(EPlayerChair chair, Vector3 at) {
    const ScreenEffectMgr& anchors = GameMgr::Instance().ScreenEffectMgr();
    // Only Left is tested, so any other value moves the right anchor.
    chair == EPlayerChair::Left ? anchors.SetLeftPlayerScreen(at) : anchors.SetRightPlayerScreen(at);
}

Ref<Node> Attach(EPlayerChair chair, std::string_view key) {
    const auto look =
        GameMgr::Instance().Assets->Load<Template>(fmt::format("Assets/Games/Kestova/Prefabs/Effect/{}.prefab", key));
    if (!look) return nullptr;
    Ref<Node> effect = look->Instantiate(ScreenAnchor(chair));
    Util::SetTransformDefinLocal(*effect);
    return effect;
}

void Show(std::string_view key, Vector3 at, Node* parent, bool isMirror) {
    Effects().CreateScreenEffect(key, at, parent, EffectSeconds, isMirror);
}

void ShowTakeOff(Vector3 at) {
    Effects().CreateEffect("Pre-Qitiao", at, nullptr, EffectSeconds);
}

void ShowBallStop(Vector3 at) {
    Show("Fx-ZiDongTingQiu", at, HudLayer());
}

void AnnounceUltimate(EPlayerChair chair, int roleKind, Vector3 at) {
    constexpr Vector3 FlashOffset{0, 1.5f, 0};
    constexpr float CaptionSeconds = 1.5f;
    // The flash appears 1.5 units above the given point: for y = 1 it is at 2.5.
    Show("Fx-bisha", at + FlashOffset, ScreenAnchor(chair));
    const Ref<Node> caption = Effects().CreateEffect(fmt::format("UI/Fx-WenZi-{}", roleKind), Vector3(0),
                                                     Layer(UIType::BannerUI), CaptionSeconds);
    // This enters the caption for its chair, which is what makes two captions give way to each
    // other.
    if (caption) caption->GetComponentInChildren<EffectUltimateText>()->SetData(chair);
    Music::PlayEffect(Music::Ultimate);
}

void ShowWarpField(float x) {
    constexpr float OriginY = -2.89f;
    constexpr float Seconds = 4;
    Effects().CreateEffect("Fx-KXJ-Skill", {x, OriginY, 0}, nullptr, Seconds);
}

void ShowRainCloud(EPlayerChair chair) {
    // Canvas points that put it over the opponent's half.
    constexpr Vector3 OfLeftChair{167, 286, 0};
    constexpr Vector3 OfRightChair{-454, 286, 0};
    constexpr float Seconds = 10;
    Effects().CreateEffect("Fx-NSX-Skill-SJ", chair == EPlayerChair::Left ? OfLeftChair : OfRightChair, HudLayer(),
                           Seconds);
}

Ref<Node> AttachChargeDust(EPlayerChair chair) {
    Ref<Node> dust = Attach(chair, "Fx-NiuNiu-Skill");
    if (!dust) return nullptr;
    // Half a turn about the vertical axis makes the right player's dust face the other way.
    dust->SetLocalRotation({0, chair == EPlayerChair::Right ? 180 : 0, 0});
    dust->SetActive(false);
    return dust;
}

std::string PickClip(const std::vector<XmlConfig::AnimationClipData>& clips, std::string_view key) {
    // Without its digits, a key such as "Run2" also finds "Run1" and "Run3". The name need only
    // contain the stem, so "RunBack" would be among the choices too.
    const std::string stem = Util::RemoveNumber(key);
    std::vector<std::string> variants;
    for (const XmlConfig::AnimationClipData& row : clips) {
        if (Contains(row.name, stem)) variants.push_back(row.name);
    }
    return variants.empty() ? std::string(key) : Random::Pick(variants);
}

void Footsteps::Init(Node& player) {
    const std::string& path = GameConfigMgr::GameData->MusicConfig.At(Music::Footsteps)->path;
    source = player.AddComponent<AudioSource>();
    source->clip = GameMgr::Instance().GameMain->AudioMgr->GetAC(path);
}

void Footsteps::Play() {
    // The loop flag doubles as the mark that steps are sounding, so repeated calls while the
    // player runs do not restart the clip.
    if (!source || source->loop) return;
    // Read at each start, so a changed volume setting counts from the next run on.
    source->volume = GameMgr::Instance().GameMain->AudioMgr->GetVoice(MKBasic::Common::AudioType::effect);
    source->loop = true;
    source->Play();
}

void Footsteps::Stop() {
    // Clearing the flag ends the repetition, not the sound, and lets the next Play get past its
    // guard.
    if (source) source->loop = false;
}

}  // namespace Kestova::PlayerEffects

/*
 * Drives how a ball's skin looks: wobbles, cloaking fades and effects that are switched on and
 * off. `Switch` makes an effect the first time it is wanted and afterwards only toggles it, while
 * the flat and the solid look supply the drawable and the alpha at which a fade ends. Each tween
 * is killed before its successor starts, so two of a kind never compete for the same value.
 */
#include "game/ball/BallLook.h"

#include "data/GameDefine.h"
#include "game/GameMgr.h"

namespace Kestova {
namespace {

constexpr Shake StrikeWobble{.seconds = 0.25f, .strength = 0.5f};
constexpr Shake Trembling{.seconds = 2, .strength = 0.02f};
constexpr float UncloakSeconds = 0.25f;
constexpr float FadeInSeconds = 0.5f;
constexpr float LandingSeconds = 2;
/// Brings the middle of the shock wave's effect onto the ball.
constexpr Vector3 ImpactOffset{-3, 68, 0};

}  // namespace

void BallLook::OnDestroy() {
    // Effects on the screen anchor are not children of the skin and would outlive it, so all that
    // were made here are destroyed by hand.
    for (const Ref<Node>& effect : std::exchange(effects, {})) {
        if (effect) effect->DestroyNow();
    }
}

void BallLook::AttactState() {
    AttactAnim.Kill();
    // A wobble killed halfway leaves the scale off, and the next one would then swing around the
    // wrong size.
    GetNode().SetLocalScale(1);
    AttactAnim = Tweens::ShakeScale(GetNode(), StrikeWobble);
}

void BallLook::SetBallShake(bool state) {
    BallShakeAnim.Kill();
    GetNode().SetLocalPosition({});
    if (state) BallShakeAnim = Tweens::ShakePosition(GetNode(), Trembling);
}

void BallLook::SetCloaking(bool isCloking, float value, float time) {
    // Asking for the state already held changes nothing, even with another `value` or `time`, and
    // leaves a running fade alone.
    if (std::exchange(isCloaking, isCloking) == isCloking) return;
    SetCloakingAnim.Kill();
    SetCloakingAnim = Tweens::Fade(Renderer(), FadeTarget(isCloking, value), time);
    if (time <= 0) SetCloakingAnim.Complete();
}

void BallLook::ResetState() {
    SetPerfectEffect(false);
    SetCloaking(false, AllTheWay, UncloakSeconds);
    SetLightBallEffect(false);
    SetImpactBallEffect(false, EDirection::Left);
    SetQuickBallTrailEffect(false);
}

void BallLook::SetPerfectEffect(bool state) {
    Switch(TrailEffect, "Fx-WMTW", Hang::OnSkin, state);
}

void BallLook::SetQuickBallTrailEffect(bool state) {
    Switch(QuickBallTrailEffect, "Fx-KuaiSuJiQiu-TW", Hang::OnSkin, state);
}

void BallLook::SetLightBallEffect(bool state) {
    Switch(lightBallEffect, "Pre-ShanDianQiu", Hang::OnScreen, state);
}

void BallLook::SetSlowBall(bool state) {
    Switch(slowBallBallEffect, "Fx-ManSuJieQiu", Hang::OnScreen, state);
}

void BallLook::SetImpactBallEffect(bool satae, EDirection direction) {
    Switch(impactBallEffect, "Fx-ZOV-Skill-Qiu", Hang::OnScreen, satae);
    if (!impactBallEffect) return;
    // Set on every call, also when switching off. A direction other than left or right keeps the
    // last rotation.
    impactBallEffect->SetLocalPosition(ImpactOffset);
    if (direction == EDirection::Right) impactBallEffect->SetRotation({0, 180, 0});
    if (direction == EDirection::Left) impactBallEffect->SetRotation({});
}

void BallLook::Switch(Ref<Node>& effect, std::string_view name, Hang hang, bool state) {
    if (!effect && state) {
        GameMgr& game = GameMgr::Instance();
        const auto model =
            game.Assets->Load<Template>(fmt::format("Assets/Games/Kestova/Prefabs/Effect/{}.prefab", name));
        // The effect stays null after a failed load, so the next switch-on tries again.
        if (!model) return;
        effect = model->Instantiate(hang == Hang::OnSkin ? &GetNode() : game.ScreenEffectMgr().BallTransform.Get());
        effect->ResetLocal();
        effects.push_back(effect);
    }
    if (effect) effect->SetActive(state);
}

void BallLook::ShowLanding(Vector3 position) {
    GameMgr::Instance().SoundEffectManger->CreateEffect("Fx-ChongJi", position, nullptr, LandingSeconds);
}

void BallState2D::OnStart() {
    const Ref<SpriteRenderer> picture = GetNode().GetComponent<SpriteRenderer>();
    if (picture->sprite) return;
    picture->sprite = Util::LoadUIAtlas(fmt::format(GameDefine::UISpriteAtlas, "BallIcon"),
                                        fmt::format("Ball_{}", Util::RemoveStr(GetNode().Name())));
}

float BallState2D::FadeTarget(bool isCloking, float value) const {
    // An explicit value wins in both directions: 0.3 ends at 0.3 even when uncloaking.
    if (value != AllTheWay) return value;
    return isCloking ? 0 : 1;
}

void BallState3D::OnCreate() {
    if (!MeshRenderer) {
        MeshRenderer = GetNode().GetComponent<Drawable>();
        return;
    }
    // Cloaking at once sets the alpha to 0 and the flag to true. Without it the next call would be
    // dropped as no change, and there would be no fade-in.
    SetCloaking(true, 0, 0);
    SetCloaking(false, 1, FadeInSeconds);
}

void BallState3D::FallPlaneState() {
    SetCloaking(false, 1, 0);
    const Vector3 position = GetNode().Position();
    // The effect is put on the ground under the ball: (3, 0.4, 5) becomes (3, 0, 5).
    ShowLanding({position.x, 0, position.z});
}

void BallState3D::ResetState() {
    BallLook::ResetState();
    SetBallShake(false);
    SetSlowBall(false);
}

}  // namespace Kestova

#include "localmatch/roles/Player10000.h"

#include "engine/render/SpriteRenderer.h"
#include "game/GameMgr.h"
#include "localmatch/ai/PlayerAIControl.h"
#include "localmatch/match/MiniKestovaData.h"
#include "localmatch/physics/QTKObject.h"

namespace EXName {
namespace {

constexpr float CloneSeconds = 20;
constexpr float CloneScale = 0.8f;
/// The clones' row of the AI table.
constexpr std::string_view CloneLevel = "噩梦";
constexpr int CloneRow = 6;

constexpr float HowlDelay = 0.1f;
constexpr float HowlOffset = 0.6f;

}  // namespace

void Player10000::RoleSkill() {
    RolePlayer::RoleSkill();
    DismissClones();
}

void Player10000::OnShowSpaceSkillEvent() {
    RolePlayer::OnShowSpaceSkillEvent();
    Kestova::GameMgr::WaitTime(*this, HowlDelay, [this] {
        PlayerEffects::Show("UI/Fx-HSQ-Skill", Getpos() + TowardsNet(HowlOffset), ScreenAnchor());
    });
    PlayRoleSound();
}

void Player10000::OnAnimKey(std::string_view key) {
    RolePlayer::OnAnimKey(key);
    if (key == UltimateSkillKey) UltimateSkill();
}

void Player10000::UltimateSkill() {
    const Vector3 rotation{0, ChairType == EPlayerChair::Right ? 180 : 0, 0};
    CreateCloned(0, rotation);
    CreateCloned(1, rotation);
    // On the game root, because the end of a rally stops a player's own waits.
    dismissal = GameMgr->WaitTime(CloneSeconds, {this, &Player10000::DismissClones});
}

void Player10000::CreateCloned(int index, Vector3 rotation) {
    const Asset<Template> role =
        GameMgr->Assets->Load<Template>(fmt::format("Assets/Games/Kestova/EXPrefabs/Player/Player{}.prefab", Kind()));
    if (!role) return;
    const Ref<Node> node = role->Instantiate(GameData->ModelRoot());
    node->SetRotation(rotation);
    cloneds.push_back(node);

    const Ref<Player10000> clone = node->GetComponent<Player10000>();
    clone->ChairType = ChairType;
    clone->IsCloned = true;
    clone->QTKObject->QTKTag = Kestova::EGameTag::ClonedPlayer;
    clone->LookLikeClone();

    const Ref<PlayerAIControl> control = node->AddComponent<PlayerAIControl>();
    control->isDisabledSmashAttack = SpaceSkillLevel() == EUltState::FirstOrder;
    control->SetAIConfig(PlayerAIControl::SetConfigData(std::string(CloneLevel), CloneRow));

    // Each keeps to a quarter of the court. On the left, the one in front stays a unit short of the net.
    const float quarter = HalfLength() / 2;
    const bool isLeft = ChairType == EPlayerChair::Left;
    clone->LeftMoveRange = (isLeft ? -HalfLength() : 0) + static_cast<float>(index) * quarter;
    clone->RightMoveRange = isLeft && index == 1 ? -1 : clone->LeftMoveRange + quarter;
    clone->SetPos({(clone->LeftMoveRange + clone->RightMoveRange) / 2, StandingHeight, 0});
    ExitBackdrop();
}

void Player10000::LookLikeClone() {
    GetNode().SetLocalScale(CloneScale);
    // The node stays at its standing height, so the smaller figure has to hang lower to reach the ground.
    skinne->SetLocalPosition(skinne->LocalPosition() / CloneScale);
    for (const auto& part : skinne->GetComponentsInChildren<SpriteRenderer>(Inactive::Include)) {
        part->color = part->color * clonedMat;
    }
    // Behind the player, who must never be lost among the pack.
    --skinne->GetComponentInChildren<SortGroup>()->order;
}

void Player10000::DismissClones() {
    dismissal.Stop();
    for (const Ref<Node>& clone : std::exchange(cloneds, {})) {
        if (clone) clone->Destroy();
    }
}

void Player10000::OnDestroy() {
    RolePlayer::OnDestroy();
    DismissClones();
}

}  // namespace EXName

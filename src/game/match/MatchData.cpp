/*
 * Holds what one match needs: the court's nodes, the colliders to test, the score and the rewards.
 * Colliders are listed once each and looked up by key. Each finished rally goes through
 * `CountRally`, which moves the score and says whether the match is over; `TakeBackLastPoint` can
 * undo a final point of the right side. `Clear` puts the counters back to their starting values
 * for the next match.
 */
#include "game/match/MatchData.h"

#include "data/GameConfigMgr.h"
#include "data/GameDefine.h"
#include "data/profile/UserData.h"
#include "game/GameMgr.h"
#include "game/match/KestoCollider.h"
#include "game/view/SiteUltimateBG.h"

namespace Kestova {
namespace {

constexpr Vector3 CourtTilt{-6, 0, 0};
constexpr int OverheadChild = 2;

/// It is hidden at once, so that nothing on it acts in what is left of the frame.
void Discard(Ref<Node>& node) {
    // An empty reference is passed over, so `Clear` can run before everything is built, or twice.
    if (!node) return;
    node->SetActive(false);
    // Empties the caller's reference before the node is destroyed.
    std::exchange(node, nullptr)->Destroy();
}

}  // namespace

Ref<Node> MatchData::ModelRoot() {
    // Made on first use, and made afresh on the first use after `Clear`.
    if (!modelRoot) {
        modelRoot = Node::Create("modelRoot");
        modelRoot->SetLocalRotation(CourtTilt);
    }
    return modelRoot;
}

void MatchData::BuildCourt(const std::string& colliders, const std::string& smashAreas) {
    SiteModel = Build(colliders);
    SiteUltimateBG = Build("Assets/Games/Kestova/Prefabs/SceneModel/SiteUltimateBG.prefab");
    SiteUltimateBGCode = SiteUltimateBG->GetComponent<::SiteUltimateBG>();
    ScreenArea = Build(smashAreas);
}

Ref<Node> MatchData::Build(const std::string& path, Node* parent) {
    const Asset<Template> model = GameMgr::Instance().Assets->Load<Template>(path);
    // A prefab that does not load gives an empty reference, which callers have to expect.
    if (!model) return nullptr;
    Ref<Node> node = model->Instantiate(parent);
    node->ResetLocal();
    return node;
}

void MatchData::ShowOverhead(bool show) const {
    // The overhead part is found by its position among the children, so their order in the prefab
    // matters.
    if (SiteBG) SiteBG->Child(OverheadChild)->SetActive(show);
}

std::string MatchData::GetCurGameIndexStr() const {
    constexpr std::array Sets{" of the first set", " of the second set", " of the third set"};
    // The index counts from 1: 2 picks the second entry, while 0 or 4 falls back to the last text.
    const bool isNamed = curMaxGameIndex >= 1 && curMaxGameIndex <= std::ssize(Sets);
    return fmt::format("Game {}{}", GetCurMinGameIndex(), isNamed ? Sets[curMaxGameIndex - 1] : " The new game");
}

int MatchData::GetGradingLevel() {
    return UserData::Instance().MyRoleData->gradingLevel.Value();
}

void MatchData::AddKestoCollider(const Ref<KestoCollider>& collider) {
    // Compares the components themselves and not their keys, so several colliders may share a key.
    if (std::ranges::count(KestoColliderList, collider.Get(), &Ref<KestoCollider>::Get) > 0) return;
    KestoColliderList.push_back(collider);
    const std::string& key = collider->Key;
    // The first net is kept; a later one only joins the list.
    if (key == GameDefine::BallNet && !BallNetCollider) BallNetCollider = collider;
    // The side air walls are switched off as soon as they are listed.
    if (key == GameDefine::LeftAirWall || key == GameDefine::RightAirWall) collider->GetNode().SetActive(false);
}

Ref<KestoCollider> MatchData::GetKestoCollider(std::string_view key) const {
    for (const Ref<KestoCollider>& collider : KestoColliderList) {
        // Destroyed colliders are passed over, and of several with the same key the earliest
        // listed is returned.
        if (collider && collider->Key == key) return collider;
    }
    return nullptr;
}

bool MatchData::CountRally(EPlayerChair winner) {
    // Counts every rally, also one without a winner, which leaves the points alone.
    ++curMaxGameIndex;
    if (winner != EPlayerChair::None) {
        const bool isLeft = winner == EPlayerChair::Left;
        ++(isLeft ? gameSocre.curLeftScore : gameSocre.curRightScore);
        ++(isLeft ? gameSocre.allLeftScore : gameSocre.allRightScore);
    }
    // Equality lets the point that reaches the target count as a won game. With a target of 3 and
    // two wins needed, the first time a side gets to 3 it has one win and play goes on from 0 to
    // 0; the second time the match ends.
    if (gameSocre.curLeftScore == minGameCount) {
        ++gameSocre.curLeftWinGame;
    } else if (gameSocre.curRightScore == minGameCount) {
        ++gameSocre.curRightWinGame;
    }
    if (gameSocre.curLeftScore < minGameCount && gameSocre.curRightScore < minGameCount) return false;
    // Returns before the reset, so the closing score stays readable and `TakeBackLastPoint` can
    // lower it.
    if (gameSocre.curLeftWinGame >= maxGameCount || gameSocre.curRightWinGame >= maxGameCount) return true;
    gameSocre.curLeftScore = gameSocre.curRightScore = 0;
    return false;
}

// Fits only right after `CountRally` has returned true for a point of the right side. With a
// target of 3 that score goes from 3 back to 2, and the win it brought is taken away too. After a
// game that did not end the match the scores are already 0 and would turn negative.
void MatchData::TakeBackLastPoint() {
    curIsRevive = isOnRevive = true;
    --gameSocre.curRightScore;
    --gameSocre.allRightScore;
    --gameSocre.curRightWinGame;
    --curMaxGameIndex;
}

void MatchData::UpdateCurGold(int ownPoints, int opponentPoints) {
    const auto& perPoint = GameConfigMgr::GameData->CommonNumData;
    // Set anew and not added up, so a repeated call does no harm. At 10 per own point and 2 per
    // opponent's, 5 and 3 points give 56.
    curAddGold = ownPoints * perPoint.winMinReward + opponentPoints * perPoint.loseReward;
    curAddPlayerExp = ownPoints * perPoint.winMinExp + opponentPoints * perPoint.loseExp;
}

void MatchData::Clear() {
    for (Ref<Node>* node : {&SiteBG, &modelRoot, &ScreenArea, &SiteModel}) Discard(*node);
    KestoColliderList.clear();
    gameSocre = {};
    // Starts at 1, as the lookup in `GetCurGameIndexStr` expects.
    curMaxGameIndex = 1;
    curAddGold = curAddPlayerExp = 0;
    curIsRevive = isOnRevive = IsServeBall = false;
}

}  // namespace Kestova

/*
 * Sends pooled coins flying across the screen in two legs: a burst to a random point near the
 * start, then the way to the end. Launch takes the coins from the pool and builds their flights,
 * OnFrame moves them, and a finished coin goes back to the pool on a later frame. The static calls
 * work on the one instance in Ins.
 */
#include "hall/rewards/FlyGold.h"

#include "data/GameConfigMgr.h"
#include "data/Music.h"
#include "frame/entry/GameMainKestova.h"
#include "frame/helpers/GTransform.h"
#include "frame/log/XDebug.h"

using namespace MKBasic::Common;
using Tonnel::Core::GameMainKestova;

namespace {

/// The coins' templates, by type.
constexpr std::array path{"Gold", "Coupon"};
constexpr Vector3 ParkingPlace{0, 0, 1000};

}  // namespace

void FlyGold::TFData::Init(Node& transform) {
    if (noBegin) beginPos = transform.Position();
    startTime = Time::Now();
    // The leg's length scales the arc: where the arc curve gives 0.2, a leg of 10 is lifted by 2
    // and a leg of 5 by 1.
    offsetDir = {0, glm::distance(beginPos, endPos), 0};
    transform.SetPosition(beginPos);
}

bool FlyGold::TFData::Handle(Node& transform) {
    const auto elapsed = static_cast<float>(Time::Now() - startTime);
    // Once the time is up the curve is read at 1, so a late frame still ends at the curve's last
    // value. A leg of zero seconds gets there without a division.
    const float share = posAc.Evaluate(elapsed < time ? elapsed / time : 1);
    // The arc follows the eased share and not the plain time, so both curves stay in step along
    // the way.
    transform.SetPosition(LerpUnclamped(beginPos, endPos, share) + offsetDir * offsetAc.Evaluate(share));
    return elapsed < time;
}

void FlyGold::TFGroup::AddLeg(Vector3 from, Vector3 to, float seconds, const Curve& pace, const Curve& arc) {
    const auto leg = std::make_shared<TFData>();
    leg->time = seconds;
    leg->beginPos = from;
    leg->endPos = to;
    leg->posAc = pace;
    leg->offsetAc = arc;
    const auto state = std::make_shared<TFTool::TransformState>();
    state->SetData(leg);
    AddState(state);
}

void FlyGold::TFGroup::OnOver() {
    // Only marks the flight. OnFrame returns the coin, so the list does not change while it is
    // being walked.
    IsOver = true;
    if (!isSound) return;
    const std::string& chink = Kestova::GameConfigMgr::GameData->MusicConfig.At(Kestova::Music::Coin)->path;
    GameMainKestova::Ins->AudioMgr->Play(chink, false, PlayType::OnShot, AudioType::effect);
}

FlyGold::FlyGold()
    : pool([this](ItemType type, const auto& receive) { receive(MakeCoin(type)); },
           [](ItemType, const Ref<Node>& coin) { coin->Destroy(); }) {}

void FlyGold::Play(Vector3 start, Vector3 end, int count, ItemType type, bool isSound) {
    Ins->Launch(start, end, count, type, isSound);
}

void FlyGold::Play_Random(Vector3 start, Vector3 end, int count, const std::vector<ItemType>& types) {
    // Each coin is a launch of its own with a count of 1, so none lags and they arrive together.
    for (int coin = 0; coin < count; ++coin) Play(start, end, 1, Random::Pick(types), true);
}

void FlyGold::ReleaseAll() {
    if (!Ins) return;
    // The list is emptied before the coins go back, so OnFrame cannot release the same flight
    // again.
    for (const auto& flight : std::exchange(Ins->items, {})) Ins->Release(*flight);
}

void FlyGold::ClearPool() {
    ReleaseAll();
    // The flying coins were returned just before, so they are cleared along with the idle ones.
    if (Ins) Ins->pool.ClearAll();
}

void FlyGold::OnFrame() {
    // Coins must be returned before their flights are erased, as the flight holds what the pool
    // needs. A flight that ends in the update below waits for the next frame.
    for (const auto& flight : items) {
        if (flight->IsOver) Release(*flight);
    }
    std::erase_if(items, [](const auto& flight) { return flight->IsOver; });
    for (const auto& flight : items) flight->OnUpdate();
}

void FlyGold::Launch(Vector2 start, Vector2 end, int count, ItemType type, bool isSound) {
    for (int index = 0; index < count; ++index) {
        const Vector2 scatter{Random::Range(range.min.x, range.max.x), Random::Range(range.min.y, range.max.y)};
        const Ref<Node> coin = pool.Get(type);
        // A coin that cannot be had ends the launch, while those already sent fly on.
        if (!coin) return XDebug::LogError("No FlyGold:" + NameOf(type), LogChannel::Frame);
        coin->SetActive(true);
        coin->SetLocalScale(scaleFactor);

        // Stretches the second leg so the coins arrive one by one: four coins get 0, 0.25, 0.5 and
        // 0.75 seconds more.
        const float lag = static_cast<float>(index) / static_cast<float>(count);
        TFGroup& flight = *items.emplace_back(std::make_unique<TFGroup>(coin, type, isSound));
        flight.AddLeg(ToWorld(start), ToWorld(start + scatter), time, posAc, offsetAc);
        flight.AddLeg(ToWorld(start + scatter), ToWorld(end), time1 + lag, posAc1, offsetAc1);
        flight.GoNext();
    }
}

Ref<Node> FlyGold::MakeCoin(ItemType type) {
    // The type is the index into path, so the names must keep the order of ItemType.
    const std::string file = fmt::format("Assets/Resources/{}.prefab", path.at(static_cast<size_t>(type)));
    if (const auto coin = GameMainKestova::Ins->Assets->TryLoad<Template>(file)) return coin->Instantiate(&GetNode());
    XDebug::LogError("FlyGold no type:" + NameOf(type), LogChannel::Frame);
    return nullptr;
}

void FlyGold::Release(const TFGroup& flight) {
    flight.m_TF->SetPosition(ParkingPlace);
    flight.m_TF->SetActive(false);
    pool.Add(flight.type, flight.m_TF);
}

Vector3 FlyGold::ToWorld(Vector2 screen) {
    const Camera& camera = *Camera::Main();
    // The depth is taken once from this node and then kept, so later moves of the node or the
    // camera do not change it.
    if (!z) z = GTransform::World2ScreenPos(GetNode().Position(), camera).z;
    return GTransform::Screen2WorldPos({screen, *z}, camera);
}

#pragma once

#include "data/tables/SkillTables.h"
#include "engine/fixed/FixedPoint.h"
#include "game/SkillProperty.h"

namespace Kestova {

class KestoPlayer;
class KestovaBehaviour;
class StateWalk;

/// An equipped skill of the networked match, on its owner's node. It starts at a strike when its condition or its
/// chance allows, costs stamina once, runs for a while and cools down, all on the match clock.
class KestoSkillBase : public Component {
public:
    struct Logic {
        ESkillUseState UseState = ESkillUseState::None;
        bool isCD = false;
        /// When the use and the cooldown end.
        FixedPoint UseTime, CDTime;

        void Fields(auto& field) {
            field("UseState", UseState);
            field("isCD", isCD);
            field("UseTime", UseTime);
            field("CDTime", CDTime);
        }
    };

    /// Empty for a kind that the networked match does not have.
    static Ref<KestoSkillBase> AddSkil(int kind, KestoPlayer& owner);
    /// A level above the last plays as the last. A skill that is left without a row never starts.
    void InitConfig(int level);

    virtual int Kind() const = 0;
    virtual std::string_view SkillName() const = 0;
    const std::string& ReleaseWay() const { return curLevleData->ReleaseWay; }
    bool IsInUse() const { return logic.UseState == ESkillUseState::UseIng; }

    /// May take a draw of the match's chance, or use up a count of strikes.
    bool IsMeetEnter();
    virtual void OnSkillEnter();
    /// One logic step of the use, and of the cooldown.
    virtual void OnUpdate();
    void CDUpdate();
    /// Ends the use, but not the cooldown. Also called on a skill that is not in use.
    virtual void OnSkillExit();

    virtual void WalkState(StateWalk& walk);
    virtual void OnStateRestored();

    Ref<KestoPlayer> player;
    const XmlConfig::SkillsUpgradingData* curLevleData = nullptr;
    SkillProperty Property;
    Event<int, ESkillUseState> OnSkillState;
    /// At every step of a use, and once at its end.
    Callback<int, Ref<SkillProperty>> OnSkillUseState;
    /// With the share of the cooldown that is left.
    Event<int, float> OnCDPre;
    Logic logic;

protected:
    void OnCreate() override;
    /// Takes what the kind needs from `curLevleData`.
    virtual void ReadLevel() {}

    /// The level's value, which is a percentage, as a share.
    FixedPoint Share() const { return FixedPoint(Parse<float>(curLevleData->numerical)) / 100; }
    static Ref<KestovaBehaviour> MainBall();
    /// Right over the net it is on nobody's.
    bool IsBallOnOwnSide() const;

private:
    void SetState(ESkillUseState state);
    void ShowTimeLeft(float share);
    void OnRallyEnd();

    FixedPoint UseTimeCount, CDCount;
    FixedPoint power;
};

/// Gives a skill its kind.
template <auto OwnKind>
class SkillOfKind : public KestoSkillBase {
public:
    static constexpr int Number = static_cast<int>(OwnKind);

    int Kind() const final { return Number; }
};

}  // namespace Kestova

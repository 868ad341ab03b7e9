#pragma once

#include "data/tables/SkillTables.h"
#include "game/SkillProperty.h"
#include "localmatch/player/PlayerBehaviour.h"

namespace EXName {

class KestovaBehaviour;

using Kestova::EPlayerSkill;

/// An equipped skill, on its holder's character. The holder offers it for release; it decides whether it fires, pays,
/// cools down, and ends with the rally at the latest. All of its times are game time.
class KestoSkillBase : public Component {
public:
    using SkillProperty = Kestova::SkillProperty;

    /// The release way of a skill that fires whenever its holder asks.
    static constexpr std::string_view OnRequest = "主动";

    /// Empty for a kind that is no skill's.
    static Ref<KestoSkillBase> AddSkil(Node& character, int kind, int level);
    /// The local match plays every skill with the values of its first level.
    void InitSkillConfig(int level);

    virtual int Kind() const = 0;
    virtual std::string_view SkillName() const = 0;
    const std::string& ReleaseWay() const { return curLevleData->ReleaseWay; }
    /// Seconds for which the effect lasts.
    float UserTime() const { return curLevleData->Time; }

    /// Offers the skill. Afterwards `meetProb` tells whether it has fired.
    virtual void OnSkillEnter(PlayerBehaviour& holder);
    /// Ends the effect, but not the cooldown. Also called on a skill that is not running.
    virtual void OnSkillExit();

    /// Empty until the first firing.
    Ref<PlayerBehaviour> player;
    SkillProperty Property;
    Callback<int, ESkillUseState> OnSkillState;
    Callback<int, Ref<SkillProperty>> OnSkillStatePre;
    /// With the share of the cooldown that is left.
    Event<int, float> OnCDPre;
    ESkillUseState UseState = ESkillUseState::None;
    /// A skill that the table lacks has none, and never fires.
    const Kestova::XmlConfig::SkillsUpgradingData* curLevleData = nullptr;
    bool isCD = false;
    bool meetProb = false;
    /// The next offer passes whatever the skill's chance or condition.
    bool ForceMeetProb = false;

protected:
    void OnCreate() override;

    /// The effect, from the firing on.
    virtual Routine OnUpdate() = 0;
    /// Called on each frame of `RunForItsTime`.
    virtual void OnEffectFrame() {}

    /// Starts the effect and the cooldown afresh.
    void Begin(PlayerBehaviour& holder);
    /// Ends the effect and leaves the icon as it is.
    void End();
    /// Counts the icon down for `UserTime`, then exits.
    Routine RunForItsTime();
    void ShowProperty() { OnSkillStatePre(Kind(), Property); }

    /// The level's value, which is a percentage, as a share.
    float Share() const { return Parse<float>(curLevleData->numerical) / 100; }
    static Ref<KestovaBehaviour> Ball();
    bool IsBallOnOwnHalf() const;

private:
    bool PassesReleaseTest(PlayerBehaviour& holder) const;
    Routine OnCDUpdate();
    void OnRallyEnd();

    RoutineHandle effectRoutine;
};

}  // namespace EXName

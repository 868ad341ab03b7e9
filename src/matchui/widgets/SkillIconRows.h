#pragma once

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "game/SkillProperty.h"

class UIGameSkillExplain;

namespace Kestova {

/// A row of skill icons for each side of a match. Every skill has one, hidden until it is equipped.
class SkillIconRows : public Object {
public:
    struct IconData {
        void ShowUseEffect() const;

        int kind = 0;
        Ref<Image> ImageBG;
        Ref<Image> icon;
        EPlayerChair chair = EPlayerChair::None;
        Ref<Node> rectTransform;
        /// The cooldown overlay.
        Ref<Image> pre;
    };

    void Fields(auto& field) {
        field("LeftIconPar", LeftIconPar);
        field("RightIconPar", RightIconPar);
    }

    void InitData();
    /// Shows an equipped skill of either kind of match.
    void RegisterSkill(EPlayerChair chair, auto& skill) { Register(chair, skill.Kind(), skill.Property); }
    void OnUseSkill(EPlayerChair chair, int kind);

    /// The left one's first child is the pattern of all icons.
    Ref<Node> LeftIconPar, RightIconPar;
    OrderedMap<int, Ref<SkillProperty>> LeftSkillPre, RightSkillPre;
    /// The equipped kinds.
    std::vector<int> definLeftSkillList, definRightSkillList;
    OrderedMap<int, IconData> LeftIconDic, RightIconDic;

protected:
    virtual Ref<UIGameSkillExplain> Tooltip() const = 0;

    void Register(EPlayerChair chair, int kind, SkillProperty& property);
    /// Chooses the side that the two calls below act on. False when it has no icon of that kind.
    bool Select(EPlayerChair chair, int kind, const Ref<SkillProperty>& property);
    /// Shows, besides the equipped skills, those that act on the player.
    void ShowInUse(const std::vector<int>& kinds);
    void ShowCooldown(int kind);

private:
    struct Row {
        OrderedMap<int, Ref<SkillProperty>>& preDic;
        OrderedMap<int, IconData>& IconDic;
        std::vector<int>& curSkillList;
    };

    Row RowOf(EPlayerChair chair);
    void AddIcon(EPlayerChair chair, int kind, int explanation, const Ref<Node>& root);

    EPlayerChair selected = EPlayerChair::Left;
};

}  // namespace Kestova

#pragma once

#include "data/tables/SkillTables.h"
#include "engine/ui/Control.h"
#include "shop/roles/RoleTab.h"

class RandomSkillWin;
class RandomWindon;

/// Shows a role's talent slots, which open with its grade, and rolls a talent into one that is not fixed.
class Window_Skill final : public RoleTab {
public:
    void Fields(auto& field) {
        field("spriteAtlas", spriteAtlas);
        field("tanlAtlas", tanlAtlas);
        field("skillGrades", skillGrades);
        field("ShowSkillBtn", ShowSkillBtn);
        field("randomWin", randomWin);
        field("randomSkill", randomSkill);
    }

    void Draw() override;

private:
    /// A roll that runs. It belongs to its role, whichever is shown meanwhile.
    struct Roll {
        int role = 0;
        int poss = 0;
        int price = 0;
        /// The talent that it will end on.
        int revalue = 0;
        /// The faces that it has shown, and the seconds to the next.
        int rangeCount = 0;
        float time = 0;
    };

    void SetUp() override;
    void OnFrame() override;

    const Kestova::XmlConfig::Talent& Slots() const;
    void DrawSlot(int position, bool isOpen);
    Asset<Sprite> IconOf(int position) const;

    void AskToRoll(int position);
    void StartRoll(int position, int price);
    void ShowFace(int talent);
    void FinishRoll();

    /// The icons of the fixed talents.
    Asset<SpriteAtlas> spriteAtlas;
    /// Frames, arrows and the icons of the random talents.
    Asset<SpriteAtlas> tanlAtlas;
    /// The slots, in order.
    std::vector<Ref<Button>> skillGrades;
    Ref<Button> ShowSkillBtn;
    Ref<RandomWindon> randomWin;
    Ref<RandomSkillWin> randomSkill;

    std::optional<Roll> roll;
};

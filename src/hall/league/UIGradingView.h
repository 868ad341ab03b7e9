#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/ScrollView.h"
#include "frame/windows/UIBase.h"
#include "game/popups/UIGrading.h"

namespace Kestova {

/// The rewards along the way up the gradings. Opening it pays those that have been reached, each once for ever.
class UIGradingView final : public MKBasic::UI::UIBase {
public:
    /// A row's `GetState`. `Unpayable` has been reached, but is of no type that can be paid.
    enum RewardState { Paid = 0, Ahead = 1, Unpayable = 2 };

    static constexpr std::string_view GoldAward = "金币";
    static constexpr std::string_view SkillAward = "技能";

    void Fields(auto& field) {
        UIBase::Fields(field);
        field("GradingCode", GradingCode);
        field("Renderer", Renderer);
        field("animRect", animRect);
        field("BGImage", BGImage);
        field("title", title);
        field("close", close);
        field("gold", gold);
    }

    /// Opening the window would pay something.
    static bool HasDueReward();

    /// Pays what is due, and lists the rewards to come before those that are paid.
    void UpdateView();
    void OnClose() override;

private:
    void OnCreate() override;
    void OnStart() override;
    void PlayEntry();
    void ShowerGold();

    Ref<UIGrading> GradingCode;
    Ref<RecyclingList> Renderer;
    /// Holds the list.
    Ref<Node> animRect;
    Ref<Image> BGImage;
    Ref<Text> title;
    Ref<Button> close;
    /// Where the coins fly to.
    Ref<Node> gold;
};

}  // namespace Kestova

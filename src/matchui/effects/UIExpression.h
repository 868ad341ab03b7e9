#pragma once

#include "data/tables/TextTables.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Control.h"
#include "frame/windows/UIBase.h"
#include "game/MatchEnums.h"

/// The strip of emotes on a match's screen, with the button that opens it.
class UIExpression final : public MKBasic::UI::UIBase {
public:
    void Fields(auto& field) {
        UIBase::Fields(field);
        field("showAre", showAre);
        field("expreAre", expreAre);
        field("ShowExpression", ShowExpression);
    }

    void InitView();
    static Ref<Node> CreateExpression(const Kestova::XmlConfig::Expression& row);
    void ExpAreSwitch(bool open);

    Ref<Node> showAre;
    /// The parent of the emote buttons.
    Ref<Node> expreAre;
    std::shared_ptr<Kestova::XmlConfig::ExpressionConfig> expressionData;
    Ref<Button> ShowExpression;
    bool isOpen = false;
    /// Whose head the emotes appear over.
    Kestova::EPlayerChair ownChair = Kestova::EPlayerChair::Left;

private:
    void OnStart() override;
    void OnDestroy() override { ExpAreSwitch(false); }
};

/// An emote: a button in the strip, or the bubble that it sends up.
class ExpItem final : public Component {
public:
    void Fields(auto& field) {
        field("animator", animator);
        field("faceByn", faceByn);
    }

    /// A bubble has no panel, and cannot be tapped.
    void Init(const Kestova::XmlConfig::Expression& row, Ref<UIExpression> panel);
    void ShowAIExp() {}

    Ref<Animator> animator;
    Ref<Button> faceByn;

private:
    void OnCreate() override;
    void OnFrame() override;
    void SendUp();

    /// Seconds to the next replay.
    float interval = 0;
    Kestova::XmlConfig::Expression _data;
    Ref<UIExpression> _ui;
};

#pragma once

#include "data/tables/SkillTables.h"
#include "engine/ui/Control.h"
#include "engine/ui/Text.h"

/// Lists the talents that a role can roll, and tells of the one that is tapped.
class RandomWindon final : public Component {
public:
    void Fields(auto& field) {
        field("panel", panel);
        field("close", close);
        field("copyGo", copyGo);
        field("content", content);
        field("skillName", skillName);
        field("Grade", Grade);
        field("Introduce", Introduce);
    }

    void Show(int role, const SpriteAtlas& icons);

private:
    void OnCreate() override { close->onClick.Add(this, &RandomWindon::Close); }

    void AddRow(const Kestova::XmlConfig::RandomSkill& talent, Asset<Sprite> icon);
    void ShowDetails(const Kestova::XmlConfig::RandomSkill& talent);
    void Close();

    Ref<Node> panel;
    Ref<Button> close;
    /// The template of a row.
    Ref<Node> copyGo;
    Ref<Node> content;
    Ref<Text> skillName;
    Ref<Text> Grade;
    Ref<Text> Introduce;
    std::vector<Ref<Node>> createItem;
};

/// Asks whether to roll, and shows what that costs.
class RandomSkillWin final : public Component {
public:
    void Fields(auto& field) {
        field("panel", panel);
        field("confirm", confirm);
        field("cancel", cancel);
        field("showTxt", showTxt);
        field("GoldTxt", GoldTxt);
    }

    void Ask(int price, Action onConfirm);

private:
    void OnCreate() override;
    void Close();

    Ref<Node> panel;
    /// Its first child is the face with a price, its second the free one.
    Ref<Button> confirm;
    Ref<Button> cancel;
    Ref<Text> showTxt;
    Ref<Text> GoldTxt;
    Action confirmed;
};

#pragma once

#include "engine/Engine.h"
#include "engine/ui/Control.h"
#include "engine/ui/Text.h"

namespace Kestova::XmlConfig {
struct Good;
}

/// A good that a role's growth uses up. Held for a moment, it tells where more can be had.
class RoleGoodsItem final : public Component, public PointerHandler {
public:
    void Fields(auto& field) {
        field("m_main", m_main);
        field("m_img", m_img);
        field("frames", frames);
        field("txt_num", txt_num);
        field("expValue", expValue);
        field("getchannel", getchannel);
    }

    /// Makes `cells`, which starts with the template, at least that long. Those beyond the count are hidden.
    static void ShowCells(std::vector<Ref<RoleGoodsItem>>& cells, size_t count);

    /// Without a good the cell is blank.
    void Show(const Kestova::XmlConfig::Good* good);
    void SetContent(std::string content) { txt_num->SetText(std::move(content)); }

    bool Wants(PointerAction action) const override {
        return action == PointerAction::Down || action == PointerAction::Up;
    }
    void OnPointer(PointerAction action, const PointerEvent& event) override;

    Ref<Button> m_main;

private:
    void OnDisable() override { HideChannel(); }

    Ref<RoleGoodsItem> Copy() const;
    Routine ShowChannel();
    void HideChannel();

    Ref<Image> m_img;
    /// By the good's grade.
    Asset<SpriteAtlas> frames;
    Ref<Text> txt_num;
    /// Optional.
    Ref<Text> expValue;
    /// Its parent is the bubble.
    Ref<Text> getchannel;
};

#pragma once

#include "engine/Engine.h"
#include "engine/ui/Control.h"
#include "engine/ui/Text.h"

namespace Kestova {

/// A tab with two sprites and two colours, of which those at `SelectedLook` show while it is selected.
template <int SelectedLook>
class TwoLookTab {
public:
    void Fields(auto& field) {
        field("m_btn", m_btn);
        field("m_img", m_img);
        field("m_sprites", m_sprites);
        field("m_name", m_name);
        field("m_colors", m_colors);
    }

    void Init(Action onClick) {
        m_btn->onClick.Add(std::move(onClick));
        SetIsSelect(false);
    }

    void SetIsSelect(bool isSelect) {
        const int look = isSelect ? SelectedLook : 1 - SelectedLook;
        m_img->sprite = m_sprites.at(look);
        m_name->color = m_colors.at(look);
    }

private:
    Ref<Button> m_btn;
    Ref<Image> m_img;
    std::vector<Asset<Sprite>> m_sprites;
    Ref<Text> m_name;
    std::vector<Color> m_colors;
};

/// The skills window's tab: its selected look comes first.
using TabButton = TwoLookTab<0>;

}  // namespace Kestova

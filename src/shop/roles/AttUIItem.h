#pragma once

#include "data/profile/GrowSysHelper.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

/// One of a role's five attributes, as a bar that turns gold once the value is outstanding.
class AttUIItem final : public Component {
public:
    /// Strength, speed, jump, stamina and guard.
    static constexpr size_t Count = 5;
    using Values = std::array<int, Count>;

    static Values ValuesOf(const GrowSysHelper::Property& property);
    /// What the level and the grade give together.
    static Values ValuesOf(const GrowSysHelper::RoleRows& rows);

    void Fields(auto& field) {
        field("icon", icon);
        field("attTags", attTags);
        field("txt_name", txt_name);
        field("txt_value", txt_value);
        field("slider", slider);
        field("nexSlider", nexSlider);
        field("sliderimg", sliderimg);
        field("sliderbak", sliderbak);
        field("img_tag", img_tag);
        field("barsprite", barsprite);
        field("go_add", go_add);
        field("txt_add", txt_add);
    }

    void Show(size_t attribute, int value);
    /// The paler bar behind the value. Call it after `Show`.
    void ShowNext(int value);
    /// An empty text hides the mark.
    void ShowGain(const std::string& gain);

private:
    Ref<Image> icon;
    /// By attribute.
    std::vector<Asset<Sprite>> attTags;
    Ref<Text> txt_name;
    Ref<Text> txt_value;
    Ref<Slider> slider;
    Ref<Slider> nexSlider;
    Ref<Image> sliderimg;
    Ref<Image> sliderbak;
    Ref<Image> img_tag;
    /// The usual bar and its back, the outstanding bar and its back, then the two tags.
    std::vector<Asset<Sprite>> barsprite;
    Ref<Node> go_add;
    Ref<Text> txt_add;
};

/// Gives a bar its full length and runs it to the value, in place of any run that it is on.
void RunBar(Slider& bar, int value, int max, float seconds);

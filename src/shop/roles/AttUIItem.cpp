/*
 * Shows one attribute of a role as text, sprites and animated bars. The index that picks the name
 * and limits from the configuration also picks the icon, so `ValuesOf`, `AttributeAt` and
 * `attTags` must keep the same order.
 */
#include "shop/roles/AttUIItem.h"

#include "data/GameConfigMgr.h"

namespace {

constexpr float BarSeconds = 0.6f;

struct Attribute {
    // Refers into the loaded configuration, so an `Attribute` is for brief use only.
    const Kestova::XmlConfig::TableText& name;
    int max;
    int outstanding;
};

Attribute AttributeAt(size_t index) {
    const Kestova::XmlConfig::PropertyMap& map = *Kestova::GameConfigMgr::PropertyMap;
    const std::array<Attribute, AttUIItem::Count> attributes{{{map.StrengthName, map.StrengthMax, map.StrengthEX},
                                                              {map.SpeedName, map.SpeedMax, map.SpeedEX},
                                                              {map.JumpName, map.JumpMax, map.JumpEX},
                                                              {map.StaminaName, map.StaminaMax, map.StaminaEX},
                                                              {map.GuardName, map.GuardMax, map.GuardEX}}};
    // An index of 5 or more throws.
    return attributes.at(index);
}

}  // namespace

AttUIItem::Values AttUIItem::ValuesOf(const GrowSysHelper::Property& property) {
    return {property.Strength, property.Speed, property.Jump, property.Stamina, property.Guard};
}

AttUIItem::Values AttUIItem::ValuesOf(const GrowSysHelper::RoleRows& rows) {
    return ValuesOf(GrowSysHelper::PropertyAdd(rows.rolep.Pro, rows.gradep.Pro));
}

void AttUIItem::Show(size_t attribute, int value) {
    const Attribute shown = AttributeAt(attribute);
    icon->sprite = attTags.at(attribute);
    txt_name->SetText(shown.name.Localised());
    txt_value->SetText(std::to_string(value));
    RunBar(*slider, value, shown.max, BarSeconds);

    // Reaching the threshold is enough: with 80 as the threshold, 80 is outstanding and 79 is not.
    const bool isOutstanding = value >= shown.outstanding;
    sliderimg->sprite = barsprite.at(isOutstanding ? 2 : 0);
    sliderbak->sprite = barsprite.at(isOutstanding ? 3 : 1);
    img_tag->sprite = barsprite.at(isOutstanding ? 5 : 4);
}

void AttUIItem::ShowNext(int value) {
    // The scale comes from the main bar, whose `max` is set by `Show`; an earlier call would
    // measure against an old one.
    RunBar(*nexSlider, value, static_cast<int>(slider->max), BarSeconds);
}

void AttUIItem::ShowGain(const std::string& gain) {
    go_add->SetActive(!gain.empty());
    txt_add->SetText(gain);
}

void RunBar(Slider& bar, int value, int max, float seconds) {
    bar.max = static_cast<float>(max);
    // The earlier run is stopped first, or both would write to the bar. The new one starts from
    // wherever the bar stands.
    Tweens::Kill(&bar);
    Tweens::Value(bar, bar.Value(), static_cast<float>(value), seconds, {&bar, &Slider::SetValue});
}

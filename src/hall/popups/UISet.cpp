/*
 * Keeps the player's settings in the device's store and applies them from there. The handlers
 * write first and then call Apply, which reads the store again instead of the controls. The static
 * getters therefore give the same values with or without an open panel. The screen choice is the
 * exception and goes through UserData.
 */
#include "hall/popups/UISet.h"

#include "data/profile/UserData.h"
#include "engine/platform/Device.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/Layout.h"
#include "frame/entry/GameMainKestova.h"
#include "hall/Shortcuts.h"

namespace {

using Kestova::PlayClickAudio;
using Kestova::UserData;
using Tonnel::Core::GameMainKestova;
using Tonnel::Main::TNMain;

}  // namespace

float UISet::GameMusicSet() {
    return SettingsStore::Current().GetFloat(MUSICSetConst, DefaultMusicVolume);
}

float UISet::GameSoundSet() {
    return SettingsStore::Current().GetFloat(SOUNDSetConst, DefaultSoundVolume);
}

bool UISet::GameShakeSet() {
    // With nothing stored vibration is on, and a stored value other than 1 turns it off.
    return SettingsStore::Current().GetInt(SHAKESetConst, 1) == 1;
}

void UISet::Apply() {
    using MKBasic::Common::AudioType;
    GameMainKestova::Ins->AudioMgr->SetVoice(AudioType::back, GameMusicSet());
    GameMainKestova::Ins->AudioMgr->SetVoice(AudioType::effect, GameSoundSet());
    Device::AllowVibration(GameShakeSet());
}

void UISet::OnStart() {
    HallPopup::OnStart();
    volume->SetValue(GameMusicSet());
    sound->SetValue(GameSoundSet());
    (GameShakeSet() ? shakeOn : shakeOff)->SetOn(true);
    (UserData::SpecialScreenState() == 1 ? SpecialScreenOn : SpecialScreenOff)->SetOn(true);
    // Offline there is no login to go back to, and the panel closes up over the button's row.
    if (!TNMain::Instance->canChangeAccount || !TNMain::isOnlineGame) {
        Node& row = *cutAccount->GetNode().Parent();
        row.SetActive(false);
        const float spacing = row.Parent()->GetComponent<ColumnLayout>()->spacing.y;
        // The column's spacing goes along with the row: a row of 60 with a spacing of 10 makes the
        // panel 70 lower.
        root->SetSize(root->Size() - Vector2(0, row.Size().y + spacing));
    }

    // The handlers are added only after the controls have their values, so filling the panel
    // cannot store anything or play a click.
    for (const Ref<Slider>& slider : {volume, sound}) slider->onChange.Add(this, &UISet::ChangeValue);
    for (const Ref<Toggle>& toggle : {shakeOn, shakeOff}) {
        toggle->onChange.Add(this, [this, toggle] { OnShake(*toggle); });
    }
    for (const Ref<Toggle>& toggle : {SpecialScreenOn, SpecialScreenOff}) {
        toggle->onChange.Add(this, [this, toggle] { OnSpecial(*toggle); });
    }
    cutAccount->onClick.Add(this, [] { TNMain::Instance->SetCurGameState(TNMain::GameState::Login); });
}

void UISet::ChangeValue() {
    // Both volumes are written whichever slider moved, so both sliders must hold their stored
    // values before this can run.
    SettingsStore::Current().SetFloat(MUSICSetConst, volume->Value());
    SettingsStore::Current().SetFloat(SOUNDSetConst, sound->Value());
    Apply();
}

void UISet::OnShake(const Toggle& target) const {
    // Both toggles of the pair report here. The one going off is ignored, so a switch clicks and
    // saves once.
    if (!target.IsOn()) return;
    PlayClickAudio();
    SettingsStore::Current().SetInt(SHAKESetConst, shakeOn->IsOn() ? 1 : 0);
    Apply();
}

void UISet::OnSpecial(const Toggle& target) const {
    if (!target.IsOn()) return;
    PlayClickAudio();
    UserData::SetSpecialScreenState(SpecialScreenOn->IsOn() ? 1 : 0);
}

#pragma once

#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "hall/popups/HallPopup.h"

/// The settings: volumes, vibration, room for a screen's notch, and the way to another account. They stay on the
/// device.
class UISet final : public Kestova::HallPopup {
public:
    static constexpr const char* MUSICSetConst = "KESTO_SET_MUSIC";
    static constexpr const char* SOUNDSetConst = "KESTO_SOUND";
    static constexpr const char* SHAKESetConst = "KESTO_SHAKE";
    static constexpr float DefaultMusicVolume = 0.25f;
    static constexpr float DefaultSoundVolume = 1;

    void Fields(auto& field) {
        HallPopup::Fields(field);
        field("volume", volume);
        field("sound", sound);
        field("shakeOn", shakeOn);
        field("shakeOff", shakeOff);
        field("SpecialScreenOn", SpecialScreenOn);
        field("SpecialScreenOff", SpecialScreenOff);
        field("cutAccount", cutAccount);
    }

    static float GameMusicSet();
    static float GameSoundSet();
    static bool GameShakeSet();
    /// Hands the stored values to the audio manager and the device.
    static void Apply();

private:
    void OnStart() override;

    void ChangeValue();
    void OnShake(const Toggle& target) const;
    void OnSpecial(const Toggle& target) const;

    Ref<Slider> volume, sound;
    Ref<Toggle> shakeOn, shakeOff;
    Ref<Toggle> SpecialScreenOn, SpecialScreenOff;
    Ref<Button> cutAccount;
};

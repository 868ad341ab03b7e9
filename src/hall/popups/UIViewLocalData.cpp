/*
 * Reads and writes the button positions and switches in the device's settings, each under its own
 * key with a default. Nothing is cached, so a getter sees the last write at once. The switches
 * share their keys with UISet, and changing one here only stores it: UISet::Apply has to run
 * before the audio or the vibration follows.
 */
#include "hall/popups/UIViewLocalData.h"

#include "engine/platform/SettingsStore.h"
#include "hall/popups/UISet.h"

namespace Kestova::UIViewLocalData {
namespace {

struct Position {
    const char* key;
    Vector2 fallback;

    // A missing key and a damaged text both end at the fallback.
    Vector2 Get() const { return StrToV2(SettingsStore::Current().GetString(key)).value_or(fallback); }
    void Set(Vector2 position) const { SettingsStore::Current().SetString(key, V2ToStr(position)); }
};

struct Volume {
    const char* key;
    float fallback;

    bool IsOn() const { return SettingsStore::Current().GetFloat(key, fallback) > 0; }
    void Switch(bool on) const {
        // Writes only on a change. Music at 0.6 switched on stays at 0.6. Switched off it becomes
        // 0, and switching it on again gives the default 0.25, since the earlier volume is gone.
        if (on != IsOn()) SettingsStore::Current().SetFloat(key, on ? fallback : 0);
    }
};

const Position Attack{"KESTO_ATTACKBT", {-74, -75}};
const Position AggravateAttack{"KESTO_ADDATTACKBT", {74, -75}};
const Position Skill{"KESTO_SKILLBT", {74, 75}};
const Position Move{"KESTO_MOVEBT", {-385, -188}};
constexpr Volume MusicVolume{UISet::MUSICSetConst, UISet::DefaultMusicVolume};
constexpr Volume SoundVolume{UISet::SOUNDSetConst, UISet::DefaultSoundVolume};

}  // namespace

Vector2 GetAttackBTPos() {
    return Attack.Get();
}

void SetAttackBTPos(Vector2 position) {
    Attack.Set(position);
}

Vector2 GetAggravateAttackBTPos() {
    return AggravateAttack.Get();
}

void SetAggravateAttackBTPos(Vector2 position) {
    AggravateAttack.Set(position);
}

Vector2 GetSkillBTPos() {
    return Skill.Get();
}

void SetSkillBTPos(Vector2 position) {
    Skill.Set(position);
}

Vector2 GetMoveTouchPos() {
    return Move.Get();
}

void SetMoveTouchPos(Vector2 position) {
    Move.Set(position);
}

bool GetSetMusic() {
    return MusicVolume.IsOn();
}

void SetSetMusic(bool on) {
    MusicVolume.Switch(on);
}

bool GetSetSound() {
    return SoundVolume.IsOn();
}

void SetSetSound(bool on) {
    SoundVolume.Switch(on);
}

bool GetSetShake() {
    return UISet::GameShakeSet();
}

void SetSetShake(bool on) {
    SettingsStore::Current().SetInt(UISet::SHAKESetConst, on ? 1 : 0);
}

std::optional<Vector2> StrToV2(std::string_view text) {
    const std::vector<std::string> parts = Split(text, '/');
    // "74/-75" gives x 74 and y -75. Text with fewer or more than two parts gives nothing, and so
    // does a part that is no number.
    if (parts.size() != 2) return std::nullopt;
    const std::optional<float> x = TryParse<float>(parts[0]), y = TryParse<float>(parts[1]);
    if (!x || !y) return std::nullopt;
    return Vector2(*x, *y);
}

std::string V2ToStr(Vector2 position) {
    // The slash must stay the one StrToV2 splits at, or saved positions would read back as
    // defaults.
    return fmt::format("{}/{}", position.x, position.y);
}

void ResetData() {
    // The defaults are stored as values and the keys stay, so a later change of the defaults would
    // not reach a device that was reset.
    SaveData(Attack.fallback, AggravateAttack.fallback, Skill.fallback, Move.fallback);
}

void SaveData(Vector2 attack, Vector2 addAttack, Vector2 skill, Vector2 moveTouch) {
    SetAttackBTPos(attack);
    SetAggravateAttackBTPos(addAttack);
    SetSkillBTPos(skill);
    SetMoveTouchPos(moveTouch);
}

}  // namespace Kestova::UIViewLocalData

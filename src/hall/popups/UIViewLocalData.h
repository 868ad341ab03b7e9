#pragma once

#include "engine/Engine.h"

/// Where the player wants the match's buttons, and the three switches, as this device stores them.
namespace Kestova::UIViewLocalData {

// A stored text that cannot be read gives the default.
Vector2 GetAttackBTPos();
void SetAttackBTPos(Vector2 position);
Vector2 GetAggravateAttackBTPos();
void SetAggravateAttackBTPos(Vector2 position);
Vector2 GetSkillBTPos();
void SetSkillBTPos(Vector2 position);
Vector2 GetMoveTouchPos();
void SetMoveTouchPos(Vector2 position);

// Music and sound are stored as volumes. Switching one on keeps a volume that can be heard.
bool GetSetMusic();
void SetSetMusic(bool on);
bool GetSetSound();
void SetSetSound(bool on);
bool GetSetShake();
void SetSetShake(bool on);

/// "x/y".
std::optional<Vector2> StrToV2(std::string_view text);
std::string V2ToStr(Vector2 position);

/// Restores the positions, and leaves the switches.
void ResetData();
void SaveData(Vector2 attack, Vector2 addAttack, Vector2 skill, Vector2 moveTouch);

}  // namespace Kestova::UIViewLocalData

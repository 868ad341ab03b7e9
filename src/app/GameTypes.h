#pragma once

/// Names every game component that a template carries or a clone copies. Each folder's list is a file in types/.
void AddGameTypes();

void AddFrameTypes();
void AddDataTypes();
void AddServiceTypes();
void AddViewTypes();
void AddBallTypes();
void AddPlayerTypes();
void AddRoleTypes();
void AddNetPlayerTypes();
void AddNetMatchTypes();
void AddPhysicsTypes();
void AddPopupTypes();
void AddLoginTypes();
void AddLanTypes();
void AddRewardTypes();
void AddLeagueTypes();
void AddGrowthTypes();
void AddDevToolTypes();
void AddMatchScreenTypes();
void AddShopTypes();
void AddPrivateRoomTypes();
void AddHallTypes();
void AddTutorialTypes();

#pragma once

namespace Kestova {

class GameMgr;

/// One frame of the keys with which a developer opens his tools and plays both sides of a local match.
void FollowDeveloperKeys(GameMgr& root);

}  // namespace Kestova

#pragma once

/// Rows of the music table. A role's ultimate has the role's kind as its row.
namespace Kestova::Music {

enum : int {
    Click = 0,
    Searching = 1,
    Versus = 2,
    StarGained = 3,
    StarLost = 4,
    Purchase = 5,
    OpenBox = 6,
    Unlock = 7,
    Upgrade = 8,
    Footsteps = 9,
    Kick = 10,
    Miss = 11,
    Perfect = 12,
    Smash = 13,
    SmashMiss = 14,
    ChanceSkill = 15,
    Header = 16,
    Net = 17,
    Bounce = 18,
    KickOff = 19,
    Win = 20,
    Lose = 21,
    ServeLeft = 22,
    ServeRight = 23,
    Out = 24,
    FinalRally = 25,
    Ultimate = 26,
    ConditionSkill = 27,
    KnockDown = 28,
    Crowd = 29,
    HallMusic = 30,
    MatchMusic = 31,
    Coin = 32,
    Award = 33,
    Bubble = 34,
};

/// Plays the row once, as an effect. One that is still playing starts again.
void PlayEffect(int row);
/// Fades one loop out and starts the other, unless that one is playing.
void SwitchTrack(int from, int to);

}  // namespace Kestova::Music

#pragma once

#include "frame/patterns/Singletion.h"

namespace MKBasic::Common {

/// One cooldown, on real time.
class CD {
public:
    /// Starts it anew.
    void SetDate(float seconds);
    /// Negative once it is over.
    float LeftTime() const { return static_cast<float>(time - (Time::RealNow() - startTime)); }
    /// Falls from 1 to 0.
    float Percent() const { return time == 0 ? 0 : LeftTime() / time; }
    /// Whether its end has been announced.
    bool IsOver() const { return isOver; }
    void Update();

    Action OnCDOver;

private:
    float time = 0;
    double startTime = 0;
    bool isOver = false;
};

/// The scene's cooldowns, by key.
class CDMgr final : public SceneSingletion<CDMgr> {
public:
    /// Starts the key's cooldown anew. A time of 0 ends it now.
    static void SetCD(const std::string& key, float time) { Instance()._SetCD(key, time); }
    // Both are 0 for an unknown key.
    static float LeftTime(const std::string& key) { return Instance()._LeftTime(key); }
    static float Percent(const std::string& key) { return Instance()._Percent(key); }
    static bool HaveCD(const std::string& key) { return LeftTime(key) > 0; }

    // NOLINTBEGIN(bugprone-reserved-identifier): the names that the game's scripts use
    void _SetCD(const std::string& key, float time);
    float _LeftTime(const std::string& key) const;
    float _Percent(const std::string& key) const;
    // NOLINTEND(bugprone-reserved-identifier)

    /// A listener may set cooldowns, the one that ended included.
    Event<std::string> OnCDOver;

private:
    void OnFrame() override;

    OrderedMap<std::string, CD> cdDic;
};

}  // namespace MKBasic::Common

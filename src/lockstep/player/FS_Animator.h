#pragma once

#include "engine/Engine.h"
#include "engine/fixed/FixedPoint.h"

struct FsAnimationEvent {
    int frame = 0;
    std::string parameter;
};

/// Times a networked player's clips. The engine's animation runs on rendered frames, which two devices do not share, so
/// this counts logic steps from the start of a clip and posts its events at fixed counts.
class FS_Animator final : public Component {
public:
    struct Logic {
        /// The place in `AnimEventDic` of the key that is being counted; -1 for none, or for one without events.
        int curAnimKey = -1;
        int curFrame = 0;

        void Fields(auto& field) {
            field("curAnimKey", curAnimKey);
            field("curFrame", curFrame);
        }
    };

    /// The step that lies `per` percent into a clip of `clipTime` seconds.
    static int FrameRateToFrame(float clipTime, int per);

    void AddEvent(std::string_view animKey, int frame, std::string parameter);
    /// Counts `key` from 0, in place of the key before it and the events that that has left.
    void StartEvent(std::string_view key);
    void Stop() { StartEvent({}); }
    /// One logic step.
    void DoFrameUpdate();
    void PostEvent(std::string_view parameter) const { OnEventCallBack(parameter); }

    /// Empty for a key without events.
    std::string_view CurAnimKey() const;
    int GetFrame() const { return logic.curFrame; }

    Callback<std::string_view> OnEventCallBack;
    Logic logic;

private:
    struct KeyEvents {
        std::string key;
        std::vector<FsAnimationEvent> events;
        int maxFrame = 0;
    };

    std::vector<KeyEvents> AnimEventDic;
    /// A listener of this step has started a key.
    bool isRestarted = false;
};

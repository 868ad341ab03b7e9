/*
 * Counts logic steps for one clip key at a time and posts the events that fall due on each step.
 * `logic` names its key by place in `AnimEventDic`, so a copied state fits only an animator whose
 * keys were added in the same order.
 */
#include "lockstep/player/FS_Animator.h"

#include "game/fixed/FSTime.h"

int FS_Animator::FrameRateToFrame(float clipTime, int per) {
    constexpr FixedPoint MaxPer = 100;
    const FixedPoint step = MKFrameSync::Componet::FSTime::Current().fixedDeltaTime;
    // With steps of 1/32 second, 50 percent of a one-second clip is step 16.
    return (FixedPoint(per) / MaxPer * FixedPoint(clipTime) / step).ToInt();
}

void FS_Animator::AddEvent(std::string_view animKey, int frame, std::string parameter) {
    auto listed = std::ranges::find(AnimEventDic, animKey, &KeyEvents::key);
    // New keys go to the end, so the places of earlier keys stay valid.
    if (listed == AnimEventDic.end()) listed = AnimEventDic.insert(listed, {std::string(animKey), {}});
    listed->events.push_back({frame, std::move(parameter)});
    listed->maxFrame = std::max(listed->maxFrame, frame);
}

void FS_Animator::StartEvent(std::string_view key) {
    logic = {};
    isRestarted = true;
    const auto listed = std::ranges::find(AnimEventDic, key, &KeyEvents::key);
    if (listed != AnimEventDic.end()) logic.curAnimKey = static_cast<int>(listed - AnimEventDic.begin());
}

std::string_view FS_Animator::CurAnimKey() const {
    return logic.curAnimKey < 0 ? std::string_view() : AnimEventDic.at(logic.curAnimKey).key;
}

void FS_Animator::DoFrameUpdate() {
    if (logic.curAnimKey < 0) return;
    const KeyEvents& current = AnimEventDic.at(logic.curAnimKey);
    // The count comes to rest one step past the last event, so nothing is posted twice.
    if (logic.curFrame > current.maxFrame) return;

    isRestarted = false;
    for (const FsAnimationEvent& event : current.events) {
        if (event.frame == logic.curFrame) PostEvent(event.parameter);
        // A smash can knock its own striker down. The fall must still get its first step.
        if (isRestarted) return;
    }
    ++logic.curFrame;
}

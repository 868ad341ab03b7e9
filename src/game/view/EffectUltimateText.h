#pragma once

#include "engine/Engine.h"
#include "frame/events/EventManager.h"
#include "game/MatchEnums.h"

namespace Kestova {

/// Names a fired ultimate in the middle of the screen. When both sides fire, the two captions slide apart.
class EffectUltimateText final : public Component {
public:
    void Fields(auto& field) { field("RectTransform", RectTransform); }

    void SetData(Kestova::EPlayerChair chair);
    float GetMovePos(Kestova::EPlayerChair chair) const;
    void OnEffectUltimateText(const EventMessageArgs& args);

    Kestova::EPlayerChair EPlayerChair = Kestova::EPlayerChair::None;
    Ref<Node> RectTransform;

private:
    void OnCreate() override;
    void OnDisable() override;
    void MoveAside();

    /// The captions that are showing.
    static inline Ref<EffectUltimateText> left, right;
};

}  // namespace Kestova

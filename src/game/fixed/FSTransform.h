#pragma once

#include "game/fixed/FSComponet.h"

namespace MKFrameSync::Componet {

/// Where the logic says that a node is. The node itself only shows that position, and is read once, by `Init`.
class FSTransform : public FSComponet {
public:
    static constexpr std::string_view ConstTag = "FSTransformTag";

    /// How the node follows: never, at once, or a little on every rendered frame.
    enum class ShowType { None, Direct, Tween };

    void Fields(auto& field) { field("mShowType", mShowType); }

    std::string Tag() const override { return std::string(ConstTag); }
    void Init() override;

    Fix64Vector2 FSPosition() const { return _fsposition; }
    void SetFSPosition(Fix64Vector2 position);
    /// The position for display, at depth 0.
    Vector3 Position() const { return _fsposition.ToVector3(); }

    /// Degrees, clockwise.
    FixedPoint Rot;
    ShowType mShowType = ShowType::Direct;

private:
    void OnFrame() override;

    Fix64Vector2 _fsposition;
};

ENUM_NAMES(FSTransform::ShowType, None, Direct, Tween)

}  // namespace MKFrameSync::Componet

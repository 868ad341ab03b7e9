#pragma once

#include "game/fixed/FSComponet.h"

class QTKObject;

/// Eases its node after the body on that node.
class QTKView : public MKFrameSync::Componet::FSComponet {
public:
    std::string Tag() const override { return "QTKView"; }
    void Init() override;
    /// On every rendered frame. A static body is not followed.
    virtual void DefaultViewBehaviour();

    // These two catch up with the body at once.
    void MoveTo();
    void Rot();

    void Hide() { SetDrawn(false); }
    void Show() { SetDrawn(true); }

private:
    void OnFrame() override { DefaultViewBehaviour(); }
    Vector3 BodyRotation() const;
    void SetDrawn(bool drawn);

    Ref<QTKObject> m_Obj;
};

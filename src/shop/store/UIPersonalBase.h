#pragma once

#include "data/tables/GameConfigData.h"
#include "frame/windows/UIBase.h"

namespace Kestova {

/// A panel of the shop that shows one offer at full size.
class UIPersonalBase : public MKBasic::UI::UIBase {
public:
    /// Whether it is open.
    virtual bool State() const = 0;
    virtual void OnEnter() = 0;
    /// Once, before it first opens.
    virtual void OnInit() = 0;
    virtual void OnExit() = 0;
    virtual void SetData(const XmlConfig::GameStore& row) = 0;
    /// Brings in the offer that was last set.
    virtual void OnSwitch() = 0;

protected:
    void OnCreate() override { OnInit(); }
};

}  // namespace Kestova

#pragma once

#include "frame/blocks/CacheCenter.h"
#include "frame/patterns/StateMachine.h"

namespace MKBasic::Common {

/// One stretch of an application, with the assets that it needs for as long as it lasts.
class LogicBlockBase : public StateBase<std::string> {
public:
    using StateBase::StateBase;

    void OnUpdate() override {
        if (cc) cc->OnUpdate();
    }
    void OnEnd() override {
        if (cc) cc->Clear();
    }

    bool HaveCache() const { return cc && cc->HaveData(); }

    /// The loaded stage under the key, if it is a `T`.
    template <class T>
    std::shared_ptr<T> GetRes(const std::string& key) const {
        return cc ? std::dynamic_pointer_cast<T>(cc->Get(key)) : nullptr;
    }

protected:
    std::optional<CacheCenter> cc;
};

}  // namespace MKBasic::Common

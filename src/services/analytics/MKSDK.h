#pragma once

#include "engine/Engine.h"

namespace MKBasic::SDK {

/// The facts that the reports want of a phone, as a desktop can give them.
class MKSDK final : public Component {
public:
    static MKSDK& Ins();

    std::string GetPhoneBrand() const;
    /// A desktop has no mobile operator, so this names the kind of its connection.
    std::string GetOperators() const;
    /// The device's random id.
    std::string GetIME() const;

private:
    static inline Ref<MKSDK> ins;
};

}  // namespace MKBasic::SDK

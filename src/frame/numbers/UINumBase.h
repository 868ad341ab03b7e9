#pragma once

#include "engine/Engine.h"

namespace MKBasic::UI {

/// The base of what shows a whole number. Content can send "Value" with one.
class UINumBase : public Component {
public:
    int64_t Value() const { return _value; }
    /// Draws it when it has changed; a negative one as 0.
    void SetValue(int64_t value);

    /// The decimal digits, the most significant first.
    static std::vector<int> splitNum(uint64_t num);

    void Receive(std::string_view message, std::string_view argument) override;

protected:
    virtual void SetNum(const std::vector<int>& /*digits*/) {}

private:
    /// No caller asks for this one, so the first value is always drawn.
    int64_t _value = INT64_MIN;
};

}  // namespace MKBasic::UI

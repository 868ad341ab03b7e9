/*
 * Turns a number into digits and hands them to the derived class to draw, but only on a change.
 */
#include "frame/numbers/UINumBase.h"

namespace MKBasic::UI {

void UINumBase::SetValue(int64_t value) {
    if (std::exchange(_value, value) != value) SetNum(splitNum(std::max<int64_t>(value, 0)));
}

std::vector<int> UINumBase::splitNum(uint64_t num) {
    std::vector<int> digits;
    // 407 gives 4, 0, 7, and 0 gives a single 0.
    for (const char digit : std::to_string(num)) digits.push_back(digit - '0');
    return digits;
}

void UINumBase::Receive(std::string_view message, std::string_view argument) {
    if (message == "Value") SetValue(Parse<int64_t>(argument));
}

}  // namespace MKBasic::UI

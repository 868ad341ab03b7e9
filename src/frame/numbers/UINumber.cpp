/*
 * Spreads a number's digits over a fixed row of images and hides or zero-fills the spare ones.
 */
#include "frame/numbers/UINumber.h"

namespace MKBasic::UI {

void UINumber::SetNum(const std::vector<int>& digits) {
    const size_t count = std::min(digits.size(), numbers.size());
    // Five images and three digits give 2 when aligned right, so images 2 to 4 show digits 0 to 2.
    const size_t first = align == AlignType::rihgt ? numbers.size() - count : 0;
    for (size_t place = 0; place < numbers.size(); ++place) {
        const bool isLeading = place < first;
        const bool isShown = isLeading ? showZreo : place < first + count;
        numbers[place]->GetNode().SetActive(isShown);
        if (isShown) numbers[place]->sprite = font->NumSprite(isLeading ? 0 : digits[place - first]);
    }
}

}  // namespace MKBasic::UI

/*
 * Gives each digit a child image of its own, evenly spaced, and disables the images that a shorter
 * number leaves over.
 */
#include "frame/numbers/UINumberX.h"

namespace MKBasic::UI {

void UINumberX::SetNum(const std::vector<int>& digits) {
    Init();
    const float span = space * static_cast<float>(digits.size() - 1);
    // Three digits at a space of 20 span 40, so the first lies at -40, -20 or 0 for right, centre
    // or left.
    const float firstX = align == AlignType::rihgt ? -span : align == AlignType::center ? -span / 2 : 0;
    for (size_t place = 0; place < digits.size(); ++place) {
        Image& image = ImageAt(place);
        image.SetEnabled(true);
        image.sprite = font->NumSprite(digits[place]);
        image.SetNativeSize();
        image.GetNode().SetLocalPosition({firstX + space * static_cast<float>(place), 1, 1});
    }
    for (size_t place = digits.size(); place < numbers.size(); ++place) {
        if (numbers[place]) numbers[place]->SetEnabled(false);
    }
}

void UINumberX::Init() {
    // Children are collected once, before ImageAt adds more; a second pass would list them twice.
    if (std::exchange(inited, true)) return;
    for (const Ref<Node>& child : GetNode().Children()) numbers.push_back(child->GetComponent<Image>());
}

Image& UINumberX::ImageAt(size_t place) {
    if (place >= numbers.size()) numbers.resize(place + 1);
    // A slot may be empty after Init or the resize above.
    if (!numbers[place]) numbers[place] = Node::Create(std::to_string(place), &GetNode())->AddComponent<Image>();
    return *numbers[place];
}

}  // namespace MKBasic::UI

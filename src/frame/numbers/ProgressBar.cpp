/*
 * Shows a share as the fill of an image, and an optional caption beside it.
 */
#include "frame/numbers/ProgressBar.h"

namespace MKBasic::UI {

void ProgressBar::SetProgress(float share) {
    // Stores the new share and compares the old one. The initial -1 makes even a first share of 0
    // reach the image.
    if (std::exchange(_progress, share) != share) _value->SetFill(share);
}

void ProgressBar::SetText(std::string text) {
    if (_num) _num->SetText(std::move(text));
}

void ProgressBar::Receive(std::string_view message, std::string_view argument) {
    if (message == "Progress") SetProgress(Parse<float>(argument));
    if (message == "SetText") SetText(std::string(argument));
}

void ProgressBar::OnDestroy() {
    if (_value) _value->sprite = nullptr;
}

}  // namespace MKBasic::UI

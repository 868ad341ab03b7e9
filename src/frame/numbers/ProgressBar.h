#pragma once

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace MKBasic::UI {

/// A filled image, with or without a caption. Content can send "Progress" and "SetText".
class ProgressBar final : public Component {
public:
    void Fields(auto& field) {
        field("_value", _value);
        field("_num", _num);
    }

    float Progress() const { return _progress; }
    void SetProgress(float share);
    void SetText(std::string text);

    void Receive(std::string_view message, std::string_view argument) override;

private:
    void OnDestroy() override;

    Ref<Image> _value;
    Ref<Text> _num;
    float _progress = -1;
};

}  // namespace MKBasic::UI

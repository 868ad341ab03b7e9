#pragma once

#include "engine/Engine.h"
#include "engine/ui/Text.h"

/// Underlines a text, once, by filling a second one with underscores. It sits on a child of the underlined text.
class UIUnderline final : public Component {
public:
    void Fields(auto& field) {
        field("Text", Text);
        field("line", line);
    }

    /// By default the parent's text and the node's own.
    Ref<Engine::Text> Text;
    Ref<Engine::Text> line;

private:
    void OnStart() override;
};

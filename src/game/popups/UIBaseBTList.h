#pragma once

#include "engine/Engine.h"
#include "engine/ui/Control.h"

namespace Kestova {

/// Reports a click on any button below its node, so that a window handles all of them in one place, by name. Buttons
/// that are added after it are not among them.
class UIBaseBTList final : public Component {
public:
    /// The first button of that name, or none.
    Ref<Button> operator[](const std::string& name) const { return ContainsKey(name) ? ButtonDic.At(name) : nullptr; }
    bool ContainsKey(const std::string& name) const { return ButtonDic.Contains(name); }

    Callback<Node&, const std::string&> OnClick;
    std::vector<Ref<Button>> Buttons;

private:
    void OnCreate() override {
        Buttons = GetNode().GetComponentsInChildren<Button>(Inactive::Include);
        for (const Ref<Button>& button : Buttons) {
            const std::string name = button->GetNode().Name();
            button->onClick.Add(this, [this, button, name] { OnClick(button->GetNode(), name); });
            ButtonDic.Add(name, button);
        }
    }

    OrderedMap<std::string, Ref<Button>> ButtonDic;
};

}  // namespace Kestova

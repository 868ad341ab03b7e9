#pragma once

#include <map>

#include "engine/ui/Text.h"
#include "frame/windows/UIBase.h"
#include "services/adverts/ADCenter.h"

// Tools that try adverts and analytics apart from the game. Only their templates make them.

/// Loads and plays advert rules on a centre of its own, and logs what comes of it.
class UIADText final : public MKBasic::UI::UIBase {
public:
    void Load(int id) { center->Load(id); }
    void Play(int id) { center->Play(id); }
    void CloseA() { GetNode().Destroy(); }

    /// The three above, by name.
    void Receive(std::string_view message, std::string_view argument) override;

private:
    void OnCreate() override;
    void OnFrame() override { center->OnUpdate(); }

    std::optional<MKBasic::AD::ADCenter> center;
};

namespace MKBasic::AD {

/// A button for each rule of the configuration that ships, which loads the rule and then plays it.
class ADDemo final : public Component {
public:
    void Fields(auto& field) { field("button", button); }

private:
    enum class RuleState { Idle, Loaded, Loading };

    struct Rule {
        RuleState state = RuleState::Idle;
        Ref<Text> label;
    };

    void OnCreate() override;
    void OnFrame() override { center.OnUpdate(); }

    void AddButton(int id);
    void OnButton(int id);
    void OnLoadResult(int id, const std::string& error);
    void SetState(int id, RuleState state);

    /// The template of a rule's button.
    Ref<Node> button;
    ADCenter center{{}, nullptr};
    std::map<int, Rule> rules;
};

}  // namespace MKBasic::AD

/// Sends one analytics event of each form, when its template calls "SendEvent".
class Demo final : public Component {
public:
    static void SendEvent();

    void Receive(std::string_view message, std::string_view) override {
        if (message == "SendEvent") SendEvent();
    }
};

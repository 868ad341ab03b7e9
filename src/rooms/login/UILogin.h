#pragma once

#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "frame/windows/UIBase.h"

class LoginMessage;

/// The first window of the game online. At the first start it logs the visitor in by itself; a player who comes back to
/// it chooses between that and an account.
class UILogin final : public MKBasic::UI::UIBase {
public:
    enum class Choice { Visitor, ShowForm, Account };

    void Fields(auto& field) {
        field("loginBtnPart", loginBtnPart);
        field("progressPart", progressPart);
        field("accountPart", accountPart);
        field("logo", logo);
        field("slider", slider);
        field("text", text);
        field("visitorLogin", visitorLogin);
        field("accountLogin", accountLogin);
        field("Login", Login);
        field("mask", mask);
        field("closeForm", closeForm);
        field("account", account);
        field("passworld", passworld);
        field("messageBox", messageBox);
    }

    void OnLoginBtnClick(Choice type);
    /// No text means success.
    void OnLoginResult(const std::string& obj);
    /// Runs the bar to its end, and then the action.
    void OnLoadEnd(Action action);
    void OnstartLogin();
    void OnLoadFail(const std::string& message);
    /// Back to the buttons.
    void reset();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void LogInWithAccount();
    void HideForm() { accountPart->SetActive(false); }
    void ShowProgress(int percent);
    /// While the game waits to try again, the bar stands still.
    void ShowWait(float seconds);

    Ref<Node> loginBtnPart;
    Ref<Node> progressPart;
    Ref<Node> accountPart;
    Ref<Node> logo;
    Ref<Slider> slider;
    Ref<Text> text;
    Ref<Button> visitorLogin;
    Ref<Button> accountLogin;
    Ref<Button> Login;
    Ref<Button> mask;
    Ref<Button> closeForm;
    Ref<InputField> account;
    Ref<InputField> passworld;
    Ref<LoginMessage> messageBox;

    /// Percent a second.
    float speed = 0;
    bool isLoad = false;
    Action callBack;
    /// Percent.
    float value = 0;
    /// The percentage that the label shows, or -1.
    int textTxt = 0;
    /// The seconds until the next try that the label shows, or -1.
    int shownWait = -1;
};

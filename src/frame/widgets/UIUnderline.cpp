#include "frame/widgets/UIUnderline.h"

void UIUnderline::OnStart() {
    if (!Text && GetNode().Parent()) Text = GetNode().Parent()->GetComponent<Engine::Text>();
    if (!line) line = GetNode().GetComponent<Engine::Text>();
    if (!Text || !line) return;
    line->SetText(std::string(ToUtf32(Text->GetText()).size(), '_'));
}

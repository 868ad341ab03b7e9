#include "frame/widgets/UIUnderline.h"

#include "frame/helpers/TextLibrary.h"

void UIUnderline::OnStart() {
    if (!Text && GetNode().Parent()) Text = GetNode().Parent()->GetComponent<Engine::Text>();
    if (!line) line = GetNode().GetComponent<Engine::Text>();
    if (!Text || !line) return;
    // A Chinese character is as wide as two underscores.
    const bool isWide = TextLibrary::Current().IsWide();
    line->SetText(std::string(ToUtf32(Text->GetText()).size() * (isWide ? 2 : 1), '_'));
}

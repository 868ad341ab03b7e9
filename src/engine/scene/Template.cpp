/*
 * Turns template text into a prototype tree for later copying, and sends lists of calls to their
 * targets.
 */
#include "engine/scene/Template.h"

#include <filesystem>

#include "engine/scene/TemplateBuilder.h"

namespace Engine {

std::shared_ptr<Template> Template::Read(const std::string& path) {
    return Parse(Content::ReadText(path), path);
}

std::shared_ptr<Template> Template::Parse(std::string_view text, std::string file) {
    // Taken before `file` is moved away: "ui/Door.prefab" gives "Door".
    const std::string stem = std::filesystem::path(file).stem();
    XmlElement root = XmlElement::Parse(text, std::move(file));
    if (!root.Find("name")) root.Set({"name", stem, root.source});

    auto loaded = std::make_shared<Template>();
    loaded->prototype = TemplateBuilder::Build(root, "Node");
    return loaded;
}

// The list is a copy, so a receiver may change or destroy the original while the calls go out.
void SendAll(std::vector<Call> calls) {
    for (const Call& call : calls) {
        if (call.target) call.target->Send(call.call, call.argument);
    }
}

}  // namespace Engine

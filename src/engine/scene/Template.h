#pragma once

#include "engine/scene/Node.h"

namespace Engine {

/// A subtree read from a ".prefab" file, kept outside the scene and copied into it on demand.
class Template {
public:
    static constexpr std::string_view Extension = ".prefab";

    static std::shared_ptr<Template> Read(const std::string& path);
    /// From text in place of a file; `file` is what errors and relative references go by.
    static std::shared_ptr<Template> Parse(std::string_view text, std::string file);

    /// The root is named after the file unless the template names it.
    Ref<Node> Instantiate(Node* parent = nullptr) const { return prototype->Clone(parent); }

    const Node& Prototype() const { return *prototype; }

private:
    std::unique_ptr<Node> prototype;
};

/// A message that a template asks to have sent: `<onClick target="/" call="OnExit"/>`.
struct Call {
    Ref<Node> target;
    std::string call;
    std::string argument;

    void Fields(auto& field) {
        field("target", target);
        field("call", call);
        field("argument", argument);
    }
};

void SendAll(std::vector<Call> calls);

}  // namespace Engine

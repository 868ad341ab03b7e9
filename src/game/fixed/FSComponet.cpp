/*
 * Files fixed-point components by their tag and drives the logic step over them. Transforms go
 * into a list here and colliders into the physics manager's, both kept per run. A step calls the
 * transforms' hooks first and runs the collision pass last, so contacts are judged on the
 * positions of the same step.
 */
#include "game/fixed/FSComponet.h"

#include "game/fixed/FSPhysicsManager.h"
#include "game/fixed/FSTransform.h"
#include "game/fixed/Register.h"

namespace MKFrameSync::Componet {
namespace {

struct Stepped {
    std::vector<Ref<FSComponet>> transforms;
    std::vector<Ref<FSCollision>> collisions;
};

void Step(FSComponet& com) {
    // A disabled component keeps its place in the list and only misses the hook.
    if (com.IsActiveAndEnabled()) com.OnFrameUpdate();
}

}  // namespace

void FSComponet::AddCom(FSComponet& com) {
    // Runs before filing, so that a listed collider already has its outline.
    com.Init();
    const std::string tag = com.Tag();
    if (tag == FSTransform::ConstTag) FSTransforms().emplace_back(com);
    // The tag decides and the cast follows it, so only an `FSCollision` may carry this tag.
    // Nothing here looks for duplicates: a component added twice is listed twice, and `RemoveCom`
    // takes out one entry.
    if (tag == FSCollision::ConstTag) FSPhysicsManager::AddCollision(dynamic_cast<FSCollision&>(com));
}

void FSComponet::RemoveCom(FSComponet& com) {
    const std::string tag = com.Tag();
    if (tag == FSTransform::ConstTag) Register::RemoveFirst(FSTransforms(), com);
    if (tag == FSCollision::ConstTag) FSPhysicsManager::RemoveCollision(dynamic_cast<FSCollision&>(com));
}

Ref<Node> FSComponet::CreatGo(const std::string& path, const Factory& factory) {
    Ref<Node> node = factory(path);
    for (const Ref<FSComponet>& com : node->GetComponents<FSComponet>()) AddCom(*com);
    return node;
}

void FSComponet::DestroyGo(Node& node) {
    for (const Ref<FSComponet>& com : node.GetComponents<FSComponet>()) {
        // The hook runs while the component is still filed and its node still whole.
        com->QTKDestroy();
        RemoveCom(*com);
    }
    node.Destroy();
}

void FSComponet::OnUpdate() {
    Register::Walk(FSTransforms(), Step);
    Register::Walk(FSCollisions(), Step);
    FSPhysicsManager::OnUpdate();
}

std::vector<Ref<FSComponet>>& FSComponet::FSTransforms() {
    return PerRun<Stepped>().transforms;
}

std::vector<Ref<FSCollision>>& FSComponet::FSCollisions() {
    return PerRun<Stepped>().collisions;
}

}  // namespace MKFrameSync::Componet

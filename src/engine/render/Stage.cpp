/*
 * Flattens the scene tree into a list of drawables from back to front. Visit passes the inherited
 * appearance down by value, so siblings do not affect each other, and Add records an item with a
 * rank that holds its index. Collect gathers the camera views first, because Add reads them, then
 * sorts the ranks and copies the items in that order.
 */
#include "engine/render/Stage.h"

#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"

namespace Engine {

void Stage::Collect() {
    views.clear();
    for (const Camera* camera : Camera::Enabled()) views.push_back({camera, camera->WorldToScreen()});
    unsorted.clear();
    ranks.clear();
    visited = 0;
    Visit(Scene::Root(), {});

    // The index is compared last and is unique, so equal ranks keep the order of the walk.
    std::ranges::sort(ranks);
    items.clear();
    for (const Rank& rank : ranks) items.push_back(unsorted[rank.index]);
}

void Stage::Visit(const Node& node, Appearance appearance) {
    const int treePosition = visited++;
    appearance.placement = appearance.placement * node.ToParent();
    // A flattened placement would flatten every descendant too, so the whole subtree is skipped.
    if (appearance.placement.Determinant() == 0) return;
    appearance.layer = node.OwnLayer().value_or(appearance.layer);

    // A node's groups and clips hold for its own drawables too, whichever comes first.
    constexpr size_t MostDrawables = 8;
    Drawable* drawables[MostDrawables];
    size_t count = 0;
    for (const auto& component : node.ComponentList()) {
        Visual* visual = component->IsActiveAndEnabled() ? dynamic_cast<Visual*>(component.get()) : nullptr;
        if (!visual) continue;
        visual->Affect(appearance, treePosition);
        if (visual->AsDrawable() && count < MostDrawables) drawables[count++] = visual->AsDrawable();
    }
    for (size_t index = 0; index < count; ++index) Add(*drawables[index], appearance, treePosition);

    for (const auto& child : node.ChildList()) {
        if (child->IsActive()) Visit(*child, appearance);
    }
}

void Stage::Add(Drawable& drawable, const Appearance& appearance, int treePosition) {
    // Drawables with the same group value share a position, leaving order to rank them:
    // orderInGroup 2 and order 3 give 5.
    const int position = appearance.group.value_or(treePosition);
    const int order = appearance.group ? appearance.orderInGroup + drawable.order : 0;
    if (appearance.canvasScale > 0) {
        ranks.push_back({appearance.canvasDepth, appearance.sortOrder, position, order, unsorted.size()});
        unsorted.push_back({&drawable, appearance, appearance.canvasScale});
        return;
    }
    // One item is made for each camera that shows the layer, so a drawable may appear several
    // times or not at all.
    for (const CourtView& view : views) {
        if (std::ranges::count(view.camera->layers, appearance.layer) == 0) continue;
        const int sortOrder = appearance.group ? appearance.sortOrder : drawable.order;
        ranks.push_back({view.camera->depth, sortOrder, position, order, unsorted.size()});
        const float scale = glm::length(view.toScreen.xAxis) / Sprite::UnitsPerCourtUnit;
        Item& item = unsorted.emplace_back(Item{&drawable, appearance, scale});
        item.appearance.placement = view.toScreen * appearance.placement;
    }
}

}  // namespace Engine

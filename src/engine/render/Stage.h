#pragma once

#include <vector>

#include "engine/render/Drawable.h"

namespace Engine {

/// Everything that can be seen, from back to front. Drawing and the hit test both go by it.
class Stage {
public:
    struct Item {
        Drawable* drawable = nullptr;
        /// Its placement leads to the screen.
        Appearance appearance;
        /// Pixels per unit of a drawing, for a node that is not scaled.
        float spriteScale = 1;
    };

    void Collect();

    const std::vector<Item>& Items() const { return items; }

private:
    void Visit(const Node& node, Appearance appearance);
    void Add(Drawable& drawable, const Appearance& appearance, int treePosition);

    struct Rank {
        int depth, sortOrder, treePosition, order;
        size_t index;

        // The check mistakes the defaulted comparison's zero for a null pointer.
        auto operator<=>(const Rank&) const = default;  // NOLINT(modernize-use-nullptr)
    };

    struct CourtView {
        const Camera* camera;
        Placement toScreen;
    };

    std::vector<CourtView> views;
    std::vector<Item> unsorted;
    std::vector<Rank> ranks;
    std::vector<Item> items;
    int visited = 0;
};

}  // namespace Engine

#pragma once

#include <vector>

#include "engine/render/Pictures.h"
#include "engine/render/Stage.h"

namespace Engine {

/// A corner: where it lies, and which point of the picture it shows, in shares from the lower left.
struct Vertex {
    Vector2 position;
    Vector2 share;
};

/// One frame as convex polygons in screen points, from back to front. Building it needs no window.
class DrawList {
public:
    struct Polygon {
        PictureId picture = Pictures::Plain;
        /// How many times the picture is halved first, because it is drawn much smaller than it is.
        int halvings = 0;
        bool grey = false;
        bool additive = false;
        /// Of a window that waits to be shown: its picture is loaded, and nothing is drawn.
        bool isArriving = false;
        Color color;
        int firstVertex = 0;
        int vertexCount = 0;
    };

    void Build();

    Color background = Black;
    /// The screen goes on showing the last frame, while a window that takes another's place waits for its pictures.
    /// All polygons then wait with it.
    bool keepsLastPicture = false;
    std::vector<Polygon> polygons;
    std::vector<Vertex> vertices;

private:
    Stage stage;
};

}  // namespace Engine

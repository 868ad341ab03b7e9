#pragma once

#include "engine/Engine.h"
#include "engine/platform/Runtime.h"
#include "engine/platform/Window.h"

struct SheetOptions {
    Vector2 cell{240, 240};
    int columns = 8;
    /// The camera's x, y and half-height.
    Vector3 view{0, 1.2f, 1.8f};
    /// Shows templates on a canvas of this size, not in the court.
    std::optional<Vector2> canvas;
    Color background{0.62f, 0.78f, 0.86f};
    bool isSilhouette = false;
};

/// Pictures of templates and sprites, as the engine draws them, in a labelled grid.
class ContactSheet {
public:
    explicit ContactSheet(const SheetOptions& options);

    /// "Template[+Template...][:State][@seconds,seconds...]", or a folder of sprites that ends in "/".
    void Add(const std::string& item);
    void Save(const std::string& file) const;

private:
    void AddSprites(const std::string& folder);
    void AddTemplates(const std::string& references, const std::string& state, float seconds);
    /// Takes the picture and empties the stage.
    void Capture(const std::string& label);

    SheetOptions options;
    Runtime runtime;
    Window window;
    AssetRoot assets;
    Ref<Node> court;
    Ref<Node> canvas;
    Ref<Node> caption;
    std::vector<Bitmap> cells;
};

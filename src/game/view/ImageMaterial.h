#pragma once

#include "engine/assets/FieldReader.h"
#include "engine/ui/Image.h"

namespace Kestova {

/// A look that several windows give their images. The default one is the plain picture.
struct ImageMaterial {
    static std::shared_ptr<ImageMaterial> Read(const std::string& path) {
        return Engine::ReadRecord<ImageMaterial>(path);
    }

    void Fields(auto& field) {
        field("grey", grey);
        field("outline", outline);
        field("outlineColor", outlineColor);
    }

    void ApplyTo(Engine::Image& image) const {
        image.grey = grey;
        image.outline = outline;
        image.outlineColor = outlineColor;
    }

    bool grey = false;
    float outline = 0;
    Engine::Color outlineColor = Engine::Black;
};

}  // namespace Kestova

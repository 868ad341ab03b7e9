/*
 * Turns the opening tag of an SVG file into a sprite's geometry, and an XML list into an atlas of
 * sprites by name. Lengths and corners are read in the drawing's units, whose y runs down, and are
 * stored with y running up. Malformed input is rejected at the attribute or element it came from,
 * so that the message leads back to the file.
 */
#include "engine/render/Sprite.h"

#include <filesystem>
#include <map>

#include "engine/assets/FieldReader.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

/// As many as a polygon in a draw list may have. A solid part is only cut along.
constexpr size_t MostShownCorners = 8, MostSolidCorners = 32;

// A parse failure does not say which attribute it concerns, so it is caught and rejected again
// with the name in front.
template <class T>
T ReadAttribute(const XmlAttribute& attribute) {
    T value{};
    try {
        ParseField({attribute.value, attribute.source}, value);
    } catch (const Failure& failure) {
        attribute.source.Reject(fmt::format("{}: {}", attribute.name, failure.what()));
    }
    return value;
}

/// Only the opening tag, however large the drawing is.
XmlElement ReadSvgTag(const std::string& path) {
    std::string text = Content::ReadText(path);
    // Without an "<svg" both searches end at npos, the text stays whole, and the parser judges it.
    const size_t end = text.find('>', text.find("<svg"));
    // Closing the tag itself keeps the text well-formed once its children are cut off: `<svg
    // width="4"><g>...` becomes `<svg width="4"/>`.
    if (end != std::string::npos && text[end - 1] != '/') text.replace(end, std::string::npos, "/>");
    return XmlElement::Parse(text, path);
}

/// Corners in the drawing's units, "x,y x,y x,y", as shares of its view box.
std::vector<Vector2> ReadCorners(const XmlAttribute& attribute, std::string_view corners, const Vector4& view,
                                 size_t most) {
    std::vector<Vector2> shares;
    for (const std::string& corner : Words(corners)) {
        const std::vector<std::string> parts = Split(corner, ',');
        const auto x = parts.size() == 2 ? TryParse<float>(parts[0]) : std::nullopt;
        const auto y = parts.size() == 2 ? TryParse<float>(parts[1]) : std::nullopt;
        if (!x || !y) attribute.source.Reject(fmt::format("{}: {} is not a corner x,y", attribute.name, corner));
        // In a view box of 0 0 200 100, the corner 50,25 becomes the share (0.25, 0.75).
        shares.emplace_back((*x - view.x) / view.z, 1 - (*y - view.y) / view.w);
    }
    if (shares.size() < 3 || shares.size() > most) {
        attribute.source.Reject(fmt::format("{}: a part has from 3 to {} corners", attribute.name, most));
    }
    return shares;
}

/// A sprite that is loaded again keeps its place in the renderer's pages.
PictureId PictureOf(const std::string& path) {
    static std::map<std::string, PictureId> known;
    if (!known.contains(path)) known[path] = Pictures::AddFile(path);
    return known.at(path);
}

}  // namespace

std::shared_ptr<Sprite> Sprite::Read(const std::string& path) {
    const XmlElement svg = ReadSvgTag(fs::path(path).replace_extension(".svg"));
    const Vector4 view = ReadAttribute<Vector4>(svg.Require("viewBox"));
    // Everything below divides by this width and height, so this check has to come first.
    if (view.z <= 0 || view.w <= 0) svg.source.Reject("the viewBox is empty");

    auto sprite = std::make_shared<Sprite>();
    sprite->path = path;
    sprite->name = fs::path(path).stem();
    // The top edge in the drawing becomes the upper one here by negating y: a view box of 10 20
    // 200 100 spans (10, -120) to (210, -20).
    sprite->extent = {{view.x, -view.y - view.w}, {view.x + view.z, -view.y}};
    if (const XmlAttribute* border = svg.Find("data-border")) sprite->border = ReadAttribute<Insets>(*border);
    // A width of 400 over a view box 200 wide gives 2 pixels per unit; without a width the sprite
    // keeps its default.
    if (const XmlAttribute* width = svg.Find("width")) sprite->pixelsPerUnit = ReadAttribute<float>(*width) / view.z;
    sprite->picture = PictureOf(path);
    if (const XmlAttribute* shown = svg.Find("data-shown")) {
        for (const std::string& part : Split(shown->value, ';'))
            sprite->shown.push_back(ReadCorners(*shown, part, view, MostShownCorners));
    }
    if (const XmlAttribute* solid = svg.Find("data-solid"))
        sprite->solid = ReadCorners(*solid, solid->value, view, MostSolidCorners);
    return sprite;
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Read(const std::string& path) {
    auto atlas = std::make_shared<SpriteAtlas>();
    for (const XmlElement& entry : Content::ReadXml(path).children) {
        const XmlAttribute& target = entry.Require("path");
        if (entry.name == "Sprite") {
            atlas->sprites[entry.Require("name").value] = ReadAttribute<Asset<Sprite>>(target);
        } else if (entry.name == "Folder") {
            // Folders are relative to the atlas's own: "../icons" in an atlas under "ui" means
            // "icons".
            const std::string folder = (fs::path(path).parent_path() / target.value).lexically_normal();
            const std::vector<std::string> files = Content::List(folder, Sprite::Extension);
            if (files.empty()) entry.source.Reject(fmt::format("there are no sprites in {}", folder));
            for (const std::string& file : files) atlas->sprites[fs::path(file).stem()] = Content::Load<Sprite>(file);
        } else {
            entry.source.Reject(fmt::format("unknown element <{}>", entry.name));
        }
    }
    return atlas;
}

// An unknown name gives null and no failure, so callers have to check.
Asset<Sprite> SpriteAtlas::Find(const std::string& name) const {
    const Asset<Sprite>* sprite = sprites.Find(name);
    return sprite ? *sprite : nullptr;
}

}  // namespace Engine

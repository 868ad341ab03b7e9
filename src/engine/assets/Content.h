#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

struct XmlElement;
struct SourceLine;

/// A loaded asset, shared by all who use it and freed when the last lets go.
template <class T>
using Asset = std::shared_ptr<const T>;

/// The files under "Assets/", by path. An asset type has an `Extension` and `static std::shared_ptr<T> Read(path)`.
/// Game code loads through an `AssetRoot`.
namespace Content {

/// The file on disk, among the sources or what the build rendered.
std::optional<std::string> Locate(std::string_view path);
/// Paths of the files in a folder that have the extension, sorted.
std::vector<std::string> List(std::string_view folder, std::string_view extension, bool recursive = false);

// A missing or malformed file is a `ContentError`.
std::string ReadText(std::string_view path);
XmlElement ReadXml(std::string_view path);

/// The path that a reference in a content file means: see docs/content.md. One that means none is a `ContentError`.
std::string Resolve(std::string_view reference, std::string_view extension, const SourceLine& from);

/// "#rgb", "#rrggbb", "#rrggbbaa", or a name from the palette with an optional alpha.
std::optional<Color> TryParseColor(std::string_view text);
/// Adds the attributes of the element's styles that it does not set itself.
void ApplyStyles(XmlElement& element);

using Reader = std::shared_ptr<const void> (*)(const std::string& path);
std::shared_ptr<const void> Load(std::type_index type, const std::string& path, Reader read);

/// The asset, read now unless someone still holds it. Missing or malformed is a `ContentError`.
template <class T>
Asset<T> Load(const std::string& path) {
    const Reader read = [](const std::string& file) -> std::shared_ptr<const void> { return T::Read(file); };
    return std::static_pointer_cast<const T>(Load(typeid(T), path, read));
}

}  // namespace Content
}  // namespace Engine

/*
 * Finds content files on disk, turns references into paths, and supplies the palette, the styles
 * and a cache of loaded assets. Reading goes from `ReadXml` through `ReadText` to `Locate`, which
 * alone decides where a path lies. `Resolve`, `TryParseColor` and the styles rely on the per-run
 * `Index`, itself read from a content file, so reading that file must not depend on the index.
 * `Load` shares assets through weak pointers and catches files that refer to themselves.
 */
#include "engine/assets/Content.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <unordered_map>

#include "engine/assets/Xml.h"
#include "engine/core/PerRun.h"
#include "engine/core/Strings.h"

namespace Engine::Content {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view IndexPath = "Assets/Content.asset";
// Levels are counted from 0, so a chain may go 16 steps below the element's own styles.
constexpr int DeepestStyle = 16;

const fs::path& ContentFolder() {
    // Goes by the running program and not the working directory: for /game/bin/app the folder is
    // /game/content. Worked out once.
    static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
    return folder;
}

/// What the build renders files of this extension from.
std::string_view SourceExtension(std::string_view extension) {
    return extension == ".png" ? ".svg" : extension == ".wav" ? ".sound" : extension;
}

std::optional<Color> ParseHexColor(std::string_view digits) {
    if (digits.size() != 3 && digits.size() != 6 && digits.size() != 8) return std::nullopt;
    // "f80" has one digit a channel and gives 1, 0.53 and 0; "ff8000" has two and gives 1, 0.5 and
    // 0.
    const size_t width = digits.size() == 3 ? 1 : 2;
    // The alpha stays 1 unless eight digits supply a fourth channel.
    float channels[] = {1, 1, 1, 1};
    for (size_t index = 0; index * width < digits.size(); ++index) {
        const char* first = digits.data() + index * width;
        unsigned level = 0;
        // Parsing stops at the first character that is no hex digit, so "1g" ends short of the
        // width and is refused rather than read as 1.
        if (std::from_chars(first, first + width, level, 16).ptr != first + width) return std::nullopt;
        channels[index] = static_cast<float>(level) / (width == 1 ? 15.0f : 255.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

/// What all content files share: the search folders, the palette and the styles.
struct Index {
    Index() {
        for (const XmlElement& entry : ReadXml(IndexPath).children) {
            if (entry.name == "Search") {
                searchFolders.push_back(entry.Require("folder").value);
            } else if (entry.name == "Styles") {
                AddStyles(ReadXml(entry.Require("path").value));
            } else if (entry.name == "Color") {
                AddColor(entry.Require("name").value, entry.Require("value"));
            } else {
                entry.source.Reject(fmt::format("unknown element <{}>", entry.name));
            }
        }
    }

    void AddStyles(const XmlElement& sheet) {
        // A copy, because the name is taken out: left in, it would be handed to the elements as an
        // attribute of theirs.
        for (XmlElement style : sheet.children) {
            const std::string name = style.Require("name").value;
            style.Remove("name");
            // `emplace` leaves the first one in place, so a repeated name shows up even across
            // sheets. Colours differ: a later one replaces an earlier one.
            if (!styles.emplace(name, style).second) style.source.Reject(fmt::format("a second style {}", name));
        }
    }

    void AddColor(const std::string& name, const XmlAttribute& value) {
        const std::optional<Color> color = ParseHexColor(Replace(value.value, "#", ""));
        if (!color) value.source.Reject(fmt::format("\"{}\" is not a colour", value.value));
        palette[name] = *color;
    }

    // In the order of search: the first folder that has the file wins.
    std::vector<std::string> searchFolders;
    /// What a reference by name has been found as, for the same names come up again and again.
    std::unordered_map<std::string, std::string> foundByName;
    std::map<std::string, Color> palette;
    std::map<std::string, XmlElement> styles;
};

// Later names win over earlier ones, and a style over those that it builds on.
void AddStyleAttributes(XmlElement& element, const XmlAttribute& names, int depth) {
    // Depth stands in for a record of visited styles: a circle is noticed once it has gone too
    // deep.
    if (depth > DeepestStyle) names.source.Reject("styles build on one another in a circle");
    const std::map<std::string, XmlElement>& styles = PerRun<Index>().styles;
    std::vector<std::string> list = Words(Replace(names.value, ",", " "));
    // The first to set an attribute keeps it, so the list is walked from its end. For "a b" with a
    // colour in both, b puts in its own and a finds it taken.
    std::ranges::reverse(list);
    for (const std::string& name : list) {
        const auto style = styles.find(name);
        if (style == styles.end()) names.source.Reject(fmt::format("unknown style {}", name));
        for (const XmlAttribute& attribute : style->second.attributes) {
            // A style's own "style" is not copied to the element but followed below.
            if (attribute.name != "style" && !element.Find(attribute.name)) element.attributes.push_back(attribute);
        }
        // Comes after the style's own attributes so that they win over its base. The base is also
        // done before the names further left, and so wins over those.
        if (const XmlAttribute* base = style->second.Find("style")) AddStyleAttributes(element, *base, depth + 1);
    }
}

struct Cache {
    // The type is part of the key, as one file may be loaded as several types. Weak pointers leave
    // the lifetime to the users.
    std::map<std::pair<std::type_index, std::string>, std::weak_ptr<const void>> loaded;
    std::set<std::string> beingRead;
};

}  // namespace

// Where each file was found is kept, since a screen asks for the same ones many times over, and each look on disk
// walks the whole path. A file that is missing is looked for again every time.
std::optional<std::string> Locate(std::string_view path) {
    // Paths are put together from table rows and from what peers send, so none may lead out of the content.
    if (path.starts_with('/') || Contains(path, "..")) return std::nullopt;
    // The order matters: a file among the sources hides a built one of the same path.
    static constexpr const char* Kinds[] = {"source", "built"};
    static std::mutex guard;
    static std::unordered_map<std::string, int> kindOf;
    std::string key(path);
    {
        const std::scoped_lock lock(guard);
        // A known file is not looked for again, so one deleted since then still gets a path and
        // fails only when it is opened.
        if (const auto known = kindOf.find(key); known != kindOf.end()) {
            return (ContentFolder() / Kinds[known->second] / path).string();
        }
    }
    for (int kind = 0; kind < 2; ++kind) {
        fs::path file = ContentFolder() / Kinds[kind] / path;
        std::error_code error;
        if (!fs::is_regular_file(file, error)) continue;
        const std::scoped_lock lock(guard);
        // The lock is not held during the look on disk, so two threads may find the same file; the
        // second just writes the same entry.
        kindOf.insert_or_assign(std::move(key), kind);
        return file.string();
    }
    return std::nullopt;
}

// Goes by the sources, since the build leaves behind what it rendered from a file that has since been removed.
std::vector<std::string> List(std::string_view folder, std::string_view extension, bool recursive) {
    const fs::path sources = ContentFolder() / "source";
    std::vector<std::string> paths;
    std::error_code error;
    // A folder that is not there gives an iterator already at its end, and so an empty list.
    for (fs::recursive_directory_iterator entry(sources / folder, error), end; entry != end; ++entry) {
        // Must come before the extension test, which skips most folders: after it, they would
        // still be entered.
        if (!recursive) entry.disable_recursion_pending();
        if (entry->path().extension() != SourceExtension(extension)) continue;
        // Named by what will be loaded: for ".png", source/Assets/ui/ok.svg is listed as
        // Assets/ui/ok.png.
        paths.push_back(entry->path().lexically_normal().lexically_relative(sources).replace_extension(extension));
    }
    // The order of a directory walk is unspecified.
    std::ranges::sort(paths);
    return paths;
}

std::string ReadText(std::string_view path) {
    const std::optional<std::string> file = Locate(path);
    if (!file) throw ContentError(fmt::format("{}: no such asset", path));
    const std::ifstream stream(*file, std::ios::binary);
    if (!stream) throw ContentError(fmt::format("{}: cannot be read", path));
    std::ostringstream text;
    text << stream.rdbuf();
    return std::move(text).str();
}

XmlElement ReadXml(std::string_view path) {
    return XmlElement::Parse(ReadText(path), std::string(path));
}

std::string Resolve(std::string_view reference, std::string_view extension, const SourceLine& from) {
    std::string file(reference);
    if (!file.ends_with(extension)) file += extension;

    std::string path;
    if (file.starts_with('.') && from.file) {
        // Relative to the referring file: "../icon" in Assets/ui/shop/main.xml becomes
        // Assets/ui/icon plus the extension.
        path = (fs::path(*from.file).parent_path() / file).lexically_normal();
    } else if (file.starts_with("Assets/") || file.starts_with("tests/")) {
        path = file;
    } else {
        Index& index = PerRun<Index>();
        // The key includes the extension, so an image and a sound of the same name stay apart.
        // Only hits are kept.
        if (const auto known = index.foundByName.find(file); known != index.foundByName.end()) return known->second;
        for (const std::string& folder : index.searchFolders) {
            path = fmt::format("{}/{}", folder, file);
            if (Locate(path)) return index.foundByName.insert_or_assign(file, path).first->second;
        }
        // Still holds the last failed try, which would cost another look on disk below.
        path.clear();
    }
    if (path.empty() || !Locate(path)) from.Reject(fmt::format("there is no {}", file));
    return path;
}

std::optional<Color> TryParseColor(std::string_view text) {
    const std::vector<std::string> words = Words(text);
    if (words.empty() || words.size() > 2) return std::nullopt;

    std::optional<Color> color;
    if (words[0].starts_with('#')) {
        // Hex digits need no palette, so the index is left alone for them.
        color = ParseHexColor(std::string_view(words[0]).substr(1));
    } else if (const auto& palette = PerRun<Index>().palette; palette.contains(words[0])) {
        color = palette.at(words[0]);
    }
    if (!color || words.size() == 1) return color;
    // The second word sets the alpha, so "#ffffff80 0.25" ends at 0.25. One that is no number
    // spoils the whole colour.
    const std::optional<float> alpha = TryParse<float>(words[1]);
    return alpha ? std::optional(color->WithAlpha(*alpha)) : std::nullopt;
}

void ApplyStyles(XmlElement& element) {
    const XmlAttribute* found = element.Find("style");
    if (!found) return;
    // Copied because removing the attribute, and adding others later, would leave the pointer
    // dangling.
    const XmlAttribute names = *found;
    element.Remove("style");
    AddStyleAttributes(element, names, 0);
}

std::shared_ptr<const void> Load(std::type_index type, const std::string& path, Reader read) {
    Cache& cache = PerRun<Cache>();
    // Stays valid while `read` loads further assets, since entries of a `std::map` do not move
    // when others are added.
    std::weak_ptr<const void>& slot = cache.loaded[{type, path}];
    std::shared_ptr<const void> asset = slot.lock();
    if (asset) return asset;

    // Without this, a file that leads back to itself would be read without end. The path alone
    // counts here, whatever the type.
    if (!cache.beingRead.insert(path).second) throw ContentError(fmt::format("{}: refers to itself", path));
    try {
        asset = read(path);
    } catch (...) {
        // Left in, it would make the next try report a circle instead of the real failure.
        cache.beingRead.erase(path);
        throw;
    }
    cache.beingRead.erase(path);
    // Set only after success, so a failed asset is read again next time. The caller's pointer is
    // what keeps the asset alive.
    slot = asset;
    return asset;
}

}  // namespace Engine::Content

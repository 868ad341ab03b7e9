/*
 * Loads a recipe file with pugixml and hands out its attributes as checked values. `Load` makes
 * one `File` that holds the text and the parsed document, and every `Element` shares ownership of
 * it, so the nodes stay valid as long as any element is left. The numeric readers all pass through
 * `Parse`, which checks the range. Faults end in `File::Fail`, which throws a `std::runtime_error`
 * with the path and line.
 */
#include "Element.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

namespace Synth {
namespace {

constexpr Range CurveTimes{0, 60};

}  // namespace

std::vector<std::string> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string> words;
    // Separators in a row count as one and those at either end are dropped, so no word is empty
    // and blank text gives no words.
    for (size_t start = text.find_first_not_of(separators); start != text.npos;) {
        const size_t end = text.find_first_of(separators, start);
        // For the last word `end` is `npos`; `substr` then takes the rest, and the next search
        // finds nothing and ends the loop.
        words.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return words;
}

Element Element::Load(const std::filesystem::path& path, std::string_view rootName) {
    // Binary, so that the parser's offsets and the line count in `File::Fail` refer to the same
    // bytes.
    const std::ifstream stream(path, std::ios::binary);
    if (!stream) throw std::runtime_error(fmt::format("{}: cannot be read", path.string()));
    std::ostringstream text;
    text << stream.rdbuf();

    const auto file = std::make_shared<File>();
    file->path = path;
    file->text = text.str();
    const pugi::xml_parse_result parsed = file->document.load_buffer(file->text.data(), file->text.size());
    if (!parsed) file->Fail(parsed.offset, parsed.description());

    Element root(file, file->document.document_element());
    if (root.Name() != rootName) root.Fail(fmt::format("expected <{}>", rootName));
    return root;
}

std::vector<Element> Element::Children() const {
    std::vector<Element> children;
    for (const pugi::xml_node child : node.children()) {
        // Comments and text between the tags are nodes too and are left out here.
        if (child.type() == pugi::node_element) children.push_back({file, child});
    }
    return children;
}

std::string Element::Text(const char* attribute) const {
    if (!Has(attribute)) Fail(fmt::format("<{}> needs '{}'", Name(), attribute));
    return node.attribute(attribute).value();
}

double Element::Number(const char* attribute, Range range, std::optional<double> fallback) const {
    // The fallback is returned as it is, without a check against the range.
    return fallback && !Has(attribute) ? *fallback : Parse(attribute, Text(attribute), range);
}

std::vector<double> Element::Numbers(const char* attribute, Range range, double fallback) const {
    if (!Has(attribute)) return {fallback};
    std::vector<double> numbers;
    for (const std::string& word : Split(Text(attribute))) numbers.push_back(Parse(attribute, word, range));
    return numbers;
}

Sweep Element::Curve(const char* attribute, Range range, std::optional<double> fallback) const {
    // A single number becomes a curve of one point at time 0. Blank text also goes this way and
    // fails in `Parse`.
    if (!Has(attribute) || Split(Text(attribute)).size() < 2) return {{{0, Number(attribute, range, fallback)}}};
    Sweep sweep;
    // "0 100, 0.5 200" gives the points 100 at 0 seconds and 200 at 0.5. A part with one word or
    // three is refused.
    for (const std::string& pair : Split(Text(attribute), ",")) {
        const std::vector<std::string> words = Split(pair);
        if (words.size() != 2) Fail(fmt::format("'{}' takes a number, or pairs of time and value", attribute));
        const double time = Parse(attribute, words[0], CurveTimes);
        // Equal times are refused as well, so no two points of a curve share a time.
        if (!sweep.points.empty() && time <= sweep.points.back().time) {
            Fail(fmt::format("the times of '{}' must rise", attribute));
        }
        sweep.points.push_back({time, Parse(attribute, words[1], range)});
    }
    return sweep;
}

// Catches misspelt names, which the readers with a fallback would otherwise pass over in silence.
void Element::Allow(std::string_view attributes) const {
    const std::vector<std::string> known = Split(attributes);
    for (const pugi::xml_attribute attribute : node.attributes()) {
        if (std::find(known.begin(), known.end(), attribute.name()) == known.end()) {
            Fail(fmt::format("<{}> has no '{}'", Name(), attribute.name()));
        }
    }
}

void Element::FailAsUnknown() const {
    Fail(fmt::format("<{}> does not belong in <{}>", Name(), node.parent().name()));
}

void Element::Fail(const std::string& fault) const {
    file->Fail(node.offset_debug(), fault);
}

void Element::File::Fail(ptrdiff_t offset, const std::string& fault) const {
    const auto line = 1 + std::count(text.begin(), text.begin() + std::clamp<ptrdiff_t>(offset, 0, ssize(text)), '\n');
    throw std::runtime_error(fmt::format("{}:{}: {}", path.string(), line, fault));
}

double Element::Parse(const char* attribute, std::string_view word, Range range) const {
    double value = 0;
    const char* const last = word.data() + word.size();
    const auto [end, error] = std::from_chars(word.data(), last, value);
    // The whole word must be used up, so "1.5x" fails. The range test is written as a negation so
    // that "nan", which `from_chars` accepts, fails too.
    if (error != std::errc() || end != last || !(value >= range.low && value <= range.high)) {
        Fail(fmt::format("'{}' takes numbers from {} to {}, not '{}'", attribute, range.low, range.high, word));
    }
    return value;
}

}  // namespace Synth

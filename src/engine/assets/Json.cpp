/*
 * Converts between JSON text and `Json` by way of nlohmann's ordered document. Reading parses the
 * text into a document and then copies that node by node; writing visits the variant recursively
 * to build a document and dumps it. The ordered document is what keeps members in sequence both
 * ways.
 */
#include "engine/assets/Json.h"

#include <nlohmann/json.hpp>

namespace Engine {
namespace {

using Document = nlohmann::ordered_json;

constexpr int DeepestNesting = 64;

Json FromDocument(const Document& node) {
    if (node.is_boolean()) return {node.get<bool>()};
    // Must come before `is_number`, which is true of integers too: 3 would become 3.0, and
    // `As<int64_t>` would then fail.
    if (node.is_number_integer()) return {node.get<int64_t>()};
    if (node.is_number()) return {node.get<double>()};
    if (node.is_string()) return {node.get<std::string>()};
    if (node.is_array()) {
        Json::List list;
        for (const Document& item : node) list.push_back(FromDocument(item));
        return {std::move(list)};
    }
    // Null ends up here, as an empty initializer selects the variant's first alternative.
    if (!node.is_object()) return {};
    Json::Members members;
    for (const auto& member : node.items()) members.push_back({member.key(), FromDocument(member.value())});
    return {std::move(members)};
}

struct ToDocument {
    template <class Scalar>
    Document operator()(const Scalar& value) const {
        return value;
    }

    Document operator()(const Json::List& list) const {
        Document array = Document::array();
        for (const Json& item : list) array.push_back(std::visit(*this, item.value));
        return array;
    }

    Document operator()(const Json::Members& members) const {
        Document object = Document::object();
        for (const Json::Member& member : members) object[member.name] = std::visit(*this, member.value.value);
        return object;
    }
};

}  // namespace

Json Json::Parse(std::string_view text) {
    const auto limitDepth = [](int depth, Document::parse_event_t, Document&) {
        if (depth > DeepestNesting) Fail("JSON is nested too deeply");
        return true;
    };
    // False turns off the parser's exceptions, so a syntax error yields a discarded document
    // instead.
    const Document document = Document::parse(text, limitDepth, false);
    if (document.is_discarded()) Fail("malformed JSON");
    return FromDocument(document);
}

std::string Json::ToText() const {
    return std::visit(ToDocument(), value).dump(-1, ' ', false, Document::error_handler_t::replace);
}

}  // namespace Engine

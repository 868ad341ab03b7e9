/*
 * Turns table cells into small value types. A TableText is kept as written and looked up only when
 * Localised is called, while pairs and triples are converted at once.
 */
#include "data/tables/TableValues.h"

#include "engine/assets/FieldReader.h"
#include "frame/helpers/Util.h"

namespace Kestova::XmlConfig {

std::string TableText::Localised() const {
    // "@12" gives row 12; "@x" has no number after the sign and comes back whole.
    const std::optional<int> id = written.starts_with('@') ? TryParse<int>(written.substr(1)) : std::nullopt;
    return id ? Util::LoadLibrary(*id) : written;
}

void ParseField(const FieldText& field, Pair& value) {
    value = {Util::StrToV2(field.text)};
}

void ParseField(const FieldText& field, IntPair& value) {
    value = {Util::StrToV2Int(field.text)};
}

void ParseField(const FieldText& field, Triple& value) {
    value = {Util::StrToV3(field.text)};
}

void ParseField(const FieldText& field, TableText& value) {
    value.written = field.text;
}

}  // namespace Kestova::XmlConfig

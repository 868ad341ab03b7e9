#pragma once

#include "data/tables/TableValues.h"
#include "engine/assets/FieldReader.h"
#include "frame/helpers/Util.h"

// Reading the tables' lists. Only code that reads a table from XML needs this.
namespace Kestova::XmlConfig {

template <char Separator, class T>
void ParseField(const FieldText& field, Joined<Separator, T>& list) {
    list.clear();
    if (field.text.empty()) return;
    for (const std::string& piece : Split(field.text, Separator))
        ParseField(FieldText{piece, field.source}, list.emplace_back());
}

template <class T>
void ParseField(const FieldText& field, Groups<T>& groups) {
    groups.clear();
    for (const std::string& group : Util::GetBracket(field.text))
        ParseField(FieldText{group, field.source}, groups.emplace_back());
}

}  // namespace Kestova::XmlConfig

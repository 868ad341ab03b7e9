/*
 * Looks up texts and emotes by key and puts nicknames together from randomly drawn parts. InitData
 * must run before a name is drawn, because the draw is limited by the counts it takes.
 */
#include "data/tables/TextTables.h"

namespace Kestova::XmlConfig {
namespace {

constexpr const char* MissingText = "error!";

}  // namespace

std::string LanguageLibrary::GetLanguageChinese(int kind) const {
    const LanguageLibraryItem* row = RowOf(LanguageLibraryDic, kind);
    return row ? row->remarks : MissingText;
}

std::string LanguageLibrary::GetLanguageEnglish(int kind) const {
    const LanguageLibraryItem* row = RowOf(LanguageLibraryDic, kind);
    return row ? row->English : MissingText;
}

void RandomName::InitData() {
    const auto count = [this](TableText Name::*part) {
        // A column may be shorter than the table: with five rows and three male names the count is
        // 3. The filled cells must come first, since the draw uses the count as a limit on row
        // numbers.
        return static_cast<int>(
            std::ranges::count_if(names, [part](const Name& row) { return !(row.*part).written.empty(); }));
    };
    nameCount = count(&Name::firstName);
    maleCount = count(&Name::male);
    femaleCount = count(&Name::female);
}

std::string RandomName::GetAllName(int gender) const {
    if (gender == -1) gender = Random::Range(0, 2);
    // Kept in a variable so that this draw comes before the second; the operands of + have no
    // fixed order.
    const std::string first = GetName(0);
    return first + (gender == 0 ? GetMale(0) : GetFemale(0));
}

std::string RandomName::PartAt(TableText Name::*part, int position, int count) const {
    position = position == 0 ? Random::Range(0, count) : Clamp(position, 0, count);
    // A position past the last row gives an empty text.
    return position < std::ssize(names) ? (names[position].*part).Localised() : std::string();
}

const Expression* ExpressionConfig::GetExpByExpID(int id) const {
    const Expression* emote = RowOf(expDic, id);
    if (!emote) Log::Error(fmt::format("配置中不存在{0}表情", id));
    return emote;
}

}  // namespace Kestova::XmlConfig

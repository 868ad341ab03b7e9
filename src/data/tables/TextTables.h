/*
 * Declares three tables that are each read into a vector of rows and then prepared by an init
 * method. The language and emote tables get an index by key, and the nickname table gets counts of
 * its filled cells. Each index points into its own table's vector, so the rows must stay where
 * they are once it is built.
 */
#pragma once

#include "data/tables/TableValues.h"

// The game's texts, the parts of nicknames, and the emotes.
namespace Kestova::XmlConfig {

struct LanguageLibraryItem {
    int kind = 0;
    /// The Chinese text.
    std::string remarks;
    std::string English;

    void Fields(auto& field) {
        field("kind", kind);
        field("remarks", remarks);
        field("English", English);
    }
};

// The lookups return a text in every case, so a caller can't tell a missing row from one that
// reads "error!".
struct LanguageLibrary {
    static constexpr CfgAttribute Cfg{GameDefine::LanguageLibrary, "Library"};

    std::vector<LanguageLibraryItem> LanguageLibrarys;

    void Fields(auto& field) { field("Config", LanguageLibrarys); }

    // Must run again if the rows are replaced. Two rows of one kind make it fail.
    void Init() { LanguageLibraryDic = IndexBy(LanguageLibrarys, &LanguageLibraryItem::kind); }
    /// "error!" for a row that the table lacks.
    std::string GetLanguageChinese(int kind) const;
    std::string GetLanguageEnglish(int kind) const;

    Index<int, LanguageLibraryItem> LanguageLibraryDic;
};

// The three cells of a row don't belong together: GetAllName draws each part separately, so a name
// can mix rows. A cell may be empty where its column is shorter than the others.
struct Name {
    TableText firstName;
    TableText male;
    TableText female;

    void Fields(auto& field) {
        field("name", firstName);
        field("male", male);
        field("female", female);
    }
};

struct RandomName {
    static constexpr CfgAttribute Cfg{GameDefine::RandomName, "RandomName"};

    std::vector<Name> names;

    void Fields(auto& field) { field("Data", names); }

    void InitData();
    // The part in the row at a position; 0 draws one.
    std::string GetName(int position) const { return PartAt(&Name::firstName, position, nameCount); }
    std::string GetMale(int position) const { return PartAt(&Name::male, position, maleCount); }
    std::string GetFemale(int position) const { return PartAt(&Name::female, position, femaleCount); }
    /// 0 is male, -1 either, and anything else female.
    std::string GetAllName(int gender) const;

    // Filled cells in each column, zero until InitData has run. They limit the draws, so they must
    // be taken again after a change to names.
    int nameCount = 0;
    int maleCount = 0;
    int femaleCount = 0;

private:
    std::string PartAt(TableText Name::*part, int position, int count) const;
};

struct Expression {
    int exid = 0;
    std::string aniName;
    std::string path;

    void Fields(auto& field) {
        field("Exid", exid);
        field("aniName", aniName);
        field("path", path);
    }
};

struct ExpressionConfig {
    static constexpr CfgAttribute Cfg{GameDefine::ExpressionConfig, "ExpressionConfig"};

    std::vector<Expression> expressions;

    void Fields(auto& field) { field("Expression", expressions); }

    void InitData() { expDic = IndexBy(expressions, &Expression::exid); }
    // Null for an unknown id, which is also logged as an error.
    const Expression* GetExpByExpID(int id) const;

    Index<int, Expression> expDic;
};

}  // namespace Kestova::XmlConfig

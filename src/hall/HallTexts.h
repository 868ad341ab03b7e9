#pragma once

/// The rows of the language table that the hall and its pop-ups show from code.
namespace Kestova::HallTexts {

enum : int {
    NameTooLong = 27,
    CodeSpent = 28,
    CodeRefused = 29,
    CodeMissing = 30,
    AboutGrading = 1001,
    AboutStandings = 1002,
    NotOpenYet = 4100,
    Explanation = 4101,
    Total = 4102,
    RenamedToday = 4103,
    NameUnchanged = 4104,
    NameBanned = 4105,
    NameMissing = 4106,
    Renamed = 4107,
    CodeReward = 4108,
    NoNotice = 4109,
    AccountMissing = 4110,
    NeedsServer = 4111,
    QuitQuestion = 4112,
    QuitTitle = 4113,
    NotConnected = 5613,
};

}  // namespace Kestova::HallTexts

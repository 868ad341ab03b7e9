#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Amounts as text. A score is an amount in hundredths. Digits that do not fit are cut off, never rounded.
namespace GameUtils {

inline constexpr int GameScoreMultiple = 100;

double Score2Money(int64_t num);
int64_t Money2Score(double num);

/// "1,2345,6789"
std::string ToMoneyString(int64_t score);
/// The same for the digits of any text.
std::string ExceptMoneyString(std::string_view text);
void RemoveComma(std::string& text);

/// "123,456,789"
std::string MoneyToNum(int64_t numData);
std::string GameScoreToNum(int64_t numData);

/// "123456", "123.4萬", "1.2億"
std::string MoneyGetStr(int64_t num);
std::string GameScoreStr(int64_t num);

/// "123456.78", or with `isAddStr` "12.34萬"
std::string Money2StrMinute(double socre, bool isAddStr);
std::string GameScoreToStrMinute(int64_t num, bool isAddStr);

/// "12.5"
std::string GameScoreToStrUnit(int64_t num);
/// Up to 16 digits, with or without commas, in financial numerals: "壹万零伍". Anything else is a `Failure`.
std::string SwitchScoreString(std::string digits);

/// The portrait that goes with a player's wealth: up to 12, and 12 more when `sex` is not 0.
int SelectRoomUserFaceID(int64_t score, int sex);

}  // namespace GameUtils

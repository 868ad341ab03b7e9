/*
 * Formats whole amounts and scores as grouped, abridged or spelt-out text. Functions that take
 * scores first divide by `GameScoreMultiple`, then share the formatting of plain amounts. `Figure`
 * separates sign and digits, so that digit counts decide the format alike for negative and
 * positive numbers.
 */
#include "frame/helpers/gameutils/Amounts.h"

#include <array>

#include "engine/Engine.h"

namespace GameUtils {
namespace {

// Must stay ascending for the binary search in `SelectRoomUserFaceID`.
constexpr std::array<int64_t, 12> lLevelScore{0,      2'000,   4'000,   8'000,     20'000,     40'000,
                                              80'000, 200'000, 400'000, 1'000'000, 10'000'000, 100'000'000};

// `sign` must be declared before `digits`, whose initializer uses its length. Cutting the sign
// from the text avoids negating the number, which would overflow for the lowest `int64_t`.
struct Figure {
    explicit Figure(int64_t number) : sign(number < 0 ? "-" : ""), digits(std::to_string(number).substr(sign.size())) {}

    std::string sign;
    std::string digits;
};

std::string Grouped(int64_t number, size_t groupSize) {
    Figure figure(number);
    // Works from the right, so earlier commas don't shift later positions. In threes, 1234567
    // becomes "1234,567" and then "1,234,567".
    for (size_t end = figure.digits.size(); end > groupSize;) figure.digits.insert(end -= groupSize, ",");
    return figure.sign + figure.digits;
}

/// In ten-thousands, or from nine digits on in hundred-millions.
std::string Abridged(const Figure& figure, size_t decimals) {
    const bool isHuge = figure.digits.size() > 8;
    // Needs at least five digits, which both callers ensure. 1234567 splits after 7 - 4 = 3
    // digits, giving "123.4萬".
    const size_t point = figure.digits.size() - (isHuge ? 8 : 4);
    return fmt::format("{}{}.{}{}", figure.sign, figure.digits.substr(0, point), figure.digits.substr(point, decimals),
                       isHuge ? "億" : "萬");
}

}  // namespace

double Score2Money(int64_t num) {
    return static_cast<double>(num) / GameScoreMultiple;
}

int64_t Money2Score(double num) {
    // Rounding matters because 0.29 * 100 falls just below 29 in a `double`.
    return std::llround(num * GameScoreMultiple);
}

std::string ToMoneyString(int64_t score) {
    return Grouped(score, 4);
}

std::string ExceptMoneyString(std::string_view text) {
    // The leading zero makes a text without digits read as 0.
    std::string digits = "0" + std::string(text);
    std::erase_if(digits, [](char letter) { return letter < '0' || letter > '9'; });
    return ToMoneyString(Parse<int64_t>(digits));
}

void RemoveComma(std::string& text) {
    std::erase(text, ',');
}

std::string MoneyToNum(int64_t numData) {
    return Grouped(numData, 3);
}

std::string GameScoreToNum(int64_t numData) {
    return MoneyToNum(numData / GameScoreMultiple);
}

std::string MoneyGetStr(int64_t num) {
    const Figure figure(num);
    return figure.digits.size() > 6 ? Abridged(figure, 1) : std::to_string(num);
}

std::string GameScoreStr(int64_t num) {
    return MoneyGetStr(num / GameScoreMultiple);
}

std::string Money2StrMinute(double socre, bool isAddStr) {
    return GameScoreToStrMinute(Money2Score(socre), isAddStr);
}

std::string GameScoreToStrMinute(int64_t num, bool isAddStr) {
    if (num == 0) return "0";
    const Figure whole(num / GameScoreMultiple);
    if (isAddStr && whole.digits.size() > 5) return Abridged(whole, 2);
    // The sign comes from `num`, because -50 / 100 is 0 and has lost it. That score reads "-0.50".
    return fmt::format("{}{}.{:02}", num < 0 ? "-" : "", whole.digits, std::abs(num % GameScoreMultiple));
}

std::string GameScoreToStrUnit(int64_t num) {
    return fmt::format("{}", Score2Money(num));
}

std::string SwitchScoreString(std::string digits) {
    constexpr std::string_view Numerals[] = {"零", "壹", "贰", "叁", "肆", "伍", "陆", "柒", "捌", "玖"};
    constexpr std::string_view Places[] = {"", "拾", "佰", "仟"};
    constexpr std::string_view Groups[] = {"", "万", "亿", "万亿"};

    RemoveComma(digits);
    // The round trip through a number drops leading zeros, which would otherwise count against the
    // limit of 16 digits.
    digits = std::to_string(Parse<uint64_t>(digits));
    if (digits.size() > std::size(Places) * std::size(Groups)) Fail("{} has too many digits to spell", digits);

    std::string spelt;
    bool owesZero = false;
    bool owesGroup = false;
    size_t power = digits.size();
    for (const char digit : digits) {
        const size_t place = --power % std::size(Places);
        if (digit != '0') {
            spelt += fmt::format("{}{}{}", owesZero ? Numerals[0] : "", Numerals[digit - '0'], Places[place]);
            owesGroup = true;
        }
        // A zero is spelt only once a later digit follows, so a run of zeros gives one "零" and
        // trailing ones give none.
        owesZero = digit == '0';
        // A group is named only if it had a digit other than 0. Thus 100000005 is "壹亿零伍", without
        // "万".
        if (place == 0 && std::exchange(owesGroup, false)) {
            spelt += Groups[power / std::size(Places)];
            owesZero = false;
        }
    }
    return spelt.empty() ? std::string(Numerals[0]) : spelt;
}

int SelectRoomUserFaceID(int64_t score, int sex) {
    // Counts the thresholds strictly below the score: 2,000 gives 1 and 2,001 gives 2.
    const auto passed = std::ranges::lower_bound(lLevelScore, score) - lLevelScore.begin();
    return static_cast<int>(passed + (sex == 0 ? 0 : std::ssize(lLevelScore)));
}

}  // namespace GameUtils

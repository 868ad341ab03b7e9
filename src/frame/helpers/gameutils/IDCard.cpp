/*
 * Decides from its form alone whether a text is a well-formed card number. Either length will do,
 * and both forms share the tests of region and birth date, but the longer one must also end in the
 * check character worked out from its first 17 digits.
 */
#include "frame/helpers/gameutils/IDCard.h"

#include <chrono>

#include "engine/Engine.h"

namespace GameUtils {
namespace {

constexpr size_t BirthStart = 6;

bool IsDigits(std::string_view text) {
    return text.find_first_not_of("0123456789") == std::string_view::npos;
}

/// ISO 7064 MOD 11-2.
char CheckCharacter(std::string_view digits) {
    int sum = 0;
    // Doubling the running sum weights each digit by its place. For "1" alone, (0 + 1) * 2 % 11 is
    // 2, which picks 'x'.
    for (const char digit : digits) sum = (sum + digit - '0') * 2 % 11;
    return "10x98765432"[sum];
}

}  // namespace

bool CheckIDCard(std::string_view id) {
    return CheckIDCard18(id) || CheckIDCard15(id);
}

bool CheckIDCard18(std::string_view id) {
    const std::string_view digits = id.substr(0, 17);
    // The size comes first, since the cut at BirthStart throws on a text of fewer than 6
    // characters. Lowering lets "X" pass as well as "x".
    return id.size() == 18 && IsDigits(digits) && isValidAreaCode(id.substr(0, 2)) &&
           isValidDateOfBirth(id.substr(BirthStart, 8)) && ToLower(id).back() == CheckCharacter(digits);
}

bool CheckIDCard15(std::string_view id) {
    return id.size() == 15 && IsDigits(id) && isValidAreaCode(id.substr(0, 2)) &&
           isValidDateOfBirth(fmt::format("19{}", id.substr(BirthStart, 6)));
}

const std::map<std::string_view, std::string_view>& getAreaCode() {
    static const std::map<std::string_view, std::string_view> areas{
        {"11", "北京"}, {"12", "天津"},   {"13", "河北"}, {"14", "山西"}, {"15", "内蒙古"}, {"21", "辽宁"},
        {"22", "吉林"}, {"23", "黑龙江"}, {"31", "上海"}, {"32", "江苏"}, {"33", "浙江"},   {"34", "安徽"},
        {"35", "福建"}, {"36", "江西"},   {"37", "山东"}, {"41", "河南"}, {"42", "湖北"},   {"43", "湖南"},
        {"44", "广东"}, {"45", "广西"},   {"46", "海南"}, {"50", "重庆"}, {"51", "四川"},   {"52", "贵州"},
        {"53", "云南"}, {"54", "西藏"},   {"61", "陕西"}, {"62", "甘肃"}, {"63", "青海"},   {"64", "宁夏"},
        {"65", "新疆"}, {"71", "台湾"},   {"81", "香港"}, {"82", "澳门"}, {"91", "国外"},
    };
    return areas;
}

bool isValidAreaCode(std::string_view code) {
    return getAreaCode().contains(code);
}

bool isValidDateOfBirth(std::string_view date) {
    if (date.size() != 8 || !IsDigits(date)) return false;
    const int number = Parse<int>(date);
    // 19491231 splits into 1949, 12 and 31, and ok() refuses days that the calendar lacks, such as
    // 30 February.
    return (std::chrono::year(number / 10000) / (number / 100 % 100) / (number % 100)).ok();
}

}  // namespace GameUtils

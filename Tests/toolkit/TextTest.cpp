/*
 * Checks trimming, splitting, cutting, parsing and formatting of text whose characters may take
 * two bytes. Parsing reads a leading number and reports failure as an empty optional, while the
 * integer variants always yield a value here. Formatting and parsing keep the decimal point
 * whatever the process locale says.
 */
#include "toolkit/Text.h"

#include <gmock/gmock.h>

#include <clocale>

namespace toolkit {
namespace {

TEST(Text, TrimField) {
    const std::pair<const char*, const char*> cases[] = {
        {" \t\"ABC\"\r\n", "ABC"}, {"\r\n", ""}, {" \"\" ", ""}, {"OK  \r\n", "OK"}, {"　表 ", "　表"}, {"a b", "a b"},
    };
    for (const auto& [text, trimmed] : cases) {
        EXPECT_EQ(TrimField(text), trimmed);
    }
}

TEST(Text, DoubleByteCharactersStayWhole) {
    // The second byte of 表 and ソ equals a backslash, and that of 本 equals {, so a bytewise scan
    // would split them.
    EXPECT_EQ(DoubleBackslashes("C:\\表\\ソ"), "C:\\\\表\\\\ソ");
    EXPECT_THAT(Split("本{,", '{'), testing::ElementsAre("本", ","));
    EXPECT_THAT(Split("\x95,a", ','), testing::ElementsAre("\x95", "a")) << "a comma is never a second byte";
    // 1 + 2 bytes fit in 4, but ソ would need 5, so it is dropped whole.
    EXPECT_EQ(CutToBytes("a表ソ", 4), "a表");
    EXPECT_EQ(CutToBytes("a表ソ", 5), "a表ソ");
    EXPECT_EQ(CutToBytes("表", 1), "");
}

TEST(Text, Numbers) {
    EXPECT_EQ(ParseNumber("  -2.5e1x"), -25);
    EXPECT_EQ(ParseNumber("+.5"), 0.5);
    for (const char* text : {"", "x1", "nan", "inf", "1e999", "--1", "null"}) {
        EXPECT_EQ(ParseNumber(text), std::nullopt) << text;
    }
    // A leading zero does not mean octal, and the fraction is cut off.
    EXPECT_EQ(ParseInteger(" -08.9"), -8);
    EXPECT_EQ(ParseInteger("99999999999"), 2147483647);
    EXPECT_EQ(ParseDigitsToInt("-A12B3"), 123);
    EXPECT_EQ(ParseDigitsToInt(""), 0);
}

TEST(Text, FormatIsNeverCut) {
    const std::string longText(5000, 'x');
    EXPECT_EQ(Format("本%s%4.1f", longText.c_str(), 6.54), "本" + longText + " 6.5");
}

TEST(Text, TheHostsLocaleChangesNoNumberAndIsLeftAlone) {
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr && std::setlocale(LC_NUMERIC, "German") == nullptr) {
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }
    EXPECT_EQ(Format("%.1f", 1.5), "1.5");
    // The comma inside the %s argument must survive, so swapping commas for points in the finished
    // text would fail.
    EXPECT_EQ(Format("%s,%d%%,%*.*f,%c,%g,%f,", "1,5", -2, 6, 2, 0.25, '7', 1.5e-7, 350.0),
              "1,5,-2%,  0.25,7,1.5e-07,350.000000,");
    EXPECT_EQ(ParseNumber("1.5"), 1.5);
    EXPECT_STREQ(std::localeconv()->decimal_point, ",");
    // The locale is process-wide, so later tests would inherit the decimal comma.
    std::setlocale(LC_NUMERIC, "C");
}

} // namespace
} // namespace toolkit

// StringPrintf's buffer growth and the number utilities.
#include "config/util.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/unit/quiet_crash.h"

namespace {
// The scratch buffer is process-wide, so its growth is checked in one
// sequence from a fresh process state.
TEST(StringPrintfTest, GrowsOnceExactlyThenDoubles) {
  // The buffer starts at 2 bytes. Any earlier StringPrintf in the same process would change the
  // sizes checked below.
  ASSERT_EQ(StringPrintfBufferSize(), 2u) << "this test must run first in its process";
  EXPECT_EQ(StringPrintf("%s", ""), "");
  EXPECT_EQ(StringPrintfBufferSize(), 2u);
  EXPECT_EQ(StringPrintf("%s", "x"), "x");  // one too many for the capacity: doubles
  EXPECT_EQ(StringPrintfBufferSize(), 4u);
  const std::string hundred(100, 'h');
  // Doubling 4 would give only 8 bytes, which is too small, so the buffer grows straight to the
  // 102 that 100 characters need.
  EXPECT_EQ(StringPrintf("%s", hundred.c_str()), hundred);  // resized exactly
  EXPECT_EQ(StringPrintfBufferSize(), 102u);
  const std::string hundred_one(101, 'h');
  // Here 101 characters need more than 102 bytes, and doubling to 204 is enough, so the buffer
  // doubles.
  EXPECT_EQ(StringPrintf("%s", hundred_one.c_str()), hundred_one);  // doubles
  EXPECT_EQ(StringPrintfBufferSize(), 204u);
  EXPECT_EQ(StringPrintf("%d-%s-%.1f", 42, "ab", 1.5), "42-ab-1.5");
  EXPECT_EQ(StringPrintfBufferSize(), 204u);
}

TEST(FloatTextTest, RoundTripsAndRejectsOtherForms) {
  // Silenced first because the EXPECT_EXIT cases below end the child process through the crash
  // path.
  SilenceCrashReports();
  // The text form is eight lowercase hex digits of the float's bytes. Decoding re-encodes the
  // value and compares, so any other spelling fails.
  EXPECT_EQ(rawstrFromFloat(1.0f), "0000803f");
  EXPECT_EQ(floatFromRawstr("0000803f"), 1.0f);
  for (float value : {0.0f, -2.5f, 3.1415926f, 1e-30f, 123456.789f}) {
    EXPECT_EQ(floatFromRawstr(rawstrFromFloat(value)), value);
  }
  // Uppercase digits parse to the same bits, but re-encoding gives lowercase, so the comparison
  // check stops the program.
  EXPECT_EXIT(floatFromRawstr("0000803F"), testing::ExitedWithCode(1),
              "Error at util:[0-9]+ - rawstrFromFloat\\(rv\\) == x");
  EXPECT_EXIT(floatFromRawstr("0000803"), testing::ExitedWithCode(1),
              "Error at util:[0-9]+ - x.size\\(\\) == 8");
}

TEST(RomanNumeralTest, CoversTheRange) {
  // The argument is zero-based, so n gives the numeral for n + 1. The valid range is 0 through 38.
  const std::pair<int, const char*> cases[] = {{0, "I"},    {3, "IV"},   {4, "V"},     {8, "IX"},
                                               {13, "XIV"}, {18, "XIX"}, {38, "XXXIX"}};
  for (const auto& c : cases) EXPECT_EQ(romanNumeral(c.first), c.second) << c.first;
  SilenceCrashReports();
  EXPECT_EXIT(romanNumeral(39), testing::ExitedWithCode(1), "Error at util:[0-9]+ - rid < 40");
  EXPECT_EXIT(romanNumeral(-1), testing::ExitedWithCode(1), "Error at util:[0-9]+ - rid >= 0");
}

TEST(PrettyFloatTest, ShortensAndGroups) {
  // Values below 100 keep three significant digits, with a trailing zero as in 0.50. Values from
  // 100 up are rounded to whole numbers and grouped by thousands with commas, and the sign is
  // kept.
  const std::pair<float, const char*> cases[] = {
      {3.14159f, "3.14"},        {12.5f, "12.5"},      {0.5f, "0.50"},
      {123.456f, "123"},         {12345.0f, "12,345"}, {-1.5f, "-1.5"},
      {1234567.0f, "1,234,567"}, {-123.0f, "-123"},    {-12345.0f, "-12,345"}};
  for (const auto& c : cases) EXPECT_EQ(prettyFloat(c.first), c.second) << c.first;
}

// The result is always in [0, m), even when the first argument is several multiples of m below
// zero, as with -11.
TEST(ModPositiveTest, NeverNegative) {
  EXPECT_EQ(modPositive(-1, 5), 4);
  EXPECT_EQ(modPositive(-5, 5), 0);
  EXPECT_EQ(modPositive(7, 5), 2);
  EXPECT_EQ(modPositive(-11, 5), 4);
  EXPECT_EQ(modPositive(0, 3), 0);
}
}  // namespace

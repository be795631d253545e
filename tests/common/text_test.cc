/*
 * Checks that Text<15> keeps only the first 15 characters on construction, assignment and Append,
 * and that assigning "" empties it.
 */
#include "common/text.h"

#include <gtest/gtest.h>

namespace ostrovan {
namespace {

TEST(Text, KeepsTheFirstCharactersOnly) {
  Text<15> t("AVERYVERYVERYLONGNAME.LVL");
  EXPECT_EQ(t.View(), "AVERYVERYVERYLO");
  t = "ABC";
  t.Append("DEFGHIJKLMNOPQRSTU");
  EXPECT_EQ(t.View(), "ABCDEFGHIJKLMNO");
  t = "";
  EXPECT_TRUE(t.Empty());
}

}  // namespace
}  // namespace ostrovan

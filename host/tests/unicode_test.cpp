#include "unicode.h"

#include <gtest/gtest.h>

#include <string>

using vantorell::unicode::is_valid_utf8;
using vantorell::unicode::trim_white_space;

TEST(Utf8, AcceptsWellFormedAndRejectsMalformed) {
  struct Case {
    std::string bytes;
    bool valid;
  };
  const Case cases[] = {
      {"", true},
      {"plain", true},
      {"\xC3\xA9t\xC3\xA9", true},          // été
      {"\xF0\x9F\x98\x80", true},           // U+1F600
      {"\xEF\xBB\xBF{}", true},             // a BOM is valid text
      {"\xC3", false},                      // truncated
      {"\xC0\xAF", false},                  // overlong
      {"\xE0\x80\xAF", false},              // overlong, 3 bytes
      {"\xED\xA0\x80", false},              // surrogate
      {"\xF4\x90\x80\x80", false},          // above U+10FFFF
      {"\xFF\xFEs\0h\0", false},            // UTF-16 with its BOM
      {"a\x80", false},                     // lone continuation byte
  };
  for (const auto& c : cases) EXPECT_EQ(is_valid_utf8(c.bytes), c.valid) << c.bytes;
}

TEST(Utf8, TrimsEveryWhiteSpaceCharacterAndNothingElse) {
  EXPECT_EQ(trim_white_space(" \t\r\n\v\f show \n"), "show");
  // U+0085, U+00A0, U+1680, U+2000, U+200A, U+2028, U+2029, U+202F, U+205F, U+3000
  EXPECT_EQ(trim_white_space("\xC2\x85\xC2\xA0\xE1\x9A\x80\xE2\x80\x80\xE2\x80\x8A"
                             "x y"
                             "\xE2\x80\xA8\xE2\x80\xA9\xE2\x80\xAF\xE2\x81\x9F\xE3\x80\x80"),
            "x y");
  // Not White_Space: the byte-order mark, zero-width space, U+180E.
  EXPECT_EQ(trim_white_space("\xEF\xBB\xBFshow"), "\xEF\xBB\xBFshow");
  EXPECT_EQ(trim_white_space("show\xE2\x80\x8B"), "show\xE2\x80\x8B");
  EXPECT_EQ(trim_white_space("\xE1\xA0\x8E" "a"), "\xE1\xA0\x8E" "a");
  EXPECT_EQ(trim_white_space("   "), "");
  EXPECT_EQ(trim_white_space(""), "");
  EXPECT_EQ(trim_white_space("\xC3\xA9"), "\xC3\xA9");
}

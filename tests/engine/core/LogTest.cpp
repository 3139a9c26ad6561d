// What outside text looks like once it is in the log: one line, no control bytes, cut when long.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"

using namespace eng;

namespace {

TEST(LogTest, EveryLineEscapesControlBytesAndKeepsText) {
  struct Case {
    std::string written, logged;
  };
  const Case cases[] = {
      {"plain ascii", "[warn] plain ascii"},
      {std::string("nul \0 esc \x1b[31m bell \x07", 22), "[warn] nul \\x00 esc \\x1b[31m bell \\x07"},
      {"two\nlines\r\tand a tab", "[warn] two\\nlines\\r\\tand a tab"},
      {"ステージ 1", "[warn] ステージ 1"},
      {"broken \xe3\x81 utf-8 \xff", "[warn] broken \\xe3\\x81 utf-8 \\xff"},
      {"c1 \xc2\x9b" "31m", "[warn] c1 \\xc2\\x9b31m"},  // the 8-bit escape sequence start
  };
  for (const Case& c : cases) {
    log::Capture logged;
    log::warn(c.written);
    ASSERT_EQ(logged.lines().size(), 1u);
    EXPECT_EQ(logged.lines()[0], c.logged);
  }
}

TEST(LogTest, LongLinesAndQuotesAreCutOnACharacter) {
  log::Capture logged;
  log::warn(std::string(1 << 20, 'x'));
  ASSERT_EQ(logged.lines().size(), 1u);
  EXPECT_LT(logged.lines()[0].size(), log::kLineLimit + 40);
  EXPECT_NE(logged.lines()[0].find("(1048576 bytes)"), std::string::npos);

  EXPECT_EQ(log::quote("say \"hi\" \\ \n"), "\"say \\\"hi\\\" \\\\ \\n\"");
  std::string japanese;
  for (int i = 0; i < 100; ++i) japanese += "あ";  // 3 bytes each: a cut at 120 bytes falls on a whole one
  EXPECT_EQ(log::quote(japanese, 121), "\"" + japanese.substr(0, 120) + "... (300 bytes)\"");
}

}  // namespace

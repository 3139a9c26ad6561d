/*
 * Checks how the command line becomes options and how their paths, the default data folder and web
 * addresses are judged. Parsing only looks at the form of the flags; checkPaths then looks at the
 * disk, so a well-formed flag can still be refused in the second step. Both report a problem as
 * one line of text and success as an empty string. The data folder test changes the process
 * environment and restores it through a scoped helper.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/app/Options.h"
#include "engine/app/WebAddress.h"
#include "tests/support/Files.h"
#include "tests/support/TempDir.h"

using namespace eng;

TEST(OptionsTest, ReadsEveryFlag) {
  // The screenshot flag uses the --flag=value form and the others a separate argument, so both
  // spellings are covered.
  ParsedOptions p = parseOptions({"--headless", "--frames", "12", "--screenshot=out.png", "--data-dir", "d",
                                  "--seed", "7", "--fixed-dt", "0.02", "--scene", "sandbox", "--record", "r.txt",
                                  "--input", "i.txt", "--fullscreen", "--size", "1024x768"});
  ASSERT_EQ(p.error, "");
  const AppOptions& o = p.options;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.frames, 12u);
  EXPECT_EQ(o.screenshot, "out.png");
  EXPECT_EQ(o.dataDir, "d");
  EXPECT_EQ(o.seed, 7u);
  EXPECT_DOUBLE_EQ(o.fixedDt, 0.02);
  EXPECT_EQ(o.scene, "sandbox");
  EXPECT_EQ(o.record, "r.txt");
  EXPECT_EQ(o.input, "i.txt");
  EXPECT_TRUE(o.fullscreen);
  EXPECT_EQ(o.width, 1024);
  EXPECT_EQ(o.height, 768);
  // These two are parsed on their own, each from a command line that holds nothing else.
  EXPECT_TRUE(parseOptions({"--print-store"}).options.printStore);
  EXPECT_TRUE(parseOptions({"--help"}).options.help);
}

// Covers an unknown flag, a missing value, and values that are no number, not positive or out of
// range. A size needs both halves, W and H, each above zero and below some limit that 99999
// exceeds.
TEST(OptionsTest, RejectsBadFlagsInOneLine) {
  struct Case {
    std::vector<std::string> args;
    const char* error;
  };
  for (const Case& c : std::vector<Case>{{{"--bogus"}, "unknown flag --bogus"},
                                         {{"--frames"}, "--frames needs N"},
                                         {{"--frames", "-3"}, "bad value for --frames"},
                                         {{"--frames", "0"}, "bad value for --frames"},
                                         {{"--seed", "x"}, "bad value for --seed"},
                                         {{"--fixed-dt", "0"}, "bad value for --fixed-dt"},
                                         {{"--fixed-dt", "abc"}, "bad value for --fixed-dt"},
                                         {{"--size", "1280"}, "bad value for --size"},
                                         {{"--size", "1280x0"}, "bad value for --size"},
                                         {{"--size", "x590"}, "bad value for --size"},
                                         {{"--size", "99999x590"}, "bad value for --size"}}) {
    std::string error = parseOptions(c.args).error;
    // Searches for the text rather than comparing the whole, so the message may say more around
    // it.
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
  }
}

TEST(OptionsTest, FilesAndFoldersThatCannotServeTheirFlagAreNamedUpFront) {
  eng::testing::TempDir dir{"orbit-options"};
  const std::string root = dir.path().string();
  eng::testing::writeFile(dir.path() / "file.txt", "1 key down A\n");
  struct Case {
    std::vector<std::string> args;
    const char* problem;  // nullptr: the paths are good
  };
  // In every case the first two arguments are the flag and the path at fault, because the expected
  // message is put together from them. The good cases include a data folder two levels deep that
  // does not exist yet, and a screenshot inside a data folder still to be made.
  for (const Case& c : std::vector<Case>{
           {{"--input", root}, "is a folder, not a file"},
           {{"--input", root + "/none.txt"}, "does not exist"},
           {{"--screenshot", root + "/missing/shot.png"}, "is in a folder that does not exist"},
           {{"--record", root + "/missing/run.txt"}, "is in a folder that does not exist"},
           {{"--screenshot", root}, "is a folder, not a file"},
           {{"--data-dir", root + "/file.txt"}, "is a file, not a folder"},
           {{"--data-dir", root + "/file.txt/save"}, "is inside a file, not a folder"},
           {{"--input", root + "/file.txt", "--record", root + "/run.txt", "--data-dir", root + "/new/deeper"}, nullptr},
           {{"--data-dir", root + "/new", "--screenshot", root + "/new/shot.png"}, nullptr},  // made at the start
       }) {
    ParsedOptions parsed = parseOptions(c.args);
    // The flags themselves are well formed, so a refusal can only come from checkPaths.
    ASSERT_EQ(parsed.error, "");
    const std::string problem = checkPaths(parsed.options, "game");
    if (c.problem == nullptr) {
      EXPECT_EQ(problem, "") << c.args[1];
      continue;
    }
    // For the first case this looks for --input, the folder's path in quotes, then "is a folder,
    // not a file".
    EXPECT_NE(problem.find(c.args[0] + " \"" + c.args[1] + "\" " + c.problem), std::string::npos) << problem;
    EXPECT_EQ(problem.find('\n'), std::string::npos);
  }
  // The good cases named this folder as their data folder, so a check that made it would leave it
  // behind.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "new")) << "checking creates nothing";
}

TEST(OptionsTest, HelpListsEveryFlag) {
  std::string help = usageText("orbitknight");
  // The list is kept by hand: a new flag is checked here only once it is added.
  for (const char* flag : {"--headless", "--frames", "--screenshot", "--data-dir", "--seed", "--fixed-dt",
                           "--print-store", "--scene", "--record", "--input", "--size", "--help"})
    EXPECT_NE(help.find(flag), std::string::npos) << flag;
}

// Sets an environment variable (nullptr: unsets it) and puts the old value back when it goes.
class ScopedEnvironment {
 public:
  // The old value is copied into a string before the variable changes, since the pointer from
  // getenv may not survive setenv. The name is kept only as a pointer and must outlive the object;
  // the callers pass literals.
  ScopedEnvironment(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  // An empty optional means the variable was not set before, so it is removed again instead of
  // being set to an empty string.
  ~ScopedEnvironment() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(OptionsTest, TheDataFolderIsTheGamesFolderInTheDataHome) {
  struct Case {
    const char* xdg;
    const char* expected;
  };
  // An absolute XDG_DATA_HOME is used as it is. A relative one is ignored, as if unset, and the
  // folder falls back to .local/share under HOME.
  for (const Case& c : std::vector<Case>{{"/data", "/data/knight"},
                                         {"relative/data", "/home/ann/.local/share/knight"},
                                         {nullptr, "/home/ann/.local/share/knight"}}) {
    // Both variables go back to their old values at the end of each round, so no case sees
    // another's settings.
    ScopedEnvironment xdg("XDG_DATA_HOME", c.xdg);
    ScopedEnvironment home("HOME", "/home/ann");
    EXPECT_EQ(defaultDataDir("knight"), c.expected) << (c.xdg ? c.xdg : "no XDG_DATA_HOME");
  }
}

TEST(WebAddressTest, OnlyHttpAndHttpsAddressesAreOpened) {
  for (const char* good : {"https://example.org/privacy", "http://example.org"}) EXPECT_TRUE(isWebAddress(good)) << good;
  // Refused are other schemes, addresses without a host, a missing scheme, and spaces or quotes
  // that could change the meaning of a command line.
  for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "https://", "https:///x", "ftp://host",
                          "https://host/a b", "https://host/\"; rm -rf ~", "example.org"})
    EXPECT_FALSE(isWebAddress(bad)) << bad;
  EXPECT_FALSE(openWebAddress("https://example.org", true)) << "headless only logs";
}

#pragma once
// A small assets folder written by a test: a scene placing a template that shows a sprite and
// plays a sound, which a case then spoils in one way.
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/Files.h"
#include "tests/support/TempDir.h"
#include "tools/content/Content.h"

namespace content::testing {

class ContentFixture {
 public:
  ContentFixture() {
    write("sprites/ui/badge.png", "");
    write("sounds/ping.wav", "");
    write("scenes/Main.json", R"({"name": "Main", "objects": [{"template": "Badge"}]})");
    badge(R"("ui/badge")", R"("sounds/ping")");
  }

  /// Rewrites the template with the sprite and sound fields given as JSON values.
  void badge(const std::string& sprite, const std::string& sound, const std::string& more = "") {
    write("templates/Badge.json", R"({"name": "Badge", "components": [{"type": "SpriteRenderer", "sprite": )" + sprite +
                                      R"(}, {"type": "Chime", "clip": )" + sound + "}" + more + "]}");
  }
  void write(const std::string& file, const std::string& text) { eng::testing::writeFile(assets() / file, text); }
  std::filesystem::path assets() const { return folder_.path() / "assets"; }
  std::filesystem::path code() const { return folder_.path() / "game"; }

  Report scan(const std::filesystem::path& font = {}) const {
    return content::scan({assets(), {code()}, font, {"Sandbox"}});
  }

 private:
  eng::testing::TempDir folder_{"content-test"};
};

/// The lines one under another, for a failure message that shows them all.
inline std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += line + "\n";
  return out;
}

}  // namespace content::testing

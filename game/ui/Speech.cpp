/*
 * Turns a designer's asset into a list of lines, reporting bad data and carrying on with what is
 * usable. A missing or empty list gives a Speech without lines, so users have to check before
 * picking one.
 */
#include "game/ui/Speech.h"

#include "engine/data/MemberReader.h"

namespace game {

Speech Speech::read(const eng::Value& asset, std::string_view source) {
  eng::MemberReader reader(asset, source, "");
  reader.warnUnknown({"kind", "name", "pattern"});
  Speech speech;
  const eng::Value* lines = reader.array("pattern");
  if (lines == nullptr || lines->size() == 0) {
    reader.error("pattern", "expected a list of lines {\"en\": ..., \"jp\": ...}; the speaker says nothing");
    return speech;
  }
  for (std::size_t i = 0; i < lines->size(); ++i) {
    const std::string at = eng::itemPath(reader.at("pattern"), i);
    if (!(*lines)[i].isObject()) {
      eng::MemberReader(asset, reader.file(), at).error("", "expected {\"en\": ..., \"jp\": ...}; left out");
      // Later lines close the gap: if the second of three is left out, the third lands at index 1.
      continue;
    }
    eng::MemberReader line((*lines)[i], reader.file(), at);
    line.warnUnknown({"en", "jp"});
    speech.pattern.push_back({line.string("en"), line.string("jp")});
  }
  return speech;
}

}  // namespace game

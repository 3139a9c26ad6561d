/*
 * Turns asset values into stages, stage lists and the hub's start table. Each read wraps its value
 * in a MemberReader, which carries the file and the member path for messages, and warns of unknown
 * members. A faulty entry is logged and skipped while the rest is still read, so one mistake in
 * the data does not lose the whole asset.
 */
#include "game/flow/StageData.h"

#include "engine/audio/Audio.h"
#include "engine/data/MemberReader.h"

namespace game {
namespace {

// Each entry of an array member, read through its own reader; a missing array is logged.
template <class Visit>
void forEachEntry(const eng::MemberReader& reader, std::string_view key, Visit visit) {
  const eng::Value* list = reader.array(key);
  if (!list || !list->isArray()) {
    reader.error(key, "expected an array");
    return;
  }
  for (std::size_t i = 0; i < list->size(); ++i) {
    // Every entry gets a reader with its own item path, so a message names the entry at fault and
    // not just the array.
    visit(eng::MemberReader((*list)[i], reader.file(), eng::itemPath(reader.at(key), i)));
  }
}

// What players read as the stage's name. A missing language shows the asset name rather than
// nothing on the label and the title.
LocalizedString readDisplayName(const eng::MemberReader& reader, const std::string& assetName) {
  const eng::Value* names = reader.object("displayName");
  if (!names) {
    reader.warn("displayName", "missing; the asset name is shown in every language");
    return {assetName, assetName};
  }
  eng::MemberReader languages(*names, reader.file(), reader.at("displayName"));
  languages.warnUnknown({"en", "jp"});
  LocalizedString text{languages.string("en"), languages.string("jp")};
  // The pairs hold pointers into text, so the assignment below fills the result itself. With only
  // en given, jp alone becomes the asset name.
  for (auto [language, value] : {std::pair{"en", &text.en}, std::pair{"jp", &text.jp}}) {
    if (!value->empty()) continue;
    languages.warn(language, "missing; the asset name is shown");
    *value = assetName;
  }
  return text;
}

}  // namespace

StageData StageData::read(const eng::Value& asset, std::string_view source) {
  eng::MemberReader reader(asset, source, "");
  reader.warnUnknown({"kind", "name", "displayName", "music", "pattern"});
  StageData stage;
  stage.name = reader.string("name");
  stage.displayName = readDisplayName(reader, stage.name);
  // Music is optional: an absent or empty name leaves the clip null, which the stage manager takes
  // as no change of music.
  if (std::string music = reader.string("music"); !music.empty()) stage.music = eng::audioClip(music);
  forEachEntry(reader, "pattern", [&stage](const eng::MemberReader& entry) {
    entry.warnUnknown({"template", "min", "max"});
    std::string layout = entry.string("template");
    // The return leaves only this visit; the entries after it are still read.
    if (layout.empty()) {
      entry.error("template", "a layout variant needs a template; left out");
      return;
    }
    stage.pattern.push_back({layout, entry.vec2("min"), entry.vec2("max")});
  });
  // The stage is returned all the same; Stages::read is what drops it, so the pattern lists it
  // passes on are never empty.
  if (stage.pattern.empty()) reader.error("pattern", "the stage has no layout variant; it is left out of the stage lists");
  return stage;
}

Stages Stages::read(const eng::Value& asset, std::string_view source, const eng::AssetLibrary& library) {
  eng::MemberReader reader(asset, source, "");
  reader.warnUnknown({"kind", "name", "data"});
  Stages stages;
  // Keeps bare pointers, so the assets must outlive the list. A stage number is an index into the
  // filtered list: if the second of three stages has no variant, the third becomes number 1, not
  // 2.
  for (const AssetRef<StageData>& stage : readAssetList<StageData>(reader, "data", library)) {
    // A stage without a layout variant cannot be shown; reading it said so.
    if (!stage->pattern.empty()) stages.data.push_back(stage.get());
  }
  return stages;
}

StartStage StartStage::read(const eng::Value& asset, std::string_view source) {
  eng::MemberReader reader(asset, source, "");
  reader.warnUnknown({"kind", "name", "data"});
  StartStage table;
  // Entries keep the order of the data. One without a range is left out, since default bounds
  // would make it answer for progress nobody assigned to it.
  forEachEntry(reader, "data", [&table](const eng::MemberReader& entry) {
    entry.warnUnknown({"stagerange", "StartStageNumber"});
    const eng::Value* range = entry.object("stagerange");
    if (!range) {
      entry.error("stagerange", "an entry needs a range; left out");
      return;
    }
    eng::MemberReader rangeReader(*range, entry.file(), entry.at("stagerange"));
    rangeReader.warnUnknown({"min", "max"});
    Data data;
    data.stagerange.min = static_cast<int>(rangeReader.integer("min"));
    data.stagerange.max = static_cast<int>(rangeReader.integer("max"));
    data.StartStageNumber = static_cast<int>(entry.integer("StartStageNumber"));
    table.data.push_back(data);
  });
  return table;
}

}  // namespace game

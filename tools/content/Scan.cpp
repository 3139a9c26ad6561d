/*
 * Builds the content report in one pass over an Index. walkAssets gathers references and texts
 * from the data files and the code, link turns the references into usedBy entries and Missing
 * problems, and findUnused then reports what no reference reached. The language and glyph checks
 * work on the gathered texts alone. gameFont stands apart and builds an index of its own to look
 * up the render settings.
 */
#include <algorithm>
#include <map>
#include <set>

#include "engine/data/Json.h"
#include "engine/render/TextSystem.h"
#include "tools/content/Glyphs.h"
#include "tools/content/Index.h"
#include "tools/content/Walk.h"

namespace content {

namespace fs = std::filesystem;

namespace {

// Reads every data file of the index for references and texts.
Found walkAssets(Index& index, const Sources& sources) {
  Found found;
  std::set<std::string> read;
  for (const Asset& asset : index.assets()) {
    if (!read.insert(asset.file).second) continue;  // a data file of several assets is read once
    const bool json = asset.kind == "template" || asset.kind == "scene" || asset.kind == "data";
    if (!json && asset.kind != "map" && asset.kind != "tileset") continue;
    const std::optional<eng::Value> data = eng::loadJsonFile(index.root() / asset.file);
    if (!data) continue;
    if (asset.kind == "data") {
      // A single object is wrapped into an array of one, so both layouts of a data file take the
      // same path.
      for (const eng::Value& item : data->isArray() ? data->items() : eng::Value::Array{*data})
        if (item.isObject()) walkDataAsset(item, asset.file, found);
    } else if (json) {
      const auto& dev = sources.developerScenes;
      // The developer flag is true only for a scene whose name is in developerScenes; a template
      // never gets it.
      walkObjectTree(*data, asset.file, asset.kind == "scene" && std::find(dev.begin(), dev.end(), asset.name) != dev.end(), found);
    } else {
      walkTiled(*data, asset.file, found);
    }
  }
  // Made absolute first because a bare "game" has an empty parent path.
  for (const fs::path& folder : sources.code) walkCode(folder, fs::absolute(folder).parent_path(), found);
  return found;
}

// A path relative to the referring file, or to the assets folder.
std::size_t resolvePath(const Index& index, const Reference& ref) {
  // The referring file's folder is tried first and wins over the assets folder. From "maps/a.tmj",
  // "../tilesets/b.tsj" normalises to "tilesets/b.tsj", the form in which byFile knows it.
  const fs::path besideFile = (index.root() / ref.from).parent_path() / ref.text;
  for (const fs::path& candidate : {besideFile, index.root() / ref.text}) {
    const std::size_t asset = index.byFile(relativeTo(index.root(), candidate.lexically_normal()));
    if (asset != Index::npos) return asset;
  }
  return Index::npos;
}

// A path gives at most one asset, while a name gives every asset that shares it.
std::vector<std::size_t> resolve(const Index& index, const Reference& ref) {
  if (!ref.isPath) return index.byName(ref.text);
  const std::size_t asset = resolvePath(index, ref);
  return asset == Index::npos ? std::vector<std::size_t>{} : std::vector<std::size_t>{asset};
}

// A field names assets when most of its values do; then each value that names nothing dangles.
struct FieldTally {
  // Sets count distinct values, so a name used fifty times weighs as much as one used once. A tie
  // is enough: with two values found and two not, 2 >= 2 holds and the two unknown ones are
  // reported.
  std::set<std::string> named, unnamed;
  bool namesAssets() const { return named.size() >= unnamed.size(); }
};

// Data assets are told apart by their group, so two kinds of data asset sharing a name count as
// different kinds.
std::string kindOf(const Asset& asset) { return asset.kind == "data" ? "data " + asset.group : asset.kind; }

// A name shared by assets of several kinds (a template and an animation set "CaveImp") stands for
// the kinds its field names where a name is not shared, when it has any of them.
void preferFieldKinds(const Index& index, const Found& found, std::vector<std::vector<std::size_t>>& targets) {
  const auto kinds = [&](const std::vector<std::size_t>& assets) {
    std::set<std::string> out;
    for (std::size_t asset : assets) out.insert(kindOf(index.assets()[asset]));
    return out;
  };
  // The first pass learns from the clear cases only: a reference whose targets are all of one kind
  // adds that kind to its field.
  std::map<std::string, std::set<std::string>> fieldKinds;
  for (std::size_t i = 0; i < targets.size(); ++i)
    if (const std::set<std::string> named = kinds(targets[i]); named.size() == 1) fieldKinds[found.references[i].field].insert(*named.begin());
  for (std::size_t i = 0; i < targets.size(); ++i) {
    // A field without any clear case gets an empty set here, which keeps nothing and so leaves its
    // targets as they were.
    const std::set<std::string>& wanted = fieldKinds[found.references[i].field];
    std::vector<std::size_t> kept;
    for (std::size_t asset : targets[i])
      if (wanted.count(kindOf(index.assets()[asset]))) kept.push_back(asset);
    // If "CaveImp" is both a template and a data asset and the field's clear values are all
    // templates, only the template stays. When nothing matches, all the targets stay and each
    // counts as used.
    if (!kept.empty()) targets[i] = kept;
  }
}

// Works in two passes, because whether a field names assets is known only after all its values
// have been tallied. targets runs parallel to found.references, the same position in both.
void link(Index& index, const Found& found, Report& report) {
  std::map<std::string, FieldTally> fields;
  std::vector<std::vector<std::size_t>> targets;
  for (const Reference& ref : found.references) {
    targets.push_back(resolve(index, ref));
    FieldTally& tally = fields[ref.field];
    (targets.back().empty() ? tally.unnamed : tally.named).insert(ref.text);
  }
  // Has to come before usedBy is filled, or an asset that merely shares the name would count as
  // used.
  preferFieldKinds(index, found, targets);
  std::set<std::string> reported;
  for (std::size_t i = 0; i < found.references.size(); ++i) {
    const Reference& ref = found.references[i];
    const std::string user = ref.field == "code" ? ref.from : ref.from + ": " + ref.field;
    for (std::size_t asset : targets[i]) {
      std::vector<std::string>& users = index.assets()[asset].usedBy;
      // A mention in an asset's own file is no use of it. When the reference carries a self name,
      // only the asset of that name is excluded, so assets in one data file can still use each
      // other.
      const bool self = index.assets()[asset].file == ref.from && (ref.self.empty() || index.assets()[asset].name == ref.self);
      if (!self && std::find(users.begin(), users.end(), user) == users.end()) users.push_back(user);
    }
    // A literal in code that names nothing is taken as an ordinary string, not as a dangling
    // reference.
    if (!targets[i].empty() || ref.field == "code") continue;
    // Any one sign is enough: the value is a path, it starts with a known asset folder, or its
    // field names assets elsewhere.
    const bool dangling = ref.isPath || index.looksLikeAssetName(ref.text) || fields[ref.field].namesAssets();
    const std::string line = user + ": \"" + ref.text + "\" names nothing: no such " + (ref.isPath ? "file" : "asset");
    // The same value in the same field of one file is reported once.
    if (dangling && reported.insert(line).second) report.problems.push_back({Problem::Kind::Missing, line});
  }
}

// Scenes are where the game starts (any scene opens with --scene), so none is unused.
void findUnused(Index& index, Report& report) {
  // Relies on link having filled usedBy; an asset mentioned only in its own file has no user and
  // is listed.
  for (const Asset& asset : index.assets())
    if (asset.usedBy.empty() && asset.kind != "scene")
      report.problems.push_back({Problem::Kind::Unused, asset.file + ": " + asset.kind + " \"" + asset.name + "\" is used by nothing"});
}

// Gives at most one problem per text. A fixed label is reported as such without a look at its
// Japanese, and a text lacking both languages is reported as lacking English.
void checkLanguages(const std::vector<Text>& texts, Report& report) {
  for (const Text& text : texts) {
    if (text.developer) continue;
    if (!text.localized)
      report.problems.push_back({Problem::Kind::Language, text.where + ": the label \"" + text.en + "\" shows one text in both languages (give it a SetTextByLanguage)"});
    else if (text.en.empty() || text.jp.empty())
      report.problems.push_back({Problem::Kind::Language, text.where + ": no " + (text.en.empty() ? "English" : "Japanese") + " text (\"" + (text.en.empty() ? text.jp : text.en) + "\")"});
  }
}

// Tags an enemy template by its root's tag, for the report's list of enemies.
void groupEnemies(Index& index) {
  // For a template the group only changes its heading in the written report, to "template Enemy";
  // kindOf looks at the group of data assets alone.
  for (Asset& asset : index.assets()) {
    if (asset.kind != "template") continue;
    const std::optional<eng::Value> data = eng::loadJsonFile(index.root() / asset.file);
    if (data && data->isObject() && data->getString("tag") == "Enemy") asset.group = "Enemy";
  }
}

}  // namespace

// The order of the steps matters: link before findUnused, and groupEnemies before the assets are
// moved out.
Report scan(const Sources& sources) {
  Index index(sources.assets);
  Report report;
  const Found found = walkAssets(index, sources);
  link(index, found, report);
  findUnused(index, report);
  checkLanguages(found.texts, report);
  if (!sources.font.empty()) checkGlyphs(found.texts, sources.font, report);
  groupEnemies(index);
  // Leaves the index without its assets, so nothing may query it after this.
  report.assets = std::move(index.assets());
  report.texts = found.texts;
  return report;
}

fs::path gameFont(const fs::path& assets) {
  Index index(assets);
  for (const Asset& asset : index.assets()) {
    if (asset.group != "RenderSettings") continue;
    const std::optional<eng::Value> data = eng::loadJsonFile(assets / asset.file);
    // The kind is tested again for each item because one data file can hold assets of several
    // kinds. A file that does not load is replaced by a single default value, which goes through
    // the same test.
    for (const eng::Value& item : data && data->isArray() ? data->items() : eng::Value::Array{data.value_or(eng::Value{})})
      if (item.isObject() && item.getString("kind") == "RenderSettings" && !item.getString("font").empty()) {
        const fs::path font = item.getString("font");
        // The first settings with a non-empty font win, in the index's sorted file order. A
        // relative font path counts from the assets folder.
        return font.is_absolute() ? font : assets / font;
      }
  }
  return eng::TextSystem::findSystemFont();
}

}  // namespace content

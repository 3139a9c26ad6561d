/*
 * Gathers a run's frame count, time, scene and object counts, plus named sections added by other
 * code, into one JSON object. Sections are functions called when the report is built, so what they
 * refer to must live until then.
 */
#include "engine/app/RunReport.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>

#include "engine/core/Engine.h"
#include "engine/data/Json.h"

namespace eng {
namespace {

Value liveCounts(const Engine& engine) {
  std::map<std::string, std::int64_t> counts;  // sorted, so reports compare line by line
  // Inactive and destroyed objects are left out, so a tag with no live object has no entry.
  engine.forEachObject([&counts](GameObject& object) {
    if (object.activeInHierarchy() && !object.destroyed()) ++counts[object.tag()];
  });
  Value out = Value::object();
  for (const auto& [tag, count] : counts) out.set(tag, Value::integer(count));
  return out;
}

}  // namespace

void RunReport::add(std::string name, Section section) {
  for (Entry& entry : sections_) {
    if (entry.name == name) {
      // Adding a name again replaces its function and keeps its place.
      entry.section = std::move(section);
      return;
    }
  }
  sections_.push_back({std::move(name), std::move(section)});
}

Value RunReport::build(Engine& engine) const {
  Value report = Value::object();
  report.set("frames", Value::integer(static_cast<std::int64_t>(engine.time().frameCount())));
  report.set("time", Value::real(engine.time().time()));
  report.set("scene", Value::string(engine.scene().name()));
  report.set("counts", liveCounts(engine));
  for (const Entry& entry : sections_) report.set(entry.name, entry.section(engine));
  return report;
}

bool RunReport::write(Engine& engine, const std::filesystem::path& file, std::string& error) const {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (out) out << toJson(build(engine)) << '\n';
  // Flushing brings out late write errors; a failed open skips the build and ends here too.
  if (out.flush()) return true;
  error = "cannot write the report " + file.string() + ": " + std::strerror(errno);
  return false;
}

}  // namespace eng

/*
 * Reads one drop entry strictly: a wrong shape, an unknown key or an unusable name or rate is
 * logged and refused, while a rate out of range is only clamped.
 */
#include "game/enemies/DropFields.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"

bool eng::FieldCodec<game::DropSet>::read(const Value& v, game::DropSet& out, BindContext& ctx) {
  const auto refuse = [&ctx](std::string_view why) {
    log::error(ctx.file, ": ", ctx.path, ".item: a drop entry ", why);
    return false;
  };
  if (!v.isObject()) return refuse("is not an object");
  // Unknown keys are checked first, so a misspelt rate is reported by its own name and not as a
  // missing field.
  for (const auto& [key, value] : v.members()) {
    if (key != "name" && key != "rate") return refuse(log::concat("has no field ", log::quote(key)));
  }
  const Value* name = v.find("name");
  if (!name || !name->isString() || name->asString().empty()) return refuse("needs the weapon's \"name\"");
  const Value* rate = v.find("rate");
  const std::optional<float> percent = rate ? numberAs<float>(*rate) : std::nullopt;
  if (!percent) return refuse(log::concat("for ", log::quote(name->asString()), " needs a finite \"rate\""));
  game::DropSet entry{.name = name->asString(), .rate = std::clamp(*percent, 0.0f, game::Drop::kMostPercent)};
  if (entry.rate != *percent) {
    log::error(ctx.file, ": ", ctx.path, ".item: the rate of ", log::quote(entry.name), " is outside 0..100; using ",
               entry.rate);
  }
  // Assigned only once everything has passed, so a refused entry leaves out untouched.
  out = std::move(entry);
  return true;
}

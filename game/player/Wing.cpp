/*
 * Turns the data values for wings into Wing and Wings structs. Both readers report unknown
 * members, then fill a default-constructed struct, replacing or leaving out what is unusable
 * instead of failing. References to other assets are resolved through the library passed in, so a
 * Wing ends up pointing at its AnimationSet and a Wings at its Wing entries.
 */
#include "game/player/Wing.h"

#include "engine/core/Log.h"
#include "engine/data/MemberReader.h"

namespace game {
namespace {

/// A number member within 0..most; another is logged and gives the fallback.
float readRange(const eng::MemberReader& reader, std::string_view key, float fallback, float most) {
  const float value = static_cast<float>(reader.number(key, fallback));
  // Written as a test for the good range so that NaN, which fails both comparisons, also gets the
  // fallback. A power of 150 is outside 0..100, so it is logged and 3 is used; 0 and 100
  // themselves are accepted.
  if (value >= 0 && value <= most) return value;
  reader.error(key, eng::log::concat("must be within 0..", most, ", found ", value, "; ", fallback, " used"));
  return fallback;
}

}  // namespace

Wing Wing::read(const eng::Value& asset, std::string_view source, const eng::AssetLibrary& library) {
  eng::MemberReader reader(asset, source, "");
  reader.warnUnknown({"kind", "name", "power", "glindTime", "animationSet"});
  Wing out;
  out.name = reader.string("name");
  out.power = readRange(reader, "power", kDefaultPower, kMostPower);
  out.glindTime = readRange(reader, "glindTime", kDefaultGlideTime, kMostGlideTime);
  const std::string set = reader.string("animationSet");
  // The reference stays empty in this case, and WingUnit::SetWing tests for that before it touches
  // the animator.
  if (set.empty()) reader.error("animationSet", "names no AnimationSet; the wings keep the look they have");
  else
    out.animationSet = AssetRef<AnimationSet>::of(
        set, AssetRef<AnimationSet>::find(&library, set, eng::log::concat(reader.file(), ": ", reader.at("animationSet"))));
  return out;
}

Wings Wings::read(const eng::Value& asset, std::string_view source, const eng::AssetLibrary& library) {
  eng::MemberReader reader(asset, source, "");
  reader.warnUnknown({"kind", "name", "wing"});
  Wings out;
  out.wing = readAssetList<Wing>(reader, "wing", library);
  // The empty list is still returned; WingManager::GetWing then finds no wing under any name.
  if (out.wing.empty()) reader.error("wing", "lists no Wing");
  return out;
}

}  // namespace game

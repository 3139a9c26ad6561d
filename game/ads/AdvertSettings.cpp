/*
 * Turns a parsed settings asset into an AdvertSettings, reporting bad members through the reader
 * instead of giving up. The struct's own initial values are passed as the fallbacks for the flag
 * and the intervals, while an identifier block that cannot be had gives empty strings.
 */
#include "game/ads/AdvertSettings.h"

#include "engine/core/Log.h"
#include "engine/data/MemberReader.h"

namespace game {
namespace {

AdvertSettings::ID readID(const eng::MemberReader& parent, std::string_view key) {
  const eng::Value* ids = parent.object(key);
  if (ids == nullptr) {
    parent.error(key, "expected {\"game\", \"banner\", \"interstitial\", \"reward\"}; no identifiers");
    return {};
  }
  eng::MemberReader reader(*ids, parent.file(), parent.at(key));
  reader.warnUnknown({"game", "banner", "interstitial", "reward"});
  return {reader.string("game"), reader.string("banner"), reader.string("interstitial"), reader.string("reward")};
}

int readMinutes(const eng::MemberReader& reader, std::string_view key, int fallback) {
  // Read as 64 bits and range-checked before the cast, so a huge number can't wrap into a valid
  // one. The limit is 7 * 24 * 60 = 10080: that passes, while 10081 or -1 is reported and leaves
  // the fallback.
  const std::int64_t minutes = reader.integer(key, fallback);
  if (minutes >= 0 && minutes <= AdvertSettings::kMaxMinutes) return static_cast<int>(minutes);
  reader.error(key, eng::log::concat("expected whole minutes from 0 to ", AdvertSettings::kMaxMinutes, "; ",
                                     fallback, " kept"));
  return fallback;
}

}  // namespace

AdvertSettings AdvertSettings::read(const eng::Value& asset, std::string_view source) {
  eng::MemberReader reader(asset, source, "");
  reader.warnUnknown({"kind", "name", "testMode", "interstitial_interval", "NoAdsTime", "google", "apple"});
  AdvertSettings settings;
  settings.testMode = reader.boolean("testMode", settings.testMode);
  settings.interstitial_interval = readMinutes(reader, "interstitial_interval", settings.interstitial_interval);
  settings.NoAdsTime = readMinutes(reader, "NoAdsTime", settings.NoAdsTime);
  settings.google = readID(reader, "google");
  settings.apple = readID(reader, "apple");
  return settings;
}

}  // namespace game

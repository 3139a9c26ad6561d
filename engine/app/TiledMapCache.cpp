#include "engine/app/TiledMapCache.h"

#include <algorithm>

namespace eng {

TiledMapCache::Stamp TiledMapCache::stampOf(const std::filesystem::path& file) {
  std::error_code ec;
  Stamp stamp;
  stamp.bytes = std::filesystem::file_size(file, ec);
  if (ec) return {};
  stamp.written = std::filesystem::last_write_time(file, ec);
  return ec ? Stamp{} : stamp;
}

std::shared_ptr<const TiledMap> TiledMapCache::kept(const std::filesystem::path& file, const Stamp& stamp) const {
  auto it = maps_.find(file.string());
  return it != maps_.end() && it->second.stamp == stamp ? it->second.map : nullptr;
}

std::shared_ptr<const TiledMap> TiledMapCache::read(const std::filesystem::path& file, const Stamp& stamp) {
  std::optional<TiledMap> loaded = loadTiledMap(file);
  if (!loaded) {
    maps_.erase(file.string());  // tried, and reported, again at the next build
    return nullptr;
  }
  auto map = std::make_shared<const TiledMap>(std::move(*loaded));
  maps_[file.string()] = {stamp, map};
  return map;
}

std::shared_ptr<const TiledMap> TiledMapCache::get(const std::filesystem::path& file) {
  const Stamp stamp = stampOf(file);
  if (std::shared_ptr<const TiledMap> map = kept(file, stamp)) return map;
  return read(file, stamp);
}

void TiledMapCache::readAhead(const std::filesystem::path& file) {
  if (kept(file, stampOf(file)) || std::find(queued_.begin(), queued_.end(), file) != queued_.end()) return;
  queued_.push_back(file);
}

void TiledMapCache::endFrame() {
  if (queued_.empty()) return;
  const std::filesystem::path file = std::move(queued_.front());
  queued_.pop_front();
  const Stamp stamp = stampOf(file);
  if (!kept(file, stamp)) read(file, stamp);  // built meanwhile, it is kept already
}

}  // namespace eng

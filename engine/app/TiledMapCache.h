#pragma once
// The stage maps read so far, kept for the next build of the same stage, and maps read ahead
// once the game knows which stage comes next (while the screen fades out): one map at the end
// of each frame, so the frame that builds a stage does not also parse its map, and no frame
// parses two. Reading stays on the main thread: at the speed of a run with a fixed frame time a
// fade is over in a few milliseconds, before another thread could be done, and the maps'
// problems are logged in order. A map whose file changed since it was read (size or time
// written) is read again; one that could not be read is not kept.
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/System.h"
#include "engine/data/TiledMap.h"

namespace eng {

class TiledMapCache : public System {
 public:
  /// The map as kept, else read now; null when it cannot be read (logged).
  std::shared_ptr<const TiledMap> get(const std::filesystem::path& file);
  /// Queues the map to be read at the end of a frame, unless it is kept or queued.
  void readAhead(const std::filesystem::path& file);
  /// Reads the first queued map.
  void endFrame() override;

 private:
  /// What tells a file's versions apart: its size and the time it was written.
  struct Stamp {
    std::uintmax_t bytes = 0;
    std::filesystem::file_time_type written{};
    bool operator==(const Stamp&) const = default;
  };
  struct Entry {
    Stamp stamp;
    std::shared_ptr<const TiledMap> map;
  };
  static Stamp stampOf(const std::filesystem::path& file);
  /// The kept map when its file is unchanged, else null.
  std::shared_ptr<const TiledMap> kept(const std::filesystem::path& file, const Stamp& stamp) const;
  std::shared_ptr<const TiledMap> read(const std::filesystem::path& file, const Stamp& stamp);

  std::unordered_map<std::string, Entry> maps_;  // by the file's path
  std::deque<std::filesystem::path> queued_;
};

}  // namespace eng

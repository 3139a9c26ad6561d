#pragma once
// Lets components hold clips as designer fields: the field's value names the clip, as
// "sounds/coin", "music/forest" or a bare "coin" (see Audio::clip); null means no clip.
#include "engine/audio/Audio.h"
#include "engine/data/ComponentRegistry.h"

namespace eng {

template <>
struct FieldCodec<AudioClipPtr> {
  static bool read(const Value& v, AudioClipPtr& out, BindContext&) {
    if (v.isNull()) {
      out = nullptr;
      return true;
    }
    if (!v.isString()) return false;
    out = audioClip(v.asString());
    return true;
  }
};

}  // namespace eng

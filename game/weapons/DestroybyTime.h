#pragma once
// Ends every projectile's life: its object is destroyed `lifetime` seconds after its first frame.
// With a sprite (`spRen`, its own sprite renderer unless set) it stays fully visible until half
// a second before the end, then fades out, its alpha falling by 2 a second.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sequence/Sequence.h"

namespace game {

class DestroybyTime : public eng::Component {
 public:
  float lifetime = 10;
  eng::Ref<eng::SpriteRenderer> spRen;

  void awake() override;
  void start() override;

 private:
  eng::Sequence Fade();
};

}  // namespace game

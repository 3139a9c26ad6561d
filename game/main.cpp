#include "engine/core/Engine.h"
#include "engine/core/Log.h"

int main() {
  eng::Engine engine;
  engine.run(10);
  eng::log::info("ran ", engine.time().frameCount(), " frames");
  return 0;
}

// Key names come from SDL's own table, which needs no SDL_Init.
#include <SDL2/SDL_keyboard.h>

#include <string>

#include "engine/input/Input.h"

namespace eng {

Key keyFromName(std::string_view name) {
  if (name.empty()) return SDLK_UNKNOWN;
  return static_cast<Key>(SDL_GetKeyFromName(std::string(name).c_str()));
}

std::string keyName(Key key) { return SDL_GetKeyName(static_cast<SDL_Keycode>(key)); }

}  // namespace eng

#include "engine/app/WebAddress.h"

#include <SDL.h>

#include <string>

#include "engine/core/Log.h"

namespace eng {

bool isWebAddress(std::string_view address) {
  std::string_view rest;
  if (address.rfind("https://", 0) == 0) rest = address.substr(8);
  else if (address.rfind("http://", 0) == 0) rest = address.substr(7);
  else return false;
  if (rest.empty() || rest[0] == '/' || rest[0] == '.') return false;
  for (char c : address)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f || c == '"' || c == '\\') return false;
  return true;
}

bool openWebAddress(std::string_view address, bool headless) {
  if (!isWebAddress(address)) {
    log::warn("not opening \"", address, "\": only http and https addresses are opened");
    return false;
  }
  if (headless) {
    log::info("would open ", address, " (headless)");
    return false;
  }
  if (SDL_OpenURL(std::string(address).c_str()) != 0) {
    log::warn("cannot open ", address, ": ", SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace eng

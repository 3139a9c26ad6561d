#include "engine/render/DriverWarmup.h"

#include <SDL.h>

namespace eng {

namespace {

// The few EGL entry points needed, looked up at run time: the game does not link EGL.
using Display = void*;
using GetPlatformDisplay = Display (*)(unsigned platform, void* nativeDisplay, const long* attributes);
using Initialize = unsigned (*)(Display, int* major, int* minor);
using Terminate = unsigned (*)(Display);
constexpr unsigned kSurfacelessPlatform = 0x31DD;  // EGL_PLATFORM_SURFACELESS_MESA: no window system

#if defined(__linux__)
constexpr const char* kEglLibrary = "libEGL.so.1";
#else
constexpr const char* kEglLibrary = nullptr;
#endif

// Initialising a display loads the driver behind it; terminating it keeps the driver loaded
// (its library stays mapped) for the renderer's own display.
void loadDriver() {
  void* egl = SDL_LoadObject(kEglLibrary);
  if (egl == nullptr) return;
  auto getDisplay = reinterpret_cast<GetPlatformDisplay>(SDL_LoadFunction(egl, "eglGetPlatformDisplay"));
  auto initialize = reinterpret_cast<Initialize>(SDL_LoadFunction(egl, "eglInitialize"));
  auto terminate = reinterpret_cast<Terminate>(SDL_LoadFunction(egl, "eglTerminate"));
  Display display = getDisplay && initialize && terminate ? getDisplay(kSurfacelessPlatform, nullptr, nullptr) : nullptr;
  int major = 0, minor = 0;
  if (display != nullptr && initialize(display, &major, &minor) != 0) terminate(display);
  // The library stays open: the renderer's own EGL or GL uses the same driver.
}

}  // namespace

DriverWarmup DriverWarmup::start() {
  DriverWarmup warmup;
  if (kEglLibrary != nullptr) warmup.thread_ = std::thread(loadDriver);
  return warmup;
}

}  // namespace eng

// Start-up time: from starting the program to the first drawn frame of the hub ("Start") in a
// window, as the median of several fresh processes, split into where the time goes.
// Without a display the window opens on SDL's offscreen video driver (a real window and
// renderer that nobody sees); without a sound card audio opens on the dummy driver, so the
// device and the music are opened as a player's machine would.
//
//   build/bench/bench_startup_bench [runs]      (default 9 runs; target: median at most 115 ms,
//                                                the verdict printed, the exit code 0 either way)
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/core/Time.h"
#include "game/core/GameSetup.h"
#include "tests/support/TempDir.h"

extern char** environ;

namespace {

constexpr double kTargetMilliseconds = 115;
constexpr int kMaxFrames = 120;

// The child: runs the game until the hub's first frame is drawn, then prints "drawn", each
// phase as "name<TAB>real ms<TAB>processor ms" and the total since the app was made, and quits.
int runChild(const char* dataDir) {
  eng::SpanClock sinceApp;
  eng::AppOptions options;
  options.dataDir = dataDir;
  options.seed = 1;
  eng::App app(options, game::gameSetup());
  if (!app.start()) return 1;
  eng::Engine& engine = app.engine();
  eng::StartupTimes& times = app.startupTimes();
  for (int frame = 0; frame < kMaxFrames; ++frame) {
    engine.step(1.0 / 60.0);
    bool hubDrawn = engine.scene().name() == "Start" && app.renderer().framesDrawn() > 0;
    if (!hubDrawn) {
      times.mark(frame == 0 ? "first frame (the boot scene)" : "boot scene frames");
      continue;
    }
    eng::StartupSpan total = sinceApp.elapsed();
    times.mark("hub built and drawn");
    std::printf("drawn\n");
    std::fflush(stdout);
    for (const auto& phase : times.phases())
      std::printf("%s\t%.3f\t%.3f\n", phase.name.c_str(), phase.span.milliseconds, phase.span.cpuMilliseconds);
    std::printf("total in the game\t%.3f\t%.3f\n", total.milliseconds, total.cpuMilliseconds);
    return 0;
  }
  std::fprintf(stderr, "the hub was not drawn within %d frames\n", kMaxFrames);
  return 1;
}

struct Run {
  double wall = 0;  // from spawning the process to its "drawn" line
  std::vector<std::pair<std::string, eng::StartupSpan>> phases;
};

bool spawnChild(const std::string& dataDir, Run& run) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  std::string childFlag = "--child";
  std::string self = "/proc/self/exe";
  std::vector<char*> argv{self.data(), childFlag.data(), const_cast<char*>(dataDir.c_str()), nullptr};
  eng::Stopwatch clock;
  pid_t pid = 0;
  bool spawned = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);
  if (!spawned) {
    close(pipeEnds[0]);
    return false;
  }
  FILE* out = fdopen(pipeEnds[0], "r");
  char line[256];
  while (std::fgets(line, sizeof line, out) != nullptr) {
    std::string text(line);
    if (text == "drawn\n") {
      run.wall = clock.milliseconds();
      continue;
    }
    auto tab = text.find('\t'), second = text.find('\t', tab + 1);
    if (second == std::string::npos) continue;
    run.phases.emplace_back(text.substr(0, tab),
                            eng::StartupSpan{std::atof(text.c_str() + tab + 1), std::atof(text.c_str() + second + 1)});
  }
  std::fclose(out);
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 && run.wall > 0;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

double fastest(const std::vector<double>& values) {
  return values.empty() ? 0 : *std::min_element(values.begin(), values.end());
}

int runParent(int runs) {
  eng::testing::TempDir dir("orbit-startup");
  std::vector<Run> results;
  for (int i = 0; i < runs; ++i) {
    Run run;
    if (!spawnChild(dir.path().string(), run)) {
      std::fprintf(stderr, "run %d failed\n", i + 1);
      return 1;
    }
    results.push_back(std::move(run));
  }
  // The first run also creates the save store: the medians are of a player's later starts.
  std::vector<std::string> order;
  std::map<std::string, std::pair<std::vector<double>, std::vector<double>>> byPhase;
  std::vector<double> walls;
  for (const Run& run : results) {
    walls.push_back(run.wall);
    for (const auto& [name, span] : run.phases) {
      if (!byPhase.contains(name)) order.push_back(name);
      byPhase[name].first.push_back(span.milliseconds);
      byPhase[name].second.push_back(span.cpuMilliseconds);
    }
  }
  std::printf("start-up to the hub's first drawn frame, %d runs, in ms   real: median fastest   main thread busy\n",
              runs);
  for (const std::string& name : order) {
    const auto& [real, cpu] = byPhase[name];
    std::printf("  %-40s %8.1f %8.1f %10.1f\n", name.c_str(), median(real), fastest(real), median(cpu));
  }
  double wall = median(walls);
  std::printf("  %-40s %8.1f %8.1f   (target: median at most %.0f: %s)\n", "from spawning the process", wall,
              fastest(walls), kTargetMilliseconds, wall <= kTargetMilliseconds ? "met" : "missed");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--child") == 0) {
    // A real window: the display when there is one, else the offscreen driver (the dummy one
    // that scripts/bench asks for has no renderer of its own). No sound card: the dummy device.
    const char* video = std::getenv("SDL_VIDEODRIVER");
    bool display = std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
    if (!display || (video != nullptr && std::strcmp(video, "dummy") == 0)) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return runChild(argv[2]);
  }
  // A number of runs may be given; Google Benchmark's flags (from scripts/bench) are ignored.
  int runs = 9;
  if (argc > 1 && std::isdigit(static_cast<unsigned char>(argv[1][0]))) runs = std::atoi(argv[1]);
  return runParent(std::clamp(runs, 1, 100));
}

// Times "show" through the command trigger file: for each round writes "hide"
// and waits until the window is gone, then writes "show" and waits until it is
// back. "show" is written at a random point of the poller's 200 ms pause
// (fixed seed), not right after the "hide" was taken, which would always land
// at the start of a pause. Prints each latency, then the summary.
//   e2e_map_latency WINDOW_ID TRIGGER_FILE ROUNDS [TIMEOUT_S]
//     on an X server: back is the window's MapNotify
//   e2e_map_latency --weston WIDTHxHEIGHT TRIGGER_FILE ROUNDS [TIMEOUT_S]
//     in weston (Wayland or Xwayland window): back is the window titled
//     "Vantorell" lying over the whole output in weston's scene graph, which
//     is read about every 20 ms (the figures' resolution)
#include <X11/Xlib.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

void write_word(const std::string& path, const char* word) {
  // Written whole under another name, then renamed in, so the poller never
  // reads half a word.
  const std::string temp = path + ".writing";
  { std::ofstream(temp, std::ios::trunc) << word; }
  std::rename(temp.c_str(), path.c_str());
}

// How a round sees the window: gone after "hide", back after "show".
struct Watch {
  std::function<void()> reset;  // forget what came before a "show"
  std::function<bool(bool back, Clock::time_point deadline)> wait;
  const char* back_means;
};

// Waits for a MapNotify (map = true) or UnmapNotify of `w`.
bool wait_for_map(Display* d, Window w, bool map, Clock::time_point deadline) {
  XWindowAttributes a;
  for (;;) {
    while (XPending(d) > 0) {
      XEvent ev;
      XNextEvent(d, &ev);
      if (map && ev.type == MapNotify && ev.xmap.window == w) return true;
      if (!map && ev.type == UnmapNotify && ev.xunmap.window == w) return true;
    }
    if (!map && XGetWindowAttributes(d, w, &a) && a.map_state == IsUnmapped) return true;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return false;
    pollfd p{ConnectionNumber(d), POLLIN, 0};
    ::poll(&p, 1, static_cast<int>(std::min<long>(left.count(), 50)));
  }
}

// "X Y WIDTH HEIGHT" of the window titled "Vantorell" in weston's scene
// graph, or "" when it shows none.
std::string weston_geometry() {
  std::unique_ptr<FILE, int (*)(FILE*)> in(popen("weston-debug scene-graph 2>/dev/null", "r"), pclose);
  if (!in) return "";
  std::string geometry;
  bool window = false;
  char line[1024];
  while (std::fgets(line, sizeof line, in.get())) {
    std::string l(line);
    if (l.rfind("\tView ", 0) == 0) {
      window = l.find("top-level window 'Vantorell'") != std::string::npos &&
               l.find("background surface") == std::string::npos;
    }
    int x0, y0, x1, y1;
    if (window && geometry.empty() &&
        std::sscanf(line, " position: (%d, %d) -> (%d, %d)", &x0, &y0, &x1, &y1) == 4) {
      geometry = std::to_string(x0) + " " + std::to_string(y0) + " " + std::to_string(x1 - x0) + " " +
                 std::to_string(y1 - y0);
    }
  }
  return geometry;
}

bool wait_for_weston(const std::string& covering, bool back, Clock::time_point deadline) {
  while (Clock::now() < deadline) {
    const std::string g = weston_geometry();
    if (back ? g == covering : g.empty()) return true;
  }
  return false;
}

double percentile(std::vector<double> v, double q) {
  std::sort(v.begin(), v.end());
  // Nearest rank.
  const auto rank = static_cast<std::size_t>(std::ceil(q * static_cast<double>(v.size())));
  return v[std::clamp<std::size_t>(rank, 1, v.size()) - 1];
}

int run(const Watch& watch, const std::string& trigger, int rounds, std::chrono::seconds timeout) {
  std::mt19937 rng(8);
  std::uniform_int_distribution<int> offset_ms(0, 199);
  std::vector<double> ms;
  for (int i = 0; i < rounds; ++i) {
    write_word(trigger, "hide");
    if (!watch.wait(false, Clock::now() + timeout)) {
      std::fprintf(stderr, "e2e_map_latency: the window did not go on \"hide\"\n");
      return 1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(offset_ms(rng)));
    watch.reset();
    const auto start = Clock::now();
    write_word(trigger, "show");
    if (!watch.wait(true, start + timeout)) {
      std::fprintf(stderr, "e2e_map_latency: the window did not come back on \"show\"\n");
      return 1;
    }
    ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    std::printf("round %d: %.1f ms\n", i + 1, ms.back());
  }
  if (!ms.empty()) {
    std::printf("show -> %s over %zu triggers: median %.1f ms, p99 %.1f ms, min %.1f ms, max %.1f ms\n",
                watch.back_means, ms.size(), percentile(ms, 0.5), percentile(ms, 0.99),
                *std::min_element(ms.begin(), ms.end()), *std::max_element(ms.begin(), ms.end()));
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const bool weston = argc > 1 && std::string(argv[1]) == "--weston";
  const int first = weston ? 2 : 1;
  if (argc < first + 3) {
    std::fprintf(stderr,
                 "usage: e2e_map_latency WINDOW_ID TRIGGER_FILE ROUNDS [TIMEOUT_S]\n"
                 "       e2e_map_latency --weston WIDTHxHEIGHT TRIGGER_FILE ROUNDS [TIMEOUT_S]\n");
    return 2;
  }
  const std::string trigger = argv[first + 1];
  const int rounds = std::atoi(argv[first + 2]);
  const auto timeout = std::chrono::seconds(argc > first + 3 ? std::atoi(argv[first + 3]) : 10);

  if (weston) {
    unsigned width = 0, height = 0;
    if (std::sscanf(argv[2], "%ux%u", &width, &height) != 2) {
      std::fprintf(stderr, "e2e_map_latency: not an output size: %s\n", argv[2]);
      return 2;
    }
    const std::string covering = "0 0 " + std::to_string(width) + " " + std::to_string(height);
    Watch watch{[] {}, [covering](bool back, Clock::time_point deadline) {
                  return wait_for_weston(covering, back, deadline);
                },
                "covering the output"};
    return run(watch, trigger, rounds, timeout);
  }

  const Window w = static_cast<Window>(std::strtoul(argv[1], nullptr, 0));
  Display* d = XOpenDisplay(nullptr);
  if (!d) {
    std::fprintf(stderr, "e2e_map_latency: cannot open the display\n");
    return 1;
  }
  XSelectInput(d, w, StructureNotifyMask);
  XSync(d, False);
  Watch watch{[d] { XSync(d, True); },  // drop what came before
              [d, w](bool back, Clock::time_point deadline) { return wait_for_map(d, w, back, deadline); },
              "mapped"};
  const int status = run(watch, trigger, rounds, timeout);
  XCloseDisplay(d);
  return status;
}

// Times "show" through the command trigger file: for each round writes "hide"
// and waits until the window is unmapped, then writes "show" and waits for
// its MapNotify. "show" is written at a random point of the poller's 200 ms
// pause (fixed seed), not right after the "hide" was taken, which would always
// land at the start of a pause. Prints each latency, then the summary.
//   e2e_map_latency WINDOW_ID TRIGGER_FILE ROUNDS [TIMEOUT_S]
#include <X11/Xlib.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <thread>
#include <string>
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

// Waits for a MapNotify (map = true) or UnmapNotify of `w`.
bool wait_for(Display* d, Window w, bool map, Clock::time_point deadline) {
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

double percentile(std::vector<double> v, double q) {
  std::sort(v.begin(), v.end());
  // Nearest rank.
  const auto rank = static_cast<std::size_t>(std::ceil(q * static_cast<double>(v.size())));
  return v[std::clamp<std::size_t>(rank, 1, v.size()) - 1];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: e2e_map_latency WINDOW_ID TRIGGER_FILE ROUNDS [TIMEOUT_S]\n");
    return 2;
  }
  const Window w = static_cast<Window>(std::strtoul(argv[1], nullptr, 0));
  const std::string trigger = argv[2];
  const int rounds = std::atoi(argv[3]);
  const auto timeout = std::chrono::seconds(argc > 4 ? std::atoi(argv[4]) : 10);
  Display* d = XOpenDisplay(nullptr);
  if (!d) {
    std::fprintf(stderr, "e2e_map_latency: cannot open the display\n");
    return 1;
  }
  XSelectInput(d, w, StructureNotifyMask);
  XSync(d, False);

  std::mt19937 rng(8);
  std::uniform_int_distribution<int> offset_ms(0, 199);
  std::vector<double> ms;
  for (int i = 0; i < rounds; ++i) {
    write_word(trigger, "hide");
    if (!wait_for(d, w, false, Clock::now() + timeout)) {
      std::fprintf(stderr, "e2e_map_latency: the window did not unmap on \"hide\"\n");
      return 1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(offset_ms(rng)));
    XSync(d, True);  // drop what came before
    const auto start = Clock::now();
    write_word(trigger, "show");
    if (!wait_for(d, w, true, start + timeout)) {
      std::fprintf(stderr, "e2e_map_latency: the window did not map on \"show\"\n");
      return 1;
    }
    ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    std::printf("round %d: %.1f ms\n", i + 1, ms.back());
  }
  if (!ms.empty()) {
    std::printf("show -> mapped over %zu triggers: median %.1f ms, p99 %.1f ms, min %.1f ms, max %.1f ms\n",
                ms.size(), percentile(ms, 0.5), percentile(ms, 0.99),
                *std::min_element(ms.begin(), ms.end()), *std::max_element(ms.begin(), ms.end()));
  }
  XCloseDisplay(d);
  return 0;
}

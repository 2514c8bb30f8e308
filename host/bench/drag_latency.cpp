// Times how fast a child web view follows a window drag: presses the pointer
// on the browser window's title bar (through the X test extension, as a
// person's pointer would), then moves it in steps, and after each move polls
// the screen until the view's colour stands at its new place: the pixel at
// the view's new top-left corner has the colour, the pixels left of and above
// it do not. Also times the page's own frame for reference: a pixel of its
// title bar just inside its left edge shows the title bar's colour again and
// one just outside does not. Each move waits for both, then pauses for a
// random 0-16 ms (fixed seed) so that moves do not fall into step with the
// screen's frames. The path goes STEP right and STEP_Y down for 20 moves,
// then back, after two moves that are not counted: the first takes the
// window 20 pixels down, off the top limit of a drag, where it may start.
//   bench_drag_latency POINTER_X POINTER_Y VIEW_X VIEW_Y FRAME_X "R G B" MOVES [STEP] [STEP_Y]
// POINTER_X POINTER_Y: a spot of the title bar; VIEW_X VIEW_Y: the view's
// top-left corner; FRAME_X: the frame's left edge; R G B: the view's colour.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <sstream>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kTimeout = std::chrono::seconds(3);
constexpr int kWarmUpMoves = 2;  // the drag starts: not counted

struct Rgb {
  unsigned r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

std::optional<Rgb> pixel(Display* d, int x, int y) {
  XImage* image = XGetImage(d, DefaultRootWindow(d), x, y, 1, 1, AllPlanes, ZPixmap);
  if (!image) return std::nullopt;
  const unsigned long p = XGetPixel(image, 0, 0);
  XDestroyImage(image);
  // A 24-bit TrueColor screen, as the harness's Xvfb is.
  return Rgb{static_cast<unsigned>((p >> 16) & 0xff), static_cast<unsigned>((p >> 8) & 0xff),
             static_cast<unsigned>(p & 0xff)};
}

double percentile(std::vector<double> v, double q) {
  std::sort(v.begin(), v.end());
  // Nearest rank.
  const auto rank = static_cast<std::size_t>(std::ceil(q * static_cast<double>(v.size())));
  return v[std::clamp<std::size_t>(rank, 1, v.size()) - 1];
}

void summary(const char* what, const std::vector<double>& ms) {
  if (ms.empty()) return;
  std::printf("%s over %zu moves: p50 %.1f ms, p99 %.1f ms, min %.1f ms, max %.1f ms\n", what, ms.size(),
              percentile(ms, 0.5), percentile(ms, 0.99), *std::min_element(ms.begin(), ms.end()),
              *std::max_element(ms.begin(), ms.end()));
}

double since(Clock::time_point start, Clock::time_point end) {
  return std::chrono::duration<double, std::milli>(end - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 8) {
    std::fprintf(stderr,
                 "usage: bench_drag_latency POINTER_X POINTER_Y VIEW_X VIEW_Y FRAME_X \"R G B\" MOVES [STEP] [STEP_Y]\n");
    return 2;
  }
  const int px = std::atoi(argv[1]), py = std::atoi(argv[2]);
  const int vx = std::atoi(argv[3]), vy = std::atoi(argv[4]);
  const int fx = std::atoi(argv[5]);
  Rgb colour;
  std::istringstream(argv[6]) >> colour.r >> colour.g >> colour.b;
  const int moves = std::atoi(argv[7]);
  const int step = argc > 8 ? std::atoi(argv[8]) : 8;
  const int step_y = argc > 9 ? std::atoi(argv[9]) : 1;
  // The frame's check looks 4 pixels either side of its edge, the view's 1.
  if (step < 5 || step_y < 1) {
    std::fprintf(stderr, "bench_drag_latency: STEP must be at least 5 and STEP_Y at least 1\n");
    return 2;
  }

  Display* d = XOpenDisplay(nullptr);
  if (!d) {
    std::fprintf(stderr, "bench_drag_latency: cannot open the display\n");
    return 1;
  }
  int event_base, error_base, major, minor;
  if (!XTestQueryExtension(d, &event_base, &error_base, &major, &minor)) {
    std::fprintf(stderr, "bench_drag_latency: the X server has no test extension\n");
    return 1;
  }

  const auto title = pixel(d, fx + 4, py);
  const auto view = pixel(d, vx, vy);
  if (!title || !view || !(*view == colour)) {
    std::fprintf(stderr, "bench_drag_latency: the view's colour is not at %d,%d\n", vx, vy);
    return 1;
  }
  const Rgb bar = *title;

  XTestFakeMotionEvent(d, -1, px, py, CurrentTime);
  XTestFakeButtonEvent(d, 1, True, CurrentTime);
  XSync(d, False);

  std::mt19937 rng(8);
  std::uniform_int_distribution<int> pause_ms(0, 16);
  std::vector<double> view_ms, frame_ms, lag_ms;
  int dx = 0, dy = 0;
  for (int i = 0; i < kWarmUpMoves + moves; ++i) {
    const int way = i == 0 ? 0 : (i / 20) % 2 == 0 ? 1 : -1;
    dx += way * step;
    dy += i == 0 ? 20 : way * step_y;
    const int nx = vx + dx, ny = vy + dy, nfx = fx + dx, nty = py + dy;
    std::optional<Clock::time_point> view_at, frame_at;
    const auto start = Clock::now();
    XTestFakeMotionEvent(d, -1, px + dx, py + dy, CurrentTime);
    XFlush(d);
    while ((!view_at || !frame_at) && Clock::now() - start < kTimeout) {
      if (!view_at) {
        const auto in = pixel(d, nx, ny), left = pixel(d, nx - 1, ny), above = pixel(d, nx, ny - 1);
        if (in && left && above && *in == colour && !(*left == colour) && !(*above == colour)) view_at = Clock::now();
      }
      if (!frame_at) {
        const auto in = pixel(d, nfx + 4, nty), out = pixel(d, nfx - 4, nty);
        if (in && out && *in == bar && !(*out == bar)) frame_at = Clock::now();
      }
      std::this_thread::sleep_for(std::chrono::microseconds(250));
    }
    if (!view_at || !frame_at) {
      std::fprintf(stderr, "bench_drag_latency: move %d: the %s did not reach its place in %lld s\n", i + 1,
                   view_at ? "frame" : "view", static_cast<long long>(kTimeout.count()));
      XTestFakeButtonEvent(d, 1, False, CurrentTime);
      XCloseDisplay(d);
      return 1;
    }
    if (i >= kWarmUpMoves) {
      view_ms.push_back(since(start, *view_at));
      frame_ms.push_back(since(start, *frame_at));
      lag_ms.push_back(since(*frame_at, *view_at));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(pause_ms(rng)));
  }
  XTestFakeButtonEvent(d, 1, False, CurrentTime);
  XSync(d, False);
  XCloseDisplay(d);

  summary("pointer move -> child view in place", view_ms);
  summary("pointer move -> page's frame in place", frame_ms);
  summary("child view after the page's frame (negative: before)", lag_ms);
  return 0;
}

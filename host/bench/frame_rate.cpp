// Counts the frames a window presents over a time, through the X damage
// extension: every rectangle the window's content changes in is reported,
// and rectangles that come less than 4 ms apart belong to one frame. Prints
// the frames per second and how much of the window a frame covers on average.
//   bench_frame_rate WINDOW SECONDS
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kSameFrame = std::chrono::milliseconds(4);

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: bench_frame_rate WINDOW SECONDS\n");
    return 2;
  }
  const Window window = std::strtoul(argv[1], nullptr, 0);
  const double seconds = std::atof(argv[2]);
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "bench_frame_rate: cannot open the display\n");
    return 1;
  }
  int event_base = 0, error_base = 0;
  if (!XDamageQueryExtension(display, &event_base, &error_base)) {
    std::fprintf(stderr, "bench_frame_rate: the X server has no damage extension\n");
    return 1;
  }
  XWindowAttributes attributes{};
  if (!XGetWindowAttributes(display, window, &attributes) || attributes.width <= 0 || attributes.height <= 0) {
    std::fprintf(stderr, "bench_frame_rate: no window %s\n", argv[1]);
    return 1;
  }
  XDamageCreate(display, window, XDamageReportRawRectangles);
  XSync(display, False);

  const auto start = Clock::now();
  const auto end = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  long frames = 0;
  double area = 0;
  Clock::time_point last{};
  while (Clock::now() < end) {
    while (XPending(display) > 0 && Clock::now() < end) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type != event_base + XDamageNotify) continue;
      const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
      const auto now = Clock::now();
      if (frames == 0 || now - last > kSameFrame) ++frames;
      last = now;
      area += static_cast<double>(damage.area.width) * damage.area.height;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  const double window_area = static_cast<double>(attributes.width) * attributes.height;
  std::printf("presented frames: %ld in %.0f s = %.1f per second, %.0f %% of the window each on average\n", frames,
              seconds, frames / seconds, frames > 0 ? 100 * area / frames / window_area : 0.0);
  XCloseDisplay(display);
  return 0;
}

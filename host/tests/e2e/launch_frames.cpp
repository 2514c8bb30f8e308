// Samples the whole screen as fast as it can, from before a launch until the
// page has painted: every frame that differs from the one before is written
// as raw 8-bit RGB, OUTDIR/frame-NNNN.rgb, and listed in OUTDIR/frames.txt as
// "NAME MS COLOURS" (milliseconds since the first sample, distinct colours).
// Stops after the first frame with more than 200 colours (the page drew), or
// with "all" only after SECONDS. OUTDIR/ready appears once the first frame is
// taken.
//   e2e_launch_frames OUTDIR SECONDS [all]
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

bool grab(Display* d, Window root, int width, int height, std::vector<unsigned char>& rgb) {
  XImage* image = XGetImage(d, root, 0, 0, width, height, AllPlanes, ZPixmap);
  if (!image) return false;
  rgb.resize(static_cast<size_t>(width) * height * 3);
  size_t i = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const unsigned long p = XGetPixel(image, x, y);
      rgb[i++] = static_cast<unsigned char>((p & image->red_mask) >> 16);
      rgb[i++] = static_cast<unsigned char>((p & image->green_mask) >> 8);
      rgb[i++] = static_cast<unsigned char>(p & image->blue_mask);
    }
  }
  XDestroyImage(image);
  return true;
}

size_t colours(const std::vector<unsigned char>& rgb) {
  std::unordered_set<unsigned> seen;
  for (size_t i = 0; i + 2 < rgb.size(); i += 3) seen.insert((rgb[i] << 16) | (rgb[i + 1] << 8) | rgb[i + 2]);
  return seen.size();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4 || (argc == 4 && std::string(argv[3]) != "all")) {
    std::fprintf(stderr, "usage: e2e_launch_frames OUTDIR SECONDS [all]\n");
    return 2;
  }
  const bool until_painted = argc == 3;
  const std::string out = argv[1];
  const auto deadline = Clock::now() + std::chrono::seconds(std::atoi(argv[2]));
  Display* d = XOpenDisplay(nullptr);
  if (!d) {
    std::fprintf(stderr, "e2e_launch_frames: cannot open the display\n");
    return 1;
  }
  const Window root = DefaultRootWindow(d);
  const int width = DisplayWidth(d, DefaultScreen(d));
  const int height = DisplayHeight(d, DefaultScreen(d));
  std::ofstream list(out + "/frames.txt");
  std::vector<unsigned char> frame, last;
  const auto start = Clock::now();
  int written = 0;
  bool ready = false;
  while (Clock::now() < deadline) {
    if (!grab(d, root, width, height, frame)) {
      std::fprintf(stderr, "e2e_launch_frames: could not read the screen\n");
      return 1;
    }
    if (!ready) {
      std::ofstream(out + "/ready") << "ready\n";
      ready = true;
    }
    if (frame == last) continue;
    last = frame;
    char name[32];
    std::snprintf(name, sizeof name, "frame-%04d.rgb", ++written);
    std::ofstream(out + "/" + name, std::ios::binary)
        .write(reinterpret_cast<const char*>(frame.data()), static_cast<std::streamsize>(frame.size()));
    const size_t n = colours(frame);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
    list << name << ' ' << ms << ' ' << n << '\n' << std::flush;
    if (until_painted && n > 200) break;
  }
  XCloseDisplay(d);
  return 0;
}

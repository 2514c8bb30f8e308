// Records a window's map state changes as the X server reports them, so that
// a case sees a state however briefly it lasted: writes "ready" once it
// listens, then "map" or "unmap" for each MapNotify or UnmapNotify of the
// window, a line each, flushed, until ended or the window is destroyed.
//   e2e_map_events WINDOW_ID FILE
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: e2e_map_events WINDOW_ID FILE\n");
    return 2;
  }
  const Window w = static_cast<Window>(std::strtoul(argv[1], nullptr, 0));
  FILE* out = std::fopen(argv[2], "w");
  if (!out) {
    std::perror(argv[2]);
    return 1;
  }
  Display* d = XOpenDisplay(nullptr);
  if (!d) {
    std::fprintf(stderr, "e2e_map_events: cannot open the display\n");
    return 1;
  }
  XSelectInput(d, w, StructureNotifyMask);
  // Once the server has taken the selection, no change is missed.
  XSync(d, False);
  std::fputs("ready\n", out);
  std::fflush(out);
  for (;;) {
    XEvent ev;
    XNextEvent(d, &ev);
    if (ev.xany.window != w) continue;
    if (ev.type == MapNotify) std::fputs("map\n", out);
    if (ev.type == UnmapNotify) std::fputs("unmap\n", out);
    std::fflush(out);
    if (ev.type == DestroyNotify) break;
  }
  XCloseDisplay(d);
  return 0;
}

// A window tree that keeps changing, as a window manager's frames do on every
// map and unmap: one top-level window titled "Vantorell" that stays, and
// other top-level windows created and destroyed without pause until ended.
//   e2e_window_churn
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <ctime>

int main() {
  Display* d = XOpenDisplay(nullptr);
  if (!d) {
    std::fprintf(stderr, "e2e_window_churn: cannot open the display\n");
    return 1;
  }
  const Window root = DefaultRootWindow(d);
  const Window stays = XCreateSimpleWindow(d, root, 20, 20, 400, 300, 0, 0, 0);
  XStoreName(d, stays, "Vantorell");
  XMapWindow(d, stays);
  XSync(d, False);
  const timespec pause{0, 200'000};
  for (;;) {
    Window passing[8];
    for (Window& w : passing) {
      w = XCreateSimpleWindow(d, root, 0, 0, 50, 50, 0, 0, 0);
      XStoreName(d, w, "passing");
    }
    XSync(d, False);
    for (Window w : passing) XDestroyWindow(d, w);
    XSync(d, False);
    nanosleep(&pause, nullptr);
  }
}

// The launch mode, decided once at start-up and registered with the shell as
// managed state; never changed afterwards.
#pragma once

namespace vantorell::runtime {

struct LaunchOptions {
  // True for a fullscreen launch (the flag or the launch trigger file).
  bool windowed_fullscreen = false;
};

}  // namespace vantorell::runtime

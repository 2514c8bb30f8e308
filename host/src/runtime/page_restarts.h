// What the host does when the web process of window "main"'s page ends (a
// crash, the out-of-memory killer, a kill): the page is loaded again, the
// window keeps the state it had, and a page that keeps ending ends the
// program instead of leaving an empty window over the screen.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "shell/shell.h"

namespace vantorell::runtime {

// Set while a page loaded again behind a hidden window has not been shown by
// the host since: that page's own start-up present (a fullscreen launch
// presents at start) must not bring the window up. Registered as managed
// state; copies share the flag, which any thread may read and clear.
struct HiddenRestart {
  std::shared_ptr<std::atomic<bool>> pending = std::make_shared<std::atomic<bool>>(false);
};

// The page's own present_main_window: false when it is to leave the window
// hidden (answered as done). Clears a hold the window has outgrown.
bool page_may_present(shell::App& app);

// The host itself shows the window ("show" from the command trigger file):
// from then on the page presents as always.
void host_presents(shell::App& app);

using SteadyClock = std::function<std::chrono::steady_clock::time_point()>;

// Counts the ends: the page is loaded again unless this end makes
// kMaxEnds within kSpan.
class PageRestarts {
 public:
  static constexpr std::size_t kMaxEnds = 3;
  static constexpr std::chrono::seconds kSpan{60};

  explicit PageRestarts(SteadyClock clock = std::chrono::steady_clock::now) : clock_(std::move(clock)) {}
  // Records an end now; true when the page is to be loaded again.
  bool count_end();

 private:
  SteadyClock clock_;
  std::deque<std::chrono::steady_clock::time_point> ends_;
};

// The exit status when the page keeps ending: a fatal failure, like the
// other ones of the start-up.
inline constexpr int kPageKeepsEndingStatus = 101;

// "crashed", "went over its memory limit", "was ended".
std::string describe(shell::PageEnd why);

// The shell's page-end handler: decides, holds a hidden window hidden, and
// says in one line (without the program's prefix) what happened.
shell::PageEndAnswer on_page_end(shell::App& app, shell::PageEnd why, PageRestarts& restarts,
                                 const std::function<void(const std::string&)>& say);

}  // namespace vantorell::runtime

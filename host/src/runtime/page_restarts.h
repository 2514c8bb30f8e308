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

// Set from the moment a page is loaded again until the window is found shown
// or the host shows it: that page's own start-up present (a fullscreen launch
// presents at start) must not bring up a window that is hidden, whether it
// was hidden when the page ended or since, while the page started. Registered
// as managed state; copies share the flag, which any thread may read and
// clear.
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

// How long a page loaded has to reach the host: a cold start under heavy load
// with software rendering took up to about 3 s to its first call.
inline constexpr std::chrono::seconds kPageStartBound{15};

// How long a started page may stay silent to the host's questions: as long
// as a page may take to start, the longest a healthy page was seen to need.
inline constexpr std::chrono::seconds kPageAnswerBound{15};

// "the page's web process crashed", "… went over its memory limit", "… was
// ended", "the page did not start within 15 s", "the page did not answer
// for 15 s".
std::string describe(shell::PageEnd why);

// The shell's page-end handler: decides, holds a hidden window hidden, and
// says in one line (without the program's prefix) what happened.
shell::PageEndAnswer on_page_end(shell::App& app, shell::PageEnd why, PageRestarts& restarts,
                                 const std::function<void(const std::string&)>& say);

}  // namespace vantorell::runtime

/*
 * Decides what follows when the page's process ends. on_page_end has PageRestarts count the end,
 * then either gives up with an exit status or raises the shared HiddenRestart flag and asks for a
 * reload. While that flag is up, page_may_present refuses as long as the main window is hidden; it
 * lowers the flag once the window is found shown, as host_presents does outright.
 */
#include "runtime/page_restarts.h"

#include "commands/window.h"

namespace vantorell::runtime {

namespace {

// True when window "main" is known to be hidden; a failed query counts as shown.
bool main_window_hidden(shell::App& app) {
  auto window = app.get_window(commands::kMainWindowLabel);
  if (!window) return false;
  auto visible = window->is_visible();
  return visible.is_ok() && !visible.value();
}

}  // namespace

bool page_may_present(shell::App& app) {
  const HiddenRestart* hold = app.state<HiddenRestart>();
  if (hold == nullptr || !hold->pending->load()) return true;
  if (main_window_hidden(app)) return false;
  hold->pending->store(false);
  return true;
}

void host_presents(shell::App& app) {
  if (const HiddenRestart* hold = app.state<HiddenRestart>()) hold->pending->store(false);
}

bool PageRestarts::count_end() {
  // Ends that are kSpan old or older drop out first. Ends at 0, 20 and 50 s leave three, so the
  // answer is false; at 0, 20 and 60 s the first drops out and two remain, so the page loads
  // again.
  const auto now = clock_();
  while (!ends_.empty() && now - ends_.front() >= kSpan) ends_.pop_front();
  ends_.push_back(now);
  return ends_.size() < kMaxEnds;
}

std::string describe(shell::PageEnd why) {
  switch (why) {
    case shell::PageEnd::crashed:
      return "the page's web process crashed";
    case shell::PageEnd::memory_limit:
      return "the page's web process went over its memory limit";
    case shell::PageEnd::not_started:
      return "the page did not start within " + std::to_string(kPageStartBound.count()) + " s";
    case shell::PageEnd::unanswered:
      return "the page did not answer for " + std::to_string(kPageAnswerBound.count()) + " s";
    case shell::PageEnd::other:
      break;
  }
  return "the page's web process was ended";
}

shell::PageEndAnswer on_page_end(shell::App& app, shell::PageEnd why, PageRestarts& restarts,
                                 const std::function<void(const std::string&)>& say) {
  const std::string what = describe(why);
  if (!restarts.count_end()) {
    say(what + "; it ended " + std::to_string(PageRestarts::kMaxEnds) + " times within a minute, giving up");
    return {false, kPageKeepsEndingStatus};
  }
  // Raised before the reload is answered, so the new page's first present already meets the hold.
  if (const HiddenRestart* hold = app.state<HiddenRestart>()) hold->pending->store(true);
  say(what + "; loading the page again");
  return {true, 0};
}

}  // namespace vantorell::runtime

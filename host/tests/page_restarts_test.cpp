/*
 * Exercises what happens when the page's web process ends or stops responding. on_page_end counts
 * the end, reports a line and answers either to load the page again or to exit, giving up at the
 * third end within a minute. It also sets a hold, shared through the app's managed state, so that
 * the reloaded page cannot bring up a window that was hidden. page_may_present consults that hold,
 * and host_presents or a visible window releases it. Time comes from a clock the tests move by
 * hand.
 */
#include "runtime/page_restarts.h"

#include <gtest/gtest.h>

#include "shell/fake_shell.h"

namespace vantorell::runtime {
namespace {

using namespace std::chrono_literals;
using shell::PageEnd;

// A fake app with its main window, a hand-driven clock and the reported lines. The callbacks point
// back into this object, so it must stay where it was built.
struct Harness {
  std::shared_ptr<shell::FakeApp> app = shell::FakeApp::create();
  std::shared_ptr<shell::FakeWindow> main = app->add_window("main");
  std::chrono::steady_clock::time_point now{};
  PageRestarts restarts{[this] { return now; }};
  std::vector<std::string> said;
  HiddenRestart hold;

  // The hold is found through the app's managed state, so it must be registered before the first
  // end.
  Harness() { app->managed_mut().manage(hold); }
  shell::PageEndAnswer end(PageEnd why = PageEnd::crashed) {
    return on_page_end(*app, why, restarts, [this](const std::string& line) { said.push_back(line); });
  }
};

TEST(PageRestarts, ThreeEndsWithinAMinuteGiveUp) {
  struct Case {
    std::vector<std::chrono::milliseconds> at;
    std::vector<bool> reload;
  };
  // The limit is exact: with ends at 0 s and 59 s, a third at 59.999 s gives up, while a first end
  // exactly 60 s old no longer counts. Giving up does not reset the count, so the end at 3 s is
  // refused too.
  for (const auto& c : std::vector<Case>{
           {{0s, 10s, 20s}, {true, true, false}},
           {{0s, 59s, 59999ms}, {true, true, false}},
           {{0s, 30s, 60s}, {true, true, true}},  // the first is a minute old
           {{0s, 61s, 122s, 183s}, {true, true, true, true}},
           {{0s, 1s, 2s, 3s}, {true, true, false, false}},
       }) {
    std::chrono::steady_clock::time_point now{};
    PageRestarts restarts([&] { return now; });
    for (size_t i = 0; i < c.at.size(); ++i) {
      now = std::chrono::steady_clock::time_point{} + c.at[i];
      EXPECT_EQ(restarts.count_end(), c.reload[i]) << "end " << i << " at " << c.at[i].count() << " ms";
    }
  }
}

TEST(PageEnd, AShownWindowStaysShownAndThePageLoadsAgain) {
  Harness h;
  auto answer = h.end(PageEnd::crashed);
  EXPECT_TRUE(answer.reload);
  EXPECT_EQ(h.said, std::vector<std::string>{"the page's web process crashed; loading the page again"});
  EXPECT_TRUE(h.app->calls().empty());  // nothing moved, shown or hidden
  // Asking while the window is visible also releases the hold, which is why the same question is
  // still answered yes after the hide below.
  EXPECT_TRUE(page_may_present(*h.app));
  h.main->visible = false;  // a later "hide": the page presents as always
  EXPECT_TRUE(page_may_present(*h.app));
}

TEST(PageEnd, AHideWhileThePageStartsAgainHolds) {
  Harness h;
  ASSERT_TRUE(h.end(PageEnd::crashed).reload);
  // Unlike the test above, nobody asked between the end and this hide, so the hold is still in
  // place.
  h.main->visible = false;  // "hide" before the page loaded again presents at its start
  EXPECT_FALSE(page_may_present(*h.app));
  host_presents(*h.app);
  EXPECT_TRUE(page_may_present(*h.app));
}

TEST(PageEnd, AHiddenWindowStaysHiddenUntilTheHostShowsIt) {
  Harness h;
  h.main->visible = false;
  ASSERT_TRUE(h.end(PageEnd::memory_limit).reload);
  EXPECT_EQ(h.said, std::vector<std::string>{"the page's web process went over its memory limit; loading the page again"});
  // The page's start-up present, again and again while hidden.
  EXPECT_FALSE(page_may_present(*h.app));
  // A refusal must not use up the hold, since the page asks repeatedly.
  EXPECT_FALSE(page_may_present(*h.app));
  host_presents(*h.app);  // "show" from the command trigger file
  EXPECT_TRUE(page_may_present(*h.app));
  h.main->visible = false;  // a later "hide": the page presents as always
  EXPECT_TRUE(page_may_present(*h.app));
}

TEST(PageEnd, AHoldEndsOnceTheWindowIsShownAnyway) {
  Harness h;
  h.main->visible = false;
  h.end();
  h.main->visible = true;
  // This question is what releases the hold: it finds the window visible, so the next hide is an
  // ordinary one.
  EXPECT_TRUE(page_may_present(*h.app));
  h.main->visible = false;
  EXPECT_TRUE(page_may_present(*h.app));
}

TEST(PageEnd, UnknownVisibilityOrNoWindowHoldsNothing) {
  Harness h;
  // When visibility cannot be read, the page may present; refusing could leave the window hidden
  // for good.
  h.app->failures["is_visible"] = "The window is closed.";
  EXPECT_TRUE(h.end().reload);
  EXPECT_TRUE(page_may_present(*h.app));
  h.app->remove_window("main");
  EXPECT_TRUE(h.end(PageEnd::other).reload);
  EXPECT_EQ(h.said.back(), "the page's web process was ended; loading the page again");
  EXPECT_TRUE(page_may_present(*h.app));
}

TEST(PageEnd, APageThatKeepsEndingEndsTheProgram) {
  Harness h;
  EXPECT_TRUE(h.end().reload);
  h.now += 20s;
  EXPECT_TRUE(h.end().reload);
  h.now += 20s;
  // The ends fall at 0, 20 and 40 s, all inside one minute, so this third one gives up.
  auto answer = h.end();
  EXPECT_FALSE(answer.reload);
  EXPECT_EQ(answer.exit_status, kPageKeepsEndingStatus);
  // A non-zero status lets whoever started the program tell this exit from a normal one.
  EXPECT_NE(answer.exit_status, 0);
  EXPECT_EQ(h.said.back(), "the page's web process crashed; it ended 3 times within a minute, giving up");
  EXPECT_EQ(h.said.size(), 3u);
}

TEST(PageEnd, APageThatDidNotStartOrStoppedAnsweringCountsAsAnEnd) {
  Harness h;
  EXPECT_TRUE(h.end(PageEnd::not_started).reload);
  EXPECT_EQ(h.said.back(), "the page did not start within 15 s; loading the page again");
  h.now += 20s;
  EXPECT_TRUE(h.end(PageEnd::unanswered).reload);
  EXPECT_EQ(h.said.back(), "the page did not answer for 15 s; loading the page again");
  h.now += 20s;
  // Ends of different kinds share one count: not started, unanswered and not started again make
  // three within 40 s. The kind only changes the first half of the reported line.
  EXPECT_FALSE(h.end(PageEnd::not_started).reload);
  EXPECT_EQ(h.said.back(), "the page did not start within 15 s; it ended 3 times within a minute, giving up");
}

TEST(PageEnd, WithoutTheHoldRegisteredThePagePresents) {
  auto app = shell::FakeApp::create();
  auto main = app->add_window("main");
  main->visible = false;
  // This one uses the default clock, which does not matter for a single end.
  PageRestarts restarts;
  EXPECT_TRUE(on_page_end(*app, PageEnd::crashed, restarts, [](const std::string&) {}).reload);
  EXPECT_TRUE(page_may_present(*app));
}

}  // namespace
}  // namespace vantorell::runtime

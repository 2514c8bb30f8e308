/*
 * Checks the two rules for page navigation with one table: which addresses the main frame may
 * show, and which navigations may start in any frame. The first accepts only our own origin, while
 * the second refuses only blank documents.
 */
#include "shell/navigation.h"

#include <gtest/gtest.h>

namespace vantorell::shell {
namespace {

// One address with the expected answer of each rule.
struct Case {
  const char* uri;
  bool top_frame_may_show;
  bool may_start;
};

TEST(MainViewNavigation, StaysOnOurOriginAndLetsFramesRoam) {
  const Case cases[] = {
      {"vantorell://localhost/index.html", true, true},
      {"vantorell://localhost/", true, true},
      {"vantorell://localhost", true, true},
      {"vantorell://localhost/index.html#drawer", true, true},
      {"vantorell://localhost?x=1", true, true},
      // Dropped or framed-page targets.
      {"file:///home/ana/page.html", false, true},
      {"http://127.0.0.1:8080/", false, true},
      {"https://example.test/login", false, true},
      {"data:text/html,<p>hi", false, true},
      // Look-alikes of our origin.
      {"vantorell://localhost.example.test/index.html", false, true},
      {"vantorell://localhost:8080/index.html", false, true},
      {"vantorell://user@localhost/index.html", false, true},
      {"vantorell://other/index.html", false, true},
      {"vantorell:index.html", false, true},
      {"http://localhost/index.html", false, true},
      // Empty documents come without a response to refuse: stopped at once.
      {"about:blank", false, false},
      {"ABOUT:blank", false, false},
      {"about:blank#top", false, false},
      {"about:", false, false},
      {"about:srcdoc", false, true},
      {"", false, true},
  };
  for (const Case& c : cases) {
    // The rules are independent: about:srcdoc may start in a frame but not be shown in the main
    // one.
    EXPECT_EQ(main_frame_may_show(c.uri), c.top_frame_may_show) << c.uri;
    EXPECT_EQ(any_frame_may_navigate(c.uri), c.may_start) << c.uri;
  }
}

}  // namespace
}  // namespace vantorell::shell

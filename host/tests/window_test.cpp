/*
 * Checks how the window commands choose a monitor and cover it, using a fake shell that logs its
 * calls as text. A test fills in the fake's monitors, primary and failures, runs a command, then
 * compares the returned status, the call log and the window's state. Presenting first resolves a
 * target string to a monitor rectangle, then applies it to the window labelled "main"; following a
 * changed monitor goes through that same sequence. The log keeps growing across commands, so tests
 * clear it between steps when only the later calls matter.
 */
#include "commands/window.h"

#include <cmath>

#include <gtest/gtest.h>

#include "shell/fake_shell.h"

namespace vantorell::commands {
namespace {

using shell::FakeApp;
using shell::Monitor;
using Calls = std::vector<std::string>;

// The default scale of 1.0 makes logical and physical coordinates equal, so only tests that pass a
// scale depend on the conversion. A missing name and an empty name are different inputs: the first
// is labelled by position, the second is used as it is.
Monitor mon(int32_t x, int32_t y, uint32_t w, uint32_t h, double scale = 1.0,
            std::optional<std::string> name = std::nullopt) {
  return Monitor{std::move(name), x, y, w, h, scale};
}

// Built anew for each case, so calls, failures and window state cannot leak from one table row to
// the next. The order of the members matters: the window is created from the app, which must be
// initialised first.
struct Fixture {
  std::shared_ptr<FakeApp> app = FakeApp::create();
  std::shared_ptr<shell::FakeWindow> window = app->add_window("main");
};

// An empty result means that no monitor was found. A failed query also returns empty, but the
// expectation has by then marked the test as failed, so the two cannot be confused.
std::optional<MonitorRect> resolve(Fixture& f, std::optional<std::string> target) {
  auto r = resolve_target_monitor(*f.window, target);
  EXPECT_TRUE(r.is_ok()) << r.error_text();
  return r ? r.value() : std::nullopt;
}

TEST(PresentWindow, CoversThePrimaryMonitorInTheExactSequence) {
  // No target and the exact word "primary" must behave alike: one primary query and no list query.
  // The spelling "Primary" is treated as an unmatched id and costs a list query first.
  for (std::optional<std::string> target : {std::optional<std::string>{}, std::optional<std::string>{"primary"}}) {
    Fixture f;
    f.app->monitors = {mon(0, 0, 1920, 1080)};
    f.app->primary = f.app->monitors[0];
    ASSERT_TRUE(present_window_on_monitor(*f.app, target).is_ok());
    // Shadow, position and size are set before the window is shown and again after it has focus,
    // so both rounds belong to the expected log. The parentheses around the list are needed
    // because the preprocessor would otherwise split the macro's arguments at the commas inside
    // the braces.
    EXPECT_EQ(f.app->calls(), (Calls{"primary_monitor", "set_shadow(false)", "set_position(0,0)",
                                     "set_size(1920,1080)", "show", "set_focus", "set_shadow(false)",
                                     "set_position(0,0)", "set_size(1920,1080)"}));
    EXPECT_TRUE(f.window->visible);
    EXPECT_TRUE(f.window->focused);
    EXPECT_FALSE(f.window->shadow);
    EXPECT_EQ(f.window->width, 1920u);
  }
}

TEST(PresentWindow, StopsAtTheFirstFailureWithoutUndo) {
  struct Case { std::string op; Calls calls; };
  // The log of a run without failures for a 300 x 200 monitor at (10,20). The later cases take
  // prefixes of it: the first 5 entries end with "show", the first 6 with "set_focus".
  const Calls full = {"primary_monitor", "set_shadow(false)", "set_position(10,20)", "set_size(300,200)",
                      "show", "set_focus", "set_shadow(false)", "set_position(10,20)", "set_size(300,200)"};
  std::vector<Case> cases = {
      {"primary_monitor", {"primary_monitor"}},
      {"set_shadow", {"primary_monitor", "set_shadow(false)"}},
      {"set_position", {"primary_monitor", "set_shadow(false)", "set_position(10,20)"}},
      {"set_size", {"primary_monitor", "set_shadow(false)", "set_position(10,20)", "set_size(300,200)"}},
      {"show", Calls(full.begin(), full.begin() + 5)},
      {"set_focus", Calls(full.begin(), full.begin() + 6)},
  };
  for (const auto& c : cases) {
    Fixture f;
    f.app->monitors = {mon(10, 20, 300, 200)};
    f.app->primary = f.app->monitors[0];
    // Failures are keyed by the bare operation name, without arguments. The failing call itself is
    // still logged, which is why each expected list ends with the operation that failed.
    f.app->failures[c.op] = "boom: " + c.op;
    Status s = present_window_on_monitor(*f.app, std::nullopt);
    ASSERT_FALSE(s.is_ok()) << c.op;
    EXPECT_EQ(s.error_text(), "boom: " + c.op);
    EXPECT_EQ(f.app->calls(), c.calls) << c.op;
  }
  // Shown but not focused stays shown.
  Fixture f;
  f.app->primary = mon(0, 0, 100, 100);
  f.app->failures["set_focus"] = "no focus";
  // Cleared first so that the last check proves the command showed the window, rather than finding
  // it visible from the start.
  f.window->visible = false;
  EXPECT_FALSE(present_window_on_monitor(*f.app, std::nullopt).is_ok());
  EXPECT_TRUE(f.window->visible);
}

TEST(PresentWindow, WithoutAnyMonitorOnlyShowsAndFocuses) {
  Fixture f;  // no monitors, no primary
  ASSERT_TRUE(present_window_on_monitor(*f.app, std::nullopt).is_ok());
  EXPECT_EQ(f.app->calls(), (Calls{"primary_monitor", "set_shadow(false)", "show", "set_focus",
                                   "set_shadow(false)"}));
  f.app->clear_calls();
  // With an empty monitor list a geometry target gives up after its single list query: the primary
  // is not asked for, and position and size are skipped while the shadow is still cleared twice.
  ASSERT_TRUE(present_window_on_monitor(*f.app, "geom:0:0:100:100").is_ok());
  EXPECT_EQ(f.app->calls(), (Calls{"available_monitors", "set_shadow(false)", "show", "set_focus",
                                   "set_shadow(false)"}));
}

TEST(PresentWindow, RepeatsTheWholeSequenceOnAShownWindowAndHideAlwaysHides) {
  Fixture f;
  f.app->primary = mon(0, 0, 640, 480);
  ASSERT_TRUE(present_window_on_monitor(*f.app, std::nullopt).is_ok());
  ASSERT_TRUE(present_window_on_monitor(*f.app, std::nullopt).is_ok());
  EXPECT_EQ(f.app->count("show"), 2u);
  // Each presentation sets the size twice, once before showing and once after focusing, so two
  // presentations give 2 x 2 = 4. A shortcut for a window that is already visible would lower this
  // count.
  EXPECT_EQ(f.app->count("set_size(640,480)"), 4u);
  f.app->clear_calls();
  ASSERT_TRUE(hide_main_window(*f.app).is_ok());
  ASSERT_TRUE(hide_main_window(*f.app).is_ok());
  EXPECT_EQ(f.app->calls(), (Calls{"hide", "hide"}));
  f.app->failures["hide"] = "cannot hide";
  EXPECT_EQ(hide_main_window(*f.app).error_text(), "cannot hide");
}

TEST(MainWindowLookup, EveryOperationAnswersMainWindowNotFound) {
  auto app = FakeApp::create();
  // A window with another label and a valid primary are present, so the error can only come from
  // the lookup of "main". The empty log further down shows that this lookup comes before any shell
  // call.
  app->add_window("other");
  app->primary = mon(0, 0, 100, 100);
  EXPECT_EQ(present_window_on_monitor(*app, std::nullopt).error_text(), "Main window not found.");
  EXPECT_EQ(hide_main_window(*app).error_text(), "Main window not found.");
  EXPECT_EQ(enter_cover_mode(*app).error_text(), "Main window not found.");
  EXPECT_EQ(exit_cover_mode(*app).error_text(), "Main window not found.");
  EXPECT_EQ(list_available_monitors(*app).error_text(), "Main window not found.");
  EXPECT_TRUE(app->calls().empty());
  app->add_window("main");
  EXPECT_TRUE(enter_cover_mode(*app).is_ok());
  EXPECT_TRUE(exit_cover_mode(*app).is_ok());
  EXPECT_TRUE(app->calls().empty());
}

// The window shown on B, the second of two monitors, when B goes away or
// changes; `now` is what the shell reports of B.
TEST(FollowCoveredMonitor, AShownWindowGoesToThePrimaryOrCoversItsMonitorAnew) {
  const Monitor a = mon(0, 0, 1920, 1080);
  const Monitor b = mon(1920, 0, 1600, 900);
  const Monitor b_resized = mon(1920, 180, 1280, 720);
  // Builds the expected log of a follow: the visibility check, one monitor query, then the full
  // presenting sequence. Only the query differs by case: a vanished monitor leads to the primary,
  // a changed one is looked up in the current list.
  auto presented = [](const std::string& query, const std::string& at, const std::string& size) {
    return Calls{"is_visible", query, "set_shadow(false)", at, size, "show", "set_focus",
                 "set_shadow(false)", at, size};
  };
  struct Case {
    const char* what;
    std::vector<Monitor> monitors;  // after the change
    std::optional<Monitor> now;
    Calls calls;
  };
  const std::vector<Case> cases = {
      {"gone", {a}, std::nullopt, presented("primary_monitor", "set_position(0,0)", "set_size(1920,1080)")},
      {"resized and moved", {a, b_resized}, b_resized,
       presented("available_monitors", "set_position(1920,180)", "set_size(1280,720)")},
  };
  for (const auto& c : cases) {
    Fixture f;
    f.app->monitors = {a, b};
    f.app->primary = a;
    ASSERT_TRUE(present_window_on_monitor(*f.app, monitor_id(b)).is_ok());
    // Swapped only after the window has been presented on B, so it still has the old geometry,
    // 1600 x 900 at (1920,0), when the follow runs. Clearing the log then leaves the follow's own
    // calls to compare.
    f.app->monitors = c.monitors;
    f.app->clear_calls();
    EXPECT_TRUE(follow_covered_monitor(*f.app, {c.now}).is_ok()) << c.what;
    EXPECT_EQ(f.app->calls(), c.calls) << c.what;
    EXPECT_TRUE(f.window->visible) << c.what;
  }
}

TEST(FollowCoveredMonitor, AHiddenWindowStaysHidden) {
  for (std::optional<Monitor> now : {std::optional<Monitor>{}, std::optional<Monitor>{mon(1920, 0, 1280, 720)}}) {
    Fixture f;
    f.app->monitors = {mon(0, 0, 1920, 1080), mon(1920, 0, 1600, 900)};
    f.app->primary = f.app->monitors[0];
    // Indices count from zero, so this is the second monitor, at x 1920. The final position check
    // relies on that value to show that a hidden window is not moved either.
    ASSERT_TRUE(present_window_on_monitor(*f.app, "index:1").is_ok());
    ASSERT_TRUE(hide_main_window(*f.app).is_ok());
    f.app->clear_calls();
    EXPECT_TRUE(follow_covered_monitor(*f.app, {now}).is_ok());
    EXPECT_EQ(f.app->calls(), Calls{"is_visible"});
    EXPECT_FALSE(f.window->visible);
    EXPECT_EQ(f.window->x, 1920);
  }
}

TEST(FollowCoveredMonitor, NoWindowOrAFailedQueryMovesNothing) {
  auto app = FakeApp::create();
  app->primary = mon(0, 0, 100, 100);
  EXPECT_EQ(follow_covered_monitor(*app, {}).error_text(), "Main window not found.");
  EXPECT_TRUE(app->calls().empty());
  app->add_window("main");
  app->failures["is_visible"] = "no window state";
  EXPECT_EQ(follow_covered_monitor(*app, {}).error_text(), "no window state");
  EXPECT_EQ(app->calls(), Calls{"is_visible"});
}

TEST(ResolveTarget, TableOfTargets) {
  const Monitor a = mon(0, 0, 1920, 1080, 1.0, "DP-1");
  const Monitor b = mon(1920, 0, 1920, 1080, 1.0, "HDMI-1");
  const Monitor left = mon(-1920, 0, 1920, 1080);
  struct Case { std::string target; std::vector<Monitor> monitors; std::optional<Monitor> primary; std::optional<Monitor> want; };
  // Wherever a target matches, the primary is a different monitor, so a match cannot be mistaken
  // for the fallback. Ids are compared as text: "01920:0:1920:1080" names the same numbers as B
  // but does not match. In "geom:1e3:+5:.5:5." the centre is (1000 + 0.25, 5 + 2.5), which lies in
  // A.
  std::vector<Case> cases = {
      {"-1920:0:1920:1080", {a, left}, a, left},
      {"-1920:0:1920:1080 ", {a, left}, a, a},  // trailing blank: not an id
      {"Primary", {a, b}, b, b},
      {"geom:1820:0:200:100", {a, b}, a, b},  // centre x 1920: right-hand monitor
      {"geom:0:0:100:100", {a, b}, b, a},
      {"geom:0:0:100", {a, b}, b, b},
      {"geom:0:0:100:100:5", {a, b}, b, b},
      {"geom:0::100:100", {a, b}, b, b},
      {"geom:a:0:1:1", {a, b}, b, b},
      {"geom:-500:0:10:10", {a, b}, b, b},  // on no monitor
      {"geom:nan:0:10:10", {a, b}, b, b},   // NaN centre never matches
      {"geom:1e3:+5:.5:5.", {a, b}, b, a},  // number forms
      {"geom:INF:0:1:1", {a, b}, a, a},
      {"geom:1e400:0:1:1", {a, b}, a, a},
      {"geom: 1:0:1:1", {a, b}, b, b},
      {"geom:1e:0:1:1", {a, b}, b, b},
      {"index:0", {a, b}, b, a},
      {"index:+1", {a, b}, a, b},
      {"index:2", {a, b}, a, a},
      {"index:-1", {a, b}, b, b},
      {"index:", {a, b}, b, b},
      {"index:18446744073709551616", {a, b}, b, b},
      {"index:18446744073709551615", {a, b}, b, b},
      {"index: 1", {a, b}, a, a},
      {"name:HDMI-1", {a, b}, a, b},
      {"name:hdmi-1", {a, b}, a, a},
      {"name:", {a, b}, b, b},
      {"name:", {a, mon(5, 5, 10, 10, 1.0, "")}, a, mon(5, 5, 10, 10, 1.0, "")},
      {"1920:0:1920:1080", {a, b}, a, b},
      {"01920:0:1920:1080", {a, b}, a, a},
      {"something else", {a, b}, b, b},
  };
  for (const auto& c : cases) {
    Fixture f;
    f.app->monitors = c.monitors;
    f.app->primary = c.primary;
    auto got = resolve(f, c.target);
    std::optional<MonitorRect> want;
    if (c.want) want = MonitorRect{c.want->x, c.want->y, c.want->width, c.want->height};
    EXPECT_EQ(got, want) << c.target;
  }
}

TEST(ResolveTarget, MirroredYFallbackPicksTheLowerMonitor) {
  Fixture f;
  const Monitor a = mon(0, 0, 2560, 1440);
  const Monitor b = mon(2560, 0, 1920, 1080);
  f.app->monitors = {a, b};
  f.app->primary = a;
  // Centre (3000, 1300) lies on no monitor; 1440 - 1300 = 140 lies in B.
  EXPECT_EQ(resolve(f, "geom:2900:1250:200:100"), (MonitorRect{2560, 0, 1920, 1080}));
}

TEST(ResolveTarget, QueriesMadeForEachForm) {
  Fixture f;
  f.app->monitors = {mon(0, 0, 100, 100)};
  f.app->primary = f.app->monitors[0];
  resolve(f, "Primary");  // unmatched id: one extra list query, then the primary
  EXPECT_EQ(f.app->calls(), (Calls{"available_monitors", "primary_monitor"}));
  f.app->clear_calls();
  resolve(f, std::nullopt);
  EXPECT_EQ(f.app->calls(), (Calls{"primary_monitor"}));
  f.app->clear_calls();
  resolve(f, "index:5");
  // An index past the end is not an error. It costs the list query for the index, a second one for
  // trying the whole text as an id, and then the primary query.
  EXPECT_EQ(f.app->calls(), (Calls{"available_monitors", "available_monitors", "primary_monitor"}));
}

TEST(ResolveTarget, FailedQueriesEndWithTheirText) {
  Fixture f;
  f.app->monitors = {mon(0, 0, 100, 100)};
  f.app->failures["available_monitors"] = "monitors gone";
  for (std::string t : {"geom:0:0:1:1", "index:0", "name:x", "0:0:100:100", "Primary"}) {
    auto r = resolve_target_monitor(*f.window, t);
    ASSERT_FALSE(r.is_ok()) << t;
    EXPECT_EQ(r.error_text(), "monitors gone");
  }
  // Assigning a new map also drops the earlier list failure, so only the primary query fails from
  // here on.
  f.app->failures = {{"primary_monitor", "no primary query"}};
  auto r = resolve_target_monitor(*f.window, std::nullopt);
  ASSERT_FALSE(r.is_ok());
  EXPECT_EQ(r.error_text(), "no primary query");
  EXPECT_EQ(present_window_on_monitor(*f.app, std::nullopt).error_text(), "no primary query");
}

TEST(MonitorHelpers, LogicalBoundsUseEachMonitorsOwnScale) {
  // Position and size are both divided by the monitor's own scale: 2880 / 1.5 = 1920 on the left
  // and (2880 + 2880) / 1.5 = 3840 on the right. For the second, the bottom is (-50 + 100) / 2 =
  // 25.
  auto bounds = monitor_logical_bounds({mon(2880, 0, 2880, 1620, 1.5), mon(-100, -50, 200, 100, 2.0)});
  ASSERT_EQ(bounds.size(), 2u);
  EXPECT_DOUBLE_EQ(bounds[0].left, 1920);
  EXPECT_DOUBLE_EQ(bounds[0].top, 0);
  EXPECT_DOUBLE_EQ(bounds[0].right, 3840);
  EXPECT_DOUBLE_EQ(bounds[0].bottom, 1080);
  EXPECT_DOUBLE_EQ(bounds[1].left, -50);
  EXPECT_DOUBLE_EQ(bounds[1].bottom, 25);
}

TEST(MonitorHelpers, ScaledMonitorIsChosenByLogicalGeometry) {
  Fixture f;
  f.app->monitors = {mon(0, 0, 1920, 1080), mon(2880, 0, 2880, 1620, 1.5)};
  f.app->primary = f.app->monitors[0];
  // The centre is (2050, 150). In logical units the scaled monitor spans x 1920 to 3840 and
  // contains it; in physical units x 2050 falls in the gap between 1920 and 2880. The rectangle
  // returned is still the physical one.
  EXPECT_EQ(resolve(f, "geom:2000:100:100:100"), (MonitorRect{2880, 0, 2880, 1620}));
}

TEST(MonitorHelpers, IdsAndFindById) {
  EXPECT_EQ(monitor_id(mon(-1920, -5, 1920, 1080)), "-1920:-5:1920:1080");
  std::vector<Monitor> ms = {mon(0, 0, 10, 10, 1.0, "a"), mon(0, 0, 10, 10, 1.0, "b")};
  ASSERT_TRUE(find_monitor_by_id(ms, "0:0:10:10"));
  EXPECT_EQ(find_monitor_by_id(ms, "0:0:10:10")->name, "a");  // first in list order
  // A shortened id and one with an extra colon must both fail, since a prefix match could pick the
  // wrong monitor.
  EXPECT_FALSE(find_monitor_by_id(ms, "0:0:10:1"));
  EXPECT_FALSE(find_monitor_by_id(ms, "0:0:10:10:"));
}

TEST(ListMonitors, LabelsAndPrimarySuffix) {
  EXPECT_EQ(describe_monitors({mon(0, 0, 1920, 1080)}, mon(0, 0, 1920, 1080)),
            (std::vector<MonitorOption>{{"0:0:1920:1080", "Display 1 (Primary)"}}));
  // The number in "Display 2" is the position in the whole list, counted from 1, not a count of
  // the unnamed monitors.
  EXPECT_EQ(describe_monitors({mon(0, 0, 10, 10, 1, "Left"), mon(10, 0, 10, 10), mon(20, 0, 10, 10, 1, "")},
                              std::nullopt),
            (std::vector<MonitorOption>{{"0:0:10:10", "Left"}, {"10:0:10:10", "Display 2"}, {"20:0:10:10", ""}}));
  // Primary is decided by id equality alone.
  EXPECT_EQ(describe_monitors({mon(0, 0, 10, 10, 1, "A"), mon(0, 0, 10, 10, 2, "B")}, mon(0, 0, 10, 10, 1, "A")),
            (std::vector<MonitorOption>{{"0:0:10:10", "A (Primary)"}, {"0:0:10:10", "B (Primary)"}}));
}

TEST(ListMonitors, QueriesAndFailures) {
  Fixture f;
  f.app->monitors = {mon(0, 0, 1920, 1080)};
  f.app->primary = f.app->monitors[0];
  auto list = list_available_monitors(*f.app);
  ASSERT_TRUE(list.is_ok());
  // The raw string needs its own delimiter because the label contains a closing parenthesis
  // followed by a quote, which would end a plain raw string early.
  EXPECT_EQ(nlohmann::json(list.value()).dump(), R"j([{"id":"0:0:1920:1080","label":"Display 1 (Primary)"}])j");
  f.app->failures["primary_monitor"] = "primary failed";
  EXPECT_EQ(list_available_monitors(*f.app).error_text(), "primary failed");
  f.app->failures = {{"available_monitors", "list failed"}};
  EXPECT_EQ(list_available_monitors(*f.app).error_text(), "list failed");
  f.app->failures.clear();
  // Having no primary is not a failure: the list is still returned, just without the suffix.
  f.app->primary.reset();
  EXPECT_EQ(list_available_monitors(*f.app).value()[0].label, "Display 1");
}

TEST(TargetParsers, NumbersAndIndices) {
  EXPECT_EQ(parse_geom_number("-12.25"), -12.25);
  EXPECT_EQ(parse_geom_number("5."), 5.0);
  EXPECT_EQ(parse_geom_number(".5"), 0.5);
  EXPECT_EQ(parse_geom_number("1E+2"), 100.0);
  EXPECT_TRUE(std::isinf(*parse_geom_number("-Infinity")));
  EXPECT_TRUE(std::isnan(*parse_geom_number("NaN")));
  // Several of these would pass with strtod, which skips leading blanks and accepts hexadecimal
  // and "nan(1)". The parser must be stricter and use up the whole text.
  for (std::string bad : {"", ".", "+", "1.2.3", "1e", "0x10", " 1", "1 ", "infin", "nan(1)", "--1"}) {
    EXPECT_FALSE(parse_geom_number(bad)) << bad;
  }
  EXPECT_EQ(parse_monitor_index("+0"), 0u);
  EXPECT_EQ(parse_monitor_index("18446744073709551615"), UINT64_MAX);
  // A plus sign is allowed but a minus is not, even for zero. The last value is one above the
  // 64-bit maximum and must be refused rather than wrap round to 0, which would select the first
  // monitor.
  for (std::string bad : {"", "+", "-0", "1a", "++1", "18446744073709551616"}) {
    EXPECT_FALSE(parse_monitor_index(bad)) << bad;
  }
}

}  // namespace
}  // namespace vantorell::commands

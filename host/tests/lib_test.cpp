/*
 * Exercises the decisions made at start-up and the set-up of the main window that follows.
 * decide_launch is given its outside steps as callbacks, so the tests replace them with ones that
 * log their calls, and the log proves which steps ran and in what order. The order is the
 * command-line flag, the trigger file, the launcher hand-off, then an ordinary start, and the
 * first that applies ends the decision. setup_app and trigger_actions run against a fake app that
 * records window calls and can be told to fail.
 */
#include "lib.h"

#include <gtest/gtest.h>

#include "runtime/page_restarts.h"
#include "shell/fake_shell.h"

namespace vantorell {
namespace {

// Scripted answers for decide_launch plus a log of the steps it took. The defaults describe a
// plain start: no trigger, a usable program path and no launcher found.
struct Steps {
  bool trigger = false;
  std::optional<std::filesystem::path> exe = std::filesystem::path("/opt/vantorell/vantorell");
  bool launcher = false;
  std::vector<std::string> log;
  // The callbacks hold a pointer to this object, so it must outlive the returned steps. They read
  // the answers when called, not when made.
  LaunchSteps make() {
    LaunchSteps s;
    s.take_launch_trigger = [this] { log.push_back("trigger"); return trigger; };
    s.executable_path = [this] { log.push_back("exe"); return exe; };
    s.hand_off_to_launcher = [this](const std::filesystem::path& p) {
      log.push_back("hand_off:" + p.string());
      return launcher;
    };
    return s;
  }
};

TEST(LaunchDecision, FlagComparedWholeAndCaseSensitively) {
  struct Case { std::vector<std::string> args; bool fullscreen; };
  for (const auto& c : std::vector<Case>{
           {{"/usr/bin/vantorell", "--tesk-launch-fullscreen"}, true},
           {{"/usr/bin/vantorell", "x", "--tesk-launch-fullscreen", "--tesk-launch-fullscreen"}, true},
           {{"--tesk-launch-fullscreen"}, true},  // the program path itself
           {{"/usr/bin/vantorell", "--TESK-launch-fullscreen"}, false},
           {{"/usr/bin/vantorell", "--tesk-launch-fullscreen=1"}, false},
           {{"/usr/bin/vantorell", " --tesk-launch-fullscreen"}, false},
           {{"/usr/bin/vantorell", "--tesk-launch-fullscreen "}, false},
           {{"/usr/bin/vantorell", "--tesk-launch-fullscree"}, false},
           {{"/usr/bin/vantorell", "x--tesk-launch-fullscreen"}, false},
           {{}, false},
       }) {
    Steps s;
    LaunchMode m = decide_launch(c.args, s.make());
    // The empty argument list has no second entry, so the failure message must check the size
    // before it picks one.
    EXPECT_EQ(m == LaunchMode::fullscreen, c.fullscreen) << (c.args.size() > 1 ? c.args[1] : "");
    if (c.fullscreen) {
      EXPECT_TRUE(s.log.empty()) << "trigger file must stay when the flag is given";
    }
  }
}

TEST(LaunchDecision, TriggerThenLauncherThenOrdinary) {
  const std::vector<std::string> args = {"/opt/vantorell/vantorell"};
  {
    Steps s;
    s.trigger = true;
    s.launcher = true;
    EXPECT_EQ(decide_launch(args, s.make()), LaunchMode::fullscreen);
    // The launcher would have accepted, so a log with one entry proves that the trigger ended the
    // decision first.
    EXPECT_EQ(s.log, std::vector<std::string>{"trigger"});  // no launcher search
  }
  {
    Steps s;
    s.launcher = true;
    EXPECT_EQ(decide_launch(args, s.make()), LaunchMode::handed_off);
    EXPECT_EQ(s.log, (std::vector<std::string>{"trigger", "exe", "hand_off:/opt/vantorell/vantorell"}));
  }
  {
    Steps s;
    EXPECT_EQ(decide_launch(args, s.make()), LaunchMode::ordinary);
    EXPECT_EQ(s.log.size(), 3u);
  }
  // No path, a bare file name and the root itself give no folder to search from. The launcher is
  // set to accept, so an ordinary result also shows that it was not asked.
  for (std::optional<std::filesystem::path> exe :
       {std::optional<std::filesystem::path>{}, std::optional<std::filesystem::path>{"vantorell"},
        std::optional<std::filesystem::path>{"/"}}) {
    Steps s;
    s.exe = exe;
    s.launcher = true;
    EXPECT_EQ(decide_launch(args, s.make()), LaunchMode::ordinary);
    EXPECT_EQ(s.log, (std::vector<std::string>{"trigger", "exe"}));  // no search without a folder
  }
}

TEST(SetupStep, PresentsOnThePrimaryOrHidesThenStartsThePoller) {
  for (bool fullscreen : {true, false}) {
    auto app = shell::FakeApp::create();
    app->add_window("main");
    app->primary = shell::Monitor{std::nullopt, 0, 0, 1024, 768, 1.0};
    app->monitors = {*app->primary};
    int pollers = 0;
    ASSERT_TRUE(setup_app(fullscreen, app, [&](const shell::AppHandle&) { ++pollers; }).is_ok());
    EXPECT_EQ(pollers, 1);
    if (fullscreen) {
      EXPECT_EQ(app->count("show"), 1u);
      // The recorded calls include their arguments, so this checks that the size is the primary
      // monitor's own, and that it is set twice.
      EXPECT_EQ(app->count("set_size(1024,768)"), 2u);
    } else {
      // The whole list is compared: an ordinary start hides the window and touches nothing else.
      EXPECT_EQ(app->calls(), std::vector<std::string>{"hide"});
    }
  }
}

TEST(SetupStep, FullscreenLaunchWithoutAPrimaryMonitorShowsTheWindowWhereItIs) {
  auto app = shell::FakeApp::create();
  app->add_window("main");
  app->monitors = {shell::Monitor{std::nullopt, 0, 0, 1024, 768, 1.0}};  // but none named primary
  int pollers = 0;
  ASSERT_TRUE(setup_app(true, app, [&](const shell::AppHandle&) { ++pollers; }).is_ok());
  // With no primary monitor there is nothing to take a position or size from, so the list has no
  // such call, yet the window is still shown and focused.
  EXPECT_EQ(app->calls(), (std::vector<std::string>{"primary_monitor", "set_shadow(false)", "show", "set_focus",
                                                    "set_shadow(false)"}));
  EXPECT_EQ(pollers, 1);
}

TEST(TriggerActions, AShowLetsAPageLoadedAgainBehindAHiddenWindowPresentAgain) {
  auto app = shell::FakeApp::create();
  auto main = app->add_window("main");
  runtime::HiddenRestart hold;
  app->managed_mut().manage(hold);
  main->visible = false;
  // Stands for a page that ended and has not been let back in front: with the flag set and the
  // window hidden, page_may_present refuses.
  hold.pending->store(true);
  auto actions = trigger_actions(app);
  actions.hide();
  EXPECT_FALSE(runtime::page_may_present(*app));  // a "hide" keeps the hold
  actions.present(std::nullopt);
  EXPECT_TRUE(main->visible);
  // Showing the window must also clear the flag. If it stayed set, a later hide would block the
  // page from presenting.
  EXPECT_FALSE(hold.pending->load());
}

TEST(SetupStep, FailuresAndMissingWindow) {
  auto app = shell::FakeApp::create();
  int pollers = 0;
  auto count = [&](const shell::AppHandle&) { ++pollers; };
  ASSERT_TRUE(setup_app(true, app, count).is_ok());  // no window "main": only the poller
  EXPECT_TRUE(app->calls().empty());
  EXPECT_EQ(pollers, 1);

  app->add_window("main");
  // The fake app makes the named call fail with this text, which setup_app must hand back
  // unchanged.
  app->failures["hide"] = "hide failed";
  auto s = setup_app(false, app, count);
  ASSERT_FALSE(s.is_ok());
  EXPECT_EQ(s.error_text(), "hide failed");
  EXPECT_EQ(pollers, 1);  // not started after a failure

  // An exception from starting the poller must come back as a failed result and not escape. This
  // app has no window, so the poller is the only step that can fail.
  auto s2 = setup_app(false, shell::FakeApp::create(), [](const shell::AppHandle&) {
    throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
  });
  ASSERT_FALSE(s2.is_ok());
  EXPECT_NE(s2.error_text().find("thread creation failed"), std::string::npos);
}

}  // namespace
}  // namespace vantorell

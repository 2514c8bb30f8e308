/*
 * Feeds hand-built command calls to commands::dispatch_command over a fake shell and checks two
 * things: whether the name was taken, and what was answered. A false return means the name was
 * left alone and nothing was answered; true means an answer has come or will come. Commands
 * answered before the dispatcher returns go through run(), those answered from a pool thread
 * through run_async(), and both build the call with call(). The fake's call log, its managed state
 * and the settings file last for a whole test, so the order of steps within a test matters.
 */
#include "commands/dispatch.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <future>
#include <thread>

#include "runtime/launch_state.h"
#include "runtime/page_restarts.h"
#include "shell/fake_shell.h"
#include "test_support.h"

namespace fs = std::filesystem;
using namespace vantorell;
using shell::Json;
using vantorell::testing::read_bytes;
using vantorell::testing::write_bytes;

namespace {

using Answers = shell::RecordedAnswer;

struct Dispatch : ::testing::Test, vantorell::testing::Sandbox {
  runtime::TaskPool pool{2};
  std::shared_ptr<shell::FakeApp> app = shell::FakeApp::create();
  std::shared_ptr<shell::FakeWindow> main = app->add_window("main");

  void SetUp() override {
    // Only the size is set. The tests count on the position staying at 0,0, which gives this
    // monitor the id "0:0:1920:1080".
    shell::Monitor m;
    m.width = 1920;
    m.height = 1080;
    app->monitors = {m};
    app->primary = m;
    app->managed_mut().manage(runtime::LaunchOptions{true});
  }
  fs::path settings() const { return settings_file(); }

  shell::CommandCall call(std::string name, Json args, const Answers& a) {
    shell::CommandCall c;
    c.name = std::move(name);
    c.args = std::move(args);
    // The one caller these tests expect to be served. CallsFromOtherPagesRunNothing changes its
    // fields one at a time and expects a refusal.
    c.caller = {"main", true, "vantorell://localhost"};
    c.responder = a.responder();
    c.app = app;
    return c;
  }
  // A synchronous call: handled, answered once before the dispatcher returns.
  std::pair<bool, Json> run(std::string name, Json args = Json::object()) {
    Answers a;
    auto c = call(name, std::move(args), a);
    // EXPECT rather than ASSERT, because ASSERT_* can only be used in functions returning void.
    EXPECT_TRUE(commands::dispatch_command(c, p, pool)) << name;
    EXPECT_EQ(a.size(), 1u) << name;
    // With no answer recorded, a failure pair stands in, so the caller's comparison fails instead
    // of reading an empty record.
    return a.size() == 0 ? std::pair<bool, Json>{false, "no answer"} : a.first();
  }
  std::pair<bool, Json> run_async(std::string name, Json args) {
    Answers a;
    auto c = call(name, std::move(args), a);
    EXPECT_TRUE(commands::dispatch_command(c, p, pool));
    EXPECT_TRUE(a.wait_for(1));
    EXPECT_EQ(a.size(), 1u);
    // The answer has to come from another thread than the caller's. Argument failures of such a
    // command are held to this too.
    EXPECT_NE(a.first_thread(), std::this_thread::get_id());
    return a.first();
  }
};

std::pair<bool, Json> ok(Json v) { return {true, std::move(v)}; }

// The failure text names the key and the command.
void expect_argument_failure(const std::pair<bool, Json>& got, const std::string& key,
                             const std::string& command) {
  // A failed ASSERT here leaves only this helper; the calling test goes on. The string check comes
  // first because get<std::string>() throws on any other JSON type.
  ASSERT_FALSE(got.first) << got.second;
  ASSERT_TRUE(got.second.is_string());
  const auto text = got.second.get<std::string>();
  EXPECT_NE(text.find(key), std::string::npos) << text;
  EXPECT_NE(text.find(command), std::string::npos) << text;
}

}  // namespace

TEST_F(Dispatch, OnlyExactNamesAreTaken) {
  for (std::string name : {"Hide_main_window", "HIDE_MAIN_WINDOW", "hide_main_window ",
                           " hide_main_window", "hide-main-window", "", "show_main_window",
                           "plugin:window|hide"}) {
    Answers a;
    auto c = call(name, Json::object(), a);
    EXPECT_FALSE(commands::dispatch_command(c, p, pool)) << name;
    EXPECT_TRUE(a.size() == 0) << name;
  }
  // One look after the loop covers all the names: a refused name must not reach the shell either.
  EXPECT_TRUE(app->calls().empty());
}

TEST_F(Dispatch, PresentTakesAnOptionalTargetAndCoversTheMonitor) {
  // With a single monitor these all lead to the same place: key absent, null, "primary", the
  // monitor's own id beside an unknown key, and an array, which has no keys to find.
  for (Json args : {Json::object(), Json{{"targetMonitorId", nullptr}},
                    Json{{"targetMonitorId", "primary"}},
                    Json{{"targetMonitorId", "0:0:1920:1080"}, {"unused", 1}}, Json::array()}) {
    // Spoiled again for each form, so that one round's result cannot pass for the next one's: 10 x
    // 10 at 7,7 has to become 1920 x 1080 at 0,0.
    main->visible = main->focused = false;
    main->shadow = true;
    main->x = main->y = 7;
    main->width = main->height = 10;
    EXPECT_EQ(run("present_main_window", args), ok(nullptr)) << args;
    EXPECT_TRUE(main->visible);
    EXPECT_TRUE(main->focused);
    EXPECT_FALSE(main->shadow);
    EXPECT_EQ(std::tie(main->x, main->y, main->width, main->height),
              std::make_tuple(0, 0, 1920u, 1080u));
  }
}

TEST_F(Dispatch, APageLoadedAgainBehindAHiddenWindowDoesNotBringItUp) {
  runtime::HiddenRestart hold;
  app->managed_mut().manage(hold);
  main->visible = false;
  // Set after manage(): the flag sits behind a pointer, and the test relies on the registered
  // value sharing it.
  hold.pending->store(true);
  EXPECT_EQ(run("present_main_window"), ok(nullptr));
  // The exact log shows that the window was asked for its state and then neither shown, moved nor
  // focused.
  EXPECT_EQ(app->calls(), std::vector<std::string>{"is_visible"});
  EXPECT_FALSE(main->visible);
  // Arguments are still checked while the page is held back, so a bad one fails instead of getting
  // the quiet null.
  expect_argument_failure(run("present_main_window", {{"targetMonitorId", 2}}), "targetMonitorId",
                          "present_main_window");
  // Once the host has shown it, the page presents as always.
  runtime::host_presents(*app);
  // Hidden once more, but with the hold over: being hidden is not enough by itself to keep the
  // window down.
  main->visible = false;
  EXPECT_EQ(run("present_main_window"), ok(nullptr));
  EXPECT_TRUE(main->visible);
}

TEST_F(Dispatch, WrongTypedArgumentsFailBeforeTheBodyRuns) {
  // Null is not among these, since for this optional argument it counts as absent.
  for (Json bad : {Json(2), Json(true), Json::array({"primary"}), Json{{"id", "primary"}}}) {
    app->clear_calls();
    expect_argument_failure(run("present_main_window", {{"targetMonitorId", bad}}),
                            "targetMonitorId", "present_main_window");
    EXPECT_TRUE(app->calls().empty());
  }
  // coverMonitor is required, so here a missing key, null and a key in the wrong case fail as a
  // number does.
  for (Json args : {Json::object(), Json{{"coverMonitor", nullptr}}, Json{{"coverMonitor", 5}},
                    Json{{"covermonitor", "primary"}}, Json::array({"primary"})}) {
    expect_argument_failure(run("save_launcher_cover_monitor", args), "coverMonitor",
                            "save_launcher_cover_monitor");
    EXPECT_FALSE(fs::exists(settings())) << args;
    // Not even the folder is made, so the failure came before any part of the save.
    EXPECT_FALSE(fs::exists(settings().parent_path())) << args;
  }
}

TEST_F(Dispatch, CommandsWithoutArgumentsIgnoreWhatTheyAreGiven) {
  // The 7 would make present_main_window fail; these commands never look at it.
  const Json extra{{"targetMonitorId", 7}, {"label", nullptr}};
  EXPECT_EQ(run("hide_main_window", extra), ok(nullptr));
  EXPECT_FALSE(main->visible);
  EXPECT_EQ(run("should_launch_windowed_fullscreen", extra), ok(true));
  EXPECT_EQ(run("enter_cover_mode", extra), ok(nullptr));
  EXPECT_EQ(run("exit_cover_mode"), ok(nullptr));
  EXPECT_EQ(run("choose_wallpaper_image", extra), ok(nullptr));
  // The id reads x:y:width:height, the form targetMonitorId accepts. The j delimiter is needed
  // because the label ends in )" and would close a plain raw string.
  const Json list = Json::parse(R"j([{"id":"0:0:1920:1080","label":"Display 1 (Primary)"}])j");
  EXPECT_EQ(run("list_available_monitors", extra), ok(list));
}

TEST_F(Dispatch, WindowCommandsReportAMissingWindow) {
  app->remove_window("main");
  const std::pair<bool, Json> missing{false, "Main window not found."};
  for (auto name : {"present_main_window", "hide_main_window", "list_available_monitors",
                    "enter_cover_mode", "exit_cover_mode"}) {
    EXPECT_EQ(run(name), missing) << name;
  }
  EXPECT_EQ(run("choose_wallpaper_image"), ok(nullptr));
  // The window has to be back first, or the command would stop at the missing window and never
  // reach the monitor failure.
  app->add_window("main");
  app->failures["primary_monitor"] = "Display server went away";
  EXPECT_EQ(run("list_available_monitors"), (std::pair<bool, Json>{false, "Display server went away"}));
}

TEST_F(Dispatch, LaunchModeIsTheRegisteredOne) {
  EXPECT_EQ(run("should_launch_windowed_fullscreen"), ok(true));
  write_bytes(launch_trigger(), "");  // changes nothing now
  EXPECT_EQ(run("should_launch_windowed_fullscreen"), ok(true));
  app->managed_mut().manage(runtime::LaunchOptions{false});
  EXPECT_EQ(run("should_launch_windowed_fullscreen"), ok(false));
}

TEST_F(Dispatch, LauncherSettingsCommands) {
  EXPECT_EQ(run("load_launcher_language"), ok(nullptr));
  EXPECT_EQ(run("load_launcher_cover_monitor"), ok(nullptr));
  // Reading accepts the key "language" in lower case, and trims " current\n" before answering it
  // as "primary".
  write_bytes(settings(), R"({"language":"fr","CoverMonitor":" current\n","Other":1})");
  EXPECT_EQ(run("load_launcher_language"), ok("fr"));
  EXPECT_EQ(run("load_launcher_cover_monitor"), ok("primary"));
  EXPECT_EQ(run("save_launcher_cover_monitor", {{"coverMonitor", ""}, {"x", 1}}), ok(nullptr));
  // The save writes the key back as "Language" and drops "Other". The empty cover value is stored
  // as given, yet loads as null.
  EXPECT_EQ(read_bytes(settings()), R"({"Language":"fr","CoverMonitor":""})");
  EXPECT_EQ(run("load_launcher_cover_monitor"), ok(nullptr));

  // Text under StartAtLogin makes the save refuse and keep the file byte for byte, while the
  // language can still be read from it.
  write_bytes(settings(), R"({"Language":"fr","StartAtLogin":"yes"})");
  auto refused = run("save_launcher_cover_monitor", {{"coverMonitor", "primary"}});
  EXPECT_FALSE(refused.first);
  EXPECT_EQ(read_bytes(settings()), R"({"Language":"fr","StartAtLogin":"yes"})");
  EXPECT_EQ(run("load_launcher_language"), ok("fr"));

  p.vars.erase("APPDATA");
  EXPECT_EQ(run("save_launcher_cover_monitor", {{"coverMonitor", "primary"}}),
            (std::pair<bool, Json>{false, "Launcher settings path not available."}));
}

TEST_F(Dispatch, SettingsCommandsAnswerWhateverStandsAtTheSettingsPath) {
  const std::size_t resident_before = vantorell::testing::resident_bytes();
  for (const auto& entry : vantorell::testing::hostile_entries()) {
    fs::create_directories(settings().parent_path());
    entry.make(settings());
    // symlink_status does not follow links, so a link is compared as a link, whatever it points
    // to.
    const auto kind = fs::symlink_status(settings()).type();
    // Each call is answered at once: none for the loads, an error for the save,
    // which leaves the entry as it was.
    std::pair<bool, Json> language, cover, save;
    EXPECT_TRUE(vantorell::testing::returns_within(
        std::chrono::seconds(20),
        [&] {
          language = run("load_launcher_language");
          cover = run("load_launcher_cover_monitor");
          save = run("save_launcher_cover_monitor", {{"coverMonitor", "primary"}});
        },
        [&] { vantorell::testing::release_fifo_reader(settings()); }))
        << entry.name << " held the event loop";
    EXPECT_EQ(language, ok(nullptr)) << entry.name;
    EXPECT_EQ(cover, ok(nullptr)) << entry.name;
    EXPECT_FALSE(save.first) << entry.name;
    EXPECT_NE(save.second.get<std::string>().find("left unchanged"), std::string::npos) << save.second;
    EXPECT_EQ(fs::symlink_status(settings()).type(), kind) << entry.name;

    // An ordinary file in the same place must load normally afterwards, which shows that the entry
    // left nothing behind in the program.
    fs::remove(settings());
    write_bytes(settings(), R"({"Language":"de"})");
    EXPECT_EQ(run("load_launcher_language"), ok("de")) << entry.name;
    fs::remove(settings());
  }
  const std::size_t resident_after = vantorell::testing::resident_bytes();
  std::printf("resident memory: %zu KiB before, %zu KiB after\n", resident_before / 1024,
              resident_after / 1024);
  // At most 16 MiB of growth over all the entries together (16 << 20 = 16777216 bytes), so reading
  // a huge or endless entry into memory would show.
  EXPECT_LT(resident_after, resident_before + (16u << 20));
}

TEST_F(Dispatch, SnapshotAnswersFromAWorkerThread) {
  const std::pair<bool, Json> unsupported{
      false, "Live browser snapshots are currently only supported on macOS."};
  // An ordinary, an empty and an unknown label get the same answer: a string is all that is asked
  // of it here.
  EXPECT_EQ(run_async("capture_webview_snapshot", {{"label", "browser-tab-1"}}), unsupported);
  EXPECT_EQ(run_async("capture_webview_snapshot", {{"label", ""}}), unsupported);
  EXPECT_EQ(run_async("capture_webview_snapshot", {{"label", "no-such-view"}, {"x", 1}}),
            unsupported);
  for (Json args : {Json::object(), Json{{"label", nullptr}}, Json{{"label", 3}}}) {
    expect_argument_failure(run_async("capture_webview_snapshot", args), "label",
                            "capture_webview_snapshot");
  }
}

TEST_F(Dispatch, SnapshotsNeverHoldUpSynchronousCommands) {
  runtime::TaskPool one{1};
  std::promise<void> release;
  // A shared future can be copied into the task. Should an ASSERT end the test early, the promise
  // goes before the pool does, which ends the wait and frees the worker.
  auto released = release.get_future().share();
  one.spawn([released] { released.wait(); });  // the only worker is busy

  // Held by pointer, so the records stay where they are while the vector grows.
  std::vector<std::unique_ptr<Answers>> snapshots;
  for (int i = 0; i < 20; ++i) {
    snapshots.push_back(std::make_unique<Answers>());
    auto c = call("capture_webview_snapshot", {{"label", "browser-tab-" + std::to_string(i)}},
                  *snapshots.back());
    ASSERT_TRUE(commands::dispatch_command(c, p, one));
  }
  Answers hide;
  auto c = call("hide_main_window", Json::object(), hide);
  ASSERT_TRUE(commands::dispatch_command(c, p, one));
  EXPECT_EQ(hide.size(), 1u);  // answered while every snapshot waits
  for (auto& s : snapshots) EXPECT_TRUE(s->size() == 0);

  release.set_value();
  for (auto& s : snapshots) {
    ASSERT_TRUE(s->wait_for(1));
    // Leaves a moment for a wrong second answer to arrive before the exact count.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(s->size(), 1u);
  }
}

TEST_F(Dispatch, CallsFromOtherPagesRunNothing) {
  // Each row departs from the accepted caller in one field: label, flag, foreign origin, empty
  // origin.
  const shell::Caller foreign[] = {
      {"browser-tab-1", true, "vantorell://localhost"},
      {"main", false, "vantorell://localhost"},
      {"main", true, "https://example.com"},
      {"main", true, ""},
  };
  for (const auto& who : foreign) {
    // The unknown name is taken and refused here, though from the main page it would return false:
    // the caller is judged before the name.
    for (auto [name, args] : {std::pair{"hide_main_window", Json::object()},
                              std::pair{"save_launcher_cover_monitor", Json{{"coverMonitor", "x"}}},
                              std::pair{"capture_webview_snapshot", Json{{"label", "x"}}},
                              std::pair{"no_such_command", Json::object()}}) {
      Answers a;
      auto c = call(name, args, a);
      c.caller = who;
      EXPECT_TRUE(commands::dispatch_command(c, p, pool)) << name;
      // Counted without waiting, even for the snapshot command: the refusal does not go through
      // the pool.
      ASSERT_EQ(a.size(), 1u) << name;
      EXPECT_FALSE(a.first().first);
    }
  }
  EXPECT_TRUE(main->visible);
  EXPECT_TRUE(app->calls().empty());
  EXPECT_FALSE(fs::exists(settings()));
}

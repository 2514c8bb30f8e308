// Random argument objects against every command, and random bytes in the
// command trigger file. Checked: each call is answered exactly once, an
// argument failure runs nothing, and the trigger reader's file rules hold.
#include <gtest/gtest.h>

#include <future>

#include "commands/dispatch.h"
#include "fuzz_support.h"
#include "runtime/launch_state.h"
#include "shell/fake_shell.h"
#include "test_support.h"
#include "triggers.h"
#include "unicode.h"

namespace fs = std::filesystem;
using namespace vantorell;
using shell::Json;
using vantorell::testing::FuzzBudget;
using vantorell::testing::Mutator;

namespace {

// Builds a random JSON value. Arrays and objects are possible at depth 0 and 1, and from depth 2
// on the draw is limited to the first five cases, so the recursion ends after at most two levels
// of containers.
Json random_json(Mutator& m, int depth) {
  switch (m.below(depth > 1 ? 5 : 7)) {
    case 0: return nullptr;
    case 1: return m.chance(50);
    case 2: return static_cast<int>(m.below(1000)) - 500;
    case 3: return 2.5;
    case 4: return m.pick({"", "primary", "current", "0:0:1920:1080", "geom:0:0:1:1",
                           "index:1", "name:DP-1", "browser-tab-1", " x ", "\xC3\xA9"});
    case 5: {
      Json a = Json::array();
      for (std::size_t i = 0, n = m.below(3); i < n; ++i) a.push_back(random_json(m, depth + 1));
      return a;
    }
    default: {
      Json o = Json::object();
      for (std::size_t i = 0, n = m.below(4); i < n; ++i) {
        // Keys can repeat, in which case the later value replaces the earlier one.
        // "TargetMonitorId" differs from a real argument name by case alone and must count as
        // absent.
        o[m.pick({"targetMonitorId", "coverMonitor", "label", "other", "TargetMonitorId"})] =
            random_json(m, depth + 1);
      }
      return o;
    }
  }
}

}  // namespace

TEST(DispatchFuzz, EveryCallIsAnsweredOnceAndArgumentFailuresRunNothing) {
  vantorell::testing::Sandbox box;
  auto& p = box.p;
  const fs::path settings = box.settings_file();
  // Declared after box, so it is destroyed before the sandbox whose files the workers use.
  runtime::TaskPool pool{2};
  auto app = shell::FakeApp::create();
  app->add_window("main");
  app->managed_mut().manage(runtime::LaunchOptions{false});

  const char* names[] = {"should_launch_windowed_fullscreen", "present_main_window",
                         "hide_main_window", "list_available_monitors", "enter_cover_mode",
                         "exit_cover_mode", "choose_wallpaper_image", "load_launcher_language",
                         "load_launcher_cover_monitor", "save_launcher_cover_monitor",
                         "capture_webview_snapshot"};
  // The seed comes from one place, so using the same seed again draws the same sequence of calls.
  std::mt19937 rng(vantorell::testing::fuzz_seed());
  Mutator m(rng);
  FuzzBudget budget;
  while (budget.more()) {
    const std::string name = names[m.below(std::size(names))];
    const Json args = m.chance(80) ? random_json(m, 2) : random_json(m, 0);
    // What the argument rules say, worked out from the arguments alone.
    const Json* v = nullptr;
    const char* key = name == "present_main_window"           ? "targetMonitorId"
                      : name == "save_launcher_cover_monitor" ? "coverMonitor"
                      : name == "capture_webview_snapshot"    ? "label"
                                                              : nullptr;
    // v stays null when args isn't an object or lacks the key. contains() must come first: reading
    // a missing key from a const object is undefined.
    if (key && args.is_object() && args.contains(key)) v = &args[key];
    bool argument_failure = false;
    // This argument may be left out: absent or null is fine and any other non-string fails. The
    // other two keys need a string. So for args = 7, present_main_window is no argument failure,
    // but save_launcher_cover_monitor is.
    if (key && std::string_view(key) == "targetMonitorId") {
      argument_failure = v && !v->is_null() && !v->is_string();
    } else if (key) {
      argument_failure = !v || !v->is_string();
    }

    std::error_code ec;
    // Starting each round without the settings folder means that a file found afterwards was
    // written by this very call. The error code keeps a folder that isn't there from throwing.
    fs::remove_all(settings.parent_path(), ec);
    app->clear_calls();
    // Shared with the sink: a worker may still be inside it when the answer is seen.
    auto answers = std::make_shared<std::atomic<int>>(0);
    auto first = std::make_shared<std::promise<std::pair<bool, Json>>>();
    auto future = first->get_future();
    shell::CommandCall call;
    call.name = name;
    call.args = args;
    call.caller = {"main", true, "vantorell://localhost"};
    call.app = app;
    // Counts what reaches the page: one answer, never none.
    auto sink = [answers, first](bool ok, Json value) {
      // Counted first, then delivered: the promise can be set once only, and a second set_value
      // would throw inside a worker instead of showing up in the count.
      if (answers->fetch_add(1) == 0) first->set_value({ok, std::move(value)});
    };
    call.responder = shell::Responder(sink);
    // True means the name was recognised, not that the command succeeded; its result comes through
    // the responder.
    ASSERT_TRUE(commands::dispatch_command(call, p, pool)) << name;
    // A limit on the wait turns a call that is never answered into a failed test instead of one
    // that hangs.
    ASSERT_EQ(future.wait_for(std::chrono::seconds(5)), std::future_status::ready) << name;
    const auto [ok, value] = future.get();
    if (argument_failure) {
      ASSERT_FALSE(ok) << name << " " << args;
      // The error has to name the argument at fault. The two checks after it show that the refusal
      // came before any window call or write.
      ASSERT_NE(value.get<std::string>().find(key), std::string::npos) << value;
      ASSERT_TRUE(app->calls().empty()) << name << " " << args;
      ASSERT_FALSE(fs::exists(settings)) << args;
    } else if (name == "capture_webview_snapshot") {
      ASSERT_EQ(value, "Live browser snapshots are currently only supported on macOS.");
    } else if (name == "save_launcher_cover_monitor") {
      ASSERT_TRUE(ok) << value;
      const Json stored{{"CoverMonitor", args["coverMonitor"]}};
      // Compared byte for byte, so the value must be stored as given: " x " becomes
      // {"CoverMonitor":" x "} with its blanks kept.
      ASSERT_EQ(vantorell::testing::read_bytes(settings), stored.dump());
    }
    ASSERT_EQ(answers->load(), 1);
  }
  std::printf("dispatch fuzz: %ld calls\n", budget.runs());
}

TEST(TriggerFuzz, TheCommandFileRulesHoldForAnyBytes) {
  vantorell::testing::Sandbox box;
  auto& p = box.p;
  const fs::path file = box.command_trigger();
  // Each of these may surround the word without spoiling it, including the ones that take two or
  // three bytes in UTF-8.
  const char* blanks[] = {" ", "\t", "\n", "\r\n", "\v", "\f", "\xC2\x85", "\xC2\xA0",
                          "\xE2\x80\x83", "\xE2\x80\xA8", "\xE3\x80\x80"};
  // None of these is trimmed away, so one of them at either end makes the text something other
  // than a command.
  const char* not_blank[] = {"\xEF\xBB\xBF", "\xE2\x80\x8B", "x", ".", "\xC4\xB0", "\0"};
  std::mt19937 rng(vantorell::testing::fuzz_seed());
  Mutator m(rng);
  FuzzBudget budget;
  long commands = 0;
  while (budget.more()) {
    // A known word in random letter case, wrapped in random blanks; then maybe spoilt.
    std::string word = m.chance(50) ? "show" : "hide";
    for (auto& c : word) {
      if (m.chance(50)) c = static_cast<char>(c - 'a' + 'A');
    }
    std::string text;
    for (std::size_t i = 0, n = m.below(4); i < n; ++i) text += blanks[m.below(std::size(blanks))];
    text += word;
    for (std::size_t i = 0, n = m.below(4); i < n; ++i) text += blanks[m.below(std::size(blanks))];
    // Worked out before the text is spoilt: the plain word in lower case, whatever its letter case
    // and blanks in the file.
    std::optional<std::string> expected = std::string(word);
    bool known = true;
    for (auto& c : *expected) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (m.chance(30)) {
      // The first form takes one byte. From a longer entry that is a broken character, so the file
      // isn't valid UTF-8; for the last entry the explicit length is what keeps the NUL. The
      // second form takes one of the first three entries whole, which leaves the text readable but
      // no longer a command.
      const std::string spoil = m.chance(50) ? std::string(not_blank[m.below(std::size(not_blank))], 1)
                                             : std::string(not_blank[m.below(3)]);
      text.insert(m.chance(50) ? 0 : text.size(), spoil);
      expected.reset();
    } else if (m.chance(30)) {
      m.mutate(text);
      known = false;  // only the file rules are checked
    }
    vantorell::testing::write_bytes(file, text);
    const auto got = poll_command_trigger(p);
    const bool readable = unicode::is_valid_utf8(text);
    // A readable file is used up even when it holds no command, while one that isn't valid UTF-8
    // stays where it is.
    ASSERT_EQ(fs::exists(file), !readable) << text;
    if (!readable) {
      ASSERT_EQ(got, std::nullopt);
      // The reader left it, so it is removed here and the next round starts without it.
      fs::remove(file);
    }
    ASSERT_TRUE(!got || *got == "show" || *got == "hide");
    if (known) {
      // Covers the spoilt texts too, where expected is empty and a command would be wrong. Mutated
      // texts are left out because a mutation may or may not leave a valid command.
      ASSERT_EQ(got, expected) << text;
    }
    commands += got.has_value();
  }
  std::printf("trigger fuzz: %ld files, %ld commands\n", budget.runs(), commands);
}

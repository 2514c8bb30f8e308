/*
 * Routes a command call from a page to the function that carries it out, and answers through the
 * call's responder. The sender is checked first, then the name; an unknown name is handed back to
 * the caller unanswered. The snapshot command moves to the task pool together with its call, while
 * the others run inside dispatch_command. Arguments are read by helpers that report a problem
 * through a failure slot, which has to be checked before the returned value is used.
 */
#include "commands/dispatch.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "commands/launcher_settings.h"
#include "commands/snapshot.h"
#include "commands/window.h"
#include "runtime/launch_state.h"
#include "runtime/page_restarts.h"
#include "shell/bridge.h"

namespace vantorell::commands {
namespace {

using shell::Json;

// Decides which names count as known. Apart from the snapshot, a name added here also needs a
// branch in run_sync; without one the call would be reported as handled but never answered. The
// array size has to grow with the list.
constexpr std::array<std::string_view, 11> kCommands{
    "should_launch_windowed_fullscreen",
    "present_main_window",
    "hide_main_window",
    "list_available_monitors",
    "enter_cover_mode",
    "exit_cover_mode",
    "choose_wallpaper_image",
    "load_launcher_language",
    "load_launcher_cover_monitor",
    "save_launcher_cover_monitor",
    "capture_webview_snapshot",
};

// A page argument that could not be taken: the text names the key, the
// command and the reason.
struct ArgumentFailure {
  std::string text;
};

// Returns a pointer into args, valid only as long as args is. A null pointer means the key is
// absent; a key sent with JSON null gives a pointer to that null value, and the two readers below
// treat this difference differently.
const Json* lookup(const Json& args, const char* key) {
  if (!args.is_object()) return nullptr;  // no keys at all
  auto it = args.find(key);
  return it == args.end() ? nullptr : &*it;
}

std::string wrong_type(std::string_view command, const char* key, const char* expected,
                       const Json& got) {
  return "Command " + std::string(command) + ": argument " + key + " must be " + expected +
         ", not " + got.type_name() + ".";
}

// Absent or null: none. A string: its text as sent.
std::optional<std::string> optional_string(const Json& args, const char* key,
                                           std::string_view command,
                                           std::optional<ArgumentFailure>& failure) {
  const Json* v = lookup(args, key);
  // nullopt is returned for a wrong type as well, so only the failure slot tells "none given" from
  // "unusable".
  if (v == nullptr || v->is_null()) return std::nullopt;
  if (!v->is_string()) {
    failure = ArgumentFailure{wrong_type(command, key, "a string or null", *v)};
    return std::nullopt;
  }
  return v->get<std::string>();
}

// Unlike optional_string, an explicit null is an error here, reported as a wrong type and not as a
// missing argument. An empty string sent by the page is accepted and looks the same as the value
// returned on failure, so callers must test failure and not the text.
std::string required_string(const Json& args, const char* key, std::string_view command,
                            std::optional<ArgumentFailure>& failure) {
  const Json* v = lookup(args, key);
  if (v == nullptr) {
    failure = ArgumentFailure{"Command " + std::string(command) + ": missing required argument " +
                              key + "."};
    return {};
  }
  if (!v->is_string()) {
    failure = ArgumentFailure{wrong_type(command, key, "a string", *v)};
    return {};
  }
  return v->get<std::string>();
}

void answer(shell::Responder& r, const shell::Status& s) {
  if (s.is_ok()) {
    r.resolve(nullptr);
  } else {
    r.reject(s.error_text());
  }
}

void answer_optional(shell::Responder& r, const std::optional<std::string>& v) {
  r.resolve(v ? Json(*v) : Json(nullptr));
}

// The window commands need the application; a call without one finds no window.
template <class F>
void with_app(shell::CommandCall& call, F body) {
  // The body runs before with_app returns, which is why the lambdas passed to it can capture
  // locals of run_sync by reference.
  if (!call.app) {
    call.responder.reject(kMainWindowNotFound);
    return;
  }
  body(*call.app);
}

// Takes the call by value because it runs as a pool task and must own the arguments and the
// responder. The label is checked before the application, so a bad argument is reported even when
// there is no application.
void run_snapshot(shell::CommandCall call) {
  std::optional<ArgumentFailure> failure;
  const std::string label = required_string(call.args, "label", call.name, failure);
  if (failure) {
    call.responder.reject(failure->text);
    return;
  }
  if (!call.app) {
    call.responder.reject(kSnapshotUnsupported);
    return;
  }
  auto shot = capture_webview_snapshot(*call.app, label);
  if (shot.is_ok()) {
    call.responder.resolve(shot.value());
  } else {
    call.responder.reject(shot.error_text());
  }
}

void run_sync(shell::CommandCall& call, platform::Platform& platform) {
  const std::string_view name = call.name;
  auto& r = call.responder;
  std::optional<ArgumentFailure> failure;

  if (name == "should_launch_windowed_fullscreen") {
    const runtime::LaunchOptions* options =
        call.app ? call.app->state<runtime::LaunchOptions>() : nullptr;
    // Without an application, or without stored launch options, the answer is false and not an
    // error.
    r.resolve(options != nullptr && options->windowed_fullscreen);
  } else if (name == "present_main_window") {
    with_app(call, [&](shell::App& app) {
      const auto target = optional_string(call.args, "targetMonitorId", name, failure);
      if (failure) return r.reject(failure->text);
      // When the page may not present, the call still resolves with null, the same answer as after
      // a successful present. The argument has been checked by then, so a wrong type is rejected
      // in either case.
      if (!runtime::page_may_present(app)) return r.resolve(nullptr);
      answer(r, present_window_on_monitor(app, target));
    });
  } else if (name == "hide_main_window") {
    with_app(call, [&](shell::App& app) { answer(r, hide_main_window(app)); });
  } else if (name == "list_available_monitors") {
    with_app(call, [&](shell::App& app) {
      auto list = list_available_monitors(app);
      if (!list.is_ok()) return r.reject(list.error_text());
      r.resolve(Json(list.value()));
    });
  } else if (name == "enter_cover_mode") {
    with_app(call, [&](shell::App& app) { answer(r, enter_cover_mode(app)); });
  } else if (name == "exit_cover_mode") {
    with_app(call, [&](shell::App& app) { answer(r, exit_cover_mode(app)); });
  } else if (name == "choose_wallpaper_image") {
    r.resolve(nullptr);  // no image picker here; the page reads null as "none chosen"
  } else if (name == "load_launcher_language") {
    answer_optional(r, load_launcher_language(platform));
  } else if (name == "load_launcher_cover_monitor") {
    answer_optional(r, load_launcher_cover_monitor(platform));
  } else if (name == "save_launcher_cover_monitor") {
    const std::string cover = required_string(call.args, "coverMonitor", name, failure);
    if (failure) return r.reject(failure->text);
    // The result is an error text, so an empty optional means success.
    auto error = save_launcher_cover_monitor(cover, platform);
    if (error) return r.reject(*error);
    r.resolve(nullptr);
  }
}

}  // namespace

// Returns true when the call has been dealt with here, which includes a refused sender and a
// snapshot that is still to run. False means the name is not one of these commands and the
// responder has not been used.
bool dispatch_command(shell::CommandCall& call, platform::Platform& platform,
                      runtime::TaskPool& pool) {
  // Pages in child web views (remote sites) must not reach the program's commands.
  if (!shell::sender_allowed(call.caller)) {
    call.responder.reject(shell::kSenderRefused);
    return true;
  }
  bool known = false;
  for (auto command : kCommands) known = known || call.name == command;
  if (!known) return false;
  if (call.name == "capture_webview_snapshot") {
    // The call is moved into the task, so it must not be touched after this line. The lambda has
    // to be mutable to move the call on into run_snapshot.
    pool.spawn([owned = std::move(call)]() mutable { run_snapshot(std::move(owned)); });
    return true;
  }
  run_sync(call, platform);
  return true;
}

// Supplies the native platform and the shared pool; dispatch_command takes both as parameters and
// so is not tied to them.
bool invoke_handler(shell::CommandCall& call) {
  return dispatch_command(call, platform::native(), runtime::TaskPool::shared());
}

}  // namespace vantorell::commands

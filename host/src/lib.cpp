/*
 * Carries a launch from the command line to the end of the event loop. The launch decision comes
 * first, so that a launch passed to the companion launcher returns before a context or window is
 * built. Otherwise its result, reduced to one fullscreen flag, goes into the builder's launch
 * options and the setup step, which puts the main window in its first state before the trigger
 * poller starts. From then on the detached poller works on the same application handle as the
 * event loop. Failures of the context or the build end the process with status 101.
 */
#include "lib.h"

#include <pthread.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "app_context.h"
#include "commands/dispatch.h"
#include "commands/window.h"
#include "launcher.h"
#include "platform/platform.h"
#include "runtime/launch_state.h"
#include "runtime/page_restarts.h"
#include "shell/gtk/gtk_shell.h"
#include "storage.h"
#include "triggers.h"

namespace vantorell {

namespace {

// 8,388,608 bytes; the error text for a failed thread start names the same size.
constexpr size_t kContextThreadStack = 8u * 1024u * 1024u;

void say(const std::string& line) {
  std::fprintf(stderr, "vantorell: %s\n", line.c_str());
  std::fflush(stderr);
}

[[noreturn]] void fatal(const std::string& line, int status) {
  say(line);
  std::exit(status);
}

// Lives on the stack of the starting thread, which must join the worker before it reads `context`
// or returns.
struct ContextJob {
  assets::EmbeddedAssets assets;
  std::optional<config::AppContext> context;
};

// No exception may leave a thread's start function, so a failure is passed back as an empty
// `context`.
void* create_context(void* arg) {
  auto* job = static_cast<ContextJob*>(arg);
  try {
    job->context = config::generate_context(job->assets);
  } catch (...) {
    job->context.reset();
  }
  return nullptr;
}

// Builds the generated application context on its own thread with an 8 MiB
// stack, and waits for it.
config::AppContext build_context_on_thread(assets::EmbeddedAssets assets) {
  ContextJob job{assets, std::nullopt};
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  pthread_attr_setstacksize(&attr, kContextThreadStack);
  pthread_t thread;
  int rc = pthread_create(&thread, &attr, create_context, &job);
  pthread_attr_destroy(&attr);
  // pthread_create returns its error code and does not set errno, hence strerror(rc).
  if (rc != 0) fatal(std::string("unable to create thread with 8MiB stack: ") + std::strerror(rc), 101);
  pthread_setname_np(thread, "app-context");
  pthread_join(thread, nullptr);
  if (!job.context) fatal("the generated application context failed during its creation", 101);
  return *job.context;
}

}  // namespace

LaunchSteps native_launch_steps() {
  LaunchSteps steps;
  steps.take_launch_trigger = [] { return take_launch_trigger(); };
  steps.executable_path = []() -> std::optional<std::filesystem::path> {
    auto exe = platform::native().current_executable();
    if (!exe) return std::nullopt;
    return exe.value();
  };
  steps.hand_off_to_launcher = [](const std::filesystem::path& exe) { return hand_off_to_launcher(exe); };
  return steps;
}

// Stops at the first match: with the flag present the trigger is not taken and stays for a later
// launch. A step left empty counts as no.
LaunchMode decide_launch(const std::vector<std::string>& args, const LaunchSteps& steps) {
  for (const auto& arg : args) {
    if (arg == kFullscreenFlag) return LaunchMode::fullscreen;
  }
  if (steps.take_launch_trigger && steps.take_launch_trigger()) return LaunchMode::fullscreen;
  std::optional<std::filesystem::path> exe = steps.executable_path ? steps.executable_path() : std::nullopt;
  // A bare "app" has an empty parent and "/" is its own parent; neither gives a folder to search
  // from, so both launch ordinarily.
  if (!exe || exe->parent_path().empty() || exe->parent_path() == *exe) return LaunchMode::ordinary;
  if (steps.hand_off_to_launcher && steps.hand_off_to_launcher(*exe)) return LaunchMode::handed_off;
  return LaunchMode::ordinary;
}

TriggerActions trigger_actions(const shell::AppHandle& app) {
  TriggerActions actions;
  actions.present = [app](const std::optional<std::string>& target) {
    runtime::host_presents(*app);
    (void)commands::present_window_on_monitor(*app, target);
  };
  actions.hide = [app] { (void)commands::hide_main_window(*app); };
  return actions;
}

// The thread holds its own copy of the handle, since the caller's reference may end first. The
// pause after an exception keeps a lasting failure from spinning.
void start_trigger_poller(const shell::AppHandle& app) {
  std::thread([app] {
    // The poller drops a failing cycle itself; this is the last guard, as an
    // exception that leaves a thread ends the program.
    for (;;) {
      try {
        run_trigger_poller(trigger_actions(app));
      } catch (...) {
        std::this_thread::sleep_for(kTriggerPollPause);
      }
    }
  }).detach();
}

// A failed window step returns before the poller starts. Without a main window, only the poller is
// started.
shell::Status setup_app(bool windowed_fullscreen, const shell::AppHandle& app, const PollerStart& start_poller) {
  if (app->get_window(commands::kMainWindowLabel)) {
    shell::Status s = windowed_fullscreen ? commands::present_window_on_monitor(*app, std::nullopt)
                                          : commands::hide_main_window(*app);
    if (!s) return s;
  }
  try {
    start_poller(app);
  } catch (const std::exception& e) {
    return shell::Status::error(std::string("thread creation failed: ") + e.what());
  }
  return shell::Status::ok();
}

void run(int argc, char** argv) {
  std::vector<std::string> args(argv, argv + argc);
  LaunchMode mode = decide_launch(args, native_launch_steps());
  if (mode == LaunchMode::handed_off) return;
  const bool windowed_fullscreen = mode == LaunchMode::fullscreen;

  shell::Builder builder;
  builder.manage(runtime::LaunchOptions{windowed_fullscreen});
  builder.invoke_handler(commands::invoke_handler);
  builder.setup_step([windowed_fullscreen](shell::AppHandle app) { return setup_app(windowed_fullscreen, app); });
  builder.manage(runtime::HiddenRestart{});
  // The restart record sits behind a shared pointer, so every call, even through a copied handler,
  // sees the same one.
  builder.on_page_end(
      [restarts = std::make_shared<runtime::PageRestarts>()](shell::AppHandle app, shell::PageEnd why) {
        return runtime::on_page_end(*app, why, *restarts, say);
      },
      runtime::kPageStartBound, runtime::kPageAnswerBound);
  // A monitor switched off under the window must not leave it over nothing.
  builder.on_covered_monitor_change([](shell::AppHandle app, const shell::CoveredMonitorChange& change) {
    (void)commands::follow_covered_monitor(*app, change);
  });

  config::AppContext context = build_context_on_thread(assets::embedded());
  if (auto folder = context.config ? page_storage_folder(platform::native(), context.config->identity.identifier)
                                    : std::nullopt) {
    // A problem with the folder is only reported; the builder still gets the path.
    if (auto problem = storage_folder_problem(platform::native(), *folder)) say(*problem);
    builder.storage_folder = folder->string();
  }
  auto app = shell::gtk::build_application(std::move(builder), context);
  if (!app) fatal("error while running the application: " + app.error_text(), 101);
  int status = app.value()->run();
  std::fflush(stdout);
  // Exits here because a return would make main report 0 whatever the loop's status.
  std::exit(status);
}

}  // namespace vantorell

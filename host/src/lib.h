// Start-up: the launch decision, the application build around the generated
// context, and the setup step.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/shell.h"
#include "triggers.h"

namespace vantorell {

inline constexpr std::string_view kFullscreenFlag = "--tesk-launch-fullscreen";

enum class LaunchMode { fullscreen, ordinary, handed_off };

// The outside steps of the decision, replaceable in tests.
struct LaunchSteps {
  std::function<bool()> take_launch_trigger;
  // The running executable; none when the system cannot tell.
  std::function<std::optional<std::filesystem::path>()> executable_path;
  std::function<bool(const std::filesystem::path&)> hand_off_to_launcher;
};
LaunchSteps native_launch_steps();

// `args` as the system gives them, the program path first. The flag is
// compared whole and case-sensitively; then the launch trigger file; then
// the launcher.
LaunchMode decide_launch(const std::vector<std::string>& args, const LaunchSteps& steps);

// What "show" and "hide" from the command trigger file do to window "main".
TriggerActions trigger_actions(const shell::AppHandle& app);

// Starts the detached trigger poller thread for the application.
using PollerStart = std::function<void(const shell::AppHandle&)>;
void start_trigger_poller(const shell::AppHandle& app);

// Presents window "main" on the primary monitor (fullscreen launch) or hides
// it, then starts the poller. An error carries the failed operation's text.
shell::Status setup_app(bool windowed_fullscreen, const shell::AppHandle& app,
                        const PollerStart& start_poller = start_trigger_poller);

// Returns only after a hand-off to the launcher; otherwise the process ends
// inside the event loop (status 0 when the window closes, 101 when the
// context or the build fails).
void run(int argc, char** argv);

}  // namespace vantorell

// The two trigger files that a program outside this one (the launcher) writes
// into the current user's temporary folder, and the poller thread's body.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace vantorell {

inline constexpr std::string_view kLaunchTriggerName = "mirefold-launch.trigger";
inline constexpr std::string_view kCommandTriggerName = "mirefold-command.trigger";
inline constexpr std::chrono::milliseconds kTriggerPollPause{200};
// A command word is a few bytes; a bigger file cannot be one and is never read
// (it stays, like any file that cannot be read, at the cost of one look per cycle).
inline constexpr std::size_t kCommandTriggerMaxBytes = 4096;

// The name a poller moves the command trigger file to before reading it: its
// own, so that two instances running at once never take into the same file.
std::string taken_command_trigger_name(std::uint64_t process_id);

// True when the launch trigger file is there (any kind of entry); it has then
// been deleted as far as deleting worked. Its content is never read.
bool take_launch_trigger(platform::Platform& p = platform::native());

// "show", "hide" or none. A file that was read is taken away whatever it held;
// one that cannot be read (not UTF-8, too big, no regular file) stays for the
// next cycle. A command written while one is being taken stays for the next cycle.
std::optional<std::string> poll_command_trigger(platform::Platform& p = platform::native());

// What the poller does with a command. `present` gets the cover monitor from
// the launcher settings file (none: the primary monitor). Results are ignored.
struct TriggerActions {
  std::function<void(const std::optional<std::string>& target)> present;
  std::function<void()> hide;
};

// Tests replace the pause and end the loop; by default it sleeps for real and never ends.
struct PollerControl {
  std::function<void(std::chrono::nanoseconds)> sleep;
  std::function<bool()> stop;
};

// One check at once, then one after every 200 ms pause, for the life of the
// process. A cycle that throws is dropped like any other failure.
void run_trigger_poller(const TriggerActions& actions, platform::Platform& p = platform::native(),
                        const PollerControl& control = {});

}  // namespace vantorell

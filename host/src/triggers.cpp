#include "triggers.h"

#include <thread>

#include "commands/launcher_settings.h"
#include "unicode.h"

namespace vantorell {
namespace fs = std::filesystem;

namespace {

// The shared /tmp lets any local user plant these names; there only the
// current user's own entries are taken. A private folder needs no check.
bool may_take(platform::Platform& p, const fs::path& folder, const fs::path& entry) {
  auto f = p.metadata(folder);
  if (f.ok() && !f.value().writable_by_others) return true;
  auto e = p.metadata(entry);
  return e.ok() && e.value().owned_by_current_user;
}

}  // namespace

bool take_launch_trigger(platform::Platform& p) {
  const fs::path folder = p.temp_dir();
  const fs::path path = folder / kLaunchTriggerName;
  if (!p.metadata(path).ok()) return false;
  if (!may_take(p, folder, path)) return false;
  (void)p.remove_file(path);  // a folder of that name stays, and still counts
  return true;
}

std::optional<std::string> poll_command_trigger(platform::Platform& p) {
  const fs::path folder = p.temp_dir();
  const fs::path path = folder / kCommandTriggerName;
  if (!may_take(p, folder, path)) return std::nullopt;
  auto text = p.read_text_file(path, kCommandTriggerMaxBytes);
  if (!text.ok()) return std::nullopt;
  (void)p.remove_file(path);
  const std::string_view word = unicode::trim_white_space(text.value());
  // Full Unicode lower-casing is meant, but ASCII lower-casing gives the same
  // answer: no character outside ASCII lower-cases into ASCII a-z but the
  // Kelvin sign (to "k"), and U+0130 fully lower-cases to "i" plus U+0307, so a
  // word with any non-ASCII character is never "show" or "hide".
  for (std::string_view command : {"show", "hide"}) {
    if (unicode::ascii_lower_equals(word, command)) return std::string(command);
  }
  return std::nullopt;
}

void run_trigger_poller(const TriggerActions& actions, platform::Platform& p,
                        const PollerControl& control) {
  for (;;) {
    try {
      const auto command = poll_command_trigger(p);
      if (command == "show") {
        // Read afresh each time: the launcher may have moved the cover monitor.
        if (actions.present) actions.present(load_launcher_cover_monitor(p));
      } else if (command == "hide") {
        if (actions.hide) actions.hide();
      }
    } catch (...) {
      // Out of memory or a failing system call: this cycle is lost, the thread goes on.
    }
    if (control.sleep) {
      control.sleep(kTriggerPollPause);
    } else {
      std::this_thread::sleep_for(kTriggerPollPause);
    }
    if (control.stop && control.stop()) return;
  }
}

}  // namespace vantorell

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

// "show" or "hide" when the text, trimmed, is one of them in any letter case.
std::optional<std::string> command_word(std::string_view text) {
  const std::string_view word = unicode::trim_white_space(text);
  // Full Unicode lower-casing is meant, but ASCII lower-casing gives the same
  // answer: no character outside ASCII lower-cases into ASCII a-z but the
  // Kelvin sign (to "k"), and U+0130 fully lower-cases to "i" plus U+0307, so a
  // word with any non-ASCII character is never "show" or "hide".
  for (std::string_view command : {"show", "hide"}) {
    if (unicode::ascii_lower_equals(word, command)) return std::string(command);
  }
  return std::nullopt;
}

}  // namespace

std::string taken_command_trigger_name(std::uint64_t process_id) {
  return std::string(kCommandTriggerName) + ".taken-" + std::to_string(process_id);
}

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
  // Looked at in place first, so that a file that cannot be read is never moved.
  auto text = p.read_text_file(path, kCommandTriggerMaxBytes);
  if (!text.ok()) return std::nullopt;
  // Taken in one step: a command written from now on lands under the
  // command name again and waits for the next cycle. Our own name, so that a
  // second instance never takes into the same file.
  const fs::path taken = folder / taken_command_trigger_name(p.process_id());
  if (auto took = p.rename(path, taken); !took.ok()) {
    // Gone meanwhile: another instance took it, or its writer removed it.
    if (took.error().not_found) return std::nullopt;
    // Not movable (the folder refuses, or something not ours blocks the
    // taken name): deleted as it stands. When that fails too, what it says
    // is carried out again every cycle for as long as it stays.
    (void)p.remove_file(path);
  } else {
    // What was taken may have been written after the look.
    text = p.read_text_file(taken, kCommandTriggerMaxBytes);
    if (!text.ok()) {
      // Back under its name to be retried, unless a newer command stands
      // there by now: that one wins.
      if (!p.rename_no_replace(taken, path).ok()) (void)p.remove_file(taken);
      return std::nullopt;
    }
    (void)p.remove_file(taken);
  }
  return command_word(text.value());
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

#include "launcher.h"

#include <array>

namespace vantorell {
namespace fs = std::filesystem;

namespace {
constexpr int kMaxSearchFolders = 6;

std::array<fs::path, 2> candidates(const fs::path& folder) {
  const fs::path below = fs::path("installer-resources") / "windows" / "launcher" / "vantorell.exe";
  return {folder / below, folder / "resources" / below};
}
}  // namespace

bool try_start_launcher(const fs::path& executable, const fs::path& candidate,
                        platform::Platform& p) {
  // path::compare goes component by component, so "a//b" equals "a/b".
  if (executable.compare(candidate) == 0) return false;
  if (!p.metadata(candidate).ok()) return false;
  // A link (symbolic or hard) to the program is the program too: starting it
  // would start this program again, and that one its own copy, without end.
  auto own = p.identity(executable);
  auto other = p.identity(candidate);
  if (own.ok() && other.ok() && own.value() == other.value()) return false;
  return p.start_process(candidate).ok();
}

bool hand_off_to_launcher(const fs::path& executable, platform::Platform& p) {
  fs::path folder = executable.parent_path();
  for (int searched = 1;; ++searched) {
    for (const auto& candidate : candidates(folder)) {
      if (try_start_launcher(executable, candidate, p)) return true;
    }
    if (searched == kMaxSearchFolders) return false;
    fs::path parent = folder.parent_path();
    if (parent.empty() || parent == folder) return false;  // a root folder
    folder = std::move(parent);
  }
}

}  // namespace vantorell

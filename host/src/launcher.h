// Hand-off to the companion launcher installed beside the program.
#pragma once

#include <filesystem>

#include "platform/platform.h"

namespace vantorell {

// Looks below the executable's folder and up to five folders above it, nearest
// first, at two fixed sub-paths each; true when a launcher process was started.
bool hand_off_to_launcher(const std::filesystem::path& executable,
                          platform::Platform& p = platform::native());

// Starts one candidate unless it is the executable itself (by path, or as the
// same file reached through a link) or is not there.
bool try_start_launcher(const std::filesystem::path& executable,
                        const std::filesystem::path& candidate,
                        platform::Platform& p = platform::native());

}  // namespace vantorell

// The folder where the web view keeps the page's storage (its configuration
// record among it). One that cannot be used leaves the desktop working with
// nothing kept, so it is said once at start.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace vantorell {

// The user's data folder, then a folder named by the identifier; none when
// the system names no data folder.
std::optional<std::filesystem::path> page_storage_folder(const platform::Platform& p,
                                                         std::string_view identifier);

// None when the folder can keep the page's storage (it is created when
// missing); else the line that names it and says why not.
std::optional<std::string> storage_folder_problem(platform::Platform& p, const std::filesystem::path& folder);

}  // namespace vantorell

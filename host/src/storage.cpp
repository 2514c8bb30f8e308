/*
 * Derives the page's storage folder and reports in words why it cannot be used.
 */
#include "storage.h"

namespace vantorell {

std::optional<std::filesystem::path> page_storage_folder(const platform::Platform& p,
                                                         std::string_view identifier) {
  auto data = p.user_data_dir();
  if (!data) return std::nullopt;
  return *data / std::string(identifier);
}

std::optional<std::string> storage_folder_problem(platform::Platform& p, const std::filesystem::path& folder) {
  platform::Status usable = p.create_directories(folder);
  // Checked only once the folder exists, so `usable` keeps the first failure and the message below
  // gives that step's reason.
  if (usable) usable = p.check_writable_folder(folder);
  if (usable) return std::nullopt;
  return "the page's storage folder " + folder.string() + " cannot be used (" + usable.error().message +
         "): the desktop's settings will not be kept";
}

}  // namespace vantorell

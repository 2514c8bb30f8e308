// The Linux platform. Tests derive from it to redirect folders or inject faults.
#pragma once

#include "platform/platform.h"

namespace vantorell::platform {

class LinuxPlatform : public Platform {
 public:
  std::optional<std::string> env(std::string_view name) const override;
  // APPDATA when set and not empty (so the Windows rule holds), else
  // XDG_CONFIG_HOME, else ~/.config.
  std::optional<std::filesystem::path> app_data_dir() const override;
  // XDG_DATA_HOME when set and not empty (as the toolkit reads it), else
  // ~/.local/share.
  std::optional<std::filesystem::path> user_data_dir() const override;
  // A root process writes past permission bits: an actual write is the test.
  Status check_writable_folder(const std::filesystem::path& folder) override;
  // XDG_RUNTIME_DIR when it names an existing folder, else TMPDIR when it
  // does, else /tmp.
  std::filesystem::path temp_dir() const override;
  Result<std::string> read_text_file(const std::filesystem::path& path,
                                     std::size_t max_bytes) const override;
  Status write_file(const std::filesystem::path& path, std::string_view bytes,
                    std::optional<std::uint32_t> permissions) override;
  Status create_directories(const std::filesystem::path& path) override;
  Result<Metadata> metadata(const std::filesystem::path& path) const override;
  Result<std::filesystem::path> resolve_links(const std::filesystem::path& path) const override;
  Result<FileIdentity> identity(const std::filesystem::path& path) const override;
  Status remove_file(const std::filesystem::path& path) override;
  Status rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
  Status rename_no_replace(const std::filesystem::path& from,
                           const std::filesystem::path& to) override;
  std::uint64_t process_id() const override;
  Result<std::filesystem::path> current_executable() const override;
  Status start_process(const std::filesystem::path& program) override;

 protected:
  // The home folder the user database gives, used when HOME is not set.
  virtual std::optional<std::filesystem::path> home_from_user_database() const;
};

}  // namespace vantorell::platform

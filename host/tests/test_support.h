// A temp-dir fake of the platform: real files under a fresh folder, a private
// environment, a chosen executable path, and faults that can be injected
// (tests run as root in CI, where permission bits stop nothing).
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/linux/platform_linux.h"

namespace vantorell::testing {

// A fresh folder, removed with everything in it at the end of the test.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

void write_bytes(const std::filesystem::path& p, std::string_view bytes);
std::string read_bytes(const std::filesystem::path& p);

class FakePlatform : public platform::LinuxPlatform {
 public:
  std::map<std::string, std::string, std::less<>> vars;
  std::filesystem::path temp;
  std::filesystem::path executable;
  // Paths whose deletion, write or rename fails with EACCES.
  std::vector<std::filesystem::path> undeletable, unwritable;
  bool fail_rename = false;
  // Every start_process call, whether it succeeded or not.
  std::vector<std::filesystem::path> started;

  std::optional<std::string> env(std::string_view name) const override;
  std::filesystem::path temp_dir() const override { return temp; }
  platform::Status write_file(const std::filesystem::path& path, std::string_view bytes) override;
  platform::Status remove_file(const std::filesystem::path& path) override;
  platform::Status rename(const std::filesystem::path& from,
                          const std::filesystem::path& to) override;
  platform::Result<std::filesystem::path> current_executable() const override {
    return executable;
  }
  platform::Status start_process(const std::filesystem::path& program) override;

  std::optional<std::filesystem::path> user_database_home;

 protected:
  std::optional<std::filesystem::path> home_from_user_database() const override {
    return user_database_home;
  }
};

// A FakePlatform over a fresh folder: its application-data folder (not yet
// created) and a private temporary folder lie there, and so do the files the
// host looks for.
struct Sandbox {
  TempDir dir;
  FakePlatform p;
  Sandbox();
  std::filesystem::path settings_file() const;  // <app data>/Vantorell/launcher-settings.json
  std::filesystem::path command_trigger() const;
  std::filesystem::path launch_trigger() const;
};

}  // namespace vantorell::testing

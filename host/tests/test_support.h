// A temp-dir fake of the platform: real files under a fresh folder, a private
// environment, a chosen executable path, and faults that can be injected
// (tests run as root in CI, where permission bits stop nothing).
#pragma once

#include <chrono>
#include <cstddef>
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

// What a careless or hostile neighbour may leave at a path the host reads: a
// FIFO (opening it to read waits for a writer), a link to an endless device, a
// sparse file far larger than any real one, one too big that ends in a byte
// that is no UTF-8, a folder. Each is made for real.
struct HostileEntry {
  const char* name;
  std::function<void(const std::filesystem::path&)> make;
};
const std::vector<HostileEntry>& hostile_entries();

// Runs `work` on a thread of its own. When it has not returned within the
// deadline, `release` is called to unblock it (say, by opening the FIFO it
// waits on) and the answer is false.
bool returns_within(std::chrono::seconds deadline, const std::function<void()>& work,
                    const std::function<void()>& release);

// Opens the FIFO for writing without waiting, which releases a reader blocked
// in opening it; the writer end is closed again at once.
void release_fifo_reader(const std::filesystem::path& fifo);

// Resident memory of this process and the bytes it has read through system
// calls so far (from /proc/self).
std::size_t resident_bytes();
std::size_t bytes_read_so_far();

class FakePlatform : public platform::LinuxPlatform {
 public:
  std::map<std::string, std::string, std::less<>> vars;
  std::filesystem::path temp;
  std::filesystem::path executable;
  // Paths whose write fails with EACCES; undeletable ones can neither be
  // deleted nor moved away (both need the same right on their folder).
  std::vector<std::filesystem::path> undeletable, unwritable;
  bool fail_rename = false;
  // Called just before a rename (either kind) or a deletion of that path, as
  // another program acting at that moment would.
  std::function<void(const std::filesystem::path&)> before_rename, before_remove;
  std::uint64_t pid = 4242;
  // Every start_process call, whether it succeeded or not.
  std::vector<std::filesystem::path> started;

  std::optional<std::string> env(std::string_view name) const override;
  std::filesystem::path temp_dir() const override { return temp; }
  platform::Status write_file(const std::filesystem::path& path, std::string_view bytes,
                              std::optional<std::uint32_t> permissions) override;
  platform::Status remove_file(const std::filesystem::path& path) override;
  platform::Status rename(const std::filesystem::path& from,
                          const std::filesystem::path& to) override;
  platform::Status rename_no_replace(const std::filesystem::path& from,
                                     const std::filesystem::path& to) override;
  std::uint64_t process_id() const override { return pid; }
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

/*
 * Supplies the fixtures the host tests share: throwaway folders, awkward file entries, a deadline
 * runner, process figures and a platform that fails on request. FakePlatform runs a test's hook
 * first, then applies the injected faults, and otherwise passes the call to LinuxPlatform, so
 * successful operations touch real files. Sandbox joins a TempDir and a FakePlatform so that the
 * host's folders lie inside the throwaway one.
 */
#include "test_support.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <future>
#include <iterator>
#include <stdexcept>
#include <thread>

namespace vantorell::testing {
namespace fs = std::filesystem;

TempDir::TempDir() {
  std::string tmpl = (fs::temp_directory_path() / "vantorell-test-XXXXXX").string();
  // mkdtemp() creates the folder and writes the final name over the X's in place, so path_ can be
  // set only afterwards.
  if (::mkdtemp(tmpl.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = tmpl;
}

// Uses the error_code forms throughout, since an exception leaving a destructor would end the
// process.
TempDir::~TempDir() {
  std::error_code ec;
  // Give back write rights that a test took away, so everything can go.
  for (auto it = fs::recursive_directory_iterator(path_, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    // Done before the iterator moves on, because the next increment has to open this folder to
    // enter it.
    if (it->is_directory(ec)) fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
  }
  fs::remove_all(path_, ec);
}

void write_bytes(const fs::path& p, std::string_view bytes) {
  fs::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Takes the bytes raw, blanks and line ends included. A missing file gives an empty string, not an
// error.
std::string read_bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Built once and shared. Tests rely on the names and their order, so a new entry needs a matching
// refusal in the platform tests.
const std::vector<HostileEntry>& hostile_entries() {
  static const std::vector<HostileEntry> entries{
      {"FIFO",
       [](const fs::path& at) {
         if (::mkfifo(at.c_str(), 0600) != 0) throw std::runtime_error("mkfifo failed");
       }},
      {"symbolic link to /dev/zero", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); }},
      {"1 GiB sparse file",
       [](const fs::path& at) {
         write_bytes(at, "");
         // Growing an empty file leaves a hole, so it reports 1 GiB while taking up almost no disk
         // space.
         fs::resize_file(at, 1ull << 30);
       }},
      {"64 MiB file ending in an invalid byte",
       [](const fs::path& at) {
         write_bytes(at, "");
         // One byte short of 64 MiB; the append makes it exactly 67108864. The zeros are valid
         // UTF-8, so only a reader that goes to the very end would meet the bad byte.
         fs::resize_file(at, (64ull << 20) - 1);
         std::ofstream(at, std::ios::binary | std::ios::app) << '\xFF';
       }},
      {"folder", [](const fs::path& at) { fs::create_directories(at); }},
  };
  return entries;
}

// work must not throw, as an exception leaving the thread would end the process.
bool returns_within(std::chrono::seconds deadline, const std::function<void()>& work,
                    const std::function<void()>& release) {
  std::promise<void> done;
  auto finished = done.get_future();
  std::thread worker([&] {
    work();
    done.set_value();
  });
  const bool in_time = finished.wait_for(deadline) == std::future_status::ready;
  if (!in_time) release();
  // Joined even after a missed deadline, since the thread uses locals of this call. If release
  // does not unblock work, this waits forever.
  worker.join();
  return in_time;
}

void release_fifo_reader(const fs::path& fifo) {
  // Without O_NONBLOCK this would itself wait when no reader is there; with it the open fails at
  // once and nothing needs closing.
  const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
  if (fd >= 0) ::close(fd);
}

namespace {
std::size_t proc_self_figure(const char* file, std::string_view label, std::size_t unit) {
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    // stoull() skips the blanks after the label and stops at the unit: "VmRSS: 5120 kB" with unit
    // 1024 gives 5242880. A file that cannot be opened, or has no such label, gives 0.
    if (line.starts_with(label)) return std::stoull(line.substr(label.size())) * unit;
  }
  return 0;
}
}  // namespace

std::size_t resident_bytes() { return proc_self_figure("/proc/self/status", "VmRSS:", 1024); }
std::size_t bytes_read_so_far() { return proc_self_figure("/proc/self/io", "rchar:", 1); }

namespace {
bool listed(const std::vector<fs::path>& list, const fs::path& p) {
  // Paths are compared as written, so a test must list the same spelling that the host uses.
  return std::find(list.begin(), list.end(), p) != list.end();
}
}  // namespace

// Looks only in vars, so a variable set on the machine running the tests is never seen.
std::optional<std::string> FakePlatform::env(std::string_view name) const {
  auto it = vars.find(name);
  if (it == vars.end()) return std::nullopt;
  return it->second;
}

platform::Status FakePlatform::write_file(const fs::path& path, std::string_view bytes,
                                          std::optional<std::uint32_t> permissions) {
  // Listing a folder blocks writes to files directly in it, but not in its subfolders.
  if (listed(unwritable, path) || listed(unwritable, path.parent_path())) {
    return platform::error_from_errno(EACCES);
  }
  return LinuxPlatform::write_file(path, bytes, permissions);
}

platform::Status FakePlatform::remove_file(const fs::path& path) {
  // Runs before the fault check, so the hook is called even for a deletion that is then refused.
  if (before_remove) before_remove(path);
  if (listed(undeletable, path)) return platform::error_from_errno(EACCES);
  return LinuxPlatform::remove_file(path);
}

platform::Status FakePlatform::rename(const fs::path& from, const fs::path& to) {
  if (before_rename) before_rename(from);
  // EXDEV is what the system reports for a rename across file systems. It takes precedence over
  // the EACCES of an undeletable source.
  if (fail_rename) return platform::error_from_errno(EXDEV);
  if (listed(undeletable, from)) return platform::error_from_errno(EACCES);
  return LinuxPlatform::rename(from, to);
}

platform::Status FakePlatform::rename_no_replace(const fs::path& from, const fs::path& to) {
  if (before_rename) before_rename(from);
  if (fail_rename) return platform::error_from_errno(EXDEV);
  if (listed(undeletable, from)) return platform::error_from_errno(EACCES);
  return LinuxPlatform::rename_no_replace(from, to);
}

platform::Status FakePlatform::start_process(const fs::path& program) {
  // Recorded first, so a failed start is listed too; the program is then really started.
  started.push_back(program);
  return LinuxPlatform::start_process(program);
}

Sandbox::Sandbox() {
  // Only named here, so tests also cover a host that finds no application-data folder yet.
  p.vars["APPDATA"] = (dir.path() / "appdata").string();
  p.temp = dir.path() / "tmp";
  fs::create_directories(p.temp);
  // Sets exactly 0700 whatever the umask. The trigger tests need a private folder to begin with,
  // as ownership of the files matters in a shared one.
  fs::permissions(p.temp, fs::perms::owner_all, fs::perm_options::replace);
}

fs::path Sandbox::settings_file() const {
  return dir.path() / "appdata" / "Vantorell" / "launcher-settings.json";
}
// Must match the name the host polls for in temp_dir(), or the trigger tests would write files
// that nobody takes.
fs::path Sandbox::command_trigger() const { return p.temp / "mirefold-command.trigger"; }
fs::path Sandbox::launch_trigger() const { return p.temp / "mirefold-launch.trigger"; }

}  // namespace vantorell::testing

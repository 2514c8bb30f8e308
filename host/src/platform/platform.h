// The narrow set of operating-system services the host logic uses.
//
// Host code reaches the system only through `Platform`, so a Windows version
// can sit beside the Linux one and tests can swap in a fake (see
// host/tests/test_support.h). `native()` is the platform of this build.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace vantorell::platform {

// A failed system call: its code and the system's own message for it.
struct SystemError {
  int code = 0;
  std::string message;
  // Nothing exists at the path (portable across platforms' codes).
  bool not_found = false;
};

// Builds the error of an errno value with the system's message.
SystemError error_from_errno(int code);

// Either a value or the system error that prevented it.
template <class T>
class Result {
 public:
  Result(T value) : v_(std::move(value)) {}  // NOLINT: implicit on purpose
  Result(SystemError error) : v_(std::move(error)) {}  // NOLINT
  bool ok() const { return v_.index() == 0; }
  explicit operator bool() const { return ok(); }
  T& value() { return std::get<0>(v_); }
  const T& value() const { return std::get<0>(v_); }
  const SystemError& error() const { return std::get<1>(v_); }

 private:
  std::variant<T, SystemError> v_;
};

using Status = Result<std::monostate>;
inline Status success() { return Status(std::monostate{}); }

enum class EntryKind { file, directory, symlink, other };

struct Metadata {
  EntryKind kind = EntryKind::other;
  // The entry belongs to the user this process runs as.
  bool owned_by_current_user = false;
  // Users other than the owner may create or delete entries in it (for a
  // folder) or change it (for a file).
  bool writable_by_others = false;
  // Names the entry has in the file system (hard links).
  std::uint64_t links = 1;
  // Its permission bits (rwx for owner, group and others, and the special bits).
  std::uint32_t permissions = 0;
};

// Which file a path ends at: the same pair means the same file, whatever the
// names and links on the way.
struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  bool operator==(const FileIdentity&) const = default;
};

class Platform {
 public:
  virtual ~Platform() = default;

  // The variable's raw value; none when it is not set.
  virtual std::optional<std::string> env(std::string_view name) const = 0;

  // The current user's application-data folder; none when the system names none.
  virtual std::optional<std::filesystem::path> app_data_dir() const = 0;

  // The current user's folder for data files of applications; none when the
  // system names none.
  virtual std::optional<std::filesystem::path> user_data_dir() const = 0;

  // Success when a new file can be made in the folder now: one is written
  // there under a name of its own (never an existing entry) and removed.
  virtual Status check_writable_folder(const std::filesystem::path& folder) = 0;

  // The current user's temporary folder, asked afresh on every call.
  virtual std::filesystem::path temp_dir() const = 0;

  // The whole file as text; an error when it cannot be read, is not valid
  // UTF-8, is no regular file (a folder, a pipe, a device: never waited on)
  // or holds more than `max_bytes`, in which case at most that much is read.
  // Symbolic links are followed. Other programs may read, write or delete it
  // meanwhile.
  virtual Result<std::string> read_text_file(const std::filesystem::path& path,
                                             std::size_t max_bytes) const = 0;

  // Afterwards the regular file holds exactly `bytes`; created when missing,
  // with `permissions` when given, else the system's default for new files.
  // An existing file keeps its identity (it is written in place). Anything
  // but a regular file is refused without waiting on it.
  virtual Status write_file(const std::filesystem::path& path, std::string_view bytes,
                            std::optional<std::uint32_t> permissions) = 0;

  // Creates the folder and every missing ancestor; success when it exists.
  virtual Status create_directories(const std::filesystem::path& path) = 0;

  // The entry itself, a symbolic link not followed.
  virtual Result<Metadata> metadata(const std::filesystem::path& path) const = 0;

  // The path where the chain of symbolic links starting at `path` ends (the
  // path itself when it is no link). The last target need not exist yet.
  virtual Result<std::filesystem::path> resolve_links(const std::filesystem::path& path) const = 0;

  // The file the path names, symbolic links followed.
  virtual Result<FileIdentity> identity(const std::filesystem::path& path) const = 0;

  // Deletes a file (never a folder).
  virtual Status remove_file(const std::filesystem::path& path) = 0;

  // Moves `from` to `to`, replacing `to` when it is a file.
  virtual Status rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;

  // Moves `from` to `to` only while nothing is at `to`, in one step: an entry
  // that appears at `to` meanwhile is never replaced (the move fails instead).
  virtual Status rename_no_replace(const std::filesystem::path& from,
                                   const std::filesystem::path& to) = 0;

  // This process's id, which no other running process shares.
  virtual std::uint64_t process_id() const = 0;

  // Absolute path of the running executable.
  virtual Result<std::filesystem::path> current_executable() const = 0;

  // Starts the program with no arguments; environment, current folder and
  // standard handles are inherited; nobody waits for it.
  virtual Status start_process(const std::filesystem::path& program) = 0;
};

// The platform of this build.
Platform& native();

}  // namespace vantorell::platform

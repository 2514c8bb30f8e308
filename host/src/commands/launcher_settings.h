// The settings file shared with the companion launcher: where it lives, how it
// is read (forgivingly: any problem is "no value") and how the cover monitor
// is written back into it.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace vantorell {

// What the two loads read. Keys: "Language"/"language";
// "CoverMonitor"/"coverMonitor"/"cover_monitor". Array form: [language, cover monitor].
struct LauncherSettings {
  std::optional<std::string> language;
  std::optional<std::string> cover_monitor;
};

// The whole document as the save reads and rewrites it. Keys: "Shortcut"/"shortcut",
// "StartAtLogin"/"startAtLogin", "Language"/"language", "CoverMonitor"/"coverMonitor".
// Array form: [Shortcut, StartAtLogin, Language, CoverMonitor].
struct LauncherSettingsDocument {
  std::optional<std::string> shortcut;
  std::optional<bool> start_at_login;
  std::optional<std::string> language;
  std::optional<std::string> cover_monitor;
  bool operator==(const LauncherSettingsDocument&) const = default;
};

// Strict readers of one JSON value; none for a document invalid for the record.
std::optional<LauncherSettings> parse_launcher_settings(std::string_view text);
std::optional<LauncherSettingsDocument> parse_launcher_settings_document(std::string_view text);

// Compact form: present fields only, in the order Shortcut, StartAtLogin,
// Language, CoverMonitor. Strings must be valid UTF-8.
std::string write_launcher_settings_document(const LauncherSettingsDocument& doc);

// <application-data folder>/Vantorell/launcher-settings.json, or none.
std::optional<std::filesystem::path> launcher_settings_path(
    const platform::Platform& p = platform::native());

// "en", "fr", "es" or "de" as stored; none otherwise.
std::optional<std::string> load_launcher_language(const platform::Platform& p = platform::native());

// The stored cover monitor trimmed, "current" read as "primary"; none when blank or missing.
std::optional<std::string> load_launcher_cover_monitor(
    const platform::Platform& p = platform::native());

// Replaces the cover monitor in the file, keeping the other fields. Answers
// none on success, else the Error string. A file that exists but cannot be
// read or parsed is left untouched and named in the error. Symbolic links are
// written through, permission bits and hard links kept.
std::optional<std::string> save_launcher_cover_monitor(std::string_view cover_monitor,
                                                       platform::Platform& p = platform::native());

// The launcher writes four short fields, some hundred bytes. A file above this
// is taken as one that cannot be read (no value; the save leaves it alone);
// the bound keeps each read, on every "show" and page query, to a few
// milliseconds and megabytes whatever is put there, and still lets a
// future launcher add generous keys of its own.
inline constexpr std::size_t kSettingsFileMaxBytes = 4u * 1024u * 1024u;

inline constexpr std::string_view kSettingsPathUnavailable = "Launcher settings path not available.";
inline constexpr std::string_view kSettingsParentUnavailable =
    "Launcher settings parent path not available.";
// Our own texts for a file the save refuses to replace.
inline constexpr std::string_view kSettingsFileInvalid =
    "Launcher settings file is not valid JSON settings; it was left unchanged.";
inline constexpr std::string_view kSettingsFileUnreadable =
    "Launcher settings file could not be read; it was left unchanged: ";

}  // namespace vantorell

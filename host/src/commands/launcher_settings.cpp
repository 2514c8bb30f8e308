#include "commands/launcher_settings.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <random>
#include <span>
#include <variant>
#include <vector>

#include "unicode.h"

namespace vantorell {
namespace fs = std::filesystem;

namespace {

enum class FieldType { text, boolean };

struct Field {
  FieldType type;
  std::array<std::string_view, 3> keys;  // empty entries unused
};

constexpr std::array<Field, 2> kSettingsFields{{
    {FieldType::text, {"Language", "language", ""}},
    {FieldType::text, {"CoverMonitor", "coverMonitor", "cover_monitor"}},
}};

constexpr std::array<Field, 4> kDocumentFields{{
    {FieldType::text, {"Shortcut", "shortcut", ""}},
    {FieldType::boolean, {"StartAtLogin", "startAtLogin", ""}},
    {FieldType::text, {"Language", "language", ""}},
    {FieldType::text, {"CoverMonitor", "coverMonitor", ""}},
}};

// null, a text or a boolean; a field never seen stays an empty optional.
using Value = std::variant<std::monostate, std::string, bool>;

// Reads one record from the parser's events: an object whose known keys hold
// values of their field's type (or null), each field at most once, unknown keys
// skipped whatever they hold; or an array of exactly one value per field.
class RecordReader {
 public:
  using json = nlohmann::json;

  explicit RecordReader(std::span<const Field> fields) : fields_(fields), values_(fields.size()) {}

  const std::vector<std::optional<Value>>& values() const { return values_; }
  bool complete() const { return done_; }

  bool null() { return scalar(Value{}, std::nullopt); }
  bool boolean(bool b) { return scalar(Value{b}, FieldType::boolean); }
  bool number_integer(json::number_integer_t) { return other_scalar(); }
  bool number_unsigned(json::number_unsigned_t) { return other_scalar(); }
  bool number_float(json::number_float_t, const json::string_t&) { return other_scalar(); }
  bool string(json::string_t& s) { return scalar(Value{std::move(s)}, FieldType::text); }
  bool binary(json::binary_t&) { return other_scalar(); }

  bool start_object(std::size_t) { return start(Top::object); }
  bool start_array(std::size_t) { return start(Top::array); }
  bool end_object() { return end(); }
  bool end_array() { return end(); }

  bool key(json::string_t& k) {
    if (skip_ > 0) return true;
    target_ = -1;
    for (std::size_t i = 0; i < fields_.size(); ++i) {
      for (auto name : fields_[i].keys) {
        if (!name.empty() && name == k) {
          if (values_[i].has_value()) return false;  // a field given twice
          target_ = static_cast<int>(i);
        }
      }
    }
    return true;
  }

  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
    return false;
  }

 private:
  enum class Top { none, object, array };

  // The field the next depth-1 value belongs to, -1 for an unknown key.
  int slot() {
    if (top_ == Top::object) return target_;
    if (next_ >= fields_.size()) return -2;  // too many elements
    return static_cast<int>(next_++);
  }

  bool scalar(Value v, std::optional<FieldType> type) {
    if (skip_ > 0) return true;
    if (top_ == Top::none) return false;  // the top level must be an object or array
    const int i = slot();
    if (i == -2) return false;
    if (i == -1) return true;
    if (type && *type != fields_[static_cast<std::size_t>(i)].type) return false;
    values_[static_cast<std::size_t>(i)] = std::move(v);
    return true;
  }

  bool other_scalar() {
    if (skip_ > 0) return true;
    if (top_ == Top::none) return false;
    const int i = slot();
    return i == -1;  // only an unknown key may hold a number
  }

  bool start(Top kind) {
    if (skip_ > 0) {
      ++skip_;
      return true;
    }
    if (top_ == Top::none) {
      top_ = kind;
      return true;
    }
    if (slot() != -1) return false;  // no field holds a container
    skip_ = 1;
    return true;
  }

  bool end() {
    if (skip_ > 0) {
      --skip_;
      return true;
    }
    if (top_ == Top::array && next_ != fields_.size()) return false;  // too few
    done_ = true;
    return true;
  }

  std::span<const Field> fields_;
  std::vector<std::optional<Value>> values_;
  Top top_ = Top::none;
  int target_ = -1;
  std::size_t next_ = 0;
  int skip_ = 0;
  bool done_ = false;
};

std::string unique_suffix() {
  std::random_device rd;
  const std::uint64_t n = (std::uint64_t{rd()} << 32) ^ rd();
  char out[17];
  std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(n));
  return out;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool is_number_char(char c) {
  return is_digit(c) || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

// The number grammar of JSON, whole token.
bool is_json_number(std::string_view t) {
  std::size_t i = 0;
  auto digits = [&] {
    const std::size_t from = i;
    while (i < t.size() && is_digit(t[i])) ++i;
    return i > from;
  };
  if (i < t.size() && t[i] == '-') ++i;
  if (i < t.size() && t[i] == '0') {
    ++i;
  } else if (!digits()) {
    return false;
  }
  if (i < t.size() && t[i] == '.') {
    ++i;
    if (!digits()) return false;
  }
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    if (!digits()) return false;
  }
  return i == t.size();
}

// The parser refuses a valid number that no double holds (1e400), and it has
// no way to pass numbers on as text. No field holds a number, so every
// well-formed number outside strings is read as 0 instead: the document is
// valid or invalid exactly as before, only such numbers under other keys are
// now skipped as they should be. A malformed number stays for the parser to refuse.
std::string with_plain_numbers(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  bool in_string = false;
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (in_string) {
      out += c;
      ++i;
      if (c == '\\' && i < text.size()) {
        out += text[i++];
      } else if (c == '"') {
        in_string = false;
      }
    } else if (c == '-' || is_digit(c)) {
      std::size_t end = i;
      while (end < text.size() && is_number_char(text[end])) ++end;
      const std::string_view token = text.substr(i, end - i);
      if (is_json_number(token)) {
        out += '0';
      } else {
        out += token;
      }
      i = end;
    } else {
      in_string = c == '"';
      out += c;
      ++i;
    }
  }
  return out;
}

bool starts_with_bom(std::string_view text) { return text.starts_with("\xEF\xBB\xBF"); }

// Values of the fields, or none for an invalid document.
std::optional<std::vector<std::optional<Value>>> read_record(std::string_view text,
                                                             std::span<const Field> fields) {
  // The parser would skip a byte-order mark silently, and it ends the input at
  // a NUL byte, taking whatever follows as absent. A raw NUL is never valid
  // JSON (inside a string it must be escaped), so it makes the document invalid.
  if (starts_with_bom(text) || text.find('\0') != std::string_view::npos ||
      !unicode::is_valid_utf8(text)) {
    return std::nullopt;
  }
  RecordReader reader(fields);
  const bool ok = nlohmann::json::sax_parse(with_plain_numbers(text), &reader, nlohmann::json::input_format_t::json,
                                            /*strict=*/true, /*ignore_comments=*/false);
  if (!ok || !reader.complete()) return std::nullopt;
  return reader.values();
}

std::optional<std::string> text_of(const std::optional<Value>& v) {
  if (v && std::holds_alternative<std::string>(*v)) return std::get<std::string>(*v);
  return std::nullopt;
}

std::optional<bool> bool_of(const std::optional<Value>& v) {
  if (v && std::holds_alternative<bool>(*v)) return std::get<bool>(*v);
  return std::nullopt;
}

std::optional<LauncherSettings> read_settings(const platform::Platform& p) {
  const auto path = launcher_settings_path(p);
  if (!path) return std::nullopt;
  auto text = p.read_text_file(*path, kSettingsFileMaxBytes);
  if (!text.ok()) return std::nullopt;
  return parse_launcher_settings(text.value());
}

}  // namespace

std::optional<LauncherSettings> parse_launcher_settings(std::string_view text) {
  auto v = read_record(text, kSettingsFields);
  if (!v) return std::nullopt;
  return LauncherSettings{text_of((*v)[0]), text_of((*v)[1])};
}

std::optional<LauncherSettingsDocument> parse_launcher_settings_document(std::string_view text) {
  auto v = read_record(text, kDocumentFields);
  if (!v) return std::nullopt;
  return LauncherSettingsDocument{text_of((*v)[0]), bool_of((*v)[1]), text_of((*v)[2]),
                                  text_of((*v)[3])};
}

std::string write_launcher_settings_document(const LauncherSettingsDocument& doc) {
  // ordered_json keeps the insertion order; dump() without indent is compact and
  // escapes only '"', '\\' and U+0000..U+001F (lower-case \u00xx).
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  if (doc.shortcut) j["Shortcut"] = *doc.shortcut;
  if (doc.start_at_login) j["StartAtLogin"] = *doc.start_at_login;
  if (doc.language) j["Language"] = *doc.language;
  if (doc.cover_monitor) j["CoverMonitor"] = *doc.cover_monitor;
  return j.dump();
}

std::optional<fs::path> launcher_settings_path(const platform::Platform& p) {
  auto base = p.app_data_dir();
  if (!base) return std::nullopt;
  return *base / "Vantorell" / "launcher-settings.json";
}

std::optional<std::string> load_launcher_language(const platform::Platform& p) {
  auto s = read_settings(p);
  if (!s || !s->language) return std::nullopt;
  for (std::string_view code : {"en", "fr", "es", "de"}) {
    if (*s->language == code) return s->language;
  }
  return std::nullopt;
}

std::optional<std::string> load_launcher_cover_monitor(const platform::Platform& p) {
  auto s = read_settings(p);
  if (!s || !s->cover_monitor) return std::nullopt;
  const std::string_view trimmed = unicode::trim_white_space(*s->cover_monitor);
  if (trimmed.empty()) return std::nullopt;
  if (trimmed == "current") return "primary";
  return std::string(trimmed);
}

std::optional<std::string> save_launcher_cover_monitor(std::string_view cover_monitor,
                                                       platform::Platform& p) {
  const auto path = launcher_settings_path(p);
  if (!path) return std::string(kSettingsPathUnavailable);
  const fs::path parent = path->parent_path();
  if (parent.empty()) return std::string(kSettingsParentUnavailable);
  if (!unicode::is_valid_utf8(cover_monitor)) {
    return std::string("Cover monitor is not valid UTF-8 text.");
  }
  if (auto made = p.create_directories(parent); !made.ok()) return made.error().message;

  // A linked settings file is updated where it lives: replacing the link by a
  // file of its own would leave the real file, which others read, unchanged.
  const auto resolved = p.resolve_links(*path);
  if (!resolved.ok()) return std::string(kSettingsFileUnreadable) + resolved.error().message;
  const fs::path& file = resolved.value();

  // A missing file starts from an empty document. One that exists but cannot be
  // taken in whole is never replaced: it holds the launcher's values.
  LauncherSettingsDocument doc;
  if (auto text = p.read_text_file(file, kSettingsFileMaxBytes); text.ok()) {
    auto parsed = parse_launcher_settings_document(text.value());
    if (!parsed) return std::string(kSettingsFileInvalid);
    doc = std::move(*parsed);
  } else if (!text.error().not_found) {
    return std::string(kSettingsFileUnreadable) + text.error().message;
  }
  doc.cover_monitor = std::string(cover_monitor);
  const std::string bytes = write_launcher_settings_document(doc);
  const auto existing = p.metadata(file);

  // A file with further names (hard links) is written in place, so that every
  // name sees the new value; a rename would move this name alone to a new
  // file. The price is the atomicity below, for this rare case only.
  if (existing.ok() && existing.value().links > 1) {
    if (auto written = p.write_file(file, bytes, std::nullopt); !written.ok()) {
      return written.error().message;
    }
    return std::nullopt;
  }

  // Write beside the file, then rename over it: a crash leaves the old file or
  // the new one. Each save has a temporary name of its own, as two running
  // instances must not truncate or rename each other's half-written file. The
  // new file gets the old one's permission bits (a private file stays private).
  std::string name = file.filename().string();
  name.append(".").append(unique_suffix()).append(".tmp");
  const fs::path temp = file.parent_path() / name;
  std::optional<std::uint32_t> permissions;
  if (existing.ok()) permissions = existing.value().permissions;
  if (auto written = p.write_file(temp, bytes, permissions); !written.ok()) {
    (void)p.remove_file(temp);
    return written.error().message;
  }
  if (auto moved = p.rename(temp, file); !moved.ok()) {
    (void)p.remove_file(temp);
    return moved.error().message;
  }
  return std::nullopt;
}

}  // namespace vantorell

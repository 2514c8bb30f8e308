// Random documents against the launcher settings readers and writer, checked
// against nlohmann-json's own DOM reading of the same text.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "commands/launcher_settings.h"
#include "fuzz_support.h"
#include "unicode.h"

using namespace vantorell;
using vantorell::testing::FuzzBudget;
using vantorell::testing::Mutator;

namespace {

// Appended: GCC 12 at -O3 warns falsely (-Wrestrict) on "x" + a temporary string.
std::string json_string(std::string_view text) {
  std::string out = "\"";
  out.append(text).append("\"");
  return out;
}

std::string random_value(Mutator& m, int depth) {
  switch (m.below(depth > 2 ? 5 : 7)) {
    case 0: return "null";
    case 1: return m.chance(50) ? "true" : "false";
    case 2: return m.pick({"0", "-1", "2.5e3", "18446744073709551616", "1e999"});
    case 3:
    case 4:
      return json_string(m.pick({"", "fr", "de", "en", "es", "De", "current", " current\\n", "primary",
                            "\\u0000\\\"\\\\", "\xC3\xA9\xE2\x80\xA8", "\\ud83d\\ude00",
                            "\\u3000geom:0:0:1:1"}));
    case 5: {
      std::string s = "[";
      for (std::size_t i = 0, n = m.below(5); i < n; ++i) {
        if (i) s += ',';
        s += random_value(m, depth + 1);
      }
      return s + "]";
    }
    default: {
      std::string s = "{";
      for (std::size_t i = 0, n = m.below(5); i < n; ++i) {
        s += (i ? "," : "");
        s += json_string(m.pick({"Shortcut", "shortcut", "StartAtLogin", "startAtLogin", "Language",
                            "language", "CoverMonitor", "coverMonitor", "cover_monitor", "other",
                            "LANGUAGE", ""}));
        s += ':';
        s += random_value(m, depth + 1);
      }
      return s + "}";
    }
  }
}

// Valid JSON may hold a number no double can take (1e999); the DOM reader
// refuses it. The text with each such number (found by the library's own
// lexer) written as 0 is what the DOM can judge in its place.
struct OverflowFinder : nlohmann::json_sax<nlohmann::json> {
  std::optional<std::size_t> start;
  std::size_t length = 0;
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  bool parse_error(std::size_t end, const std::string& token,
                   const nlohmann::detail::exception& e) override {
    if (e.id == 406) {
      start = end - token.size();
      length = token.size();
    }
    return false;
  }
};

std::string without_overflowing_numbers(std::string text) {
  for (;;) {
    OverflowFinder finder;
    nlohmann::json::sax_parse(text, &finder);
    if (!finder.start) return text;
    // Rebuilt rather than replaced in place, which GCC 12 at -O3 warns on falsely.
    std::string next(text, 0, *finder.start);
    next += '0';
    next.append(text, *finder.start + finder.length);
    text = std::move(next);
  }
}

std::optional<std::string> dom_text(const nlohmann::json& j, std::initializer_list<const char*> keys) {
  for (const char* k : keys) {
    auto it = j.find(k);
    if (it != j.end() && it->is_string()) return it->get<std::string>();
  }
  return std::nullopt;
}

}  // namespace

TEST(LauncherSettingsFuzz, ReadersAgreeWithTheDomAndTheWriterRoundTrips) {
  std::mt19937 rng(vantorell::testing::fuzz_seed());
  Mutator m(rng);
  FuzzBudget budget;
  long accepted = 0;
  while (budget.more()) {
    std::string text = random_value(m, 0);
    if (m.chance(40)) m.mutate(text);

    const auto settings = parse_launcher_settings(text);
    const auto doc = parse_launcher_settings_document(text);

    // The DOM reader stops at a NUL byte; a raw NUL is never valid JSON.
    const std::string dom_input =
        text.find('\0') == std::string::npos ? without_overflowing_numbers(text) : text;
    const bool dom_ok = unicode::is_valid_utf8(text) && !text.starts_with("\xEF\xBB\xBF") &&
                        text.find('\0') == std::string::npos && nlohmann::json::accept(dom_input);
    if (!dom_ok) {
      ASSERT_FALSE(settings) << text;
      ASSERT_FALSE(doc) << text;
      continue;
    }
    const auto j = nlohmann::json::parse(dom_input);
    if (!j.is_object() && !j.is_array()) {
      ASSERT_FALSE(settings) << text;
      ASSERT_FALSE(doc) << text;
    }
    if (settings && j.is_object()) {
      ASSERT_EQ(settings->language, dom_text(j, {"Language", "language"})) << text;
      ASSERT_EQ(settings->cover_monitor, dom_text(j, {"CoverMonitor", "coverMonitor", "cover_monitor"}))
          << text;
    }
    if (doc) {
      ++accepted;
      const std::string written = write_launcher_settings_document(*doc);
      ASSERT_EQ(parse_launcher_settings_document(written), doc) << text;
      ASSERT_EQ(nlohmann::ordered_json::parse(written).dump(), written);  // compact
      const auto again = parse_launcher_settings(written);
      ASSERT_TRUE(again) << written;
      ASSERT_EQ(again->language, doc->language);
      ASSERT_EQ(again->cover_monitor, doc->cover_monitor);
    }
  }
  std::printf("launcher settings fuzz: %ld documents, %ld valid for the save\n", budget.runs(),
              accepted);
}

/*
 * Turns a target string into a physical rectangle and moves the main window onto it. The target is
 * tried as a logical geometry, a list index, a monitor name and a monitor id, and whatever matches
 * nothing ends at the primary monitor. Commands look the window up by its label on each call and
 * keep no state between calls, so monitors are queried afresh every time. Errors from the shell
 * are passed on as they come, while an empty rectangle inside a success means the window stays
 * where it is.
 */
#include "commands/window.h"

#include <cerrno>
#include <charconv>
#include <cfloat>
#include <clocale>
#include <cstdlib>
#include <locale.h>

#include "unicode.h"

namespace vantorell::commands {

namespace {

using RectResult = Result<std::optional<MonitorRect>>;

MonitorRect rect_of(const Monitor& m) { return MonitorRect{m.x, m.y, m.width, m.height}; }

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// "C" locale for strtod: the toolkit switches the process to the user's
// locale, whose decimal separator may not be ".".
locale_t c_locale() {
  static locale_t loc = newlocale(LC_ALL_MASK, "C", nullptr);
  return loc;
}

// No primary monitor is a success without a rectangle; only a failed query is an error.
RectResult primary_rule(Window& window) {
  auto primary = window.primary_monitor();
  if (!primary) return RectResult::error(primary.error_text());
  if (!primary.value()) return std::optional<MonitorRect>{};
  return std::optional<MonitorRect>{rect_of(*primary.value())};
}

// Split at every ':'; empty pieces count.
std::vector<std::string_view> split_colon(std::string_view text) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  for (;;) {
    size_t pos = text.find(':', start);
    if (pos == std::string_view::npos) {
      pieces.push_back(text.substr(start));
      return pieces;
    }
    pieces.push_back(text.substr(start, pos - start));
    start = pos + 1;
  }
}

// Left and top edges belong to a monitor, right and bottom do not: with neighbours at 0..1920 and
// 1920..3840, x = 1920 falls in the second. Where bounds overlap, the first in the list wins. The
// pointer refers into the given vector, which must stay alive and unchanged while it is used.
std::optional<const Monitor*> pick_containing(const std::vector<MonitorBounds>& bounds, double cx,
                                              double cy) {
  for (const auto& b : bounds) {
    if (b.left <= cx && cx < b.right && b.top <= cy && cy < b.bottom) return &b.monitor;
  }
  return std::nullopt;
}

}  // namespace

// The default json object sorts its keys, so "id" comes before "label" by alphabet, not by the
// order of assignment.
void to_json(nlohmann::json& j, const MonitorOption& option) {
  j = nlohmann::json::object();
  j["id"] = option.id;
  j["label"] = option.label;
}

std::string monitor_id(const Monitor& m) {
  return std::to_string(m.x) + ":" + std::to_string(m.y) + ":" + std::to_string(m.width) + ":" +
         std::to_string(m.height);
}

// Checks the whole shape before strtod sees it, since strtod alone would also take leading blanks
// and hexadecimal. "5.", ".5" and "+1e3" pass; ".", "1e" and "" do not.
std::optional<double> parse_geom_number(std::string_view t) {
  size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  std::string_view rest = t.substr(i);
  // These words hold no digits, so they must be handled before the digit scan below would refuse
  // them.
  if (unicode::ascii_lower_equals(rest, "inf") || unicode::ascii_lower_equals(rest, "infinity") ||
      unicode::ascii_lower_equals(rest, "nan")) {
    std::string buf(t);
    return strtod_l(buf.c_str(), nullptr, c_locale());
  }
  size_t digits = 0;
  bool point = false;
  for (; i < t.size(); ++i) {
    if (is_digit(t[i])) {
      ++digits;
    } else if (t[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (digits == 0) return std::nullopt;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    size_t exp_digits = 0;
    while (i < t.size() && is_digit(t[i])) { ++i; ++exp_digits; }
    if (exp_digits == 0) return std::nullopt;
  }
  if (i != t.size()) return std::nullopt;
  std::string buf(t);
  char* end = nullptr;
  double v = strtod_l(buf.c_str(), &end, c_locale());  // overflow gives ±inf, as wanted
  if (end != buf.c_str() + buf.size()) return std::nullopt;
  return v;
}

// The index counts from zero. One leading '+' is dropped, and the digit check then refuses any
// further sign. A number beyond 64 bits makes from_chars fail and counts as malformed, not as a
// large index.
std::optional<uint64_t> parse_monitor_index(std::string_view t) {
  if (!t.empty() && t[0] == '+') t.remove_prefix(1);
  if (t.empty()) return std::nullopt;
  for (char c : t) {
    if (!is_digit(c)) return std::nullopt;
  }
  uint64_t n = 0;
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
  if (ec != std::errc() || end != t.data() + t.size()) return std::nullopt;
  return n;
}

// Each monitor is divided by its own scale factor: x = 3840 and width 3840 at scale 2 become
// 1920..3840. With mixed scales the results can therefore overlap or leave gaps.
std::vector<MonitorBounds> monitor_logical_bounds(const std::vector<Monitor>& monitors) {
  std::vector<MonitorBounds> out;
  out.reserve(monitors.size());
  for (const auto& m : monitors) {
    MonitorBounds b;
    b.monitor = m;
    b.left = static_cast<double>(m.x) / m.scale_factor;
    b.top = static_cast<double>(m.y) / m.scale_factor;
    b.right = b.left + static_cast<double>(m.width) / m.scale_factor;
    b.bottom = b.top + static_cast<double>(m.height) / m.scale_factor;
    out.push_back(std::move(b));
  }
  return out;
}

std::optional<Monitor> find_monitor_by_id(const std::vector<Monitor>& monitors, std::string_view id) {
  for (const auto& m : monitors) {
    if (monitor_id(m) == id) return m;
  }
  return std::nullopt;
}

std::vector<MonitorOption> describe_monitors(const std::vector<Monitor>& monitors,
                                             const std::optional<Monitor>& primary) {
  std::optional<std::string> primary_id;
  if (primary) primary_id = monitor_id(*primary);
  std::vector<MonitorOption> out;
  out.reserve(monitors.size());
  for (size_t i = 0; i < monitors.size(); ++i) {
    const Monitor& m = monitors[i];
    MonitorOption option;
    option.id = monitor_id(m);
    // An unnamed monitor at index 0 is labelled "Display 1", though the target that selects it is
    // "index:0".
    option.label = m.name ? *m.name : "Display " + std::to_string(i + 1);
    // The primary is recognised by its rectangle, so two monitors with identical bounds are both
    // marked. The suffix is in the label only; a "name:" target is compared with the bare name.
    if (primary_id && option.id == *primary_id) option.label += " (Primary)";
    out.push_back(std::move(option));
  }
  return out;
}

// A prefixed form that is malformed or finds no monitor falls through to the id lookup and then to
// the primary monitor. A failed monitor query ends the search at once with its error.
Result<std::optional<MonitorRect>> resolve_target_monitor(Window& window,
                                                          const std::optional<std::string>& target) {
  if (!target || *target == "primary") return primary_rule(window);
  const std::string& t = *target;

  if (t.starts_with("geom:")) {
    auto pieces = split_colon(std::string_view(t).substr(5));
    std::vector<double> nums;
    if (pieces.size() == 4) {
      for (auto p : pieces) {
        auto v = parse_geom_number(p);
        // Stopping early leaves fewer than four numbers, which skips the geometry lookup below.
        if (!v) break;
        nums.push_back(*v);
      }
    }
    if (nums.size() == 4) {
      auto monitors = window.available_monitors();
      if (!monitors) return RectResult::error(monitors.error_text());
      if (monitors.value().empty()) return std::optional<MonitorRect>{};
      auto bounds = monitor_logical_bounds(monitors.value());
      double cx = nums[0] + nums[2] * 0.5;
      double cy = nums[1] + nums[3] * 0.5;
      auto hit = pick_containing(bounds, cx, cy);
      // The second try reads y as measured upwards from the lowest bottom edge. Take monitors
      // 0:0:1920:1080 and 1920:1080:1920:1080 at scale 1 and "geom:1920:0:1920:1080": the centre
      // (2880, 540) is in neither, but 2160 - 540 = 1620 lands in the second. A NaN or infinite
      // centre misses both times.
      if (!hit) {
        double max_bottom = -DBL_MAX;
        for (const auto& b : bounds) {
          if (b.bottom > max_bottom) max_bottom = b.bottom;  // NaN never wins
        }
        hit = pick_containing(bounds, cx, max_bottom - cy);
      }
      if (hit) return std::optional<MonitorRect>{rect_of(**hit)};
    }
  }

  if (t.starts_with("index:")) {
    auto n = parse_monitor_index(std::string_view(t).substr(6));
    if (n) {
      auto monitors = window.available_monitors();
      if (!monitors) return RectResult::error(monitors.error_text());
      if (*n < monitors.value().size()) {
        return std::optional<MonitorRect>{rect_of(monitors.value()[static_cast<size_t>(*n)])};
      }
    }
  }

  if (t.starts_with("name:")) {
    // The rest is taken whole, so a monitor name may itself contain colons.
    std::string_view wanted = std::string_view(t).substr(5);
    auto monitors = window.available_monitors();
    if (!monitors) return RectResult::error(monitors.error_text());
    for (const auto& m : monitors.value()) {
      if (m.name && *m.name == wanted) return std::optional<MonitorRect>{rect_of(m)};
    }
  }

  auto monitors = window.available_monitors();
  if (!monitors) return RectResult::error(monitors.error_text());
  if (auto m = find_monitor_by_id(monitors.value(), t)) return std::optional<MonitorRect>{rect_of(*m)};
  return primary_rule(window);
}

Status disable_window_shadow(Window& window) { return window.set_shadow(false); }

// If resizing fails, the window has already moved and stays at the new position.
Status apply_monitor_rect(Window& window, const std::optional<MonitorRect>& rect) {
  if (!rect) return Status::ok();
  if (Status s = window.set_position(rect->x, rect->y); !s) return s;
  return window.set_size(rect->width, rect->height);
}

Status present_window_on_monitor(App& app, const std::optional<std::string>& target) {
  auto window = app.get_window(kMainWindowLabel);
  if (!window) return Status::error(kMainWindowNotFound);
  // The target is resolved before the window is touched, so a failed lookup changes nothing. Both
  // passes below use this one result and thus aim at the same rectangle.
  auto rect = resolve_target_monitor(*window, target);
  if (!rect) return Status::error(rect.error_text());
  if (Status s = disable_window_shadow(*window); !s) return s;
  if (Status s = apply_monitor_rect(*window, rect.value()); !s) return s;
  if (Status s = window->show(); !s) return s;
  if (Status s = window->set_focus(); !s) return s;
  if (Status s = disable_window_shadow(*window); !s) return s;
  return apply_monitor_rect(*window, rect.value());
}

Status hide_main_window(App& app) {
  auto window = app.get_window(kMainWindowLabel);
  if (!window) return Status::error(kMainWindowNotFound);
  return window->hide();
}

namespace {
Status cover_mode(App& app) {
  return app.get_window(kMainWindowLabel) ? Status::ok() : Status::error(kMainWindowNotFound);
}
}  // namespace

Status enter_cover_mode(App& app) { return cover_mode(app); }
Status exit_cover_mode(App& app) { return cover_mode(app); }

Result<std::vector<MonitorOption>> list_available_monitors(App& app) {
  using R = Result<std::vector<MonitorOption>>;
  auto window = app.get_window(kMainWindowLabel);
  if (!window) return R::error(kMainWindowNotFound);
  auto monitors = window->available_monitors();
  if (!monitors) return R::error(monitors.error_text());
  auto primary = window->primary_monitor();
  if (!primary) return R::error(primary.error_text());
  return describe_monitors(monitors.value(), primary.value());
}

Status follow_covered_monitor(App& app, const shell::CoveredMonitorChange& change) {
  auto window = app.get_window(kMainWindowLabel);
  if (!window) return Status::error(kMainWindowNotFound);
  auto shown = window->is_visible();
  if (!shown) return Status::error(shown.error_text());
  // Presenting calls show(), so a hidden window has to be left out here or it would appear.
  if (!shown.value()) return Status::ok();
  if (!change.now) return present_window_on_monitor(app, std::nullopt);
  // The id carries no prefix and goes straight to the id lookup. If the monitor has changed again
  // by then, its old id matches nothing and the primary is used.
  return present_window_on_monitor(app, monitor_id(*change.now));
}

}  // namespace vantorell::commands

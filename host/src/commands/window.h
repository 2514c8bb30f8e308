// The main window and the monitors: presenting window "main" over a chosen
// monitor, hiding it, cover mode, the monitor list offered for choice, and
// the resolution of a target monitor id.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/shell.h"

namespace vantorell::commands {

using shell::App;
using shell::Monitor;
using shell::Result;
using shell::Status;
using shell::Window;

inline constexpr const char* kMainWindowLabel = "main";
inline constexpr const char* kMainWindowNotFound = "Main window not found.";

// A monitor's physical rectangle, as chosen by resolve_target_monitor.
struct MonitorRect {
  int32_t x = 0;
  int32_t y = 0;
  uint32_t width = 0;
  uint32_t height = 0;
  bool operator==(const MonitorRect&) const = default;
};

// One monitor with its bounds in logical pixels (its own scale factor).
struct MonitorBounds {
  Monitor monitor;
  double left = 0, top = 0, right = 0, bottom = 0;
};

// A monitor as offered for choice.
struct MonitorOption {
  std::string id;
  std::string label;
  bool operator==(const MonitorOption&) const = default;
};
void to_json(nlohmann::json& j, const MonitorOption& option);  // {"id", "label"} in that order

// "x:y:width:height" of the physical bounds, e.g. "-1920:0:1920:1080".
std::string monitor_id(const Monitor& monitor);

// Covers the target monitor (nullopt: the primary one) with window "main":
// shadow off, rect, show, focus, shadow off, rect again. Stops at the first
// failure and undoes nothing.
Status present_window_on_monitor(App& app, const std::optional<std::string>& target);
Status hide_main_window(App& app);
// No-ops on this platform beyond checking that window "main" exists.
Status enter_cover_mode(App& app);
Status exit_cover_mode(App& app);
Result<std::vector<MonitorOption>> list_available_monitors(App& app);

// Keeps a shown window "main" over a monitor that is there: when the monitor
// it covers goes away, it is presented as a "show" without a usable target
// presents it (the primary monitor); when that monitor moves or changes size,
// it covers it anew. A hidden window stays hidden.
Status follow_covered_monitor(App& app, const shell::CoveredMonitorChange& change);

// nullopt inside a success means: leave position and size alone.
Result<std::optional<MonitorRect>> resolve_target_monitor(Window& window,
                                                          const std::optional<std::string>& target);
Status apply_monitor_rect(Window& window, const std::optional<MonitorRect>& rect);
Status disable_window_shadow(Window& window);

std::vector<MonitorOption> describe_monitors(const std::vector<Monitor>& monitors,
                                             const std::optional<Monitor>& primary);
std::optional<Monitor> find_monitor_by_id(const std::vector<Monitor>& monitors, std::string_view id);
std::vector<MonitorBounds> monitor_logical_bounds(const std::vector<Monitor>& monitors);

// Parsers of the target forms, exposed for tests. nullopt: malformed.
std::optional<double> parse_geom_number(std::string_view text);
std::optional<uint64_t> parse_monitor_index(std::string_view text);

}  // namespace vantorell::commands

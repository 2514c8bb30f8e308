#include "shell/navigation.h"

#include "app_config.h"
#include "shell/bridge.h"
#include "unicode.h"

namespace vantorell::shell {

bool main_frame_may_show(std::string_view uri) { return origin_of(uri) == config::kAppOrigin; }

bool any_frame_may_navigate(std::string_view uri) {
  constexpr std::string_view about = "about:";
  if (!unicode::ascii_lower_equals(uri.substr(0, about.size()), about)) return true;
  // A frame's inline document; never a top frame's.
  return uri == "about:srcdoc";
}

}  // namespace vantorell::shell

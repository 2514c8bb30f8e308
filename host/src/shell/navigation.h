// What window "main"'s web view may load. Its page is the desktop, and the
// bridge exists only for our origin's top frame: whatever replaces that page
// (a dropped link, a framed page setting top.location) leaves a dead desktop.
#pragma once

#include <string_view>

namespace vantorell::shell {

// A document the view's top frame may show: only our origin's.
bool main_frame_may_show(std::string_view uri);

// A navigation of one of the view's frames, before the engine tells which
// frame it is (the top frame is checked again by main_frame_may_show when its
// response arrives). Refused only where no response follows: an empty
// about: document would replace the desktop without one.
bool any_frame_may_navigate(std::string_view uri);

}  // namespace vantorell::shell

// Choices for machines whose GL is Mesa's software rasteriser (no GPU driver:
// virtual machines, remote desktops, a display server without a GPU). There
// WebKit's GPU painting and compositing run on the processor at a high cost.
#pragma once

#include <string>
#include <vector>

namespace vantorell::shell::gtk {

// What decides whether GL will be drawn in software.
struct GlSetting {
  const char* libgl_always_software = nullptr;  // LIBGL_ALWAYS_SOFTWARE
  const char* gallium_driver = nullptr;          // GALLIUM_DRIVER
  // Render nodes of GPUs this user may open.
  std::vector<std::string> render_nodes;
};

bool gl_is_software(const GlSetting& setting);

// The render nodes under /dev/dri this process may open for reading and writing.
std::vector<std::string> usable_render_nodes();

// Sets the rasteriser's and WebKit's variables for this process and the web
// processes it starts, before the toolkit starts; a value the user set stays.
void choose_rendering_for_this_machine();

}  // namespace vantorell::shell::gtk

#include "shell/gtk/software_gl.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string_view>
#include <system_error>

#include <glib.h>

namespace vantorell::shell::gtk {

namespace {

// Mesa's own reading of a boolean variable.
bool truthy(const char* value) {
  if (!value) return false;
  std::string v(value);
  std::transform(v.begin(), v.end(), v.begin(), [](unsigned char c) { return std::tolower(c); });
  return v == "1" || v == "true" || v == "y" || v == "yes";
}

}  // namespace

bool gl_is_software(const GlSetting& setting) {
  if (truthy(setting.libgl_always_software)) return true;
  if (setting.gallium_driver) {
    std::string_view driver(setting.gallium_driver);
    if (driver == "llvmpipe" || driver == "softpipe") return true;
  }
  return setting.render_nodes.empty();
}

std::vector<std::string> usable_render_nodes() {
  std::vector<std::string> nodes;
  std::error_code ec;
  std::filesystem::directory_iterator it("/dev/dri", ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (name.rfind("renderD", 0) != 0) continue;
    // Only asks for the rights: opening a device could block or wake a GPU.
    if (access(it->path().c_str(), R_OK | W_OK) == 0) nodes.push_back(it->path().string());
  }
  return nodes;
}

void choose_rendering_for_this_machine() {
  // The software rasteriser spreads each frame over every core and its
  // workers spin between frames: two of them draw these frames as fast at a
  // fraction of the processor time. Read by that rasteriser only.
  g_setenv("LP_NUM_THREADS", "2", FALSE);
  GlSetting setting{g_getenv("LIBGL_ALWAYS_SOFTWARE"), g_getenv("GALLIUM_DRIVER"), usable_render_nodes()};
  // Painting the page's tiles through a software GL costs far more than
  // painting them on the processor directly: a cold start took half as long
  // again, and the first frames compile many shaders for nothing.
  if (gl_is_software(setting)) g_setenv("WEBKIT_SKIA_ENABLE_CPU_RENDERING", "1", FALSE);
}

}  // namespace vantorell::shell::gtk

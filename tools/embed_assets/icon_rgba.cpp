// Build-time converter: the application icon PNG to the raw 256 x 256 8-bit
// RGBA pixels (262,144 bytes) that the program compiles in as its default
// window icon.
//
//   icon_rgba ICON.png OUT.rgba
#include <cstdio>
#include <fstream>
#include <iostream>

#include <gdk-pixbuf/gdk-pixbuf.h>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: icon_rgba ICON.png OUT.rgba\n";
    return 2;
  }
  GError* error = nullptr;
  GdkPixbuf* pixbuf = gdk_pixbuf_new_from_file_at_scale(argv[1], 256, 256, FALSE, &error);
  if (!pixbuf) {
    std::cerr << "icon_rgba: " << error->message << "\n";
    g_error_free(error);
    return 1;
  }
  if (!gdk_pixbuf_get_has_alpha(pixbuf)) {
    GdkPixbuf* with_alpha = gdk_pixbuf_add_alpha(pixbuf, FALSE, 0, 0, 0);
    g_object_unref(pixbuf);
    pixbuf = with_alpha;
  }
  const int stride = gdk_pixbuf_get_rowstride(pixbuf);
  const guchar* pixels = gdk_pixbuf_read_pixels(pixbuf);
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  for (int row = 0; row < 256; ++row) {
    out.write(reinterpret_cast<const char*>(pixels + row * stride), 256 * 4);
  }
  g_object_unref(pixbuf);
  if (!out) {
    std::cerr << "icon_rgba: cannot write " << argv[2] << "\n";
    return 1;
  }
  return 0;
}

// The generated application context: everything fixed at build time that the
// shell needs to start (configuration, capability, page, window icon).
#pragma once

#include <span>

#include "app_config.h"
#include "assets/assets.h"

namespace vantorell::config {

struct AppContext {
  const AppConfig* config = nullptr;
  assets::EmbeddedAssets assets;
  std::span<const unsigned char> icon_rgba;  // 256 x 256 RGBA
};

// Cannot fail: every part is a constant of the executable.
inline AppContext generate_context(assets::EmbeddedAssets assets) {
  return AppContext{&app_config(), assets, assets::default_window_icon()};
}

}  // namespace vantorell::config

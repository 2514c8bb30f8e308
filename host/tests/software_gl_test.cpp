/*
 * Checks how GL is judged to be software rendered and which variables are then set. The first test
 * hands gl_is_software() plain values, so the environment and devices of the machine do not
 * matter. The second lets choose_rendering_for_this_machine() change the real process environment,
 * with ScopedEnv fixing the starting values and restoring those variables at the end of each
 * block.
 */
#include "shell/gtk/software_gl.h"

#include <glib.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace vantorell::shell::gtk {
namespace {

TEST(SoftwareGl, DecidedByMesasVariablesAndTheRenderNodes) {
  const std::vector<std::string> gpu{"/dev/dri/renderD128"};
  struct Case {
    // Null stands for an unset variable, a different input from the "" in the table.
    const char* always_software;
    const char* driver;
    std::vector<std::string> nodes;
    bool software;
  };
  const Case cases[] = {
      {nullptr, nullptr, gpu, false},
      {nullptr, nullptr, {}, true},  // no GPU this user may open
      {"1", nullptr, gpu, true},
      {"TRUE", nullptr, gpu, true},
      {"yes", nullptr, gpu, true},
      {"0", nullptr, gpu, false},
      {"false", nullptr, gpu, false},
      {"", nullptr, gpu, false},
      {nullptr, "llvmpipe", gpu, true},
      {nullptr, "softpipe", gpu, true},
      {nullptr, "iris", gpu, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(gl_is_software({c.always_software, c.driver, c.nodes}), c.software)
        << (c.always_software ? c.always_software : "-") << " " << (c.driver ? c.driver : "-") << " "
        << c.nodes.size();
  }
}

// Sets or clears a variable for one test and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // Copied into a std::string, because the pointer from g_getenv() may not survive the change
    // that follows.
    if (const char* old = g_getenv(name)) old_ = old;
    if (value) {
      g_setenv(name, value, TRUE);
    } else {
      g_unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      g_setenv(name_, old_->c_str(), TRUE);
    } else {
      g_unsetenv(name_);
    }
  }

 private:
  // Held as a bare pointer, so the name must outlive the object; the string literals used here do.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(SoftwareGl, PaintsOnTheProcessorWhenGlIsSoftwareAndKeepsWhatTheUserSet) {
  {
    // Forces the software answer even where a GPU is present, so the result does not depend on the
    // machine.
    ScopedEnv software("LIBGL_ALWAYS_SOFTWARE", "1");
    ScopedEnv painting("WEBKIT_SKIA_ENABLE_CPU_RENDERING", nullptr);
    // Guarded although it starts unset: the call under test sets it, and the guard undoes that.
    ScopedEnv threads("LP_NUM_THREADS", nullptr);
    choose_rendering_for_this_machine();
    EXPECT_STREQ(g_getenv("WEBKIT_SKIA_ENABLE_CPU_RENDERING"), "1");
    EXPECT_STREQ(g_getenv("LP_NUM_THREADS"), "2");
  }
  {
    ScopedEnv software("LIBGL_ALWAYS_SOFTWARE", "1");
    ScopedEnv painting("WEBKIT_SKIA_ENABLE_CPU_RENDERING", "0");
    ScopedEnv threads("LP_NUM_THREADS", "6");
    choose_rendering_for_this_machine();
    EXPECT_STREQ(g_getenv("WEBKIT_SKIA_ENABLE_CPU_RENDERING"), "0");
    EXPECT_STREQ(g_getenv("LP_NUM_THREADS"), "6");
  }
}

}  // namespace
}  // namespace vantorell::shell::gtk

# The shell (GTK 3 + WebKitGTK), the compiled-in configuration, the embedded
# page and the program itself. Included from host/CMakeLists.txt.

find_package(PkgConfig REQUIRED)
pkg_check_modules(GTK REQUIRED IMPORTED_TARGET gtk+-3.0)
pkg_check_modules(WEBKIT REQUIRED IMPORTED_TARGET webkit2gtk-4.1)
pkg_check_modules(BROTLI REQUIRED IMPORTED_TARGET libbrotlienc libbrotlidec)
pkg_check_modules(GLIB REQUIRED IMPORTED_TARGET glib-2.0 gdk-pixbuf-2.0)
enable_language(ASM)

set(VANTORELL_REPO_ROOT ${CMAKE_CURRENT_SOURCE_DIR}/..)
set(VANTORELL_DIST_DIR ${VANTORELL_REPO_ROOT}/web/dist CACHE PATH "The built page to embed")
set(VANTORELL_ICON ${CMAKE_CURRENT_SOURCE_DIR}/config/icons/icon.png)
set(VANTORELL_GEN_DIR ${CMAKE_CURRENT_BINARY_DIR}/generated)

# Build-time tools.
add_executable(embed_assets ${VANTORELL_REPO_ROOT}/tools/embed_assets/embed_assets.cpp)
target_link_libraries(embed_assets PRIVATE PkgConfig::BROTLI PkgConfig::GLIB)
add_executable(icon_rgba ${VANTORELL_REPO_ROOT}/tools/embed_assets/icon_rgba.cpp)
target_link_libraries(icon_rgba PRIVATE PkgConfig::GLIB)

# Embeds every file of DIST into a static library TARGET (re-embedded
# whenever a file there changes), with the default window icon.
function(vantorell_embed_page target dist gen)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${dist}/*)
  if(NOT files)
    message(FATAL_ERROR "No built page in ${dist}: run `npm run build` in web/ first")
  endif()
  add_custom_command(
    OUTPUT ${gen}/embedded_assets.cpp ${gen}/embedded_assets.S
    COMMAND embed_assets ${dist} ${gen}
    DEPENDS embed_assets ${files}
    COMMENT "Embedding the page of ${dist}"
    VERBATIM)
  add_library(${target} STATIC
    ${gen}/embedded_assets.cpp ${gen}/embedded_assets.S ${VANTORELL_GEN_DIR}/icon.S)
  target_link_libraries(${target} PUBLIC vantorell_asset_lookup)
endfunction()

add_custom_command(
  OUTPUT ${VANTORELL_GEN_DIR}/icon.rgba
  COMMAND ${CMAKE_COMMAND} -E make_directory ${VANTORELL_GEN_DIR}
  COMMAND icon_rgba ${VANTORELL_ICON} ${VANTORELL_GEN_DIR}/icon.rgba
  DEPENDS icon_rgba ${VANTORELL_ICON}
  COMMENT "Converting the window icon to raw RGBA"
  VERBATIM)
file(WRITE ${VANTORELL_GEN_DIR}/icon.S.in
  "\t.section .rodata\n\t.balign 16\n\t.globl vantorell_icon_rgba\nvantorell_icon_rgba:\n"
  "\t.incbin \"${VANTORELL_GEN_DIR}/icon.rgba\"\n\t.section .note.GNU-stack,\"\",@progbits\n")
configure_file(${VANTORELL_GEN_DIR}/icon.S.in ${VANTORELL_GEN_DIR}/icon.S COPYONLY)
set_source_files_properties(${VANTORELL_GEN_DIR}/icon.S PROPERTIES OBJECT_DEPENDS ${VANTORELL_GEN_DIR}/icon.rgba)

# Lookup and decompression; the table itself comes with the executable.
add_library(vantorell_asset_lookup STATIC src/assets/assets.cpp)
target_include_directories(vantorell_asset_lookup PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/src)
target_link_libraries(vantorell_asset_lookup PUBLIC PkgConfig::BROTLI)

vantorell_embed_page(vantorell_assets ${VANTORELL_DIST_DIR} ${VANTORELL_GEN_DIR}/page)

# Shell-independent application logic.
add_library(vantorell_app STATIC
  config/app_config.cpp
  src/shell/bridge.cpp
  src/shell/call_args.cpp
  src/shell/events.cpp
  src/shell/child_webviews.cpp
  src/shell/navigation.cpp
  src/commands/window.cpp
  src/runtime/page_restarts.cpp
)
target_include_directories(vantorell_app PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR}/config)
target_link_libraries(vantorell_app PUBLIC vantorell_core vantorell_asset_lookup nlohmann_json::nlohmann_json)

add_library(vantorell_fake_shell STATIC src/shell/fake_shell.cpp)
target_include_directories(vantorell_fake_shell PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/src)
target_link_libraries(vantorell_fake_shell PUBLIC nlohmann_json::nlohmann_json Threads::Threads)

add_executable(vantorell_app_tests
  tests/test_support.cpp
  tests/window_test.cpp
  tests/config_test.cpp
  tests/assets_test.cpp
  tests/bridge_test.cpp
  tests/child_webviews_test.cpp
  tests/navigation_test.cpp
  tests/gtk_loop_test.cpp
  tests/software_gl_test.cpp
  tests/page_restarts_test.cpp
  tests/answer_watch_test.cpp
)
target_link_libraries(vantorell_app_tests PRIVATE vantorell_app vantorell_assets vantorell_fake_shell
                      vantorell_gtk_loop vantorell_software_gl GTest::gtest_main)
target_compile_definitions(vantorell_app_tests PRIVATE VANTORELL_DIST_DIR="${VANTORELL_DIST_DIR}")
gtest_discover_tests(vantorell_app_tests DISCOVERY_TIMEOUT 30)

# The shell backend and the program.
# Handing work to the event loop: GLib only, so it is tested without a display.
add_library(vantorell_gtk_loop STATIC src/shell/gtk/loop.cpp)
target_include_directories(vantorell_gtk_loop PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/src)
target_link_libraries(vantorell_gtk_loop PUBLIC PkgConfig::GLIB Threads::Threads)

# Rendering choices by the machine's GL: GLib only, tested without a display.
add_library(vantorell_software_gl STATIC src/shell/gtk/software_gl.cpp)
target_include_directories(vantorell_software_gl PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/src)
target_link_libraries(vantorell_software_gl PUBLIC PkgConfig::GLIB)

# The engine's web processes of the page: plain child processes, tested
# against a stand-in program of the engine's name.
add_library(vantorell_web_processes STATIC src/shell/gtk/web_processes.cpp)
target_link_libraries(vantorell_web_processes PUBLIC vantorell_core)
add_executable(fake_web_process tests/fake_web_process.cpp)
set_target_properties(fake_web_process PROPERTIES OUTPUT_NAME WebKitWebProcess
                      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/fake-engine)
add_executable(vantorell_web_processes_tests tests/web_processes_test.cpp)
target_link_libraries(vantorell_web_processes_tests PRIVATE vantorell_web_processes GTest::gtest_main)
target_compile_definitions(vantorell_web_processes_tests PRIVATE FAKE_WEB_PROCESS="$<TARGET_FILE:fake_web_process>")
add_dependencies(vantorell_web_processes_tests fake_web_process)
gtest_discover_tests(vantorell_web_processes_tests DISCOVERY_TIMEOUT 30)

add_library(vantorell_shell_gtk STATIC src/shell/gtk/gtk_shell.cpp src/shell/gtk/child_views.cpp)
target_link_libraries(vantorell_shell_gtk PUBLIC vantorell_app vantorell_gtk_loop vantorell_software_gl
                      vantorell_web_processes PkgConfig::GTK PkgConfig::WEBKIT)

add_library(vantorell_startup STATIC src/lib.cpp)
# vantorell_commands (the dispatcher) is defined by host/CMakeLists.txt after this file.
target_link_libraries(vantorell_startup PUBLIC vantorell_shell_gtk vantorell_commands vantorell_app vantorell_core)

add_executable(vantorell src/main.cpp)
target_link_libraries(vantorell PRIVATE vantorell_startup vantorell_assets)

add_executable(vantorell_startup_tests tests/lib_test.cpp)
target_link_libraries(vantorell_startup_tests PRIVATE vantorell_startup vantorell_assets vantorell_fake_shell GTest::gtest_main)
gtest_discover_tests(vantorell_startup_tests DISCOVERY_TIMEOUT 30)

# The real program under Xvfb. A probe build embeds a small page of its own
# that checks the bridge and web storage and shows the outcome as colours.
vantorell_embed_page(vantorell_probe_assets ${CMAKE_CURRENT_SOURCE_DIR}/tests/e2e/probe ${VANTORELL_GEN_DIR}/probe)
add_executable(vantorell_probe src/main.cpp)
target_link_libraries(vantorell_probe PRIVATE vantorell_startup vantorell_probe_assets)

pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)
add_executable(e2e_close_window tests/e2e/close_window.cpp)
target_link_libraries(e2e_close_window PRIVATE PkgConfig::X11)
add_executable(e2e_drag_source tests/e2e/drag_source.cpp)
target_link_libraries(e2e_drag_source PRIVATE PkgConfig::GTK)
add_executable(e2e_launch_frames tests/e2e/launch_frames.cpp)
target_link_libraries(e2e_launch_frames PRIVATE PkgConfig::X11)
add_executable(e2e_page_kill tests/e2e/page_kill.cpp)
target_link_libraries(e2e_page_kill PRIVATE PkgConfig::X11)

find_program(VANTORELL_XVFB Xvfb)
if(VANTORELL_XVFB)
  foreach(case fullscreen ordinary late_show storage close webviews_page page_input chat_emoji page_dialogs)
    add_test(NAME e2e.${case}
             COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tests/e2e/${case}.sh)
    set_tests_properties(e2e.${case} PROPERTIES
      LABELS e2e TIMEOUT 300
      ENVIRONMENT "VANTORELL_BIN=$<TARGET_FILE:vantorell>;VANTORELL_PROBE_BIN=$<TARGET_FILE:vantorell_probe>;E2E_CLOSE_WINDOW=$<TARGET_FILE:e2e_close_window>")
  endforeach()
  # Lays the page out in Chromium twice, starts the program twice and drives
  # it; a loaded machine may take minutes.
  set_tests_properties(e2e.webviews_page e2e.page_input PROPERTIES TIMEOUT 600)
  # Five dialogs, four left open past the 15 s bound.
  set_tests_properties(e2e.page_dialogs PROPERTIES TIMEOUT 600)
  # Waits up to three minutes for a message with reactions.
  set_tests_properties(e2e.chat_emoji PROPERTIES TIMEOUT 400)
  # The page's web process ending, the launch until the first paint, and a
  # storage folder that cannot be used.
  foreach(case page_process launch_flash storage_folder)
    add_test(NAME e2e.${case} COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tests/e2e/${case}.sh)
    set_tests_properties(e2e.${case} PROPERTIES
      LABELS e2e TIMEOUT 400
      ENVIRONMENT "VANTORELL_BIN=$<TARGET_FILE:vantorell>;VANTORELL_WEBVIEW_PROBE_BIN=$<TARGET_FILE:vantorell_webview_probe>;E2E_LAUNCH_FRAMES=$<TARGET_FILE:e2e_launch_frames>;E2E_PAGE_KILL=$<TARGET_FILE:e2e_page_kill>")
  endforeach()
  # The page's web process ended at each moment of the page's start, in its
  # first load and in a load again, or stopped; bare and under a window manager.
  find_program(VANTORELL_OPENBOX openbox)
  foreach(load first_early first_late again_early again_late stall_early stall_late)
    string(REPLACE "_" ";" args ${load})
    foreach(desktop bare openbox)
      if(desktop STREQUAL "openbox" AND NOT VANTORELL_OPENBOX)
        continue()
      endif()
      set(name e2e.page_start_${load})
      if(desktop STREQUAL "openbox")
        string(APPEND name _openbox)
      endif()
      list(INSERT args 1 ${desktop})
      add_test(NAME ${name} COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tests/e2e/page_start.sh ${args})
      list(REMOVE_AT args 1)
      set_tests_properties(${name} PROPERTIES
        LABELS e2e TIMEOUT 900
        ENVIRONMENT "VANTORELL_BIN=$<TARGET_FILE:vantorell>;E2E_PAGE_KILL=$<TARGET_FILE:e2e_page_kill>")
      # Each stopped moment waits out a 15 s bound.
      if(load MATCHES "^stall")
        set_tests_properties(${name} PROPERTIES TIMEOUT 1500)
      endif()
    endforeach()
  endforeach()
  # The keyboard after the page is loaded again while another program has it.
  add_test(NAME e2e.page_focus COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tests/e2e/page_focus.sh)
  set_tests_properties(e2e.page_focus PROPERTIES
    LABELS e2e TIMEOUT 300
    ENVIRONMENT "VANTORELL_BIN=$<TARGET_FILE:vantorell>;E2E_PAGE_KILL=$<TARGET_FILE:e2e_page_kill>;E2E_DRAG_SOURCE=$<TARGET_FILE:e2e_drag_source>")
  add_test(NAME e2e.window_input COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tests/e2e/window_input.sh)
  set_tests_properties(e2e.window_input PROPERTIES
    LABELS e2e TIMEOUT 600
    ENVIRONMENT "VANTORELL_BIN=$<TARGET_FILE:vantorell>;E2E_CLOSE_WINDOW=$<TARGET_FILE:e2e_close_window>;E2E_DRAG_SOURCE=$<TARGET_FILE:e2e_drag_source>")
endif()

# Monitors switched off, resized and moved under the window, on a two-monitor Xorg server.
find_program(VANTORELL_XORG Xorg)
find_program(VANTORELL_XRANDR xrandr)
if(VANTORELL_XORG AND VANTORELL_XRANDR)
  add_test(NAME e2e.monitor_change COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tests/e2e/monitor_change.sh)
  set_tests_properties(e2e.monitor_change PROPERTIES
    LABELS e2e TIMEOUT 300 ENVIRONMENT "VANTORELL_BIN=$<TARGET_FILE:vantorell>")
endif()

# Benchmarks (bash host/bench/run.sh prints their figures).
add_executable(vantorell_asset_bench bench/asset_bench.cpp)
target_link_libraries(vantorell_asset_bench PRIVATE vantorell_assets)
# Bench build only: a page that stores the developer profile in web storage,
# so that the benchmarks measure the real program on the developer desktop.
vantorell_embed_page(vantorell_seed_assets ${CMAKE_CURRENT_SOURCE_DIR}/bench/seed_page ${VANTORELL_GEN_DIR}/seed)
add_executable(vantorell_seed src/main.cpp)
target_link_libraries(vantorell_seed PRIVATE vantorell_startup vantorell_seed_assets)

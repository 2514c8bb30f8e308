// The narrow interface between the host's own logic and the desktop shell
// (window, web view, event loop). The GTK backend in shell/gtk/ implements it
// for the real program; fake_shell.* implements it in memory for tests.
// Nothing here names a toolkit type.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace vantorell::shell {

using Json = nlohmann::json;

// Success, or a failure carrying the shell's display text (the error string
// that reaches the page unchanged).
class Status {
 public:
  static Status ok() { return Status(); }
  static Status error(std::string text) { return Status(std::move(text)); }
  bool is_ok() const { return !error_.has_value(); }
  explicit operator bool() const { return is_ok(); }
  // Only meaningful when !is_ok().
  const std::string& error_text() const { return *error_; }

 private:
  Status() = default;
  explicit Status(std::string text) : error_(std::move(text)) {}
  std::optional<std::string> error_;
};

// A value, or a failure carrying its display text.
template <class T>
class Result {
 public:
  Result(T value) : v_(std::in_place_index<0>, std::move(value)) {}  // NOLINT
  static Result error(std::string text) { return Result(ErrorTag{}, std::move(text)); }
  bool is_ok() const { return v_.index() == 0; }
  explicit operator bool() const { return is_ok(); }
  T& value() { return std::get<0>(v_); }
  const T& value() const { return std::get<0>(v_); }
  const std::string& error_text() const { return std::get<1>(v_); }

 private:
  struct ErrorTag {};
  Result(ErrorTag, std::string text) : v_(std::in_place_index<1>, std::move(text)) {}
  std::variant<T, std::string> v_;
};

// A monitor as the system reports it, in physical pixels.
struct Monitor {
  std::optional<std::string> name;
  int32_t x = 0;
  int32_t y = 0;
  uint32_t width = 0;
  uint32_t height = 0;
  double scale_factor = 1.0;
  bool operator==(const Monitor&) const = default;
};

// Handle of one web-view window. Every call may come from any thread: the
// backend carries the work out on the event-loop thread, in the order issued,
// and waits for its outcome.
class Window {
 public:
  virtual ~Window() = default;
  virtual std::string label() const = 0;
  virtual Status show() = 0;
  virtual Status hide() = 0;
  virtual Status set_shadow(bool enabled) = 0;
  // Outer top-left corner, physical pixels of the virtual desktop.
  virtual Status set_position(int32_t x, int32_t y) = 0;
  // Exact physical size of the (frameless) window.
  virtual Status set_size(uint32_t width, uint32_t height) = 0;
  // Brings the window to the front and gives it the keyboard focus.
  virtual Status set_focus() = 0;
  // Whether the window is shown (not hidden).
  virtual Result<bool> is_visible() = 0;
  // Every monitor, in the system's enumeration order.
  virtual Result<std::vector<Monitor>> available_monitors() = 0;
  // The primary monitor; nullopt when the system names none.
  virtual Result<std::optional<Monitor>> primary_monitor() = 0;
};

// Which page made a call. The backend fills it from the message's sender.
struct Caller {
  std::string window_label;  // "main" for the main window
  bool main_frame = false;   // false for sub-frames
  std::string origin;        // scheme://host[:port] of the page, e.g. "vantorell://localhost"
};

// Takes exactly one answer for one call; the first answer wins and later ones
// are dropped. Copies share the same call. Callable from any thread.
class Responder {
 public:
  using Sink = std::function<void(bool ok, Json value)>;
  explicit Responder(Sink sink) : state_(std::make_shared<State>(std::move(sink))) {}

  void resolve(Json value) { answer(true, std::move(value)); }
  void reject(Json error) { answer(false, std::move(error)); }
  bool answered() const { return state_->done.load(); }

 private:
  struct State {
    explicit State(Sink s) : sink(std::move(s)) {}
    Sink sink;
    std::atomic<bool> done{false};
  };
  void answer(bool ok, Json value) {
    if (state_->done.exchange(true)) return;
    if (state_->sink) state_->sink(ok, std::move(value));
  }
  std::shared_ptr<State> state_;
};

class App;
using AppHandle = std::shared_ptr<App>;

// One call from the page: a program command ("present_main_window") or a
// shell operation ("plugin:webview|create_webview").
struct CommandCall {
  std::string name;
  Json args = Json::object();  // the page's named arguments (an object)
  Caller caller;
  Responder responder{nullptr};
  AppHandle app;  // the running application, for commands that need it
};

// Managed state registered by type before the application is built.
class ManagedState {
 public:
  template <class T>
  void manage(T value) {
    items_[std::type_index(typeid(T))] = std::make_shared<T>(std::move(value));
  }
  template <class T>
  const T* get() const {
    auto it = items_.find(std::type_index(typeid(T)));
    return it == items_.end() ? nullptr : static_cast<const T*>(it->second.get());
  }

 private:
  std::unordered_map<std::type_index, std::shared_ptr<void>> items_;
};

// The running application. Handles can be copied and moved to other threads.
class App {
 public:
  virtual ~App() = default;
  // The web-view window with this label, or nullptr. Any thread.
  virtual std::shared_ptr<Window> get_window(const std::string& label) = 0;
  // Runs `work` on the event-loop thread, later. Any thread.
  virtual void post(std::function<void()> work) = 0;
  // State registered with the builder (e.g. the launch options).
  virtual const ManagedState& managed() const = 0;
  template <class T>
  const T* state() const { return managed().get<T>(); }
};

// Answers true when it took the call (and will answer it); false leaves the
// call to the shell, which answers "Command NAME not found".
using CommandHandler = std::function<bool(CommandCall&)>;

// Runs once on the event-loop thread after window "main" is created; an
// error is a fatal start-up failure.
using SetupStep = std::function<Status(AppHandle)>;

// Why the page of window "main" ended: its web process ended, as the engine
// tells; the page loaded did not reach the host within the start bound; or
// the started page left a question of the shell's unanswered for the answer
// bound. In the last two the shell ends its web processes itself.
enum class PageEnd { crashed, memory_limit, other, not_started, unanswered };

// What the shell does about it: load the page again, or end the program.
struct PageEndAnswer {
  bool reload = true;
  int exit_status = 0;  // when not reloading
};

// Called on the event-loop thread each time the page has ended. Without one,
// the shell leaves the window as it is.
using PageEndHandler = std::function<PageEndAnswer(AppHandle, PageEnd)>;

// What became of the monitor that window "main" was last sized to cover:
// `now` holds its new bounds, or nullopt when it went away.
struct CoveredMonitorChange {
  std::optional<Monitor> now;
};
// Runs on the event-loop thread once the system's notifications of a change
// have settled (a burst counts once), shown window or not. Another monitor
// coming or going is not reported.
using CoveredMonitorHook = std::function<void(AppHandle, const CoveredMonitorChange&)>;

// What the host registers before building the application.
struct Builder {
  ManagedState managed;
  CommandHandler command_handler;
  SetupStep setup;
  PageEndHandler page_end;
  // How long a page loaded (or loaded again) in window "main" has to make its
  // first call before it counts as ended; none when zero.
  std::chrono::milliseconds page_start_bound{0};
  // How long a started page may leave a question of the shell's (asked once
  // a second) unanswered before it counts as ended; none when zero.
  std::chrono::seconds page_answer_bound{0};
  // Where the page's web storage is kept; the shell's own choice when empty.
  std::string storage_folder;
  CoveredMonitorHook covered_monitor_changed;

  template <class T>
  Builder& manage(T value) { managed.manage(std::move(value)); return *this; }
  Builder& invoke_handler(CommandHandler h) { command_handler = std::move(h); return *this; }
  Builder& setup_step(SetupStep s) { setup = std::move(s); return *this; }
  Builder& on_page_end(PageEndHandler h, std::chrono::milliseconds start_bound = {},
                       std::chrono::seconds answer_bound = {}) {
    page_end = std::move(h);
    page_start_bound = start_bound;
    page_answer_bound = answer_bound;
    return *this;
  }
  Builder& on_covered_monitor_change(CoveredMonitorHook h) {
    covered_monitor_changed = std::move(h);
    return *this;
  }
};

// A built application, ready to run its event loop.
class Application {
 public:
  virtual ~Application() = default;
  // Runs the event loop on the calling (main) thread; returns the process's
  // exit status when the loop ends.
  virtual int run() = 0;
};

}  // namespace vantorell::shell

// The shell's event channel to the page: the page registers a callback for
// an event name (optionally for one target label) and the shell delivers
// every matching emit to it. Toolkit-free; the backend supplies the script
// runner that reaches window "main"'s top frame.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "shell/bridge.h"

namespace vantorell::shell {

class EventHub {
 public:
  // Runs one script in the top frame of window "main".
  using ScriptRunner = std::function<void(const std::string& script)>;
  explicit EventHub(ScriptRunner run) : run_(std::move(run)) {}

  // Returns the listener's id.
  uint64_t listen(std::string event, std::optional<std::string> target, uint64_t handler);
  void unlisten(uint64_t id);
  // Drops every listener: their page is gone, and one loaded again would
  // take a stale callback id for one of its own.
  void clear() { listeners_.clear(); }
  // Delivers {event, id, payload} to every listener of `event` whose target is
  // none or `target`.
  void emit(const std::string& event, const std::optional<std::string>& target, const Json& payload);
  size_t listener_count() const { return listeners_.size(); }

 private:
  struct Listener {
    std::string event;
    std::optional<std::string> target;
    uint64_t handler;
  };
  ScriptRunner run_;
  uint64_t last_id_ = 0;
  std::map<uint64_t, Listener> listeners_;
};

// The page script that runs callback `handler` with `payload`.
std::string callback_script(uint64_t handler, const Json& payload);

// "plugin:event|listen" and "plugin:event|unlisten".
void add_event_operations(BridgeRoutes& routes, std::shared_ptr<EventHub> hub);

}  // namespace vantorell::shell

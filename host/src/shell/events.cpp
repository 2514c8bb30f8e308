#include "shell/events.h"

#include "shell/call_args.h"

namespace vantorell::shell {

uint64_t EventHub::listen(std::string event, std::optional<std::string> target, uint64_t handler) {
  uint64_t id = ++last_id_;
  listeners_.emplace(id, Listener{std::move(event), std::move(target), handler});
  return id;
}

void EventHub::unlisten(uint64_t id) { listeners_.erase(id); }

std::string callback_script(uint64_t handler, const Json& payload) {
  // Both parts are JSON we wrote ourselves: a number and a dumped value.
  return "window.__VANTORELL_IPC__&&window.__VANTORELL_IPC__.callbacks[\"" + std::to_string(handler) + "\"]?.(" +
         payload.dump(-1, ' ', false, Json::error_handler_t::replace) + ");";
}

void EventHub::emit(const std::string& event, const std::optional<std::string>& target, const Json& payload) {
  // Collected first: a delivery may not change the table under the loop, but
  // a runner that delivers at once could call back into listen/unlisten.
  std::vector<std::pair<uint64_t, uint64_t>> due;
  for (const auto& [id, l] : listeners_) {
    if (l.event == event && (!l.target || l.target == target)) due.emplace_back(id, l.handler);
  }
  for (const auto& [id, handler] : due) {
    Json message = {{"event", event}, {"id", id}, {"payload", payload}};
    run_(callback_script(handler, message));
  }
}

void add_event_operations(BridgeRoutes& routes, std::shared_ptr<EventHub> hub) {
  routes.operations["plugin:event|listen"] = [hub](CommandCall& call) {
    CallArgs args(call);
    std::string event = args.string("event");
    std::optional<std::string> target = args.optional_string("target");
    uint64_t handler = args.callback_id("handler");
    if (args.failure()) return call.responder.reject(*args.failure());
    call.responder.resolve(hub->listen(std::move(event), std::move(target), handler));
  };
  routes.operations["plugin:event|unlisten"] = [hub](CommandCall& call) {
    CallArgs args(call);
    uint64_t id = args.callback_id("eventId");
    if (args.failure()) return call.responder.reject(*args.failure());
    hub->unlisten(id);
    call.responder.resolve(nullptr);
  };
}

}  // namespace vantorell::shell

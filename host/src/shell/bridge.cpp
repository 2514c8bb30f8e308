#include "shell/bridge.h"

#include <exception>

namespace vantorell::shell {

std::string reply_text(bool ok, const Json& value) {
  Json out = Json::object();
  out["ok"] = ok;
  out[ok ? "value" : "error"] = value;
  return out.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string origin_of(std::string_view uri) {
  size_t colon = uri.find("://");
  if (colon == std::string_view::npos || colon == 0) return "";
  size_t host_start = colon + 3;
  size_t host_end = uri.find_first_of("/?#", host_start);
  if (host_end == std::string_view::npos) host_end = uri.size();
  if (host_end == host_start) return "";
  return std::string(uri.substr(0, host_end));
}

bool sender_allowed(const Caller& caller) {
  return caller.window_label == "main" && caller.main_frame && caller.origin == config::kAppOrigin;
}

std::string not_found_text(std::string_view name) { return "Command " + std::string(name) + " not found"; }

void route_call(std::string_view text, const Caller& caller, const AppHandle& app, const BridgeRoutes& routes,
                std::function<void(std::string)> reply) {
  Responder responder([reply](bool ok, Json value) { reply(reply_text(ok, value)); });
  if (!sender_allowed(caller)) {
    responder.reject(kSenderRefused);
    return;
  }
  Json message = Json::parse(text, nullptr, false);
  if (message.is_discarded() || !message.is_object() || !message.contains("cmd") || !message["cmd"].is_string()) {
    responder.reject("Invalid call: expected {\"cmd\": NAME, \"args\": OBJECT}");
    return;
  }
  CommandCall call;
  call.name = message["cmd"].get<std::string>();
  call.args = message.contains("args") ? message["args"] : Json::object();
  call.caller = caller;
  call.responder = responder;
  call.app = app;

  try {
    // Every "plugin:" name is a shell operation, well-formed or not.
    if (call.name.starts_with("plugin:")) {
      if (!routes.config ||
          !config::capability_allows(*routes.config, call.name, caller.window_label, caller.origin)) {
        responder.reject(config::refusal_text(call.name));
        return;
      }
      auto op = routes.operations.find(call.name);
      if (op == routes.operations.end()) {
        responder.reject(not_found_text(call.name));
        return;
      }
      op->second(call);
      return;
    }
    if (!routes.command_handler || !routes.command_handler(call)) {
      responder.reject(not_found_text(call.name));
    }
  } catch (const std::exception& e) {
    responder.reject(std::string(e.what()));  // no-op when the call was answered already
  }
}

}  // namespace vantorell::shell

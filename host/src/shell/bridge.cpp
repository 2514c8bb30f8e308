/*
 * Takes one call text from the page to its single reply. route_call wraps the reply function in a
 * Responder and hands over to route, which checks the sender, the nesting depth and the message
 * shape, in that order, before it builds a CommandCall. Names starting with "plugin:" go through
 * the capability check to the operations table; other names go to the command handler. Refusals
 * and exceptions end as rejections through the same Responder.
 */
#include "shell/bridge.h"

#include <exception>

namespace vantorell::shell {

std::string reply_text(bool ok, const Json& value) {
  Json out = Json::object();
  out["ok"] = ok;
  out[ok ? "value" : "error"] = value;
  // With the replace handler, invalid UTF-8 in a value becomes the replacement character; the
  // default handler would throw here and the page would get no reply.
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

namespace {

// Counts how deep a text nests, without building anything; stops at the bound.
class DepthProbe {
 public:
  bool null() { return true; }
  bool boolean(bool) { return true; }
  bool number_integer(Json::number_integer_t) { return true; }
  bool number_unsigned(Json::number_unsigned_t) { return true; }
  bool number_float(Json::number_float_t, const Json::string_t&) { return true; }
  bool string(Json::string_t&) { return true; }
  bool binary(Json::binary_t&) { return true; }
  bool start_object(std::size_t) { return enter(); }
  bool start_array(std::size_t) { return enter(); }
  bool end_object() { return leave(); }
  bool end_array() { return leave(); }
  bool key(Json::string_t&) { return true; }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }
  bool too_deep() const { return too_deep_; }

 private:
  // Returning false makes the parser stop at once, so depth 1000 passes and the 1001st open
  // bracket ends the scan.
  bool enter() {
    if (++depth_ <= kMaxCallDepth) return true;
    too_deep_ = true;
    return false;
  }
  bool leave() {
    --depth_;
    return true;
  }
  std::size_t depth_ = 0;
  bool too_deep_ = false;
};

// Malformed text also stops the scan, but leaves too_deep() false; the real parse in route then
// rejects it with the message for invalid calls.
bool nests_too_deep(std::string_view text) {
  DepthProbe probe;
  (void)Json::sax_parse(text, &probe, Json::input_format_t::json, /*strict=*/true);
  return probe.too_deep();
}

void route(std::string_view text, const Caller& caller, const AppHandle& app, const BridgeRoutes& routes,
           Responder responder) {
  if (!sender_allowed(caller)) {
    responder.reject(kSenderRefused);
    return;
  }
  // Copying and writing a value recurse once per level: a bound here keeps
  // every later step off the end of the stack.
  if (nests_too_deep(text)) {
    responder.reject(kCallTooDeep);
    return;
  }
  // With exceptions turned off, a syntax error yields a discarded value, which the next test
  // catches.
  Json message = Json::parse(text, nullptr, false);
  if (message.is_discarded() || !message.is_object() || !message.contains("cmd") || !message["cmd"].is_string()) {
    responder.reject("Invalid call: expected {\"cmd\": NAME, \"args\": OBJECT}");
    return;
  }
  CommandCall call;
  call.name = message["cmd"].get<std::string>();
  // Only a missing "args" becomes an empty object. One of another kind is passed on as it is, and
  // CallArgs then treats its required arguments as missing.
  call.args = message.contains("args") ? std::move(message["args"]) : Json::object();
  call.caller = caller;
  call.responder = responder;
  call.app = app;

  // Every "plugin:" name is a shell operation, well-formed or not.
  if (call.name.starts_with("plugin:")) {
    // Permission comes before the lookup, so a name without a grant gets the refusal text whether
    // or not such an operation exists. Without a config every "plugin:" name is refused.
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
  // A false return from the handler means that it did not take the call, so the rejection is given
  // here.
  if (!routes.command_handler || !routes.command_handler(call)) {
    responder.reject(not_found_text(call.name));
  }
}

}  // namespace

void route_call(std::string_view text, const Caller& caller, const AppHandle& app, const BridgeRoutes& routes,
                std::function<void(std::string)> reply) {
  Responder responder([reply](bool ok, Json value) { reply(reply_text(ok, value)); });
  // This runs inside the toolkit's callback: nothing may be thrown through it.
  // Answering is a no-op when the call was answered already.
  try {
    route(text, caller, app, routes, responder);
  } catch (const std::exception& e) {
    // Building or delivering the rejection can throw as well, so it has its own guard.
    try {
      responder.reject(std::string(e.what()));
    } catch (...) {
    }
  } catch (...) {
    try {
      responder.reject("Internal error");
    } catch (...) {
    }
  }
}

}  // namespace vantorell::shell

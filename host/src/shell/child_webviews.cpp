/*
 * Turns the page's "plugin:webview|..." calls into backend calls for child views. add_operations
 * fills the routes table; create checks the arguments and adds a label to labels_ once the backend
 * has made the view, and the other operations accept only labels found there. That set is what
 * keeps backend calls to existing views, so creating and closing must keep it in step with the
 * backend.
 */
#include "shell/child_webviews.h"

#include <utility>

#include "shell/call_args.h"

namespace vantorell::shell {

bool valid_child_label(std::string_view label) {
  if (label.empty()) return false;
  for (char c : label) {
    // Bytes of non-ASCII characters fall outside all these ranges, whether char is signed or not,
    // so such labels are refused.
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
              c == ':' || c == '/' || c == '-';
    if (!ok) return false;
  }
  return true;
}

namespace {

std::string not_found(const std::string& label) { return "Webview " + label + " not found."; }

void answer(Responder& r, const Status& s) {
  if (s) {
    r.resolve(nullptr);
  } else {
    r.reject(s.error_text());
  }
}

}  // namespace

void ChildWebviews::create(CommandCall& call) {
  CallArgs args(call);
  ChildViewSpec spec;
  std::string parent = args.string("parent");
  spec.label = args.string("label");
  spec.url = args.string("url");
  // Braced initialisers run left to right, so when several of these are bad the failure names the
  // first in this order.
  spec.rect = {args.integer("x"), args.integer("y"), args.integer("width"), args.integer("height")};
  spec.focus = args.boolean("focus");
  // One check covers all the reads above; nothing has been created yet, so a rejection leaves no
  // trace.
  if (args.failure()) return call.responder.reject(*args.failure());
  if (parent != "main") return call.responder.reject("Window " + parent + " not found.");
  if (!valid_child_label(spec.label)) return call.responder.reject("Invalid webview label: " + spec.label);
  // Labels are the keys for every later operation, so a second view under the same one could not
  // be told apart. A closed view's label may be used again.
  if (labels_.count(spec.label)) return call.responder.reject("A webview labelled " + spec.label + " already exists.");
  // Zero or negative sizes are raised to 1 instead of being refused: a width of -5 becomes 1.
  spec.rect.width = std::max(1, spec.rect.width);
  spec.rect.height = std::max(1, spec.rect.height);

  Status made = backend_->create(spec);
  // A failed creation leaves the label free, so the page can try again with the same one.
  if (made) labels_.insert(spec.label);
  // The call resolves even when the backend failed; the page learns the outcome from the created
  // or failed event.
  call.responder.resolve(nullptr);
  // The one notification comes after the answer, as the page listens for it.
  later_([events = events_, label = spec.label, made] {
    if (made) {
      events->emit(kChildCreatedEvent, label, Json{{"label", label}});
    } else {
      events->emit(kChildFailedEvent, label, Json{{"label", label}, {"error", made.error_text()}});
    }
  });
}

void ChildWebviews::close_all() {
  // The set is emptied before the first close, so the loop walks a separate copy that changes to
  // labels_ cannot disturb.
  for (const auto& label : std::exchange(labels_, {})) backend_->close(label);
}

void ChildWebviews::add_operations(BridgeRoutes& routes) {
  // The handlers stored in the table capture this, so the object must outlive their use.
  routes.operations["plugin:webview|create_webview"] = [this](CommandCall& call) { create(call); };

  // The operations on an existing view all start by reading its label.
  auto on_view = [this](auto body) {
    return [this, body](CommandCall& call) {
      CallArgs args(call);
      std::string label = args.string("label");
      if (args.failure()) return call.responder.reject(*args.failure());
      if (!labels_.count(label)) return call.responder.reject(not_found(label));
      body(call, args, label);
    };
  };
  routes.operations["plugin:webview|set_webview_auto_resize"] =
      on_view([this](CommandCall& call, CallArgs& args, const std::string& label) {
        bool on = args.boolean("value");
        if (args.failure()) return call.responder.reject(*args.failure());
        answer(call.responder, backend_->set_auto_resize(label, on));
      });
  routes.operations["plugin:webview|set_webview_position"] =
      on_view([this](CommandCall& call, CallArgs& args, const std::string& label) {
        int x = args.integer("x");
        int y = args.integer("y");
        if (args.failure()) return call.responder.reject(*args.failure());
        answer(call.responder, backend_->set_position(label, x, y));
      });
  routes.operations["plugin:webview|set_webview_size"] =
      on_view([this](CommandCall& call, CallArgs& args, const std::string& label) {
        int width = args.integer("width");
        int height = args.integer("height");
        if (args.failure()) return call.responder.reject(*args.failure());
        // The same lower bound of 1 as at creation, so a resize to 0 by 0 gives a view of 1 by 1.
        answer(call.responder, backend_->set_size(label, std::max(1, width), std::max(1, height)));
      });
  routes.operations["plugin:webview|webview_show"] =
      on_view([this](CommandCall& call, CallArgs&, const std::string& label) {
        answer(call.responder, backend_->show(label));
      });
  routes.operations["plugin:webview|webview_hide"] =
      on_view([this](CommandCall& call, CallArgs&, const std::string& label) {
        answer(call.responder, backend_->hide(label));
      });
  routes.operations["plugin:webview|set_webview_focus"] =
      on_view([this](CommandCall& call, CallArgs&, const std::string& label) {
        answer(call.responder, backend_->focus(label));
      });
  routes.operations["plugin:webview|webview_close"] =
      on_view([this](CommandCall& call, CallArgs&, const std::string& label) {
        // The label passed in is the wrapper's own string, not the set's element, so it stays
        // valid for the backend call after the erase. A second close of the same label is answered
        // as not found.
        labels_.erase(label);
        backend_->close(label);
        call.responder.resolve(nullptr);
      });
}

}  // namespace vantorell::shell

/*
 * Carries a page's calls to the command table and their settlements back over WebKitGTK's script
 * messages. The relay awaits postMessage; WebKit then raises the signal that runs onBridgeCall,
 * which wraps the pending reply in a Reply, parses the message and hands both to the table.
 * Settling that Reply, at once or later, resolves the relay's promise. The page's call id stays in
 * the relay, which adds it to the settlement, so the host side never handles one.
 */
#include "host/webkitgtk_bridge.h"

#include <iostream>
#include <memory>
#include <string>

#include "host/bridge_message.h"
#include "host/origin_policy.h"

namespace qm73 {
namespace {

// The relay script spells this name out after messageHandlers, so the two must change together.
constexpr const char* kHandlerName = "qm73bridge";
constexpr const char* kScriptWorld = "qm73";

// Runs before the page's own scripts. It hears the calls dispatched on the page's document
// and dispatches each settlement there, as JSON text both ways (www/src/screen/bridge.js
// says why). Only the page's own scripts reach that document: other origins cannot, and
// the interface's pages allow no frames.
constexpr const char* kRelayScript = R"js(
(() => {
  document.documentElement.dataset.platform = "desktop-host";
  const handler = window.webkit.messageHandlers.qm73bridge;
  document.addEventListener("qm73:bridge-call", async (event) => {
    const call = JSON.parse(event.detail);
    let settlement;
    try {
      settlement = await handler.postMessage({ command: String(call.command), args: call.args ?? {} });
    } catch (error) {
      settlement = { ok: false, error: { code: "internal", message: String(error && error.message || error) } };
    }
    const reply = JSON.stringify({ id: call.id, ...settlement });
    document.dispatchEvent(new CustomEvent("qm73:bridge-reply", { detail: reply }));
  });
})();
)js";

struct ScriptReplyUnref {
  void operator()(WebKitScriptMessageReply* reply) const noexcept { webkit_script_message_reply_unref(reply); }
};

// Hands the settlement to the page as a JavaScript object, exactly once.
Reply replyToPage(JSCContext* context, WebKitScriptMessageReply* reply) {
  // Both pointers are only lent for the signal, so the closure takes its own references: a command
  // may settle after onBridgeCall has returned.
  return Reply([context = GObjectPtr<JSCContext>(JSC_CONTEXT(g_object_ref(context))),
                reply = std::unique_ptr<WebKitScriptMessageReply, ScriptReplyUnref>(
                    webkit_script_message_reply_ref(reply))](CommandResult result) {
    // In its default mode dump throws on text that is not valid UTF-8; replace puts U+FFFD there,
    // so the page still gets its settlement.
    const std::string text = settlementEnvelope(result).dump(-1, ' ', false, Json::error_handler_t::replace);
    JSCValue* value = jsc_value_new_from_json(context.get(), text.c_str());
    webkit_script_message_reply_return_value(reply.get(), value);
    g_object_unref(value);
  });
}

gboolean onBridgeCall(WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* reply, gpointer data) {
  const auto& commands = *static_cast<const CommandTable*>(data);
  Reply settle = replyToPage(jsc_value_get_context(message), reply);
  gchar* text = jsc_value_to_json(message, 0);
  const auto call = parseBridgeCall(text ? text : "");
  g_free(text);
  // The relay is awaiting this reply, so a message that does not parse is settled with its error
  // instead of being left pending.
  if (!call) {
    settle(std::unexpected(call.error()));
    return TRUE;
  }
  if (const auto line = readinessLine(*call)) std::cerr << *line << std::endl;
  commands.invoke(call->command, call->args, std::move(settle));
  // TRUE tells WebKit the reply is taken care of, even when it is still to come.
  return TRUE;
}

}  // namespace

GObjectPtr<WebKitUserContentManager> createBridgeContentManager(const CommandTable& commands, std::string_view origin) {
  GObjectPtr<WebKitUserContentManager> manager(webkit_user_content_manager_new());
  const std::string pattern = userScriptPattern(origin);
  const gchar* const allowList[] = {pattern.c_str(), nullptr};
  WebKitUserScript* relay =
      webkit_user_script_new_for_world(kRelayScript, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                       WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, kScriptWorld, allowList, nullptr);
  webkit_user_content_manager_add_script(manager.get(), relay);
  webkit_user_script_unref(relay);

  const std::string signal = std::string("script-message-with-reply-received::") + kHandlerName;
  // Connected before the handler is registered, so no message can arrive with nothing listening.
  g_signal_connect(manager.get(), signal.c_str(), G_CALLBACK(onBridgeCall), const_cast<CommandTable*>(&commands));
  webkit_user_content_manager_register_script_message_handler_with_reply(manager.get(), kHandlerName, kScriptWorld);
  return manager;
}

}  // namespace qm73

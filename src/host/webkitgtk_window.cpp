/*
 * Builds a GTK window around one web view and limits where that view may go. createWebWindow makes
 * the window, has createWebView build and configure the view, and puts it inside; loading and
 * showing are left to the caller. From then on decidePolicy answers the view's policy requests,
 * checking them against the view's own copy of the permitted origin.
 */
#include "host/webkitgtk_window.h"

#include "host/origin_policy.h"

namespace qm73 {
namespace {

bool leavesOrigin(WebKitPolicyDecision* decision, const std::string& origin) {
  WebKitNavigationAction* action =
      webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  const gchar* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  // A request without an address counts as leaving, so a confined view refuses it.
  return !uri || !isOnOrigin(origin, uri);
}

// data is the origin the view is confined to, or null for a view that may go anywhere.
gboolean decidePolicy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type, gpointer data) {
  const auto* origin = static_cast<const std::string*>(data);
  // The type is tested before leavesOrigin is called, because its cast holds for navigation
  // decisions but not for response ones.
  const bool refused =
      type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION ||
      (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && origin && leavesOrigin(decision, *origin));
  // FALSE passes the decision on to WebKit's default handling.
  if (!refused) return FALSE;
  webkit_policy_decision_ignore(decision);
  return TRUE;
}

WebKitWebView* createWebView(const WebViewSetup& setup) {
  auto* view = WEBKIT_WEB_VIEW(
      g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", setup.context, "user-content-manager", setup.content, nullptr));
  WebKitSettings* settings = webkit_web_view_get_settings(view);
  webkit_settings_set_enable_developer_extras(settings, setup.developerTools);
  webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);
  webkit_settings_set_user_agent_with_application_details(settings, setup.applicationName.c_str(),
                                                          setup.applicationVersion.c_str());
  // The handler outlives setup, so it gets its own copy, deleted by the closure's notify when the
  // handler goes.
  auto* origin = setup.confinedTo ? new std::string(*setup.confinedTo) : nullptr;
  g_signal_connect_data(
      view, "decide-policy", G_CALLBACK(decidePolicy), origin,
      [](gpointer data, GClosure*) { delete static_cast<std::string*>(data); }, GConnectFlags{});
  return view;
}

}  // namespace

WebWindow createWebWindow(GtkApplication* app, const WindowSpec& spec, const WebViewSetup& setup) {
  GtkWindow* window = GTK_WINDOW(gtk_application_window_new(app));
  gtk_window_set_title(window, spec.title.c_str());
  WebKitWebView* view = createWebView(setup);
  // The client area is the view's size request; a window that cannot be resized keeps it.
  gtk_widget_set_size_request(GTK_WIDGET(view), spec.width, spec.height);
  gtk_window_set_resizable(window, spec.resizable);
  gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));
  return {window, view};
}

}  // namespace qm73

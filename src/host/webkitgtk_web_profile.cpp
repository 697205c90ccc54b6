#include "host/webkitgtk_web_profile.h"

#include <string>

namespace qm73 {
namespace {

// The page process of a counter's window is an application's, not a browser's many tabs:
// past half of this (MB) it frees its caches and collects what the closed screens left,
// checked every few seconds, instead of at the engine's default, sized for a browser on
// the whole machine.
constexpr guint kPageProcessMemoryLimitMb = 200;
constexpr double kReleaseAbove = 0.5;            // of the limit: caches freed, garbage collected
constexpr double kReleaseEverythingAbove = 0.9;  // of the limit: compiled code dropped as well
constexpr double kCheckEverySeconds = 5;

WebKitMemoryPressureSettings* counterMemoryPressure() {
  WebKitMemoryPressureSettings* settings = webkit_memory_pressure_settings_new();
  webkit_memory_pressure_settings_set_memory_limit(settings, kPageProcessMemoryLimitMb);
  webkit_memory_pressure_settings_set_strict_threshold(settings, kReleaseEverythingAbove);
  webkit_memory_pressure_settings_set_conservative_threshold(settings, kReleaseAbove);
  webkit_memory_pressure_settings_set_poll_interval(settings, kCheckEverySeconds);
  return settings;
}

std::string folderUnder(const char* base, std::string_view identifier) {
  gchar* path = g_build_filename(base, std::string(identifier).c_str(), nullptr);
  std::string folder(path);
  g_free(path);
  return folder;
}

}  // namespace

GObjectPtr<WebKitWebContext> createWebProfile(std::string_view identifier) {
  const std::string data = folderUnder(g_get_user_data_dir(), identifier);
  const std::string cache = folderUnder(g_get_user_cache_dir(), identifier);
  GObjectPtr<WebKitWebsiteDataManager> manager(webkit_website_data_manager_new(
      "base-data-directory", data.c_str(), "base-cache-directory", cache.c_str(), nullptr));
  WebKitMemoryPressureSettings* pressure = counterMemoryPressure();
  GObjectPtr<WebKitWebContext> context(WEBKIT_WEB_CONTEXT(g_object_new(
      WEBKIT_TYPE_WEB_CONTEXT, "website-data-manager", manager.get(), "memory-pressure-settings", pressure, nullptr)));
  webkit_memory_pressure_settings_free(pressure);
  // Pages come from memory or from the network only once each; caching them again in the
  // engine would only cost memory.
  webkit_web_context_set_cache_model(context.get(), WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
  return context;
}

}  // namespace qm73

#include "host/webkitgtk_web_profile.h"

#include <string>

namespace qm73 {
namespace {

std::string folderUnder(const char* base, std::string_view identifier) {
  gchar* path = g_build_filename(base, std::string(identifier).c_str(), nullptr);
  std::string folder(path);
  g_free(path);
  return folder;
}

// The page process's own data (scripts' heap, the page, decoded pictures) in a counter's
// day: about 45 MB once the first screens are up. The engine sizes its limits for a web
// browser, from the machine's memory, and so never hands back what each order leaves
// behind in the page process. Past 50 MB it releases what it can spare (caches, garbage,
// free heap pages); past 65 MB also its compiled scripts. It looks every ten seconds, a
// few orders apart at a busy counter. It is never killed for its size: a counter's page
// holds an order in progress.
constexpr unsigned kPageMemoryBudgetMegabytes = 100;
constexpr double kReleaseCachesFraction = 0.5;
constexpr double kReleaseCompiledCodeFraction = 0.65;
constexpr double kMemoryCheckSeconds = 10;

WebKitMemoryPressureSettings* counterPageMemorySettings() {
  WebKitMemoryPressureSettings* settings = webkit_memory_pressure_settings_new();
  webkit_memory_pressure_settings_set_memory_limit(settings, kPageMemoryBudgetMegabytes);
  webkit_memory_pressure_settings_set_conservative_threshold(settings, kReleaseCachesFraction);
  webkit_memory_pressure_settings_set_strict_threshold(settings, kReleaseCompiledCodeFraction);
  webkit_memory_pressure_settings_set_kill_threshold(settings, 0);
  webkit_memory_pressure_settings_set_poll_interval(settings, kMemoryCheckSeconds);
  return settings;
}

}  // namespace

GObjectPtr<WebKitWebContext> createWebProfile(std::string_view identifier) {
  const std::string data = folderUnder(g_get_user_data_dir(), identifier);
  const std::string cache = folderUnder(g_get_user_cache_dir(), identifier);
  GObjectPtr<WebKitWebsiteDataManager> manager(webkit_website_data_manager_new(
      "base-data-directory", data.c_str(), "base-cache-directory", cache.c_str(), nullptr));
  WebKitMemoryPressureSettings* pressure = counterPageMemorySettings();
  GObjectPtr<WebKitWebContext> context(WEBKIT_WEB_CONTEXT(g_object_new(
      WEBKIT_TYPE_WEB_CONTEXT, "website-data-manager", manager.get(), "memory-pressure-settings", pressure, nullptr)));
  webkit_memory_pressure_settings_free(pressure);
  // Pages come from memory or from the network only once each; caching them again in the
  // engine would only cost memory.
  webkit_web_context_set_cache_model(context.get(), WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
  return context;
}

}  // namespace qm73

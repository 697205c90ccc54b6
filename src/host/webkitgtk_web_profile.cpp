#include "host/webkitgtk_web_profile.h"

#include <string>

namespace qm73 {
namespace {

// The page process's own memory (the scripts' heap, the page, decoded pictures, the
// engine's caches) is about 45 MB once the first screens are up. Left to itself the engine
// sizes its limits for a web browser, from the machine's memory, and never hands back what
// a day of orders piles up in its heaps. Against a budget of 100 MB it releases what it can
// spare (caches, garbage, free heap pages) whenever it is past a third of it, as it is from
// the first screens on, and past 65 MB its compiled scripts as well. It looks every ten
// seconds, a few orders apart at a busy counter. It is never killed for its size: a
// counter's page can hold an order in progress.
constexpr unsigned kPageMemoryBudgetMegabytes = 100;
constexpr double kReleaseCachesFraction = 0.33;
constexpr double kReleaseCompiledCodeFraction = 0.65;
constexpr double kMemoryCheckSeconds = 10;

std::string folderUnder(const char* base, std::string_view identifier) {
  gchar* path = g_build_filename(base, std::string(identifier).c_str(), nullptr);
  std::string folder(path);
  g_free(path);
  return folder;
}

}  // namespace

MemorySettingsPtr counterPageMemorySettings() {
  MemorySettingsPtr settings(webkit_memory_pressure_settings_new(), &webkit_memory_pressure_settings_free);
  webkit_memory_pressure_settings_set_memory_limit(settings.get(), kPageMemoryBudgetMegabytes);
  // Each threshold must stay below the next one up, so the higher one is set first.
  webkit_memory_pressure_settings_set_strict_threshold(settings.get(), kReleaseCompiledCodeFraction);
  webkit_memory_pressure_settings_set_conservative_threshold(settings.get(), kReleaseCachesFraction);
  webkit_memory_pressure_settings_set_kill_threshold(settings.get(), 0);
  webkit_memory_pressure_settings_set_poll_interval(settings.get(), kMemoryCheckSeconds);
  return settings;
}

GObjectPtr<WebKitWebContext> createWebProfile(std::string_view identifier) {
  const std::string data = folderUnder(g_get_user_data_dir(), identifier);
  const std::string cache = folderUnder(g_get_user_cache_dir(), identifier);
  GObjectPtr<WebKitWebsiteDataManager> manager(webkit_website_data_manager_new(
      "base-data-directory", data.c_str(), "base-cache-directory", cache.c_str(), nullptr));
  const MemorySettingsPtr memory = counterPageMemorySettings();
  GObjectPtr<WebKitWebContext> context(
      WEBKIT_WEB_CONTEXT(g_object_new(WEBKIT_TYPE_WEB_CONTEXT, "website-data-manager", manager.get(),
                                      "memory-pressure-settings", memory.get(), nullptr)));
  // Pages come from memory or from the network only once each; caching them again in the
  // engine would only cost memory.
  webkit_web_context_set_cache_model(context.get(), WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
  return context;
}

}  // namespace qm73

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

}  // namespace

GObjectPtr<WebKitWebContext> createWebProfile(std::string_view identifier) {
  const std::string data = folderUnder(g_get_user_data_dir(), identifier);
  const std::string cache = folderUnder(g_get_user_cache_dir(), identifier);
  GObjectPtr<WebKitWebsiteDataManager> manager(webkit_website_data_manager_new(
      "base-data-directory", data.c_str(), "base-cache-directory", cache.c_str(), nullptr));
  GObjectPtr<WebKitWebContext> context(webkit_web_context_new_with_website_data_manager(manager.get()));
  // Pages come from memory or from the network only once each; caching them again in the
  // engine would only cost memory.
  webkit_web_context_set_cache_model(context.get(), WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
  return context;
}

}  // namespace qm73

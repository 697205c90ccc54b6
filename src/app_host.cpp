#include "app_host.h"

#include "app_commands.h"
#include "dev_server_port.h"
#include "host/host.h"
#include "host/host_commands.h"
#include "host/origin_policy.h"

namespace qm73 {
namespace {

// A development build shows the views the development server serves, so they can change
// without relinking; the released program always shows its compiled-in store.
#ifdef QM73_DEV_INTERFACE
std::expected<std::string, std::string> interfaceOrigin() {
  const auto port = devServerPort();
  if (!port) return std::unexpected(port.error());
  return "http://127.0.0.1:" + std::to_string(*port);
}
constexpr bool kDevelopmentBuild = true;
#else
std::expected<std::string, std::string> interfaceOrigin() { return std::string(kAssetOrigin); }
constexpr bool kDevelopmentBuild = false;
#endif

HostSettings desktopSettings(const std::string& origin) {
  return HostSettings{
      .identifier = "com.qm73.dealer",
      .applicationName = QM73_PRODUCT_NAME,
      .applicationVersion = QM73_VERSION,
      .interfaceOrigin = origin,
      // The entry page at the root address, so the interface's navigation starts from
      // the empty path.
      .mainWindow =
          {.label = "main", .url = origin + "/", .title = "彩瑤星", .width = 1152, .height = 864, .resizable = false},
      .developerTools = kDevelopmentBuild,
  };
}

}  // namespace

int runDesktopHost(UiDispatcher& ui) {
  TemporaryDocuments documents;
  CommandTable commands;
  const AssetStore assets;
  registerAppCommands(commands, ui, documents, assets, kProgramJournalFile);
  const auto origin = interfaceOrigin();
  if (!origin) {
    reportFatalError(origin.error());
    return 1;
  }
  auto host = createHost(desktopSettings(*origin), commands, assets, documents);
  if (!host) {
    reportFatalError(host.error());
    return 1;
  }
  registerHostCommands(commands, **host);
  return (*host)->run();
}

}  // namespace qm73

#include "screens/screen_kinds.h"

#include "screens/home_page.h"
#include "screens/package_groups_page.h"
#include "screens/package_header_page.h"
#include "screens/package_limit_page.h"
#include "screens/package_system_page.h"
#include "screens/qrcode_demo_page.h"
#include "screens/qrcode_result_page.h"

namespace qm73 {
namespace {

void addPackageHeaderKind(ScreenRegistry& registry, std::string kind, std::string_view titlePrefix) {
  registry.addKind(std::move(kind), [titlePrefix](const Json& args, ScreenUpdater) {
    return PackageHeaderPage::open(titlePrefix, args);
  });
}

}  // namespace

void registerScreenKinds(ScreenRegistry& registry, const ScreenSettings& settings) {
  // Shared by the screens that make orders and the result screen that takes them.
  auto orders = std::make_shared<OrderHandOver>();
  registry.addKind("home", [date = settings.appUpdateDate](const Json&, ScreenUpdater)
                               -> std::expected<std::unique_ptr<Screen>, BridgeError> {
    return std::make_unique<HomePage>(date);
  });
  registry.addKind("package-system",
                   [orders](const Json& args, ScreenUpdater) { return PackageSystemPage::open(args, orders); });
  registry.addKind("package-limit",
                   [orders](const Json& args, ScreenUpdater) { return PackageLimitPage::open(args, orders); });
  addPackageHeaderKind(registry, "package-smart", "聰明包牌-");
  registry.addKind("package-groups",
                   [orders](const Json& args, ScreenUpdater) { return PackageGroupsPage::open(args, orders); });
  registry.addKind("qrcode-result",
                   [orders, services = settings.qrcodeResult](const Json& args, ScreenUpdater updater) {
                     return QrcodeResultPage::open(args, *orders, services, std::move(updater));
                   });
  // Until the package screens open the result screen themselves.
  registry.addKind("qrcode-demo",
                   [orders](const Json& args, ScreenUpdater) { return QrcodeDemoPage::open(args, orders); });
}

}  // namespace qm73

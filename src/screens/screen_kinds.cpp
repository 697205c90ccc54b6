#include "screens/screen_kinds.h"

#include "screens/home/home_page.h"
#include "screens/journal/order_journal_page.h"
#include "screens/packages/groups/package_groups_page.h"
#include "screens/packages/limit/package_limit_page.h"
#include "screens/packages/smart/package_smart_page.h"
#include "screens/packages/system/package_system_page.h"
#include "screens/result/qrcode_result_page.h"
#include "screens/settings/settings_page.h"

namespace qm73 {
void registerScreenKinds(ScreenRegistry& registry, const ScreenSettings& settings) {
  // Shared by the screens that make orders and the result screen that takes them.
  auto orders = std::make_shared<OrderHandOver>(settings.largeOrderAmount);
  registry.addKind("home",
                   [date = settings.appUpdateDate, orders, setupLine = settings.setupLine](
                       const Json&, ScreenUpdater updater) -> std::expected<std::unique_ptr<Screen>, BridgeError> {
                     return std::make_unique<HomePage>(date, orders, setupLine, std::move(updater));
                   });
  registry.addKind("package-system",
                   [orders](const Json& args, ScreenUpdater) { return PackageSystemPage::open(args, orders); });
  registry.addKind("package-limit",
                   [orders](const Json& args, ScreenUpdater) { return PackageLimitPage::open(args, orders); });
  registry.addKind("package-smart", [orders, smartArray = std::make_shared<SmartArrayData>(settings.smartArray)](
                                        const Json& args, ScreenUpdater updater) {
    return PackageSmartPage::open(args, smartArray, orders, std::move(updater));
  });
  registry.addKind("package-groups",
                   [orders](const Json& args, ScreenUpdater) { return PackageGroupsPage::open(args, orders); });
  registry.addKind("order-journal",
                   [orders, journal = settings.qrcodeResult.journal](
                       const Json&, ScreenUpdater) -> std::expected<std::unique_ptr<Screen>, BridgeError> {
                     return std::make_unique<OrderJournalPage>(journal, orders);
                   });
  registry.addKind("settings", [](const Json&, ScreenUpdater) { return SettingsPage::open(); });
  registry.addKind("qrcode-result",
                   [orders, services = settings.qrcodeResult](const Json& args, ScreenUpdater updater) {
                     return QrcodeResultPage::open(args, *orders, services, std::move(updater));
                   });
}

}  // namespace qm73

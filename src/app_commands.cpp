#include "app_commands.h"

#include <memory>

#include "bridge/game_commands.h"
#include "build_settings.h"
#include "issuance/counter_setup.h"
#include "issuance/service_settings.h"
#include "screens/core/screen_registry.h"
#include "screens/result/journal_keeping.h"
#include "screens/result/qrcode_result_services.h"
#include "screens/screen_kinds.h"

namespace qm73 {
namespace {

// "app.ready" {screen}: the interface has drawn its first screen. The desktop host
// watches for it (start-up is measured and tested by it); nothing else happens.
void registerReadiness(CommandTable& table) {
  table.add("app.ready", [](const Json& args) -> CommandResult {
    if (!args.contains("screen") || !args["screen"].is_string()) {
      return failure(error_code::kBadArguments, "app.ready names the screen that was drawn");
    }
    return Json(nullptr);
  });
}

}  // namespace

void registerAppCommands(CommandTable& table, UiDispatcher& ui, TemporaryDocuments& documents, const AssetStore& assets,
                         std::string_view journalFile) {
  registerGameCommands(table);
  registerReadiness(table);
  auto screens = std::make_shared<ScreenRegistry>(ui);
  auto journal = openJournalKeeping(journalFile);
  // Once the loop runs, that is once the window is on its way: the first screen does not
  // wait for the journal's file.
  ui.post([journal] { journal->open(); });
  registerScreenKinds(*screens, {std::string(build_settings::appUpdateDate),
                                 openQrcodeResultServices(ui, documents, std::move(journal)),
                                 smartArrayFromStore(assets), configuredLargeOrderAmount, configuredSetupLine});
  registerScreenCommands(table, std::move(screens));
}

}  // namespace qm73

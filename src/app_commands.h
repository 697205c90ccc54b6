#pragma once
// Every command the interface may call, registered in one place so the desktop host and
// the development server offer exactly the same table.

#include "bridge/command_table.h"
#include "bridge/ui_dispatcher.h"
#include "store/asset_store.h"
#include "store/temporary_documents.h"

namespace qm73 {

// ui is the thread the screen models live on; slow work posts its results back to it.
// documents holds what screens hand to other windows (the print hand-off); it must
// outlive the table. assets are the interface files, from which screens read their data
// (the smart package's wheel table).
void registerAppCommands(CommandTable& table, UiDispatcher& ui, TemporaryDocuments& documents,
                         const AssetStore& assets);

}  // namespace qm73

#pragma once
// Every command the interface may call, registered in one place so the desktop host and
// the development server offer exactly the same table.

#include <string_view>

#include "bridge/command_table.h"
#include "bridge/ui_dispatcher.h"
#include "store/asset_store.h"
#include "store/temporary_documents.h"

namespace qm73 {

// The journal files in the config directory: the program's, and the development server's
// own, so that orders sold while developing never mix with a counter's.
inline constexpr const char* kProgramJournalFile = "journal.sqlite3";
inline constexpr const char* kDevServerJournalFile = "devserver-journal.sqlite3";

// ui is the thread the screen models live on; slow work posts its results back to it.
// documents holds what screens hand to other windows (the print hand-off); it must
// outlive the table. assets are the interface files, from which screens read their data
// (the smart package's wheel table). journalFile names the order journal's file in the
// config directory, opened here (orders beyond the counter's keeping days are removed).
void registerAppCommands(CommandTable& table, UiDispatcher& ui, TemporaryDocuments& documents, const AssetStore& assets,
                         std::string_view journalFile);

}  // namespace qm73

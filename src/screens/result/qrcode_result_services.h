#pragma once
// The result screen's services as the program runs them: the issuing client of the
// counter's configuration, the print service address of its settings, the documents
// other windows read, and the program's journal.

#include "bridge/ui_dispatcher.h"
#include "screens/result/qrcode_result_page.h"
#include "store/temporary_documents.h"

namespace qm73 {

// The configuration is read when an order is issued and when it is printed, so a fixed
// settings file takes effect at once; one that cannot be read makes that issuance fail
// with its message, which the result screen shows. Nothing fails here. documents must
// outlive the services.
QrcodeResultServices openQrcodeResultServices(UiDispatcher& ui, TemporaryDocuments& documents,
                                              std::shared_ptr<JournalKeeping> journal);

}  // namespace qm73

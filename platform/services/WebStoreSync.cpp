/*
 * Gives the page's JavaScript the path of a file-backed store, then installs a listener that
 * signals it about commits.
 */
#include "platform/services/WebStoreSync.h"

#include "platform/services/SettingsStore.h"

// Defined in WebStoreSync.js.
extern "C" {
void swishline_store_keep(const char* path);
void swishline_store_committed();
}

namespace swish {

void WebStoreSync::Keep(SettingsStore& store) {
  if (store.Path().empty()) return;
  swishline_store_keep(store.Path().c_str());
  store.SetCommitListener([] { swishline_store_committed(); });
}

}  // namespace swish

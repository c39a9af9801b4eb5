#pragma once
// WebStoreSync: the player's progress kept in the browser. The page's files live in memory;
// the folder /persistent, the data home there, is copied to IndexedDB (emscripten's IDBFS) and
// filled from it before the game starts, so the store opens on what the last visit left
// (WebStoreSync.js). Once kept, the store's commits are copied out in batches: half a second
// after the last commit, at most a second after the first one not yet copied, and at once when
// the page is hidden or closed. IndexedDB takes each copy in one transaction, so a tab closed at
// any moment leaves the previous copy or the new one, never a mix.
namespace swish {

class SettingsStore;

class WebStoreSync {
 public:
  // From now on the store's commits are copied out. A store in memory (no usable folder) has
  // nothing to copy.
  static void Keep(SettingsStore& store);
};

}  // namespace swish

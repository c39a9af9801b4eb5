// The persistent folder of the page (see WebStoreSync.h): mounted on IndexedDB before the game
// starts, copied out after the store's commits and when the page goes away.
//
// Why a copy is always a whole store: IDBFS copies the files that changed since its last copy,
// reading them when its IndexedDB transaction opens, a moment after it was asked. The game runs
// on this one thread, so that read never falls inside a commit; and the store keeps a rollback
// journal here, not a write-ahead log, so between commits the database file alone holds every
// committed change. Whichever moment IDBFS reads it at, the file is complete.
mergeInto(LibraryManager.library, {
  $WebStore__deps: ['$FS', '$IDBFS', '$ENV'],
  $WebStore__postset: 'WebStore.mountBeforeMain();',
  $WebStore: {
    folder: '/persistent',
    path: null,         // the store's file once kept
    kept: true,         // false when the browser keeps nothing (IndexedDB refused or failed)
    timer: null,
    firstPending: 0,    // when the oldest commit not yet copied out was made, 0 for none
    inFlight: false,
    again: false,       // a copy was asked for while one was under way
    lastStamp: 0,

    mountBeforeMain: function() {
      // The game's data folder is $XDG_DATA_HOME/swishline.
      ENV['XDG_DATA_HOME'] = WebStore.folder;
      addOnPreRun(function() {
        FS.mkdir(WebStore.folder);
        FS.mount(IDBFS, {}, WebStore.folder);
        addRunDependency('swishline-store');
        FS.syncfs(true, function(error) {
          if (error) {
            WebStore.kept = false;
            err('swishline: progress is not kept in this browser (' + error + '); ' +
                'the game plays on and forgets it when the page closes');
          }
          removeRunDependency('swishline-store');
        });
      });
      document.addEventListener('visibilitychange', function() {
        if (document.visibilityState === 'hidden') WebStore.copyNow();
      });
      window.addEventListener('pagehide', function() { WebStore.copyNow(); });
    },

    committed: function() {
      var now = Date.now();
      if (!WebStore.firstPending) WebStore.firstPending = now;
      clearTimeout(WebStore.timer);
      var wait = Math.max(0, Math.min(500, WebStore.firstPending + 1000 - now));
      WebStore.timer = setTimeout(WebStore.copyNow, wait);
    },

    copyNow: function() {
      clearTimeout(WebStore.timer);
      WebStore.timer = null;
      // After a crash the files may hold half a change: the last good copy stays.
      if (!WebStore.path || !WebStore.kept || ABORT) return;
      if (WebStore.inFlight) {
        WebStore.again = true;
        return;
      }
      WebStore.firstPending = 0;
      // IDBFS copies a file whose time differs from its copy's; two commits within one
      // millisecond of the last copy would otherwise look unchanged.
      try {
        var stamp = Math.max(Date.now(), WebStore.lastStamp + 1);
        FS.utime(WebStore.path, stamp, stamp);
        WebStore.lastStamp = stamp;
      } catch (e) {
        return;  // the file is gone (moved aside as damaged): its replacement commits soon
      }
      WebStore.inFlight = true;
      FS.syncfs(false, function(error) {
        WebStore.inFlight = false;
        if (error) err('swishline: could not save progress in the browser (' + error + ')');
        if (WebStore.again) {
          WebStore.again = false;
          WebStore.copyNow();
        }
      });
    },
  },

  swishline_store_keep__deps: ['$WebStore'],
  swishline_store_keep: function(path) {
    WebStore.path = UTF8ToString(path);
  },

  swishline_store_committed__deps: ['$WebStore'],
  swishline_store_committed: function() {
    WebStore.committed();
  },
});

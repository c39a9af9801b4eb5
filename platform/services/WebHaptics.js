// The phone's vibration motor, for WebHaptics.cpp.
mergeInto(LibraryManager.library, {
  swishline_vibrate: function(milliseconds, count) {
    // Absent on iOS and most desktops; refused (false) before the page's first tap.
    if (typeof navigator !== 'object' || typeof navigator.vibrate !== 'function') return;
    var pattern = [];
    for (var i = 0; i < count; ++i) pattern.push(HEAP32[(milliseconds >> 2) + i]);
    navigator.vibrate(pattern);
  },
});

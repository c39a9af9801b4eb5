// The hidden input that carries the phone's keyboard to the game's focused field (see
// WebTextEditing.h).
mergeInto(LibraryManager.library, {
  $WebText: {
    element: null,
    focused: false,   // a field of the game has the focus
    composing: false, // an input method is composing (a word on Android, a syllable in CJK)
    shown: '',        // the field's text once what is pending reaches it
    pending: '',      // typed text for the field, not yet taken

    create: function() {
      var element = document.createElement('input');
      element.type = 'text';
      element.setAttribute('autocomplete', 'off');
      element.setAttribute('autocorrect', 'off');
      element.setAttribute('autocapitalize', 'words');
      element.setAttribute('spellcheck', 'false');
      element.setAttribute('enterkeyhint', 'done');
      element.setAttribute('aria-label', 'Name');
      // Out of sight but laid out, so that browsers focus it; 16px keeps iOS from zooming in.
      element.style.cssText = 'position:fixed;left:0;top:0;width:1px;height:1px;opacity:0;' +
          'border:0;padding:0;margin:0;font-size:16px;pointer-events:none;caret-color:transparent';
      // A composition shows in the field as it grows, and is corrected there as it changes.
      element.addEventListener('input', function() { WebText.changed(); });
      element.addEventListener('compositionstart', function() { WebText.composing = true; });
      element.addEventListener('compositionend', function() {
        WebText.composing = false;
        WebText.changed();
      });
      element.addEventListener('keydown', function(event) {
        event.stopPropagation();
        if ((event.key === 'Enter' || event.keyCode === 13) && !event.isComposing) {
          event.preventDefault();
          WebText.pending += '\n';
        }
      });
      element.addEventListener('keyup', function(event) { event.stopPropagation(); });
      element.addEventListener('keypress', function(event) { event.stopPropagation(); });
      document.body.appendChild(element);
      // Some browsers (iOS) open the keyboard only for a focus inside a touch's own handler:
      // the tap that focused the field is seen by the game before its finger lifts.
      var refocus = function() {
        if (WebText.focused && document.activeElement !== element) element.focus();
      };
      document.addEventListener('touchend', refocus, true);
      document.addEventListener('mouseup', refocus, true);
      WebText.element = element;
    },

    // The input's text changed: the field gets the difference, in code points.
    changed: function() {
      var was = Array.from(WebText.shown);
      var now = Array.from(WebText.element.value);
      var same = 0;
      while (same < was.length && same < now.length && was[same] === now[same]) ++same;
      WebText.pending += '\b'.repeat(was.length - same) + now.slice(same).join('');
      WebText.shown = WebText.element.value;
    },
  },

  swishline_text_field__deps: ['$WebText'],
  swishline_text_field: function(focused, text) {
    var field = UTF8ToString(text);
    if (focused && !WebText.element) WebText.create();
    var element = WebText.element;
    if (focused && !WebText.focused) {
      element.value = field;
      WebText.shown = field;
      WebText.pending = '';
      element.focus();
    } else if (!focused && WebText.focused) {
      WebText.pending = '';
      element.blur();
    } else if (focused && !WebText.composing && WebText.pending === '' && field !== WebText.shown) {
      // The field did not take all of it (full, or a character it refuses), or the game set its
      // text: the input follows the field.
      element.value = field;
      WebText.shown = field;
    }
    WebText.focused = !!focused;
  },

  swishline_text_take__deps: ['$WebText'],
  swishline_text_take: function(out, size) {
    var needed = lengthBytesUTF8(WebText.pending);
    if (needed < size) {
      stringToUTF8(WebText.pending, out, size);
      WebText.pending = '';
    }
    return needed;
  },
});

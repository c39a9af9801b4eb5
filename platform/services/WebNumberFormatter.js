// The page's number formats (WebNumberFormatter.cpp) over the browser's Intl.NumberFormat.
mergeInto(LibraryManager.library, {
  $WebNumbers: {
    // The options of each style, in the order of WebNumberFormatter.cpp's Style. A tie rounds
    // away from zero, as .NET does ('halfExpand', Intl's default). '#,0' groups from the first
    // thousand on, as .NET does, where the locale's own rule may wait for 10,000 (es, pl).
    styles: [
      { maximumFractionDigits: 0, useGrouping: 'always' },
      { maximumFractionDigits: 1, useGrouping: false },
      { maximumFractionDigits: 0, minimumIntegerDigits: 5, useGrouping: false },
      { minimumFractionDigits: 2, maximumFractionDigits: 2, useGrouping: false },
      // Every digit of the shortest text: a double has at most 17 significant ones.
      { maximumSignificantDigits: 21, useGrouping: false },
      { maximumSignificantDigits: 21, useGrouping: false, notation: 'scientific' },
    ],
    formats: {},  // made once for each locale and style: making one costs more than using it

    answer: function(text, out, size) {
      stringToUTF8(text, out, size);
      return lengthBytesUTF8(text);
    },
  },

  // "de_DE" -> "de-DE" when the browser formats numbers for it, else "".
  swishline_number_locale__deps: ['$WebNumbers'],
  swishline_number_locale: function(name, out, size) {
    var tag = UTF8ToString(name).replace(/_/g, '-');
    var known = '';
    try {
      known = Intl.NumberFormat.supportedLocalesOf([tag]).length > 0 ? tag : '';
    } catch (e) {
      // not a locale's name at all
    }
    return WebNumbers.answer(known, out, size);
  },

  swishline_format_number__deps: ['$WebNumbers'],
  swishline_format_number: function(tag, style, digits, out, size) {
    var locale = UTF8ToString(tag);
    var key = locale + ' ' + style;
    var format = WebNumbers.formats[key];
    if (!format) {
      format = new Intl.NumberFormat(locale, WebNumbers.styles[style]);
      WebNumbers.formats[key] = format;
    }
    // A decimal text is formatted exactly as written ("NaN" and "Infinity" too).
    return WebNumbers.answer(format.format(UTF8ToString(digits)), out, size);
  },
});

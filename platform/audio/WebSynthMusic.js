// FluidSynth in the page, for WebSynthMusic.cpp: js-synthesizer over libfluidsynth (both from
// the npm package, copied beside the page by the build) and the TimGM6mb soundfont, fetched
// when the music is first asked for. Until then, and for good if a file does not come, the
// game plays without music.
mergeInto(LibraryManager.library, {
  $WebSynth: {
    synth: null,
    soundfont: -1,
    left: null,   // the render's channel buffers, kept between renders of one size
    right: null,

    script: function(src) {
      return new Promise(function(resolve, reject) {
        var element = document.createElement('script');
        element.src = src;
        element.onload = resolve;
        element.onerror = function() { reject(new Error(src + ' did not load')); };
        document.head.appendChild(element);
      });
    },

    load: function(sampleRate) {
      // libfluidsynth first: js-synthesizer binds to the module it leaves behind.
      var library = WebSynth.script('libfluidsynth-2.3.0.js')
          .then(function() { return WebSynth.script('js-synthesizer.min.js'); })
          .then(function() { return JSSynth.waitForReady(); });
      var soundfont = fetch('TimGM6mb.sf2').then(function(response) {
        if (!response.ok) throw new Error('TimGM6mb.sf2: ' + response.status);
        return response.arrayBuffer();
      });
      Promise.all([library, soundfont]).then(function(loaded) {
        var synth = new JSSynth.Synthesizer();
        synth.init(sampleRate, { initialGain: 1.0, polyphony: 96, chorusActive: false });
        return synth.loadSFont(loaded[1]).then(function(id) {
          WebSynth.soundfont = id;
          WebSynth.synth = synth;
        });
      }).catch(function(error) {
        err('[info] audio: ' + error.message + '; the game plays without music');
      });
    },
  },

  swishline_music_load__deps: ['$WebSynth'],
  swishline_music_load: function(sampleRate) {
    if (typeof fetch !== 'function' || typeof document !== 'object') return 0;
    WebSynth.load(sampleRate);
    return 1;
  },

  swishline_music_ready__deps: ['$WebSynth'],
  swishline_music_ready: function() { return WebSynth.synth ? 1 : 0; },

  swishline_music_set_up__deps: ['$WebSynth'],
  swishline_music_set_up: function(channel, bank, program, volume, pan, reverb) {
    var synth = WebSynth.synth;
    synth.midiProgramSelect(channel, WebSynth.soundfont, bank, program);
    synth.midiControl(channel, 7, volume);
    synth.midiControl(channel, 10, pan);
    synth.midiControl(channel, 91, reverb);
  },

  swishline_music_note_on__deps: ['$WebSynth'],
  swishline_music_note_on: function(channel, key, velocity) {
    WebSynth.synth.midiNoteOn(channel, key, velocity);
  },

  swishline_music_note_off__deps: ['$WebSynth'],
  swishline_music_note_off: function(channel, key) { WebSynth.synth.midiNoteOff(channel, key); },

  swishline_music_all_notes_off__deps: ['$WebSynth'],
  swishline_music_all_notes_off: function() { WebSynth.synth.midiAllNotesOff(); },

  swishline_music_sounding__deps: ['$WebSynth'],
  swishline_music_sounding: function() { return WebSynth.synth.isPlaying() ? 1 : 0; },

  swishline_music_render__deps: ['$WebSynth'],
  swishline_music_render: function(stereo, frames) {
    if (!WebSynth.left || WebSynth.left.length !== frames) {
      WebSynth.left = new Float32Array(frames);
      WebSynth.right = new Float32Array(frames);
    }
    var left = WebSynth.left, right = WebSynth.right;
    WebSynth.synth.render([left, right]);
    var at = stereo >> 2;
    for (var i = 0; i < frames; ++i) {
      HEAPF32[at + 2 * i] = left[i];
      HEAPF32[at + 2 * i + 1] = right[i];
    }
  },
});

// SDL's browser audio asks emscripten to resume its audio context at the first gesture, with a
// helper that emscripten 3.1.6 does not have.
var autoResumeAudioContext = (context) => ['keydown', 'mousedown', 'touchstart'].forEach((type) =>
    document.addEventListener(type, () => context.state === 'suspended' && context.resume(), { once: true, capture: true }));

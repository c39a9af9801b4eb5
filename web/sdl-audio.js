// The page's sound. SDL's browser audio makes one AudioContext and hands it to
// autoResumeAudioContext, a helper emscripten 3.1.6 does not have. A browser starts a context
// suspended until the player touches, clicks or types, and a touch counts only as it ends:
// each such gesture resumes the context until it runs (and again after the system took it,
// as iOS does for a call). While the page is hidden (another tab, the phone locked) the context
// is suspended, so the game's sound holds where it was, as a minimised window's does, and goes
// on where it stopped when the page is back; the game's time stands still meanwhile (SDL tells
// the frame loop that the window is hidden).
var autoResumeAudioContext = (context) => {
  let playingWhenHidden = false;
  const resume = () => {
    if (document.visibilityState !== 'hidden' && context.state !== 'running' && context.state !== 'closed')
      context.resume().catch(() => {});
  };
  for (const type of ['touchend', 'pointerup', 'mousedown', 'keydown', 'click'])
    document.addEventListener(type, resume, { capture: true });
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden') {
      playingWhenHidden = context.state === 'running';
      context.suspend().catch(() => {});
    } else if (playingWhenHidden) {
      resume();
    }
  });
};

// Starts Swishline in the page: checks that the browser can run it, downloads the game with a
// progress bar, then hands the canvas to it. Arguments for the game come from the address's
// query: "?seed=42&bot" runs it as `--seed=42 --bot`.
'use strict';

(() => {
  const loading = document.getElementById('loading');
  const bar = document.getElementById('progress');
  const status = document.getElementById('status');
  const canvas = document.getElementById('canvas');

  function showProblem(text, action) {
    document.getElementById('problem-text').textContent = text;
    const problem = document.getElementById('problem');
    if (action) {
      const button = document.createElement('button');
      button.textContent = action.label;
      button.addEventListener('click', () => { problem.hidden = true; action.run(); }, { once: true });
      problem.appendChild(button);
    }
    loading.hidden = true;
    problem.hidden = false;
  }

  function hasWebGl2() {
    try {
      return !!document.createElement('canvas').getContext('webgl2');
    } catch (e) {
      return false;
    }
  }

  // Progress is kept in IndexedDB; some private modes refuse it.
  function storageWorks() {
    return new Promise((resolve) => {
      try {
        const request = indexedDB.open('swishline-storage-check');
        request.onsuccess = () => { request.result.close(); resolve(true); };
        request.onerror = () => resolve(false);
      } catch (e) {
        resolve(false);
      }
    });
  }

  // Downloads the files with one progress bar over all of them (by their Content-Length).
  async function download(names) {
    const responses = await Promise.all(names.map(async (name) => {
      const response = await fetch(name);
      if (!response.ok) throw new Error(`${name}: ${response.status} ${response.statusText}`);
      return response;
    }));
    const total = responses.reduce((sum, r) => sum + Number(r.headers.get('Content-Length') || 0), 0);
    let received = 0;
    const show = () => {
      const percent = total > 0 ? Math.min(100, Math.round((100 * received) / total)) : 0;
      bar.style.width = `${percent}%`;
      bar.parentElement.setAttribute('aria-valuenow', String(percent));
      status.textContent = total > 0 ? `Loading… ${(received / 1048576).toFixed(1)} of ${(total / 1048576).toFixed(1)} MB` : 'Loading…';
    };
    return Promise.all(responses.map(async (response) => {
      if (!response.body) return response.arrayBuffer();
      const reader = response.body.getReader();
      const chunks = [];
      let size = 0;
      for (;;) {
        const { done, value } = await reader.read();
        if (done) break;
        chunks.push(value);
        size += value.length;
        received += value.length;
        show();
      }
      const bytes = new Uint8Array(size);
      let at = 0;
      for (const chunk of chunks) { bytes.set(chunk, at); at += chunk.length; }
      return bytes.buffer;
    }));
  }

  function loadScript(src) {
    return new Promise((resolve, reject) => {
      const script = document.createElement('script');
      script.src = src;
      script.onload = resolve;
      script.onerror = () => reject(new Error(`${src} did not load`));
      document.body.appendChild(script);
    });
  }

  function gameArguments() {
    const args = [];
    for (const [key, value] of new URLSearchParams(location.search))
      args.push(value === '' ? `--${key}` : `--${key}=${value}`);
    return args;
  }

  // The page's own gestures never take a touch from the game: no scroll, zoom, pull-to-refresh,
  // long-press menu or selection on the canvas.
  function keepGesturesForTheGame() {
    const stop = (event) => event.preventDefault();
    for (const type of ['touchstart', 'touchmove', 'touchend', 'touchcancel'])
      canvas.addEventListener(type, stop, { passive: false });
    for (const type of ['contextmenu', 'selectstart', 'dragstart', 'gesturestart'])
      document.addEventListener(type, stop);
  }

  // The service worker (offline play) comes with its own file; the page works without it.
  function registerServiceWorker() {
    if (!('serviceWorker' in navigator) || location.protocol === 'file:') return;
    // The build's name is in a script the worker imports: never from the HTTP cache, or a new
    // build could go unseen.
    navigator.serviceWorker.register('service-worker.js', { updateViaCache: 'none' }).catch(() => {});
  }

  async function start() {
    const [wasm, data] = await download(['swishline.wasm', 'swishline.data']);
    status.textContent = 'Starting…';
    await loadScript('swishline.js');
    keepGesturesForTheGame();
    const game = await createSwishline({
      canvas,
      wasmBinary: wasm,
      getPreloadedPackage: () => data,
      print: (text) => console.log(text),
      // The game's log (standard error) says what it does, not only what went wrong.
      printErr: (text) => console.warn(text),
      onAbort: (what) => showProblem(`Swishline stopped: ${what}. Reload the page to play again.`),
    });
    window.swishline = game;
    game.callMain(gameArguments());
    // The first frame is drawn at the next animation frame; the loading screen goes after it.
    requestAnimationFrame(() => requestAnimationFrame(() => { loading.hidden = true; }));
    canvas.focus();
  }

  async function main() {
    if (typeof WebAssembly !== 'object' || !hasWebGl2()) {
      showProblem('Swishline needs WebGL 2, which this browser does not offer (or has switched off). ' +
                  'Try a current Chrome, Firefox, Safari or Edge, with hardware acceleration on.');
      return;
    }
    registerServiceWorker();
    const [stored] = await Promise.all([storageWorks()]);
    const run = () => start().catch((error) => {
      console.error(error);
      showProblem(`Swishline could not load: ${error.message}. Check the connection and reload the page.`);
    });
    if (!stored) {
      showProblem('This browser keeps no data for this page (a private window?), so your progress ' +
                  'would be lost when you leave.', { label: 'Play without saving', run: () => { loading.hidden = false; run(); } });
      return;
    }
    run();
  }

  main();
})();

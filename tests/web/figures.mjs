// The page's figures, printed: what a first visit downloads, how long the first menu frame
// takes against a minimal WebGL 2 page, and the frame rate of a race under SwiftShader against
// the desktop build under llvmpipe. Run by scripts/web-figures (which builds both first).
import { execFile } from 'node:child_process';
import { mkdtemp, readFile, rm, stat, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { promisify } from 'node:util';
import { gzipSync } from 'node:zlib';

import { GamePage, kPhone, launchBrowser } from './browser.mjs';
import { kNative } from './native.mjs';
import { serve } from './server.mjs';

const kPage = resolve(process.env.SWISHLINE_PAGE ?? 'build-web');
const kPairs = Number(process.env.SWISHLINE_FIGURE_PAIRS ?? 7);
const kPhoneAtOne = { ...kPhone, deviceScaleFactor: 1 };
const run = promisify(execFile);

const megabytes = (bytes) => `${(bytes / 1e6).toFixed(2)} MB`;
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

// The smallest page that draws with WebGL 2: a cleared canvas and a triangle, at the first
// animation frame; it says when that frame is on the screen, as the game's loader does.
const kMinimalPage = `<!doctype html><meta name="viewport" content="width=device-width">
<canvas id="c" style="width:100vw;height:100vh;display:block"></canvas><script>
const canvas = document.getElementById('c');
canvas.width = canvas.clientWidth * devicePixelRatio; canvas.height = canvas.clientHeight * devicePixelRatio;
const gl = canvas.getContext('webgl2');
const shader = (type, text) => { const s = gl.createShader(type); gl.shaderSource(s, text); gl.compileShader(s); return s; };
const program = gl.createProgram();
gl.attachShader(program, shader(gl.VERTEX_SHADER, '#version 300 es\\nin vec2 p; void main() { gl_Position = vec4(p, 0, 1); }'));
gl.attachShader(program, shader(gl.FRAGMENT_SHADER, '#version 300 es\\nprecision mediump float; out vec4 c; void main() { c = vec4(1, .5, 0, 1); }'));
gl.linkProgram(program);
gl.bindBuffer(gl.ARRAY_BUFFER, gl.createBuffer());
gl.bufferData(gl.ARRAY_BUFFER, new Float32Array([-1, -1, 1, -1, 0, 1]), gl.STATIC_DRAW);
gl.enableVertexAttribArray(0); gl.vertexAttribPointer(0, 2, gl.FLOAT, false, 0, 0);
requestAnimationFrame(() => {
  gl.clearColor(0.1, 0.2, 0.3, 1); gl.clear(gl.COLOR_BUFFER_BIT); gl.useProgram(program); gl.drawArrays(gl.TRIANGLES, 0, 3);
  requestAnimationFrame(() => { window.firstFrameAt = performance.now(); });
});
</script>`;

// Milliseconds from the navigation's start to the first frame on the screen: the game's
// loading screen goes when its first frame is presented.
async function firstFrameMs(browser, url, isGame) {
  const context = await browser.createBrowserContext();
  try {
    const game = await GamePage.open(context, kPhone);
    if (isGame)
      await game.page.evaluateOnNewDocument(() => {
        new MutationObserver((_, observer) => {
          const loading = document.getElementById('loading');
          if (loading?.hidden) { window.firstFrameAt = performance.now(); observer.disconnect(); }
        }).observe(document, { attributes: true, subtree: true, attributeFilter: ['hidden'] });
      });
    await game.page.goto(url, { waitUntil: 'load' });
    await game.page.waitForFunction(() => window.firstFrameAt !== undefined, { polling: 50 });
    return await game.page.evaluate(() => window.firstFrameAt);
  } finally {
    await context.close();
  }
}

async function pageFramesPerSecond(browser, url) {
  const context = await browser.createBrowserContext();
  try {
    const game = await GamePage.open(context, kPhoneAtOne);
    await game.start(`${url}?autoplay&seed=1`);
    await game.waitForProbe((p) => p.panels.includes('GameCanvas') && !p.panels.includes('MenuCanvas'), 'the race');
    await game.frames(60);  // past the level's first frames
    return await game.page.evaluate(() => new Promise((resolve) => {
      let frames = 0;
      const started = performance.now();
      const step = () => {
        if (performance.now() - started >= 10_000) resolve((1000 * frames) / (performance.now() - started));
        else { ++frames; requestAnimationFrame(step); }
      };
      requestAnimationFrame(step);
    }));
  } finally {
    await context.close();
  }
}

// The desktop window at the same size under a virtual display (llvmpipe): the frames between
// two runs' lengths over the time between them, so that the start-up does not count.
async function desktopFramesPerSecond() {
  const data = await mkdtemp(join(tmpdir(), 'swishline-figures-'));
  const timed = async (frames) => {
    const started = process.hrtime.bigint();
    await run('xvfb-run', ['-a', '-s', '-screen 0 1280x1024x24', kNative, '--window', `${kPhoneAtOne.width}x${kPhoneAtOne.height}`,
      '--autoplay', '--seed', '1', '--frames', String(frames), '--data-dir', join(data, String(frames))],
    { timeout: 600_000, env: { ...process.env, LIBGL_ALWAYS_SOFTWARE: '1', SDL_AUDIODRIVER: 'dummy' } });
    return Number(process.hrtime.bigint() - started) / 1e9;
  };
  try {
    const short = await timed(300), long = await timed(900);
    return 600 / (long - short);
  } finally {
    await rm(data, { recursive: true, force: true });
  }
}

const server = await serve(kPage);
const minimalFolder = await mkdtemp(join(tmpdir(), 'swishline-minimal-'));
await writeFile(join(minimalFolder, 'index.html'), kMinimalPage);
const minimal = await serve(minimalFolder);
const browser = await launchBrowser();
try {
  // What a first visit fetches, as the server saw it.
  const context = await browser.createBrowserContext();
  const first = await GamePage.open(context, kPhone);
  await first.start(server.url);
  await first.waitForProbe((p) => p.panels.includes('MenuCanvas'), 'the menu');
  await first.frames(30);
  await context.close();
  let raw = 0, zipped = 0;
  const fetched = [...new Set(server.requests)].filter((path) => !path.endsWith('.sf2'));
  for (const path of fetched) {
    const file = join(kPage, path.endsWith('/') ? `${path}index.html` : path);
    const bytes = await readFile(file).catch(() => null);
    if (!bytes) continue;
    raw += bytes.length;
    zipped += gzipSync(bytes, { level: 9 }).length;
  }
  const wasm = await readFile(join(kPage, 'swishline.wasm'));
  console.log(`wasm: ${megabytes(wasm.length)}, ${megabytes(gzipSync(wasm, { level: 9 }).length)} gzipped (target 1.5 MB)`);
  console.log(`first download without the soundfont: ${megabytes(raw)}, ${megabytes(zipped)} gzipped (target 3 MB), ` +
    `${fetched.length} files: ${fetched.join(' ')}`);

  const game = [], bare = [];
  for (let i = 0; i < kPairs; ++i) {
    bare.push(await firstFrameMs(browser, minimal.url, false));
    game.push(await firstFrameMs(browser, server.url, true));
  }
  const ratios = game.map((ms, i) => ms / bare[i]);
  console.log(`first frame: the menu ${median(game).toFixed(0)} ms, a minimal WebGL 2 page ${median(bare).toFixed(0)} ms ` +
    `(medians of ${kPairs} pairs); ratio ${(median(game) / median(bare)).toFixed(2)}, median of the pairs' ratios ` +
    `${median(ratios).toFixed(2)} (target 2)`);

  const pageFps = await pageFramesPerSecond(browser, server.url);
  const desktopFps = await desktopFramesPerSecond();
  console.log(`race at ${kPhoneAtOne.width}x${kPhoneAtOne.height}, pixel ratio 1: page ${pageFps.toFixed(1)} frames/s (SwiftShader), ` +
    `desktop ${desktopFps.toFixed(1)} frames/s (llvmpipe, xvfb-run)`);
} finally {
  await browser.close();
  await server.close();
  await minimal.close();
  await rm(minimalFolder, { recursive: true, force: true });
}

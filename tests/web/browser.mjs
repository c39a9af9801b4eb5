// Debian's chromium, headless, driven by puppeteer-core: a phone's screen (393x851 CSS pixels
// at a pixel ratio of 3, touch), WebGL 2 through SwiftShader, sound allowed to start without a
// gesture. Each GamePage keeps what the page printed, so tests wait on the game's own lines.
import puppeteer from 'puppeteer-core';

export const kChromium = process.env.SWISHLINE_CHROMIUM ?? '/usr/bin/chromium';
export const kPhone = { width: 393, height: 851, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

// Everything here waits on a loaded machine: a software-rendered frame can take a second.
export const kLoadTimeout = Number(process.env.SWISHLINE_WEB_TIMEOUT ?? 180_000);

export async function launchBrowser() {
  return puppeteer.launch({
    executablePath: kChromium,
    headless: true,
    protocolTimeout: 600_000,
    args: ['--headless', '--no-sandbox', '--enable-unsafe-swiftshader',
      '--autoplay-policy=no-user-gesture-required', '--disable-background-timer-throttling',
      '--disable-renderer-backgrounding', '--disable-backgrounding-occluded-windows',
      '--no-first-run', '--no-default-browser-check'],
  });
}

// One tab, with what the page printed and what went wrong in it.
export class GamePage {
  static async open(context, viewport = kPhone) {
    const page = await context.newPage();
    page.setDefaultTimeout(kLoadTimeout);
    await page.setViewport(viewport);
    return new GamePage(page);
  }

  constructor(page) {
    this.page = page;
    this.lines = [];        // console messages, in order: "log: level 1 race ..."
    this.errors = [];       // uncaught exceptions and console.error
    this.failedRequests = [];
    this.waiters = [];
    page.on('console', (message) => this.onLine(message.type(), message.text()));
    page.on('pageerror', (error) => this.errors.push(`page error: ${error.message}`));
    page.on('requestfailed', (request) => this.failedRequests.push(request.url()));
  }

  onLine(type, text) {
    this.lines.push({ type, text });
    if (type === 'error') this.errors.push(`console.error: ${text}`);
    for (const waiter of [...this.waiters]) waiter();
  }

  // Files put into the game's file system before its main() runs (a recording to replay).
  async putFilesBeforeStart(files) {
    await this.page.evaluateOnNewDocument((entries) => {
      let factory;
      Object.defineProperty(window, 'createSwishline', {
        configurable: true,
        get: () => factory && ((options = {}) => factory({
          ...options,
          preRun: [].concat(options.preRun ?? [], (module) => {
            for (const [path, text] of entries) {
              const slash = path.lastIndexOf('/');
              module.FS_createPath('/', path.slice(1, slash), true, true);
              module.FS_createDataFile(path.slice(0, slash), path.slice(slash + 1), text, true, true, true);
            }
          }),
        })),
        set: (value) => { factory = value; },
      });
    }, Object.entries(files));
  }

  // Goes to the page and waits until the game runs: its loading screen is gone.
  async start(url) {
    await this.page.goto(url, { waitUntil: 'load' });
    await this.page.waitForFunction(
      () => window.swishline && document.getElementById('loading')?.hidden === true,
      { timeout: kLoadTimeout, polling: 200 });
  }

  // The text of every console line of the game's standard output, in order.
  printed() {
    return this.lines.filter((line) => line.type === 'log').map((line) => line.text);
  }

  // Waits until `predicate(lines)` answers something truthy, and answers it.
  waitForLines(predicate, what, timeout = kLoadTimeout) {
    return new Promise((resolve, reject) => {
      const check = () => {
        const found = predicate(this.printed());
        if (found) {
          clearTimeout(timer);
          this.waiters = this.waiters.filter((w) => w !== check);
          resolve(found);
        }
      };
      const timer = setTimeout(() => {
        this.waiters = this.waiters.filter((w) => w !== check);
        reject(new Error(`timed out after ${timeout / 1000} s waiting for ${what}; the page printed:\n` +
          this.lines.slice(-30).map((l) => `  ${l.type}: ${l.text}`).join('\n')));
      }, timeout);
      this.waiters.push(check);
      check();
    });
  }

  // The page as shown, as a decoded picture (CSS pixels times the pixel ratio).
  async picture() {
    const { decodePng } = await import('./png.mjs');
    return decodePng(Buffer.from(await this.page.screenshot({ type: 'png' })));
  }

  // Waits for `count` animation frames of the page.
  async frames(count) {
    await this.page.evaluate((n) => new Promise((resolve) => {
      const step = () => (--n <= 0 ? resolve() : requestAnimationFrame(step));
      requestAnimationFrame(step);
    }), count);
  }

  // What the game shows, from its probe (app/WebProbe.h): the screen's size in canvas
  // pixels, the panels up, the shown controls' centres, the player's balls in centimetres.
  async probe() {
    return this.page.evaluate(() => {
      const game = window.swishline;
      const at = game._swishline_probe();
      const text = new TextDecoder().decode(game.HEAPU8.subarray(at, game.HEAPU8.indexOf(0, at)));
      return JSON.parse(text);
    });
  }

  // Polls the probe until `predicate(probe)` answers something truthy, and answers it.
  async waitForProbe(predicate, what, timeout = kLoadTimeout) {
    const until = Date.now() + timeout;
    let last = null;
    for (;;) {
      last = await this.probe();
      const found = last && predicate(last);
      if (found) return found;
      if (Date.now() > until)
        throw new Error(`timed out after ${timeout / 1000} s waiting for ${what}; the game shows ${JSON.stringify(last)}`);
      await new Promise((resolve) => setTimeout(resolve, 250));
    }
  }

  // A point of the canvas (its pixels, as the probe gives them) in the page's CSS pixels.
  async toPage([x, y]) {
    const scale = await this.page.evaluate(() => {
      const canvas = document.getElementById('canvas');
      return [canvas.clientWidth / canvas.width, canvas.clientHeight / canvas.height];
    });
    return [x * scale[0], y * scale[1]];
  }

  // Taps the shown control of that name, as a finger does.
  async tap(name) {
    const shown = await this.waitForProbe((p) => p.controls[name] && p, `the control ${name}`);
    await this.page.touchscreen.tap(...await this.toPage(shown.controls[name]));
  }

  // From the menu into a level: play, and on a first game the tutorial card's button.
  async startLevel() {
    await this.tap('StartButton');
    const next = await this.waitForProbe((p) => (p.controls.TutorialButton || p.panels.includes('GameCanvas')) && p,
      'the tutorial or the level after the tap on play');
    if (next.controls.TutorialButton) await this.tap('TutorialButton');
    await this.waitForProbe((p) => p.panels.includes('GameCanvas') && !p.panels.includes('MenuCanvas'), 'the level');
  }

  // A finger down in the play area, away from the controls, held for `frames` frames (the
  // throw charges); `release` lifts it (the throw goes).
  async hold(frames) {
    const viewport = this.page.viewport();
    const [x, y] = [viewport.width / 2, viewport.height * 0.7];
    await this.page.touchscreen.touchStart(x, y);
    await this.frames(frames);
    await this.page.touchscreen.touchMove(x, y - 2);
    await this.frames(5);
  }

  release() {
    return this.page.touchscreen.touchEnd();
  }

  close() {
    return this.page.close();
  }
}

// The game's level lines and its summary, as the native build prints them.
export function levelLines(lines) {
  return lines.filter((line) => /^(level \d+ |levels: )/.test(line));
}

// The game in a real browser: Debian's chromium, headless, as a phone. Run by scripts/test after
// `scripts/web build`: `node --test tests/web/*.test.mjs` with SWISHLINE_PAGE (the built page, build-web/)
// and SWISHLINE_NATIVE (the desktop build's binary, to hold the page's runs against).
import assert from 'node:assert/strict';
import { readFile, mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { describe, test } from 'node:test';

import { GamePage, kPhone, levelLines } from './browser.mjs';
import { assertDrawn, assertNoErrors, firstVisit, kLongRun, kPage, kPhoneAtOne, summaryOf, useBrowser } from './fixture.mjs';
import { runNative } from './native.mjs';
import { serve } from './server.mjs';

const shared = useBrowser();

describe('the page on a phone', { concurrency: false }, () => {
  test('loads with no error and draws its menu', { timeout: kLongRun }, async () => {
    const { context, game } = await firstVisit(shared.browser, kPhone);
    try {
      await game.start(shared.server.url);
      const shown = await game.waitForProbe((p) => p.panels.includes('MenuCanvas') && p, 'the menu');
      assert.ok(shown.controls.StartButton, `no play control on the menu: ${JSON.stringify(shown)}`);
      // Drawn at the phone's pixel ratio (capped by the game), filling the screen.
      const [width, height] = shown.screen;
      assert.ok(width >= kPhone.width * 2 && Math.abs(width / height - kPhone.width / kPhone.height) < 0.01,
        `canvas ${width}x${height}`);
      await game.frames(10);
      await assertDrawn(game, 'the menu');
      assertNoErrors(game);
    } finally {
      await context.close();
    }
  });

  test('a tap on play and a hold and release throw a ball', { timeout: kLongRun }, async () => {
    const { context, game } = await firstVisit(shared.browser, kPhone);
    try {
      await game.start(shared.server.url);
      await game.startLevel();
      // Every ball rests under the floor until it is thrown.
      const thrown = (p) => p.balls.some(([, y]) => y > 0);
      assert.ok(!thrown(await game.probe()), 'a ball flies before any throw');
      await game.hold(30);
      await game.release();
      await game.waitForProbe(thrown, 'a ball in flight after the release', 60_000);
      await assertDrawn(game, 'the throw');
      assertNoErrors(game);
    } finally {
      await context.close();
    }
  });

  test('the bot plays three levels as in the native build', { timeout: kLongRun }, async () => {
    const seed = 11;
    const native = levelLines(await runNative(['--autoplay', '--seed', String(seed), '--levels', '3']));
    assert.equal(native.length, 4, `the native run printed ${native.join('\n')}`);
    const { context, game } = await firstVisit(shared.browser, kPhoneAtOne);
    try {
      await game.start(`${shared.server.url}?autoplay&seed=${seed}&levels=3`);
      await game.waitForLines(summaryOf, 'the bot\'s three levels', kLongRun - 60_000);
      assert.deepEqual(levelLines(game.printed()), native);
      assertNoErrors(game);
    } finally {
      await context.close();
    }
  });

  test('a recording made natively replays in the page to the same result', { timeout: kLongRun }, async () => {
    const folder = await mkdtemp(join(tmpdir(), 'swishline-recording-'));
    try {
      const file = join(folder, 'run.rec');
      const native = levelLines(await runNative(['--autoplay', '--seed', '23', '--levels', '2', '--record', file]));
      assert.equal(native.length, 3, `the native run printed ${native.join('\n')}`);
      const { context, game } = await firstVisit(shared.browser, kPhoneAtOne);
      try {
        await game.putFilesBeforeStart({ '/recordings/run.rec': await readFile(file, 'utf8') });
        await game.start(`${shared.server.url}?replay=/recordings/run.rec`);
        await game.waitForLines(summaryOf, 'the replay\'s end', kLongRun - 60_000);
        assert.deepEqual(levelLines(game.printed()), native);
        assertNoErrors(game);
      } finally {
        await context.close();
      }
    } finally {
      await rm(folder, { recursive: true, force: true });
    }
  });

  test('installs, and plays offline after the first visit', { timeout: kLongRun }, async () => {
    const own = await serve(kPage);  // stopped for the second visit: the network is cut
    // The browser's own profile (fresh for each launch): a private context installs nothing.
    const game = await GamePage.open(shared.browser.defaultBrowserContext(), kPhone);
    try {
      await game.start(own.url);
      const client = await game.page.createCDPSession();
      const { errors } = await client.send('Page.getAppManifest');
      assert.deepEqual(errors, [], 'the manifest has errors');
      const { installabilityErrors } = await client.send('Page.getInstallabilityErrors');
      assert.deepEqual(installabilityErrors, [], 'the page is not installable');
      // The worker has kept the build's files once it controls the page.
      const kept = await game.page.evaluate(async () => {
        await navigator.serviceWorker.ready;
        while (!navigator.serviceWorker.controller) await new Promise((r) => setTimeout(r, 100));
        const names = await caches.keys();
        const files = [];
        for (const name of names) for (const request of await (await caches.open(name)).keys()) files.push(request.url);
        return { names, files };
      });
      assert.ok(kept.names.some((name) => /^swishline-[0-9a-f]{16}$/.test(name)), `caches: ${kept.names}`);
      for (const file of ['swishline.wasm', 'swishline.js', 'swishline.data', 'index.html'])
        assert.ok(kept.files.some((url) => url.endsWith(`/${file}`)), `${file} is not kept offline`);
      // The soundfont is kept once fetched through the worker: a second visit, under the worker
      // from its start, fetches it through it.
      await game.start(own.url);
      await game.page.waitForFunction(async () => {
        const soundfonts = await caches.open('swishline-soundfonts');
        return (await soundfonts.keys()).some((request) => request.url.endsWith('.sf2'));
      }, { polling: 500, timeout: 120_000 });

      await own.close();
      await game.page.setOfflineMode(true);
      game.errors.length = 0;
      await game.start(own.url);
      await game.waitForProbe((p) => p.panels.includes('MenuCanvas'), 'the menu, offline');
      await game.frames(10);
      await assertDrawn(game, 'the menu offline');
      assertNoErrors(game);
    } finally {
      await game.close();
      await own.close();
    }
  });
});

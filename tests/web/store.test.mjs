// The store in the page: progress kept in the browser's storage across a reload and a tab
// closed in the middle of a level. Run with page.test.mjs (see there).
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { GamePage, levelLines } from './browser.mjs';
import { assertNoErrors, firstVisit, kLongRun, kPhoneAtOne, summaryOf, useBrowser } from './fixture.mjs';

const shared = useBrowser();

describe('the store in the page', { concurrency: false }, () => {
  test('progress survives a reload', { timeout: kLongRun }, async () => {
    const { context, game } = await firstVisit(shared.browser, kPhoneAtOne);
    try {
      await game.start(`${shared.server.url}?autoplay&seed=5&levels=1`);
      const first = await game.waitForLines(summaryOf, 'the first level', kLongRun / 3);
      assert.match(first, /next level 2,/);
      // The store is written out within a second of its commit; leave it that second and more.
      await new Promise((resolve) => setTimeout(resolve, 3000));
      game.lines.length = 0;
      await game.start(`${shared.server.url}?autoplay&seed=5&levels=1`);
      await game.waitForLines(summaryOf, 'the level after the reload', kLongRun / 3);
      const [line] = levelLines(game.printed());
      assert.match(line, /^level 2 /, `after the reload the game played ${line}`);
      assertNoErrors(game);
    } finally {
      await context.close();
    }
  });

  test('a page closed in the middle of a level reopens with a consistent store', { timeout: kLongRun }, async () => {
    const { context, game } = await firstVisit(shared.browser, kPhoneAtOne);
    try {
      await game.start(`${shared.server.url}?autoplay&seed=9&levels=3`);
      const [passed] = await game.waitForLines((lines) => {
        const levels = levelLines(lines);
        return levels.length > 0 && levels;
      }, 'the first level\'s end', kLongRun / 3);
      assert.match(passed, /^level 1 .*coins (\d+)$/);
      const coins = Number(passed.match(/coins (\d+)$/)[1]);
      // Into the second level, past the second the store may take to be written out.
      await new Promise((resolve) => setTimeout(resolve, 3000));
      assert.equal(levelLines(game.printed()).length, 1, 'the second level ended before the close');
      assertNoErrors(game);
      await game.close();

      const again = await GamePage.open(context, kPhoneAtOne);
      await again.start(`${shared.server.url}?autoplay&seed=9&levels=1`);
      await again.waitForLines(summaryOf, 'a level after reopening', kLongRun / 3);
      const [line] = levelLines(again.printed());
      // The first level's end is kept, the second level's start is not taken for an end.
      assert.match(line, /^level 2 /, `reopened, the game played ${line}`);
      assert.ok(Number(line.match(/coins (\d+)$/)[1]) >= coins, `coins went back: ${passed} / ${line}`);
      assertNoErrors(again);
    } finally {
      await context.close();
    }
  });

});

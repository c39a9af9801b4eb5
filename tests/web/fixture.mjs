// What the browser tests share: one chromium and one server of the built page for a test file,
// a fresh visit, and the checks every test makes.
import assert from 'node:assert/strict';
import { resolve } from 'node:path';
import { after, before } from 'node:test';

import { GamePage, kPhone, launchBrowser } from './browser.mjs';
import { pictureStats } from './png.mjs';
import { serve } from './server.mjs';

export const kPage = resolve(process.env.SWISHLINE_PAGE ?? 'build-web');
// The bot's runs are long: a phone's screen at a pixel ratio of 1 keeps software rendering
// from setting their pace (the game is the same at any ratio; the taps scale with the canvas).
export const kPhoneAtOne = { ...kPhone, deviceScaleFactor: 1 };
export const kLongRun = 1_200_000;

// Starts the browser and the server before the file's tests and stops them after.
export function useBrowser() {
  const shared = {};
  before(async () => {
    shared.server = await serve(kPage);
    shared.browser = await launchBrowser();
  });
  after(async () => {
    await shared.browser?.close();
    await shared.server?.close();
  });
  return shared;
}

// A tab of its own, with its own storage, as a first visit is.
export async function firstVisit(browser, viewport) {
  const context = await browser.createBrowserContext();
  return { context, game: await GamePage.open(context, viewport) };
}

export function summaryOf(lines) {
  return lines.find((line) => line.startsWith('levels: '));
}

export function assertNoErrors(game) {
  assert.deepEqual(game.errors, [], 'the page reported errors');
}

// A drawn screen: the 3D scene and the panels give hundreds of colours; a blank, cleared or
// half-loaded canvas a handful.
export async function assertDrawn(game, what) {
  const stats = pictureStats(await game.picture());
  assert.ok(stats.colours > 150 && stats.varied > 0.3, `${what} is not drawn: ${JSON.stringify(stats)}`);
}

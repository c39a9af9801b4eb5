// Takes the page's screenshots for the README at a phone's size (393x851 at a pixel ratio of
// 3): docs/screens/web-menu.png, web-race.png, web-charge.png, web-name.png. Run by
// scripts/web-screens, which builds the page first.
import { mkdir } from 'node:fs/promises';
import { join, resolve } from 'node:path';

import { GamePage, kPhone, launchBrowser } from './browser.mjs';
import { serve } from './server.mjs';

const kPage = resolve(process.env.SWISHLINE_PAGE ?? 'build-web');
const kOut = resolve(process.env.SWISHLINE_SCREENS ?? 'docs/screens');

const server = await serve(kPage);
const browser = await launchBrowser();
try {
  await mkdir(kOut, { recursive: true });
  const shoot = async (game, name) => {
    await game.page.screenshot({ path: join(kOut, `web-${name}.png`) });
    console.log(`web-${name}.png`);
  };

  // The menu, then the name field with the phone's keyboard input focused.
  let context = await browser.createBrowserContext();
  let game = await GamePage.open(context, kPhone);
  await game.start(server.url);
  await game.waitForProbe((p) => p.panels.includes('MenuCanvas'), 'the menu');
  await game.frames(20);
  await shoot(game, 'menu');
  await game.tap('NameInputField');
  await game.frames(5);
  await game.page.keyboard.type('Robin');
  await game.frames(20);
  await shoot(game, 'name');
  await context.close();

  // A race a few seconds in, then a throw being charged.
  context = await browser.createBrowserContext();
  game = await GamePage.open(context, kPhone);
  await game.start(server.url);
  await game.startLevel();
  await game.frames(90);
  await shoot(game, 'race');
  await game.hold(25);
  await shoot(game, 'charge');
  await game.release();
  await context.close();
} finally {
  await browser.close();
  await server.close();
}

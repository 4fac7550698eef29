// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures of the docs that show the browser edition, made in Debian's Chromium from the
// page itself, in English and in Greek: the page on a computer's screen and on a phone, each with
// a lesson opened by its link and its note closed. Run by tools/docs-pictures.sh through
// tests/browser/browser_test.sh, which builds and serves the site and gives the options below.
//   node docs-pictures-page.mjs --url <site> --chromium <executable> --modules <folder of
//        node_modules> --shots <folder the raw pictures go to>
//
// Names in this file: none transliterated.
import { createRequire } from 'node:module';
import { mkdirSync } from 'node:fs';
import path from 'node:path';
import { parseArgs } from 'node:util';

const { values: opt } = parseArgs({
  options: {
    url: { type: 'string' }, chromium: { type: 'string' }, modules: { type: 'string' },
    source: { type: 'string' }, site: { type: 'string' }, out: { type: 'string' },
    shots: { type: 'string' },
  },
});
const { chromium } = createRequire(path.join(opt.modules, 'package.json'))('playwright-core');
mkdirSync(opt.shots, { recursive: true });

// name, the viewport, whether it is a phone's, and the lesson its link opens. The computer's
// screen is the desktop pictures' (tools/docs-pictures.sh); the phone is held upright, at one
// device pixel a CSS pixel, so that its picture stays small.
const PICTURES = [
  { name: 'page', viewport: { width: 1366, height: 768 }, phone: false, lesson: 5 },
  { name: 'phone', viewport: { width: 390, height: 844 }, phone: true, lesson: 5 },
];

// The page opened at a lesson's link in a language, its note read and closed, and the drawings
// left to settle: two pictures a moment apart that agree.
async function shoot(browser, picture, lang) {
  const context = await browser.newContext({ viewport: picture.viewport, deviceScaleFactor: 1,
    hasTouch: picture.phone, isMobile: picture.phone, locale: lang });
  const page = await context.newPage();
  page.setDefaultTimeout(15000);
  await page.goto(`${opt.url}?lang=${lang}#lesson=${picture.lesson}`);
  await page.waitForSelector('#notice', { state: 'hidden' });
  await page.waitForLoadState('networkidle');
  const dialog = page.locator('dialog.message[open]');
  await dialog.first().waitFor({ state: 'visible' });
  await dialog.first().locator('button').click();
  await dialog.first().waitFor({ state: 'hidden' });
  // The pointer on the first window's caption, away from the drawings, whose readout it would
  // call up, and from the controls.
  await page.mouse.move(1, 1);
  let before = await page.screenshot();
  for (let tries = 0; tries < 30; tries++) {
    await page.waitForTimeout(300);
    const now = await page.screenshot();
    if (now.equals(before)) break;
    before = now;
  }
  const file = path.join(opt.shots, `${picture.name}${lang === 'el' ? '.el' : ''}.png`);
  await page.screenshot({ path: file });
  console.log(`made ${file}`);
  await context.close();
}

const browser = await chromium.launch({ executablePath: opt.chromium, args: ['--no-sandbox'], headless: true });
try {
  for (const picture of PICTURES)
    for (const lang of ['en', 'el']) await shoot(browser, picture, lang);
} finally {
  await browser.close();
}

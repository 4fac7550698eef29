// SPDX-License-Identifier: GPL-3.0-or-later
// The browser edition's speed, measured inside the page in a real Chromium: how long after the
// page starts loading the introduction stands drawn; a standard build (CALCULATIONS pressed 100
// times); and a drag step of the radius thumb (100 steps), each from the event to the page's
// drawings painted. The browser's own work after that (layout, compositing) is timed apart, to
// the next frame. Also the site's size, compressed.
// Run by bench/web/page_bench.sh, which builds and serves the site:
//   node page_bench.mjs --url <site> --chromium <executable> --modules <folder of node_modules>
//        --site <folder of the site> [--dpr 1]
//
// Names in this file (transliterated Greek):
//   eisagogiki   εισαγωγική  "introduction": the first window
//   apotelesma   αποτέλεσμα  "result": the cylindrical-sources window
//   aktina       ακτίνα      the sources' radius bar
import { createRequire } from 'node:module';
import { readdirSync, readFileSync } from 'node:fs';
import { gzipSync } from 'node:zlib';
import path from 'node:path';
import { parseArgs } from 'node:util';

const { values: opt } = parseArgs({
  options: {
    url: { type: 'string' }, chromium: { type: 'string' }, modules: { type: 'string' },
    site: { type: 'string' }, dpr: { type: 'string', default: '1' },
    source: { type: 'string' }, out: { type: 'string' },
  },
});
const { chromium } = createRequire(path.resolve(opt.modules, 'package.json'))('playwright-core');
const CALCULATIONS = 3, AKTINA = 9;
const RUNS = 100;
const control = (index) => `section.window[data-name="apotelesma"] .ctl[data-index="${index}"]`;

const median = (v) => { const s = [...v].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };
const ms = (v) => `${v.toFixed(2)} ms`;

// Times every `type` event on the element of `selector` from its start (a listener on the window,
// capturing, runs before the page's) to the end of the page's own listener (one added after it
// runs after it), and to the next frame.
function timeEvents(page, selector, type) {
  return page.evaluate(([sel, t]) => {
    const el = document.querySelector(sel);
    const times = { handled: [], framed: [] };
    let start = 0;
    window.addEventListener(t, () => { start = performance.now(); }, true);
    el.addEventListener(t, () => {
      const at = start;
      times.handled.push(performance.now() - at);
      requestAnimationFrame(() => setTimeout(() => times.framed.push(performance.now() - at)));
    });
    window.__bench = times;
  }, [selector, type]);
}
const timesOf = (page) => page.evaluate(() => window.__bench);

const browser = await chromium.launch({ executablePath: opt.chromium, args: ['--no-sandbox'] });
const dpr = Number(opt.dpr);
const context = await browser.newContext({ viewport: { width: 1920, height: 1080 }, deviceScaleFactor: dpr });

// The introduction: several loads, the first to warm the server's and browser's caches.
const firstDrawings = [];
let page;
for (let i = 0; i < 6; i++) {
  if (page) await page.close();
  page = await context.newPage();
  await page.goto(opt.url, { waitUntil: 'load' });
  await page.waitForFunction(() => performance.getEntriesByName('skiafoto-first-drawing').length > 0);
  if (i > 0) firstDrawings.push(await page.evaluate(() => performance.getEntriesByName('skiafoto-first-drawing')[0].startTime));
}
await page.locator('section.window[data-name="eisagogiki"] button').first().click();
await page.waitForSelector(control(CALCULATIONS));

// CALCULATIONS, 100 times.
await timeEvents(page, control(CALCULATIONS), 'click');
for (let i = 0; i < RUNS; i++) await page.locator(control(CALCULATIONS)).click();
await page.waitForTimeout(300);
const builds = await timesOf(page);

// The radius thumb dragged to and fro by one step of the bar at a time, every move a new scene.
const thumb = `${control(AKTINA)} .thumb`;
await timeEvents(page, thumb, 'pointermove');
const box = await page.locator(thumb).boundingBox();
const x = box.x + box.width / 2, y = box.y + box.height / 2;
await page.mouse.move(x, y);
await page.mouse.down();
const values = new Set();
for (let i = 0; i < RUNS; i++) {
  await page.mouse.move(x + (i % 20 < 10 ? i % 10 : 10 - (i % 10)) * 2, y);
  values.add(await page.locator(control(AKTINA)).getAttribute('aria-valuenow'));
}
await page.mouse.up();
await page.waitForTimeout(300);
const drags = await timesOf(page);
await browser.close();

// The site as a server sends it compressed: the WebAssembly and the scripts, and all of it.
const files = readdirSync(opt.site);
const gz = (f) => gzipSync(readFileSync(path.join(opt.site, f)), { level: 9 }).length;
const code = files.filter((f) => /\.(wasm|js)$/.test(f)).reduce((s, f) => s + gz(f), 0);
const all = files.reduce((s, f) => s + gz(f), 0);

console.log(`device pixel ratio ${dpr}, page 1920 × 1080`);
console.log(`introduction drawn after the page starts loading: median ${ms(median(firstDrawings))} of ${firstDrawings.length}`);
console.log(`standard build (CALCULATIONS): median ${ms(median(builds.handled))}, to the next frame ${ms(median(builds.framed))} (${builds.handled.length} runs)`);
console.log(`drag step of the radius thumb: median ${ms(median(drags.handled))}, slowest ${ms(Math.max(...drags.handled))}, to the next frame ${ms(median(drags.framed))} (${drags.handled.length} steps, ${values.size} radii)`);
console.log(`site compressed: .wasm + scripts ${(code / 1024).toFixed(0)} KB, whole site ${(all / 1024).toFixed(0)} KB`);

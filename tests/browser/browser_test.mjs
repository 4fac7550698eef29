// SPDX-License-Identifier: GPL-3.0-or-later
// The browser edition driven in a real Chromium as a user drives it: the page loads and CONTINUE
// shows the four windows with their drawings; a reversed bar's arrows and trough move its value
// and its label; a dragged thumb moves the scene before the release; CALCULATIONS, ZOOM, BACK and
// Escape change the view; the wheel moves a bar; the pointer resting on the graph shows the
// readout; the right button and Ctrl+S give a drawing's menu, whose items download PNG, SVG and
// CSV, a window's picture with its picture box in it, an SVG whose lines lie on the canvas's
// pixels; a screen reader finds names, descriptions and bars' ranges; the keyboard alone reaches
// every window's drawing and menu; the zoom view fills a page of a new size; menus stay whole
// on small pages; ?lang=el speaks Greek, the page's own texts too; visited once, the page gives
// a lesson with the network cut, and a new build published replaces the kept one whole; Chromium
// finds it installable; a phone and an upright tablet show one window at a time, by finger, the
// introduction scrolled at its full size, in Firefox ESR too where it is installed;
// inside another site's frame the mouse and the keys work; the page loads without an
// error in its console; and the cylindrical window's drawing after CALCULATIONS is the desktop
// program's picture of the same scene (tests/golden/).
//   node browser_test.mjs --url <site> --chromium <executable> --modules <folder of node_modules>
//        --source <source tree> --out <folder for the pictures of a failure>
//        [--firefox <Firefox ESR's executable>: the phone's page in Firefox too]
//
// Names in this file (transliterated Greek):
//   eisagogiki    εισαγωγική   "introduction": the first window
//   apotelesma    αποτέλεσμα   "result": the cylindrical-sources window
//   grafiki       γραφική      "graph": the graph window; linearsource, diagrlinear: the linear
//                               source's window and its diagram
//   aktina        ακτίνα       the sources' radius bar;  xkentro  x κέντρο  the sources' x bar
import { createRequire } from 'node:module';
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { parseArgs } from 'node:util';

const { values: opt } = parseArgs({
  options: {
    url: { type: 'string' }, chromium: { type: 'string' }, modules: { type: 'string' },
    source: { type: 'string' }, site: { type: 'string' }, out: { type: 'string' },
    firefox: { type: 'string' },
  },
});
const { chromium } = createRequire(path.join(opt.modules, 'package.json'))('playwright-core');

// The desktop's picture of the standard view after CALCULATIONS, made on a 1920 × 1080 screen at
// a device pixel ratio of 1, where each window has a quarter of the screen as its client area.
const GOLDEN = 'tests/golden/standard-apotelesma.png';
const SCREEN = { width: 1920, height: 1080 };

// Two colours are the same within this many levels in each channel: the page and the desktop
// work out the shades of the screen's band each by itself, and differ by a level here and there.
const COLOUR_TOLERANCE = 24;
// At most this share of either picture's pixels may have no pixel of the same colour at or beside
// the place they come to on the other. The page's client area is shorter than the desktop's by
// the caption bar, so rows come one pixel higher or lower after the scaling, and the neighbours
// take that up; what stays is where the two rasterisers part: the phase of the dotted lines' dots
// and a few pixels of the source's edge (28 of the desktop's pixels, 0.005 %, and 53 of the
// page's, 0.011 %, when this was written; the scene has no text, so no smoothed glyphs either).
// The obstacle, the scene's smallest part, is about 130 pixels (0.025 %), the screen about 520
// (0.1 %), the filled source about 5000 (1 %): 0.02 % (104 pixels) lets the rasterisers part as
// they do and catches any of these lost, moved or drawn twice. A dotted line drawn solid stays
// within the neighbours: the styles are the operations' tests' to check.
const MAX_DIFFERING_SHARE = 0.0002;
// The drawing's extent (the box of the pixels that are not the background) on the page, scaled
// to the desktop's size, lies within this many pixels of the desktop's on each side.
const MAX_EXTENT_SHIFT = 2;

// The cylindrical-sources window's controls by their place among the window's controls as
// created, as the page names them.
const ZOOM = 1, BACK = 2, CALCULATIONS = 3, XAITHAM = 6, AKTINA = 9, XKENTRO = 10, MEGETHOS = 13, THESIY = 14;
const X_LABEL = 16, R_LABEL = 17;
const TWO_SOURCES = 4, COLOURED = 5;
const FOUR_WINDOWS = ['apotelesma', 'grafiki', 'linearsource', 'diagrlinear'];
// A drawing that is not blank has at least this many pixels other than its background: a line
// across the window.
const MIN_DRAWN_PIXELS = 500;

const failures = [];
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures.push(what);
  return ok;
}

const windowOf = (name) => `section.window[data-name="${name}"]`;
const control = (index) => `${windowOf('apotelesma')} .ctl[data-index="${index}"]`;

// The Greek of a text in a context, as translations/skiafoto_el.ts has it.
function greekOf(context, source) {
  const ts = readFileSync(path.join(opt.source, 'translations/skiafoto_el.ts'), 'utf8');
  const unescape = (s) => s.replace(/&apos;/g, "'").replace(/&quot;/g, '"').replace(/&lt;/g, '<')
    .replace(/&gt;/g, '>').replace(/&amp;/g, '&');
  for (const block of ts.split('<context>')) {
    if (!block.includes(`<name>${context}</name>`)) continue;
    for (const m of block.matchAll(/<source>([^<]*)<\/source>\s*<translation>([^<]*)<\/translation>/g))
      if (unescape(m[1]) === source) return unescape(m[2]);
  }
  throw new Error(`no Greek for ${context} "${source}"`);
}

// The page paints its drawings on a worker beside it, a moment after each step: a canvas is read
// as the page reads it for its pictures (skiafotoPixels), after every painting sent before, at
// the size the painter gave it (the page's canvas, handed to the worker, has no context of its
// own to read, and its copy on the page may take the worker's drawing and size a moment late).

// A window's drawing as the page painted it: its size, a hash of its pixels, its background
// (its commonest colour) and how many pixels are not the background; with `pixels`, the RGBA
// bytes too.
function surfaceOf(page, name, pixels = false) {
  return page.evaluate(async ([selector, withPixels]) => {
    const image = await window.skiafotoPixels(document.querySelector(selector));
    const data = image.data;
    const px = new Uint32Array(data.buffer);
    const counts = new Map();
    let hash = 2166136261;
    for (const v of px) {
      hash = Math.imul(hash ^ v, 16777619) >>> 0;
      counts.set(v, (counts.get(v) || 0) + 1);
    }
    let background = 0, most = -1;
    for (const [v, n] of counts) if (n > most) [background, most] = [v, n];
    const result = { width: image.width, height: image.height, hash, drawn: px.length - most };
    if (withPixels) {
      let s = '';
      const bytes = new Uint8Array(data.buffer);
      for (let i = 0; i < bytes.length; i += 0x8000) s += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
      result.rgba = btoa(s);
    }
    result.background = background;
    return result;
  }, [`${windowOf(name)} canvas.surface`, pixels]);
}

// A PNG's pixels, decoded by the browser.
function decodePng(page, file) {
  return page.evaluate(async (b64) => {
    const blob = await (await fetch(`data:image/png;base64,${b64}`)).blob();
    const bitmap = await createImageBitmap(blob, { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const ctx = canvas.getContext('2d');
    ctx.drawImage(bitmap, 0, 0);
    const bytes = new Uint8Array(ctx.getImageData(0, 0, bitmap.width, bitmap.height).data.buffer);
    let s = '';
    for (let i = 0; i < bytes.length; i += 0x8000) s += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
    return { width: bitmap.width, height: bitmap.height, rgba: btoa(s) };
  }, readFileSync(file).toString('base64'));
}

const rgbaOf = (image) => ({ ...image, data: Buffer.from(image.rgba, 'base64') });

// Compares two pictures of one drawing, maybe of two sizes: each pixel of `from` against the
// pixel of `to` at the same place scaled to its size and that pixel's eight neighbours. Counts
// the pixels unlike the one at their place and those with no pixel alike at or beside it.
function compare(from, to) {
  const fw = from.width, fh = from.height, tw = to.width, th = to.height;
  const at = (w, x, y) => 4 * (y * w + x);
  const a = from.data, b = to.data;
  const same = (i, j) => Math.abs(a[i] - b[j]) <= COLOUR_TOLERANCE
    && Math.abs(a[i + 1] - b[j + 1]) <= COLOUR_TOLERANCE && Math.abs(a[i + 2] - b[j + 2]) <= COLOUR_TOLERANCE;
  let exact = 0, beyondNeighbours = 0;
  for (let y = 0; y < fh; y++) {
    const ty = Math.min(th - 1, Math.floor(((y + 0.5) * th) / fh));
    for (let x = 0; x < fw; x++) {
      const tx = Math.min(tw - 1, Math.floor(((x + 0.5) * tw) / fw));
      const i = at(fw, x, y), j = at(tw, tx, ty);
      if (a[i] !== b[j] || a[i + 1] !== b[j + 1] || a[i + 2] !== b[j + 2]) exact++;
      let found = false;
      for (let dy = -1; dy <= 1 && !found; dy++)
        for (let dx = -1; dx <= 1 && !found; dx++) {
          const nx = tx + dx, ny = ty + dy;
          if (nx >= 0 && ny >= 0 && nx < tw && ny < th) found = same(i, at(tw, nx, ny));
        }
      if (!found) beyondNeighbours++;
    }
  }
  return { pixels: fw * fh, exact, beyondNeighbours };
}

// The box of the pixels that differ from the corner's colour, scaled to a size.
function extentOf(img, toWidth, toHeight) {
  const d = img.data;
  let left = Infinity, top = Infinity, right = -1, bottom = -1;
  for (let y = 0; y < img.height; y++)
    for (let x = 0; x < img.width; x++) {
      const i = 4 * (y * img.width + x);
      if (d[i] === d[0] && d[i + 1] === d[1] && d[i + 2] === d[2]) continue;
      left = Math.min(left, x); right = Math.max(right, x);
      top = Math.min(top, y); bottom = Math.max(bottom, y);
    }
  const sx = toWidth / img.width, sy = toHeight / img.height;
  return [left * sx, top * sy, (right + 1) * sx, (bottom + 1) * sy].map((v) => Math.round(v * 10) / 10);
}

async function shoot(page, name) {
  mkdirSync(opt.out, { recursive: true });
  await page.screenshot({ path: path.join(opt.out, `${name}.png`) });
}

// The page loaded in a browser's window of a size: no error in its console and no file it asks
// for missing (its icon too).
async function open(browser, query = '', viewport = SCREEN) {
  const context = await browser.newContext({ viewport, deviceScaleFactor: 1 });
  const page = await context.newPage();
  page.setDefaultTimeout(15000);
  page.on('pageerror', (e) => check(false, `no error in the page: ${e.message}`));
  const errors = [];
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  page.on('response', (r) => { if (r.status() >= 400) errors.push(`${r.status()} ${r.url()}`); });
  await page.goto(opt.url + query);
  await page.waitForSelector('#notice', { state: 'hidden' });
  await page.waitForLoadState('networkidle');
  check(errors.length === 0, `the page loads${query ? ` with ${query}` : ''} without an error in its console${errors.length ? `: ${errors.join('; ')}` : ''}`);
  return page;
}

// The centre of an element, on the page.
async function centreOf(page, selector) {
  const box = await page.locator(selector).boundingBox();
  return { x: box.x + box.width / 2, y: box.y + box.height / 2, box };
}

const text = (page, selector) => page.locator(selector).textContent();

// Waits until a window's drawing is other than it was; false when it stays.
async function drawingChanges(page, name, hash) {
  try {
    for (const end = Date.now() + 5000; ;) {
      const changed = await page.evaluate(async ([selector, before]) => {
        const px = new Uint32Array((await window.skiafotoPixels(document.querySelector(selector))).data.buffer);
        let h = 2166136261;
        for (const v of px) h = Math.imul(h ^ v, 16777619) >>> 0;
        return h !== before;
      }, [`${windowOf(name)} canvas.surface`, hash]);
      if (changed) break;
      if (Date.now() > end) throw new Error('the drawing stays');
      await page.waitForTimeout(50);
    }
    return true;
  } catch {
    return false;
  }
}

// Whether the element that has the focus shows it: an outline drawn around or inside it.
const focusShown = (page) => page.evaluate(() => {
  const cs = getComputedStyle(document.activeElement);
  return cs.outlineStyle !== 'none' && parseFloat(cs.outlineWidth) >= 1;
});

// After CONTINUE the focus is on the first control of the cylindrical window's Tab order that it
// shows (the obstacle's size bar; the examined point's bar is hidden), as on the desktop, and shows.
async function focusAfterContinue(page) {
  const first = await page.evaluate((s) => document.activeElement === document.querySelector(s), control(MEGETHOS));
  check(first, 'after CONTINUE the focus is on the first control of the cylindrical window');
  check(await focusShown(page), 'the focused control shows its focus');
}

// Every caption of a check box, an option or a label of one line lies within its box, as on the
// desktop, which makes the caption of a check box that must wrap smaller until it fits
// ("Al Haytham's method" among them).
async function captionsFit(page, what) {
  const overflowing = await page.evaluate((s) => [...document.querySelectorAll(s)]
    .filter((el) => !el.hidden && el.offsetParent && !(el.classList.contains('ctl-label') && el.classList.contains('wraps'))
      && (el.scrollHeight > el.clientHeight || el.scrollWidth > el.clientWidth))
    .map((el) => `${el.textContent} (${el.scrollWidth} × ${el.scrollHeight} in ${el.clientWidth} × ${el.clientHeight})`),
  `${windowOf('apotelesma')} :is(.ctl-check, .ctl-option, .ctl-label)`);
  const named = await page.evaluate((s) => {
    const el = document.querySelector(s);
    return `${el.textContent}: ${el.scrollHeight} px high in ${el.clientHeight}`;
  }, control(XAITHAM));
  check(overflowing.length === 0, `${what}: every caption fits its box (${named})${overflowing.length ? `; not: ${overflowing.join(', ')}` : ''}`);
}

async function fourWindows(page) {
  await page.click(`${windowOf('eisagogiki')} button`);
  await page.waitForSelector(windowOf('diagrlinear'), { state: 'visible' });
  await focusAfterContinue(page);
  await captionsFit(page, 'in English');
  for (const name of FOUR_WINDOWS) {
    const shown = await page.evaluate((selector) => {
      const el = document.querySelector(selector);
      const canvas = el && el.querySelector('canvas.surface');
      if (!el || el.hidden || !canvas) return false;
      const r = canvas.getBoundingClientRect();
      // The drawing's middle is the window's own, not under another.
      const top = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
      return r.width > 0 && r.height > 0 && top !== null && top.closest('section') === el;
    }, windowOf(name));
    check(shown, `CONTINUE shows the window ${name} with its drawing uncovered`);
    const s = await surfaceOf(page, name);
    check(s.drawn >= MIN_DRAWN_PIXELS, `the window ${name} has a drawing (${s.drawn} pixels not its background)`);
  }
}

// Every bar a screen reader reads has its Min no greater than its Max and its value between
// them, reversed bars too: the linear source's screen and obstacle bars run from −100 to −1.
async function barRanges(page, what) {
  const bars = await page.evaluate(() => [...document.querySelectorAll('[role="scrollbar"]')]
    .filter((el) => !el.hidden && el.offsetParent)
    .map((el) => ({
      name: `${el.closest('section').dataset.name} ${el.dataset.index}`,
      min: Number(el.getAttribute('aria-valuemin')), now: Number(el.getAttribute('aria-valuenow')),
      max: Number(el.getAttribute('aria-valuemax')),
    })));
  const wrong = bars.filter((b) => !(b.min <= b.now && b.now <= b.max));
  check(bars.length >= 4 && wrong.length === 0, `${what}: every bar's value lies between its Min and its Max `
    + `(${bars.length} bars${wrong.length ? `; not: ${wrong.map((b) => `${b.name} ${b.min}..${b.now}..${b.max}`).join(', ')}` : ''})`);
  for (const index of [0, 1]) {
    const b = bars.find((x) => x.name === `linearsource ${index}`);
    if (b) check(b.min === -100 && b.max === -1, `the linear source's bar ${index} runs from −100 to −1 (${b.min} to ${b.max})`);
  }
}

async function againstDesktop(page) {
  const before = await surfaceOf(page, 'apotelesma');
  await page.click(control(CALCULATIONS));
  check(await drawingChanges(page, 'apotelesma', before.hash), 'CALCULATIONS draws the scene anew');
  const web = rgbaOf(await surfaceOf(page, 'apotelesma', true));
  const golden = rgbaOf(await decodePng(page, path.join(opt.source, GOLDEN)));
  const outer = await page.locator(windowOf('apotelesma')).boundingBox();
  console.log(`     the window: ${outer.width} × ${outer.height} on a ${SCREEN.width} × ${SCREEN.height} page; `
    + `its drawing ${web.width} × ${web.height}, the desktop's ${golden.width} × ${golden.height}`);
  // The window is the desktop's quarter of the screen, its caption bar drawn inside it: the
  // drawing is as wide as the desktop's and shorter by the bar.
  const bar = (await page.locator(`${windowOf('apotelesma')} .caption`).boundingBox()).height;
  check(outer.width === golden.width && outer.height === golden.height
    && web.width === golden.width && web.height === golden.height - bar,
  `the window is the desktop's ${golden.width} × ${golden.height}, its drawing that less the ${bar}-pixel caption bar`);
  if (web.width !== golden.width || web.height !== golden.height)
    console.log('     the sizes differ: the page\'s drawing is compared scaled to the desktop\'s size');
  // Both ways: what the desktop drew is on the page, and what the page drew is on the desktop.
  let worst = 0;
  for (const [what, r] of [['the desktop\'s on the page', compare(golden, web)],
    ['the page\'s on the desktop', compare(web, golden)]]) {
    const pct = (n) => `${((100 * n) / r.pixels).toFixed(3)} %`;
    console.log(`     pixels of ${what} unlike the pixel at their scaled place: ${r.exact} (${pct(r.exact)}); `
      + `with no pixel alike at or beside it: ${r.beyondNeighbours} (${pct(r.beyondNeighbours)})`);
    worst = Math.max(worst, r.beyondNeighbours / r.pixels);
  }
  check(worst <= MAX_DIFFERING_SHARE,
    `the cylindrical drawing after CALCULATIONS is the desktop's within ${100 * MAX_DIFFERING_SHARE} % of its pixels`);
  const g = extentOf(golden, golden.width, golden.height);
  const w = extentOf(web, golden.width, golden.height);
  console.log(`     the drawing's extent: desktop [${g}], page scaled [${w}]`);
  check(g.every((v, i) => Math.abs(v - w[i]) <= MAX_EXTENT_SHIFT),
    `the drawing's extent is the desktop's within ${MAX_EXTENT_SHIFT} pixels`);
  if (failures.length) {
    mkdirSync(opt.out, { recursive: true });
    writeFileSync(path.join(opt.out, 'apotelesma.rgba'), web.data);
    console.log(`     the page's drawing: ${path.join(opt.out, 'apotelesma.rgba')} (${web.width} × ${web.height} RGBA)`);
  }
}

async function zoomAndBack(page) {
  const quarter = await page.locator(windowOf('apotelesma')).boundingBox();
  const calculated = (await surfaceOf(page, 'apotelesma')).hash;
  const whole = async () => {
    const box = await page.locator(windowOf('apotelesma')).boundingBox();
    return box.width === SCREEN.width && box.height === SCREEN.height;
  };
  await page.click(control(ZOOM));
  check(await drawingChanges(page, 'apotelesma', calculated), 'ZOOM draws the zoomed scene');
  check(await whole(), 'ZOOM gives the scene the whole page');
  const zoomed = (await surfaceOf(page, 'apotelesma')).hash;
  await page.click(control(BACK));
  check(await drawingChanges(page, 'apotelesma', zoomed), 'BACK draws the standard view again');
  const back = await page.locator(windowOf('apotelesma')).boundingBox();
  check(back.width === quarter.width && back.height === quarter.height, 'BACK brings the quarter back');
  check((await surfaceOf(page, 'apotelesma')).hash === calculated, 'BACK draws what CALCULATIONS drew');
  check(await page.locator(windowOf('grafiki')).isVisible(), 'BACK shows the graph window again');

  await page.click(control(ZOOM));
  check(await whole(), 'ZOOM again gives the scene the whole page');
  await barRanges(page, 'in the zoom view');
  await page.keyboard.press('Escape');
  check(await drawingChanges(page, 'apotelesma', zoomed), 'Escape draws the standard view again');
  const escaped = await page.locator(windowOf('apotelesma')).boundingBox();
  check(escaped.width === quarter.width && escaped.height === quarter.height, 'Escape brings the quarter back');
}

// The zoom view fills the page after every new size of the browser's window as ZOOM fills it,
// its examined point's bar on the page: made smaller, then larger again.
async function zoomFollowsThePage(browser) {
  const page = await open(browser);
  await page.click(`${windowOf('eisagogiki')} button`);
  await page.waitForSelector(windowOf('apotelesma'), { state: 'visible' });
  await page.click(control(ZOOM));
  for (const size of [{ width: 1024, height: 768 }, SCREEN]) {
    await page.setViewportSize(size);
    const filled = await page.waitForFunction(([s, w, h]) => {
      const r = document.querySelector(s).getBoundingClientRect();
      return r.width === w && r.height === h;
    }, [windowOf('apotelesma'), size.width, size.height], { timeout: 5000 }).then(() => true, () => false);
    const box = await page.locator(windowOf('apotelesma')).boundingBox();
    check(filled, `the zoom view fills the page made ${size.width} × ${size.height} (${box.width} × ${box.height})`);
    const bar = await page.locator(control(THESIY)).boundingBox();
    check(Boolean(bar) && bar.x >= 0 && bar.y >= 0 && bar.x + bar.width <= size.width && bar.y + bar.height <= size.height,
      `its examined point's bar lies on the page (${bar ? `${bar.x}, ${bar.y}, ${bar.width} × ${bar.height}` : 'not shown'})`);
    const resized = await surfaceOf(page, 'apotelesma');
    await page.click(control(BACK));
    await page.click(control(ZOOM));
    const zoomed = await surfaceOf(page, 'apotelesma');
    const again = await page.locator(control(THESIY)).boundingBox();
    check(zoomed.hash === resized.hash && zoomed.width === resized.width && zoomed.height === resized.height
      && JSON.stringify(again) === JSON.stringify(bar),
    `the zoom view at the new size is what BACK and ZOOM give there (${resized.width} × ${resized.height}, ${zoomed.width} × ${zoomed.height})`);
  }
  await page.context().close();
}

async function reversedBar(page) {
  const bar = control(XKENTRO), label = control(X_LABEL);
  // The X bar: Min 30 at the left, Max −30 at the right.
  const range = await page.evaluate((s) => {
    const el = document.querySelector(s);
    return [el.getAttribute('aria-valuemin'), el.getAttribute('aria-valuemax'), el.getAttribute('aria-orientation')];
  }, bar);
  check(range.join() === '-30,30,horizontal', `the X bar is horizontal from −30 to 30 (${range})`);
  const value = () => page.locator(bar).getAttribute('aria-valuenow');
  check((await text(page, label)) === 'X=0', `the X label starts at X=0 (${await text(page, label)})`);

  const before = await surfaceOf(page, 'apotelesma');
  await page.click(`${bar} .arrow.inc`);
  check((await text(page, label)) === 'X=\u22121' && (await value()) === '-1',
    `the right arrow moves the X bar one step towards its Max: ${await text(page, label)}`);
  check(await drawingChanges(page, 'apotelesma', before.hash), 'the sources move with the X bar');

  // The trough left of the thumb: a page towards the Min at the left.
  const trough = (await centreOf(page, `${bar} .trough`)).box;
  const thumb = (await centreOf(page, `${bar} .thumb`)).box;
  await page.mouse.click((trough.x + thumb.x) / 2, trough.y + trough.height / 2);
  check((await text(page, label)) === 'X=4' && (await value()) === '4',
    `the trough left of the thumb moves the X bar a page (5) towards its Min: ${await text(page, label)}`);
  const paged = Number(await value());
  await page.click(`${bar} .arrow.dec`);
  check(Number(await value()) === paged + 1 && (await text(page, label)) === `X=${paged + 1}`.replace('-', '\u2212'),
    `the left arrow moves the X bar one step towards its Min: ${await text(page, label)}`);
}

async function draggedThumb(page) {
  const bar = control(AKTINA), thumbSelector = `${bar} .thumb`;
  const range = await page.evaluate((s) => {
    const el = document.querySelector(s);
    return [el.getAttribute('aria-valuemin'), el.getAttribute('aria-valuemax')];
  }, bar);
  check(range.join() === '5,100', `the radius bar runs from 5 to 100 (${range})`);
  const before = await surfaceOf(page, 'apotelesma');
  const startValue = Number(await page.locator(bar).getAttribute('aria-valuenow'));
  const { x, y } = await centreOf(page, thumbSelector);
  await page.mouse.move(x, y);
  await page.mouse.down();
  await page.mouse.move(x + 30, y, { steps: 6 });
  const held = await page.locator(thumbSelector).evaluate((el) => el.classList.contains('held'));
  check(held, 'the thumb is held while dragged');
  check(await drawingChanges(page, 'apotelesma', before.hash), 'the scene follows the dragged radius thumb before the release');
  const dragged = Number(await page.locator(bar).getAttribute('aria-valuenow'));
  check(dragged > startValue, `the radius grows as the thumb goes right (${startValue} → ${dragged})`);
  await page.mouse.up();
  const after = Number(await page.locator(bar).getAttribute('aria-valuenow'));
  check(after === dragged, `the release keeps the radius the drag reached (${after})`);
  check((await text(page, control(R_LABEL))) === `R=${after}`, `the R label shows it: ${await text(page, control(R_LABEL))}`);
}

// The wheel over the reversed X bar (Min 30 at the left): a notch down is a step towards the Max
// at the right, a notch up a step back; a small turn of a smooth wheel adds up to a notch.
async function wheel(page) {
  const bar = control(XKENTRO);
  const value = async () => Number(await page.locator(bar).getAttribute('aria-valuenow'));
  const start = await value();
  const { x, y } = await centreOf(page, `${bar} .trough`);
  await page.mouse.move(x, y);
  await page.mouse.wheel(0, 100);
  await page.waitForTimeout(100);
  check(await value() === start - 1, `a notch down moves the X bar a step towards its Max (${start} → ${await value()})`);
  await page.mouse.wheel(0, -40);
  await page.mouse.wheel(0, -60);
  await page.waitForTimeout(100);
  check(await value() === start, `two small turns up add up to a notch back (${await value()})`);
  check((await text(page, control(X_LABEL))) === `X=${start}`.replace('-', '\u2212'),
    `the X label follows the wheel: ${await text(page, control(X_LABEL))}`);
}

const GRAPH_PICTURE = `${windowOf('grafiki')} canvas.ctl-picture`;

// The readout where the pointer rests on the graph: the height and the light there.
async function readout(page, words) {
  const { x, y } = await centreOf(page, GRAPH_PICTURE);
  await page.mouse.move(x - 20, y - 20);
  await page.mouse.move(x, y, { steps: 4 });
  const tip = page.locator('.readout');
  try {
    await tip.waitFor({ state: 'visible', timeout: 3000 });
  } catch {
    return check(false, 'the pointer resting on the graph shows the readout');
  }
  const shownText = await tip.textContent();
  check(/^y = /.test(shownText) && words.every((w) => shownText.includes(w)),
    `the pointer resting on the graph shows the readout: ${JSON.stringify(shownText.slice(0, 90))}…`);
  await page.mouse.move(x, y + 40);
  await tip.waitFor({ state: 'hidden', timeout: 3000 }).catch(() => {});
  check(!(await tip.isVisible()), 'the readout goes when the pointer moves on');
  return shownText;
}

// A download started by a click on one of the menu's items, as its name and its bytes.
async function downloaded(page, item) {
  const [file] = await Promise.all([page.waitForEvent('download'), page.locator('.menu [role="menuitem"]', { hasText: item }).click()]);
  return { name: file.suggestedFilename(), bytes: readFileSync(await file.path()) };
}

// An SVG document drawn by the browser at its own size, as RGBA bytes.
function rasterise(page, svgText) {
  return page.evaluate(async (text) => {
    const url = URL.createObjectURL(new Blob([text], { type: 'image/svg+xml' }));
    const img = new Image();
    img.src = url;
    await img.decode();
    const canvas = new OffscreenCanvas(img.naturalWidth, img.naturalHeight);
    const ctx = canvas.getContext('2d');
    ctx.drawImage(img, 0, 0);
    URL.revokeObjectURL(url);
    const bytes = new Uint8Array(ctx.getImageData(0, 0, canvas.width, canvas.height).data.buffer);
    let s = '';
    for (let i = 0; i < bytes.length; i += 0x8000) s += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
    return { width: canvas.width, height: canvas.height, rgba: btoa(s) };
  }, svgText);
}

// The lines of a window's SVG lie where the canvas sets their pixels: their ends on whole
// pixels for even widths and on pixels' middles for odd ones. Where a line is drawn again at
// the same place in another colour (the screen line, red, green and black), the SVG as a viewer
// draws it is the canvas there, the last colour on top, on the line's pixels and beside them.
async function svgLinesAsCanvas(page, svgText, name, drawnAgain) {
  const lines = [...svgText.matchAll(/<line x1="([^"]+)" y1="([^"]+)" x2="([^"]+)" y2="([^"]+)" stroke="([^"]+)" stroke-width="([^"]+)"/g)]
    .map((m) => ({ at: m.slice(1, 5).map(Number), colour: m[5], width: Number(m[6]) }));
  const offPixels = lines.filter((l) => l.at.some((v) => {
    const fraction = v - Math.floor(v);
    return fraction !== (Math.round(l.width) % 2 === 1 ? 0.5 : 0);
  }));
  check(lines.length > 0 && offPixels.length === 0, `the ${name} SVG's ${lines.length} lines lie on the canvas's pixels`
    + `${offPixels.length ? `; not: ${offPixels.slice(0, 4).map((l) => l.at.join(' ')).join(', ')}` : ''}`);
  const places = new Map();
  for (const l of lines) {
    const key = l.at.join(' ');
    places.set(key, [...(places.get(key) || []), l]);
  }
  const again = [...places.values()].filter((ls) => new Set(ls.map((l) => l.colour)).size > 1);
  if (!drawnAgain) return;
  const svg = rgbaOf(await rasterise(page, svgText));
  const web = rgbaOf(await surfaceOf(page, name, true));
  let samples = 0, alike = 0;
  const same = (i) => [0, 1, 2].every((c) => Math.abs(svg.data[i + c] - web.data[i + c]) <= COLOUR_TOLERANCE);
  for (const ls of again) {
    const [x1, y1, x2, y2] = ls[0].at;
    const length = Math.hypot(x2 - x1, y2 - y1);
    // Across the line: its pixel and those beside it.
    const ax = length ? -(y2 - y1) / length : 0, ay = length ? (x2 - x1) / length : 0;
    for (let t = 0.05; t <= 0.95; t += 0.05) {
      const cx = x1 + t * (x2 - x1), cy = y1 + t * (y2 - y1);
      for (const d of [-1, 0, 1]) {
        const px = Math.floor(cx + d * ax), py = Math.floor(cy + d * ay);
        if (px < 0 || py < 0 || px >= web.width || py >= web.height) continue;
        samples++;
        if (same(4 * (py * web.width + px))) alike++;
      }
    }
  }
  check(again.length > 0 && svg.width === web.width && samples > 0 && alike >= 0.95 * samples,
    `the ${name} SVG drawn by the browser is the canvas where a line is drawn again in another colour `
    + `(${again.length} places, ${alike} of ${samples} pixels on and beside them alike)`);
}

// The cylindrical window's SVG after CALCULATIONS with two coloured sources, where the screen
// line is drawn in red, in green and in black.
async function svgOfColouredSources(browser) {
  const page = await open(browser);
  await page.click(`${windowOf('eisagogiki')} button`);
  await page.waitForSelector(windowOf('apotelesma'), { state: 'visible' });
  for (const index of [TWO_SOURCES, COLOURED]) await page.click(`${control(index)} input`);
  await page.click(control(CALCULATIONS));
  const scene = await page.locator(`${windowOf('apotelesma')} canvas.surface`).boundingBox();
  await page.mouse.click(scene.x + scene.width * 0.3, scene.y + scene.height * 0.85, { button: 'right' });
  const svg = await downloaded(page, 'SVG');
  await svgLinesAsCanvas(page, svg.bytes.toString(), 'apotelesma', true);
  await page.context().close();
}

// The right button on the graph: its menu, whose items download the picture and the numbers.
async function menu(page) {
  const { x, y } = await centreOf(page, GRAPH_PICTURE);
  await page.mouse.click(x, y, { button: 'right' });
  const items = (await page.locator('.menu [role="menuitem"]').allTextContents()).slice(0, 4);
  check(items.join('|') === 'Save picture as PNG|Save picture as SVG|Copy picture|Save data as CSV',
    `the right button on the graph gives its menu: ${items.join(', ')}`);
  check(await page.evaluate(() => document.activeElement?.getAttribute('role') === 'menuitem'), 'the menu\'s first item has the focus');
  const png = await downloaded(page, 'PNG');
  check(png.name.endsWith('.png') && png.bytes.subarray(1, 4).toString() === 'PNG' && png.bytes.length > 1000,
    `PNG downloads the picture: ${png.name}, ${png.bytes.length} bytes`);
  // The cylindrical window's SVG: its source, rays and shadow lines as vectors.
  const scene = (await page.locator(`${windowOf('apotelesma')} canvas.surface`).boundingBox());
  await page.mouse.click(scene.x + scene.width * 0.3, scene.y + scene.height * 0.85, { button: 'right' });
  const svg = await downloaded(page, 'SVG');
  const svgText = svg.bytes.toString();
  const count = (tag) => (svgText.match(new RegExp(`<${tag}\\b`, 'g')) || []).length;
  check(svg.name === 'skiafoto-apotelesma.svg' && /^<\?xml[^>]*>\s*<svg\b/.test(svgText) && count('circle') >= 1
    && count('line') >= 6 && !/NaN|Infinity/.test(svgText),
  `SVG downloads the cylindrical drawing as vectors: ${svg.name}, ${count('line')} lines, ${count('circle')} circles`);
  await svgLinesAsCanvas(page, svgText, 'apotelesma', false);
  await page.mouse.click(x, y, { button: 'right' });
  const files = [];
  page.on('download', async (d) => files.push({ name: d.suggestedFilename(), text: readFileSync(await d.path()).toString() }));
  await page.locator('.menu [role="menuitem"]', { hasText: 'CSV' }).click();
  for (let i = 0; i < 50 && files.length < 2; i++) await page.waitForTimeout(100);
  const data = files.find((f) => !f.name.includes('zones')), zones = files.find((f) => f.name.includes('zones'));
  check(Boolean(data && zones) && data.text.startsWith('y,photometric_1,') && data.text.trim().split('\n').length === 602
    && zones.text.startsWith('source,zone,from,to,width'),
  `CSV downloads the graph's numbers and zones: ${files.map((f) => `${f.name} (${f.text.length} bytes)`).join(', ')}`);
}

// Save picture on the graph window beside its picture box gives the whole window, as the
// desktop saves it: its own drawing with the graph in its box at its place, in the PNG and in
// the SVG (every shape of the box's own SVG stands in the window's).
async function graphWindowPicture(page) {
  // The graph drawn anew: the bars moved before left only its axes.
  await page.click(control(CALCULATIONS));
  const spot = await page.evaluate(([surface, box]) => {
    const canvas = document.querySelector(surface), r = canvas.getBoundingClientRect();
    for (let y = r.bottom - 3; y > r.top; y -= 5)
      for (let x = r.left + 3; x < r.right; x += 5)
        if (document.elementFromPoint(x, y) === canvas) {
          const b = document.querySelector(box).getBoundingClientRect();
          return { x, y, box: [b.left - r.left, b.top - r.top, b.width, b.height] };
        }
    return null;
  }, [`${windowOf('grafiki')} canvas.surface`, GRAPH_PICTURE]);
  if (!check(spot !== null, 'the graph window has a place beside its picture box')) return;
  await page.mouse.click(spot.x, spot.y, { button: 'right' });
  const png = await downloaded(page, 'PNG');
  const picture = rgbaOf(await decodePng(page, png.name && (() => {
    const file = path.join(opt.out, 'grafiki.png');
    mkdirSync(opt.out, { recursive: true });
    writeFileSync(file, png.bytes);
    return file;
  })()));
  const windowDrawing = await surfaceOf(page, 'grafiki');
  const box = await page.evaluate(async (s) => {
    const image = await window.skiafotoPixels(document.querySelector(s));
    const bytes = new Uint8Array(image.data.buffer);
    let t = '';
    for (let i = 0; i < bytes.length; i += 0x8000) t += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
    return { width: image.width, height: image.height, rgba: btoa(t) };
  }, GRAPH_PICTURE);
  const graph = rgbaOf(box);
  const [bx, by] = spot.box.map(Math.round);
  let unlike = 0;
  for (let y = 0; y < graph.height; y++)
    for (let x = 0; x < graph.width; x++) {
      const i = 4 * (y * graph.width + x), j = 4 * ((by + y) * picture.width + bx + x);
      if ([0, 1, 2].some((c) => graph.data[i + c] !== picture.data[j + c])) unlike++;
    }
  check(picture.width === windowDrawing.width && picture.height === windowDrawing.height && unlike === 0,
    `PNG beside the graph's box gives the whole window, ${picture.width} × ${picture.height}, the graph in its box `
    + `(${unlike} of its ${graph.width * graph.height} pixels unlike the box's)`);
  await page.mouse.click(spot.x, spot.y, { button: 'right' });
  const whole = (await downloaded(page, 'SVG')).bytes.toString();
  const { x, y } = await centreOf(page, GRAPH_PICTURE);
  await page.mouse.click(x, y, { button: 'right' });
  const own = (await downloaded(page, 'SVG')).bytes.toString();
  const shapes = own.split('\n').filter((l) => /^<(line|rect|circle|path|text)\b/.test(l));
  const missing = shapes.filter((l) => !whole.includes(l));
  check(shapes.length > 10 && missing.length === 0 && whole.includes(`translate(${bx} ${by})`),
    `SVG beside the graph's box gives the whole window with the graph's ${shapes.length} shapes at its place`
    + `${missing.length ? `; ${missing.length} missing` : ''}`);
}

// Ctrl+S on a focused control gives its window's menu; Escape closes it, the focus goes back.
async function keyboardMenu(page) {
  const bar = `${windowOf('linearsource')} .ctl[role="scrollbar"]`;
  await page.locator(bar).first().focus();
  await page.keyboard.press('Control+s');
  const shownMenu = await page.locator('.menu').isVisible();
  check(shownMenu, 'Ctrl+S on a control of the linear source gives the window\'s menu');
  await page.keyboard.press('ArrowDown');
  check((await page.evaluate(() => document.activeElement?.textContent)) === 'Save picture as SVG', 'Down moves to the next item');
  await page.keyboard.press('Escape');
  check(!(await page.locator('.menu').count()), 'Escape closes the menu');
  check(await page.evaluate((s) => document.activeElement === document.querySelector(s), bar),
    'the focus goes back to the bar');
  await page.keyboard.press('Shift+F10');
  const first = await page.locator('.menu [role="menuitem"]').first().textContent().catch(() => '');
  check(first === 'Save picture as PNG', `Shift+F10 gives the window's menu too: ${first}`);
  await page.keyboard.press('Escape');
}

// What a screen reader finds: names, live descriptions, and the live region.
async function accessible(page) {
  const radius = control(AKTINA);
  await page.waitForFunction((s) => document.querySelector(s).getAttribute('aria-label') === 'Radius of the sources', radius);
  check(true, 'the radius bar is named "Radius of the sources"');
  const scene = () => page.locator(windowOf('apotelesma')).getAttribute('aria-description');
  const before = await scene();
  check(/^Source of radius \d+ centred at/.test(before || ''), `the cylindrical window is described: ${before?.slice(0, 80)}…`);
  await page.locator(radius).focus();
  await page.keyboard.press('ArrowRight');
  await page.waitForFunction(([s, b]) => document.querySelector(s).getAttribute('aria-description') !== b,
    [windowOf('apotelesma'), before]);
  const after = await scene();
  check(after !== before, 'the description follows the radius');
  const said = await page.locator('.live[aria-live="polite"]').textContent();
  check(said === after, `the live region says the new description: ${said.slice(0, 60)}…`);
  check((await page.locator(GRAPH_PICTURE).getAttribute('aria-label')) === 'Graph of the light along the screen',
    'the graph\'s picture is named');
}

// A finger on the page, through the DevTools protocol: fingerOf(...)(type, x, y).
async function fingerOf(context, page) {
  const cdp = await context.newCDPSession(page);
  return (type, x, y) => cdp.send('Input.dispatchTouchEvent',
    { type, touchPoints: type === 'touchEnd' ? [] : [{ x, y, id: 1, radiusX: 4, radiusY: 4, force: 1 }] });
}

// The radius thumb dragged by a finger: the scene follows before it lifts, and the radius is
// left larger.
async function fingerDragsTheRadius(page, finger, what) {
  const bar = control(AKTINA);
  const start = Number(await page.locator(bar).getAttribute('aria-valuenow'));
  const before = await surfaceOf(page, 'apotelesma');
  const { x, y } = await centreOf(page, `${bar} .thumb`);
  await finger('touchStart', x, y);
  for (let dx = 5; dx <= 30; dx += 5) await finger('touchMove', x + dx, y);
  check(await drawingChanges(page, 'apotelesma', before.hash), `${what}the scene follows a finger dragging the radius thumb`);
  await finger('touchEnd', x + 30, y);
  const after = Number(await page.locator(bar).getAttribute('aria-valuenow'));
  check(after > start, `${what}the finger leaves the radius larger (${start} → ${after})`);
}

// A finger held still on the graph: its menu, under the readout there.
async function fingerHoldsTheGraph(page, finger, what) {
  const graph = await centreOf(page, GRAPH_PICTURE);
  await finger('touchStart', graph.x, graph.y);
  await page.locator('.menu').waitFor({ timeout: 5000 }).catch(() => {});
  await finger('touchEnd', graph.x, graph.y);
  const heading = await page.locator('.menu .heading').textContent().catch(() => '');
  const items = await page.locator('.menu [role="menuitem"]', { hasText: /PNG|SVG|Copy picture|CSV/ }).count();
  check(/^y = /.test(heading) && items === 4, `${what}a finger held on the graph gives its menu under the readout: ${JSON.stringify(heading.slice(0, 40))}…, ${items} items`);
}

// A finger: a tap on CONTINUE, and the radius thumb dragged, which moves the scene before it
// lifts.
async function touch(browser) {
  const context = await browser.newContext({ viewport: SCREEN, deviceScaleFactor: 1, hasTouch: true });
  const page = await context.newPage();
  page.setDefaultTimeout(15000);
  page.on('pageerror', (e) => check(false, `no error in the page: ${e.message}`));
  await page.goto(opt.url);
  await page.waitForSelector('#notice', { state: 'hidden' });
  const go = await centreOf(page, `${windowOf('eisagogiki')} button`);
  await page.touchscreen.tap(go.x, go.y);
  await page.waitForSelector(windowOf('apotelesma'), { state: 'visible' });
  check(true, 'a tap on CONTINUE shows the windows');
  const finger = await fingerOf(context, page);
  await fingerDragsTheRadius(page, finger, '');
  await fingerHoldsTheGraph(page, finger, '');
  await context.close();
}

// Scenes: a lesson chosen from the menu shows its note and its scene; Ctrl+Z and Ctrl+Y undo and
// redo it; Ctrl+Shift+S saves the scene; the saved file opened shows it with its title and note;
// a bad one is refused with its name and changes nothing.
async function scenes(page) {
  const twoSources = `${windowOf('apotelesma')} .ctl[data-index="${TWO_SOURCES}"] input`;
  const canvas = await page.locator(`${windowOf('apotelesma')} canvas.surface`).boundingBox();
  await page.mouse.click(canvas.x + canvas.width * 0.3, canvas.y + canvas.height * 0.85, { button: 'right' });
  await page.locator('.menu [role="menuitem"]', { hasText: 'Lessons' }).click();
  const titles = await page.locator('dialog.lessons [role="option"]').allTextContents();
  check(titles.length >= 6, `Lessons… lists the lessons: ${titles.length}`);
  for (let i = 0; i < 4; i++) await page.keyboard.press('ArrowDown');
  const shownNote = await page.locator('dialog.lessons .note').textContent();
  check(/^A red source above/.test(shownNote), `the chosen lesson's note shows: ${shownNote.slice(0, 40)}…`);
  await page.keyboard.press('Enter');
  await page.waitForFunction((s) => document.querySelector(s).checked, twoSources);
  check(await page.locator(twoSources).isChecked(), 'the lesson shows two sources');
  await page.keyboard.press('Control+z');
  await page.waitForFunction((s) => !document.querySelector(s).checked, twoSources);
  check(!(await page.locator(twoSources).isChecked()), 'Ctrl+Z undoes the lesson');
  await page.keyboard.press('Control+y');
  await page.waitForFunction((s) => document.querySelector(s).checked, twoSources);
  check(await page.locator(twoSources).isChecked(), 'Ctrl+Y redoes it');
  const [saved] = await Promise.all([page.waitForEvent('download'), page.keyboard.press('Control+Shift+S')]);
  const text = readFileSync(await saved.path()).toString();
  check(saved.suggestedFilename().endsWith('.skiafoto') && text.includes('"piges2": true') && text.includes('"xromata": true'),
    `Ctrl+Shift+S saves the scene: ${saved.suggestedFilename()}`);
  // Back to one source, then the saved file opened: two sources again.
  await page.keyboard.press('Control+z');
  await page.waitForFunction((s) => !document.querySelector(s).checked, twoSources);
  // Open scene… from the menu (a browser may keep Ctrl+O, a key of its own, from opening a chooser).
  const openScene = async () => {
    await page.mouse.click(canvas.x + canvas.width * 0.3, canvas.y + canvas.height * 0.85, { button: 'right' });
    const [chosen] = await Promise.all([page.waitForEvent('filechooser'),
      page.locator('.menu [role="menuitem"]', { hasText: 'Open scene' }).click()]);
    return chosen;
  };
  const chooser = await openScene();
  await chooser.setFiles({ name: 'two.skiafoto', mimeType: 'application/json', buffer: Buffer.from(text) });
  await page.waitForFunction((s) => document.querySelector(s).checked, twoSources);
  const note = await page.locator('dialog.message .text').textContent();
  check(note.startsWith('Red and green sources: coloured shadows\n\nA red source'), `Open scene… opens a saved scene, its title and note told: ${note.slice(0, 50)}…`);
  await page.keyboard.press('Enter');
  await page.locator('dialog.message').waitFor({ state: 'detached' });
  const bad = await openScene();
  await bad.setFiles({ name: 'letter.skiafoto', mimeType: 'text/plain', buffer: Buffer.from('Dear class,') });
  const said = await page.locator('dialog.message .text').textContent();
  check(said.startsWith('Cannot open letter.skiafoto: The file is not a scene'), `a bad file is refused: ${said}`);
  check(await page.locator(twoSources).isChecked(), 'and changes nothing');
  await page.keyboard.press('Enter');
}

// By the keyboard alone: Space presses CONTINUE, the focus shows on the first control, and Tab
// reaches every window, each window's drawing after its controls with its focus shown, where
// Ctrl+S and Shift+F10 give the window's menu (the graph's and the linear diagram's with their
// data).
async function keyboardOnly(browser) {
  const page = await open(browser);
  await page.keyboard.press('Space');
  await page.waitForSelector(windowOf('diagrlinear'), { state: 'visible' });
  await focusAfterContinue(page);
  const where = () => page.evaluate(() => {
    const a = document.activeElement;
    const cs = getComputedStyle(a);
    return {
      window: a.closest('section.window')?.dataset.name || '', surface: a.matches('canvas.surface'),
      shown: cs.outlineStyle !== 'none' && parseFloat(cs.outlineWidth) >= 1,
    };
  });
  const drawings = new Map(); // window -> whether its focus showed
  const windows = new Set();
  for (let i = 0; i < 60; i++) {
    await page.keyboard.press('Tab');
    const at = await where();
    windows.add(at.window);
    if (!at.surface || drawings.has(at.window)) continue;
    drawings.set(at.window, at.shown);
    // The window's menu, by Ctrl+S on its drawing and by Shift+F10.
    for (const key of ['Control+s', 'Shift+F10']) {
      await page.keyboard.press(key);
      const items = await page.locator('.menu [role="menuitem"]').allTextContents();
      const data = items.some((t) => t.startsWith('Save data as CSV'));
      check(items[0] === 'Save picture as PNG' && data === (at.window === 'grafiki' || at.window === 'diagrlinear'),
        `${key} on the drawing of ${at.window} gives its menu (${items.length} items${data ? ', its data among them' : ''})`);
      await page.keyboard.press('Escape');
      check((await where()).surface, 'Escape gives the focus back to the drawing');
    }
  }
  check(FOUR_WINDOWS.every((w) => windows.has(w)), `Tab reaches every window: ${[...windows].filter(Boolean).join(', ')}`);
  check(FOUR_WINDOWS.every((w) => drawings.get(w) === true),
    `Tab reaches every window's drawing, its focus shown: ${[...drawings].map(([w, shown]) => `${w}${shown ? '' : ' (not shown)'}`).join(', ')}`);
  await page.context().close();
}

// The menus and the lessons' dialog stand whole on the page by their final size, each item on
// one line, in both languages on small screens: the menu opened at the page's bottom-right
// corner, by the right button, and at the window's corner by Ctrl+S.
async function menusWithinPage(browser) {
  for (const lang of ['el', 'en'])
    for (const size of [{ width: 800, height: 600 }, { width: 1024, height: 768 }]) {
      const page = await open(browser, `?lang=${lang}`, size);
      const what = `${lang === 'el' ? 'in Greek' : 'in English'} at ${size.width} × ${size.height}`;
      await page.keyboard.press('Space');
      await page.waitForSelector(windowOf('diagrlinear'), { state: 'visible' });
      await captionsFit(page, what);
      const within = async (selector) => page.evaluate((s) => {
        const page = document.documentElement;
        const boxes = [...document.querySelectorAll(s)].map((el) => el.getBoundingClientRect());
        const lowest = Math.min(...boxes.map((b) => b.height));
        return {
          count: boxes.length,
          out: boxes.filter((b) => b.left < 0 || b.top < 0 || b.right > page.clientWidth || b.bottom > page.clientHeight).length,
          wrapped: boxes.filter((b) => b.height > lowest + 1).length,
        };
      }, selector);
      await page.mouse.click(size.width - 2, size.height - 2, { button: 'right' });
      let r = await within('.menu [role="menuitem"]');
      check(r.count >= 10 && r.out === 0 && r.wrapped === 0,
        `${what}, the menu at the page's corner lies on the page, each item on one line (${r.count} items, ${r.out} off the page, ${r.wrapped} wrapped)`);
      await page.keyboard.press('Escape');
      await page.locator(`${windowOf('diagrlinear')} canvas.surface`).focus();
      await page.keyboard.press('Control+s');
      r = await within('.menu [role="menuitem"]');
      check(r.count >= 10 && r.out === 0 && r.wrapped === 0, `${what}, Ctrl+S gives the menu on the page (${r.out} items off it, ${r.wrapped} wrapped)`);
      await page.keyboard.press('End');
      await page.keyboard.press('ArrowUp');
      await page.keyboard.press('Enter');
      r = await within('dialog.lessons');
      check(r.count === 1 && r.out === 0, `${what}, the lessons' dialog lies on the page`);
      await page.keyboard.press('Escape');
      await page.context().close();
    }
}

async function greek(browser) {
  const page = await open(browser, '?lang=el');
  check((await page.evaluate(() => document.documentElement.lang)) === 'el', 'the page is Greek with ?lang=el');
  const continueEl = greekOf('Eisagogiki', 'CONTINUE');
  check((await text(page, `${windowOf('eisagogiki')} button`)) === continueEl,
    `the introduction's button reads ${continueEl}`);
  await page.click(`${windowOf('eisagogiki')} button`);
  const caption = greekOf('Apotelesma', 'CYLINDRICAL SOURCES');
  const shown = await text(page, `${windowOf('apotelesma')} .caption`);
  check(/[\u0370-\u03ff]/.test(shown) && shown === caption, `the cylindrical window's caption reads ${shown}`);
  const calculations = await text(page, control(CALCULATIONS));
  check(calculations === greekOf('Apotelesma', ' CALCULATIONS'), `CALCULATIONS reads ${calculations.trim()}`);
  // The page's own texts and the readout in Greek.
  await page.click(control(CALCULATIONS));
  const said = await readout(page, [greekOf('Readout', "  Al Haytham's ratio φ/θ ").trim()]);
  check(/[\u0370-\u03ff]/.test(said || ''), 'the readout is Greek');
  const { x, y } = await centreOf(page, GRAPH_PICTURE);
  await page.mouse.click(x, y, { button: 'right' });
  const first = await page.locator('.menu [role="menuitem"]').first().textContent();
  check(first === greekOf('Page', 'Save picture as PNG'), `the menu is Greek: ${first}`);
  await page.context().close();
}

// ---- Offline and installable ----

// The site served from a folder that can be swapped for another at the same address, as a
// school's server is when a new version is published: a static server with the MIME types the
// README asks for.
const MIME = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.png': 'image/png', '.svg': 'image/svg+xml',
  '.webmanifest': 'application/manifest+json' };
async function swappableSite(root) {
  const http = await import('node:http');
  const site = { root };
  site.server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/^\/+/, '') || 'index.html';
    let body;
    try {
      if (name.includes('..')) throw new Error('outside');
      body = readFileSync(path.join(site.root, name));
    } catch {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { 'Content-Type': MIME[path.extname(name)] || 'application/octet-stream' }).end(body);
  });
  await new Promise((resolve) => site.server.listen(0, '127.0.0.1', resolve));
  site.url = `http://127.0.0.1:${site.server.address().port}/`;
  return site;
}

// A copy of the built site as a new build of it would be: one file changed, and the service
// worker written again for the new set of files by the build's own script.
async function newBuildOf(from, to) {
  const { cpSync } = await import('node:fs');
  const { execFileSync } = await import('node:child_process');
  cpSync(from, to, { recursive: true });
  const index = path.join(to, 'index.html');
  writeFileSync(index, readFileSync(index, 'utf8').replace('<title>', '<meta name="build" content="new">\n<title>'));
  const files = readFileSync(path.join(from, 'sw.js'), 'utf8').match(/^const FILES = \[(.*)\];$/m)[1]
    .split(',').map((f) => f.trim().replace(/^'|'$/g, ''));
  execFileSync('python3', [path.join(opt.source, 'web/site/version.py'), path.join(opt.source, 'web/site/sw.js'),
    path.join(to, 'sw.js'), to, ...files]);
  return files;
}

// The page's service worker ready with the whole site kept: the names of the caches.
const siteKept = (page) => page.evaluate(async () => {
  const registration = await navigator.serviceWorker.ready;
  const sw = await (await fetch(registration.active.scriptURL)).text();
  const version = sw.match(/const VERSION = '([0-9a-f]+)'/)[1];
  return { version, caches: await caches.keys() };
});

// The introduction, CONTINUE, a bar and ZOOM on a page loaded again: the lesson goes on.
async function lessonGoesOn(page, what) {
  await page.waitForSelector('#notice', { state: 'hidden' });
  check(await page.locator(`${windowOf('eisagogiki')} button`).isVisible(), `${what}: the introduction shows`);
  await page.click(`${windowOf('eisagogiki')} button`);
  await page.waitForSelector(windowOf('diagrlinear'), { state: 'visible' });
  const s = await surfaceOf(page, 'apotelesma');
  check(s.drawn >= MIN_DRAWN_PIXELS, `${what}: CONTINUE shows the cylindrical window with its drawing`);
  const bar = control(XKENTRO);
  await page.click(`${bar} .arrow.inc`);
  check((await page.locator(bar).getAttribute('aria-valuenow')) === '-1', `${what}: a bar's arrow moves it`);
  check(await drawingChanges(page, 'apotelesma', s.hash), `${what}: the scene follows the bar`);
  const moved = (await surfaceOf(page, 'apotelesma')).hash;
  await page.click(control(ZOOM));
  check(await drawingChanges(page, 'apotelesma', moved), `${what}: ZOOM draws the zoomed scene`);
}

// Visited once, the page loads and gives a lesson with the network cut; a new build served at
// the same address afterwards replaces the kept one whole: every file the page gets is the new
// build's and only its cache is left.
async function offline(browser) {
  const { mkdtempSync, rmSync } = await import('node:fs');
  const os = await import('node:os');
  const scratch = mkdtempSync(path.join(os.tmpdir(), 'skiafoto-site-'));
  const { cpSync } = await import('node:fs');
  const first = path.join(scratch, 'first'), second = path.join(scratch, 'second');
  cpSync(opt.site, first, { recursive: true });
  const files = await newBuildOf(opt.site, second);
  const site = await swappableSite(first);
  const context = await browser.newContext({ viewport: SCREEN, deviceScaleFactor: 1 });
  try {
    const page = await context.newPage();
    page.setDefaultTimeout(15000);
    page.on('pageerror', (e) => check(false, `no error in the page: ${e.message}`));
    await page.goto(site.url);
    await page.waitForSelector('#notice', { state: 'hidden' });
    const kept = await siteKept(page);
    check(kept.caches.length === 1 && kept.caches[0] === `skiafoto-${kept.version}`,
      `one visit keeps the site in one cache of its version: ${kept.caches.join(', ')}`);
    await context.setOffline(true);
    await page.reload();
    await lessonGoesOn(page, 'offline');
    await context.setOffline(false);

    // The new build published; the next visit, by a lesson's link, finds it and is the new
    // build's alone, the lesson opened by it.
    site.root = second;
    await page.goto(`${site.url}?lang=en#lesson=4`);
    let now = null;
    for (let i = 0; i < 100 && !(now && now.build); i++) {
      await page.waitForTimeout(150);
      now = await page.evaluate(() => ({ build: Boolean(document.querySelector('meta[name="build"]')) })).catch(() => null);
    }
    check(Boolean(now && now.build), 'the next visit after a new build is published shows the new build');
    await page.waitForLoadState('load');
    const twoSources = `${windowOf('apotelesma')} .ctl[data-index="${TWO_SOURCES}"] input`;
    const opened = await page.waitForFunction((sel) => document.querySelector(sel)?.checked, twoSources, { timeout: 5000 })
      .then(() => true, () => false);
    check(opened, 'the new build opens the lesson of the link the visit came by');
    await page.keyboard.press('Escape');
    const replaced = await siteKept(page);
    const got = await page.evaluate(async (names) => {
      const out = {};
      for (const name of names) {
        const bytes = new Uint8Array(await (await fetch(name)).arrayBuffer());
        let h = 2166136261;
        for (const b of bytes) h = Math.imul(h ^ b, 16777619) >>> 0;
        out[name] = h;
      }
      return out;
    }, files);
    const hashOf = (file) => {
      let h = 2166136261;
      for (const b of readFileSync(file)) h = Math.imul(h ^ b, 16777619) >>> 0;
      return h;
    };
    const old = files.filter((name) => got[name] !== hashOf(path.join(second, name)));
    check(old.length === 0, `every file of the page is the new build's${old.length ? `; not: ${old.join(', ')}` : ''}`);
    check(replaced.version !== kept.version && replaced.caches.length === 1 && replaced.caches[0] === `skiafoto-${replaced.version}`,
      `the new build's cache replaces the old one whole: ${replaced.caches.join(', ')}`);
    await context.setOffline(true);
    await page.reload();
    check(await page.locator('meta[name="build"]').count() === 1, 'offline, the page is the new build');
    await lessonGoesOn(page, 'offline after the new build');
  } finally {
    await context.close();
    site.server.close();
    rmSync(scratch, { recursive: true, force: true });
  }
}

// Chromium's own check that the site can be installed as an app (its manifest, icons and
// service worker), in English and, named in Greek, in Greek: in a profile of its own, as a
// browser's private window installs nothing.
async function installable() {
  const { mkdtempSync, rmSync } = await import('node:fs');
  const os = await import('node:os');
  for (const [query, name] of [['', 'Skiafoto: light and shadow'], ['?lang=el', 'Σκιαφώτο: φως και σκιά']]) {
    const profile = mkdtempSync(path.join(os.tmpdir(), 'skiafoto-profile-'));
    const context = await chromium.launchPersistentContext(profile, { executablePath: opt.chromium,
      args: ['--no-sandbox'], headless: true, viewport: SCREEN, deviceScaleFactor: 1 });
    const page = context.pages()[0] || await context.newPage();
    page.setDefaultTimeout(15000);
    page.on('pageerror', (e) => check(false, `no error in the page: ${e.message}`));
    await page.goto(opt.url + query);
    await page.waitForSelector('#notice', { state: 'hidden' });
    await siteKept(page);
    const cdp = await page.context().newCDPSession(page);
    // The Greek page names its manifest once its language is chosen: Chromium reads it again,
    // and finds the site installable once it has; on a machine busy with other tests, after
    // more than 5 s.
    let data, errors, manifest = {};
    for (let i = 0; i < 200 && manifest.name !== name; i++) {
      if (i) await page.waitForTimeout(100);
      ({ data, errors } = await cdp.send('Page.getAppManifest'));
      manifest = JSON.parse(data || '{}');
    }
    let installabilityErrors = [];
    for (let i = 0; i < 30; i++) {
      if (i) await page.waitForTimeout(100);
      ({ installabilityErrors } = await cdp.send('Page.getInstallabilityErrors'));
      if (installabilityErrors.length === 0) break;
    }
    check(installabilityErrors.length === 0, `Chromium finds the site${query ? ` with ${query}` : ''} installable${installabilityErrors.length
      ? `; not: ${installabilityErrors.map((e) => e.errorId).join(', ')}` : ''}`);
    check(errors.length === 0 && manifest.name === name && manifest.display === 'standalone'
      && [192, 512].every((size) => manifest.icons.some((i) => i.sizes === `${size}x${size}` && i.type === 'image/png')),
    `its manifest names it "${manifest.name}", opens it in its own window (${manifest.display}) with icons of 192 and 512 pixels`);
    await context.close();
    rmSync(profile, { recursive: true, force: true });
  }
}

// ---- A scene by link ----

// What a page shows of its scene: every window shown, each control's text, value and state, and
// each window's drawing (a hash of its pixels); with `valuesOnly`, its controls' values alone.
async function sceneShown(page, valuesOnly = false) {
  const windows = await page.evaluate(() => [...document.querySelectorAll('section.window')]
    .filter((w) => !w.hidden && getComputedStyle(w).display !== 'none')
    .map((w) => ({
      name: w.dataset.name,
      controls: [...w.querySelectorAll('.ctl')].map((c) => [c.dataset.index, c.hidden, c.textContent,
        c.getAttribute('aria-valuenow'), c.querySelector('input') ? c.querySelector('input').checked : null].join('|')),
    })));
  if (valuesOnly) {
    return JSON.stringify(windows.map((w) => w.controls.map((c) => c.split('|')).filter((c) => c[3] || c[4])
      .map((c) => `${c[0]}:${c[3]}${c[4]}`)));
  }
  for (const w of windows) {
    if (w.name !== 'eisagogiki') w.drawing = (await surfaceOf(page, w.name)).hash;
  }
  return JSON.stringify(windows);
}

// A page opened at an address in a context of its own; the message it shows at the start, if any,
// read and closed.
async function openAt(browser, address, init) {
  const context = await browser.newContext({ viewport: SCREEN, deviceScaleFactor: 1 });
  if (init) await context.addInitScript(init);
  const page = await context.newPage();
  page.setDefaultTimeout(15000);
  page.on('pageerror', (e) => check(false, `no error in the page at ${address.slice(0, 80)}: ${e.message}`));
  await page.goto(address);
  await page.waitForSelector('#notice', { state: 'hidden' });
  await page.waitForLoadState('networkidle');
  let message = '';
  const dialog = page.locator('dialog.message[open]');
  if (await dialog.count()) {
    message = await dialog.first().locator('.text').textContent();
    await dialog.first().locator('button').click();
  }
  return { page, message };
}

// The introduction alone, as the page starts.
const startsAsUsual = (page) => page.evaluate(() => {
  const shownNames = [...document.querySelectorAll('section.window')]
    .filter((w) => !w.hidden && getComputedStyle(w).display !== 'none' && !w.inert).map((w) => w.dataset.name);
  return shownNames.join() === 'eisagogiki';
});

// The window's menu's "Copy link to this scene", by the right button on the cylindrical drawing.
async function copyLinkByMenu(page) {
  const scene = await page.locator(`${windowOf('apotelesma')} canvas.surface`).boundingBox();
  await page.mouse.click(scene.x + scene.width * 0.3, scene.y + scene.height * 0.85, { button: 'right' });
  await page.locator('.menu [role="menuitem"]', { hasText: 'Copy link to this scene' }).click();
}

async function sceneLinks(browser) {
  // A scene made by the mouse, its link copied.
  const page = await open(browser);
  await page.context().grantPermissions(['clipboard-read', 'clipboard-write'], { origin: new URL(opt.url).origin });
  await page.click(`${windowOf('eisagogiki')} button`);
  for (const index of [TWO_SOURCES, COLOURED]) await page.click(`${control(index)} input`);
  const { x, y, box } = await centreOf(page, `${control(AKTINA)} .thumb`);
  await page.mouse.move(x, y);
  await page.mouse.down();
  await page.mouse.move(x + 40, y, { steps: 4 });
  await page.mouse.up();
  const bar = await page.locator(control(MEGETHOS)).boundingBox();
  await page.mouse.click(bar.x + bar.width - 20, bar.y + bar.height / 2);
  check(box.width > 0, 'the radius thumb was dragged');
  await page.waitForTimeout(300);
  const made = await sceneShown(page, true);
  await copyLinkByMenu(page);
  const link = await page.evaluate(() => navigator.clipboard.readText());
  const fragment = new URL(link).hash;
  check(link.startsWith(opt.url.replace(/\/?$/, '')) && /^#scene=[A-Za-z0-9_-]+$/.test(fragment) && link.length < 400,
    `"Copy link to this scene" copies the page's address with the scene (${link.length} characters)`);

  // The same scene saved and opened as a file on this page, as `skiafoto FILE` opens it (its
  // labels all written by its bars, its drawing built anew): what the link must show.
  const canvas = await page.locator(`${windowOf('apotelesma')} canvas.surface`).boundingBox();
  await page.mouse.click(canvas.x + canvas.width * 0.3, canvas.y + canvas.height * 0.85, { button: 'right' });
  const saved = await downloaded(page, 'Save scene');
  await page.mouse.click(canvas.x + canvas.width * 0.3, canvas.y + canvas.height * 0.85, { button: 'right' });
  const [chooser] = await Promise.all([page.waitForEvent('filechooser'),
    page.locator('.menu [role="menuitem"]', { hasText: 'Open scene' }).click()]);
  await chooser.setFiles({ name: 'made.skiafoto', mimeType: 'application/json', buffer: saved.bytes });
  await page.waitForTimeout(500);
  const fromFile = await sceneShown(page);
  check(await sceneShown(page, true) === made, 'the scene made by the mouse, saved and opened as a file, keeps its values');

  // Opened in a new page: the same scene, label by label and drawing by drawing.
  const { page: opened, message } = await openAt(browser, link);
  const again = await sceneShown(opened);
  check(await sceneShown(opened, true) === made, 'the link opens the scene made by the mouse, every value');
  check(again === fromFile, `the link opens the same scene as its file, label by label and drawing by drawing${again === fromFile ? '' : `:\n${fromFile}\n${again}`}`);
  check(message === '', `a scene without a note opens without a message${message ? `: ${message}` : ''}`);
  check(await opened.evaluate(() => location.hash === ''), 'the link\'s fragment is taken off the address once read');
  await opened.context().close();

  // A lesson's link: short, and it opens the lesson with its note.
  const { readdirSync } = await import('node:fs');
  const lessonFile = readdirSync(path.join(opt.source, 'lessons')).sort().filter((f) => f.endsWith('.skiafoto'))[3];
  const lesson = JSON.parse(readFileSync(path.join(opt.source, 'lessons', lessonFile), 'utf8'));
  const { page: lessonPage, message: note } = await openAt(browser, `${opt.url}#lesson=4`);
  check(note.includes(lesson.title.en) && note.includes(lesson.note.en), `#lesson=4 opens the fourth lesson with its note: ${note.slice(0, 60)}…`);
  await lessonPage.context().grantPermissions(['clipboard-read', 'clipboard-write'], { origin: new URL(opt.url).origin });
  await copyLinkByMenu(lessonPage);
  const lessonLink = await lessonPage.evaluate(() => navigator.clipboard.readText());
  check(new URL(lessonLink).hash === '#lesson=4', `the lesson's own link is short: ${lessonLink}`);
  await lessonPage.context().close();

  // Cut, changed, from a newer program, or not a link at all: refused with a message, and the
  // page starts as usual; nothing of the link reaches the page as markup.
  const payload = fragment.slice('#scene='.length);
  const changed = payload.slice(0, 20) + (payload[20] === 'A' ? 'B' : 'A') + payload.slice(21);
  const bytes = Buffer.from(payload, 'base64url');
  bytes[0] += 1; // the version after the page's own
  const newer = bytes.toString('base64url');
  for (const [what, bad, said] of [['cut', payload.slice(0, payload.length - 12), 'cut short or changed'],
    ['changed', changed, 'cut short or changed'], ['from a newer Skiafoto', newer, 'newer Skiafoto'],
    ['of markup', encodeURIComponent('<img src=x onerror="document.title=1">'), 'cut short or changed']]) {
    const { page: refused, message: why } = await openAt(browser, `${opt.url}#scene=${bad}`);
    check(why.startsWith('Cannot open the link: ') && why.includes(said), `a link ${what} is refused with a message: ${why}`);
    check(await startsAsUsual(refused), `after a link ${what} the page starts as usual`);
    check(await refused.evaluate(() => !document.querySelector('img') && document.title !== '1'), `nothing of a link ${what} reaches the page as markup`);
    await refused.context().close();
  }

  // Where the page may not write to the clipboard: the link shown selected, to copy by hand.
  const { page: noClipboard } = await openAt(browser, link, () => {
    Object.defineProperty(navigator, 'clipboard', { value: { writeText: () => Promise.reject(new Error('not allowed')) } });
  });
  await copyLinkByMenu(noClipboard);
  const hand = await noClipboard.waitForSelector('dialog.link[open] textarea').then((el) => el.evaluate((t) => ({
    value: t.value, selected: t.selectionStart === 0 && t.selectionEnd === t.value.length, focused: document.activeElement === t,
  })));
  check(hand.value === link && hand.selected && hand.focused, 'without the clipboard the link is shown selected to copy by hand');
  await noClipboard.context().close();
  await page.context().close();
}

// ---- Inside another page ----

// The page in an <iframe> of another site's page, as a school's learning platform shows it: it
// stays in its frame, CONTINUE and a bar work by the mouse, and the keys reach the page and stay
// there.
async function inFrame(browser) {
  const http = await import('node:http');
  const parent = `<!DOCTYPE html><html><head><meta charset="utf-8"><title>Lesson</title></head><body>
<h1>Light and shadow</h1><input id="answer">
<iframe src="${opt.url}" title="Skiafoto" width="1280" height="720" style="border: 0"
        allow="clipboard-write; fullscreen"></iframe></body></html>`;
  const server = http.createServer((req, res) => {
    res.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' }).end(parent);
  });
  await new Promise((resolve) => server.listen(0, 'localhost', resolve));
  const context = await browser.newContext({ viewport: { width: 1400, height: 900 }, deviceScaleFactor: 1 });
  try {
    const top = await context.newPage();
    top.setDefaultTimeout(15000);
    top.on('pageerror', (e) => check(false, `no error in the page: ${e.message}`));
    const keysInParent = [];
    const home = `http://localhost:${server.address().port}/`;
    await top.goto(home);
    await top.evaluate(() => { window.keysSeen = []; document.addEventListener('keydown', (e) => window.keysSeen.push(e.key)); });
    const frame = top.frameLocator('iframe');
    await frame.locator('#notice').waitFor({ state: 'hidden' });
    await frame.locator(`${windowOf('eisagogiki')} button`).click();
    await frame.locator(windowOf('diagrlinear')).waitFor({ state: 'visible' });
    check(top.url() === home, 'inside a frame, the page stays in its frame and leaves the page around it alone');
    const bar = frame.locator(control(XKENTRO));
    await frame.locator(`${control(XKENTRO)} .arrow.inc`).click();
    check((await bar.getAttribute('aria-valuenow')) === '-1', 'inside a frame, a bar\'s arrow moves it');
    // The keys: the focus on the bar after its click, Right arrow steps it on.
    await top.keyboard.press('ArrowRight');
    check((await bar.getAttribute('aria-valuenow')) === '-2', `inside a frame, the keys reach the page: ${await bar.getAttribute('aria-valuenow')}`);
    await frame.locator(control(ZOOM)).click();
    const zoomed = async () => {
      const box = await frame.locator(windowOf('apotelesma')).boundingBox();
      return box.width === 1280 && box.height === 720;
    };
    check(await zoomed(), 'inside a frame, ZOOM gives the scene the whole frame');
    await top.keyboard.press('Escape');
    await top.waitForTimeout(200);
    check(!(await zoomed()), 'inside a frame, Escape brings the standard view back');
    const inFrameFocus = await top.evaluate(() => document.activeElement?.tagName);
    keysInParent.push(...await top.evaluate(() => window.keysSeen));
    check(inFrameFocus === 'IFRAME' && keysInParent.length === 0,
      `inside a frame, the focus and the keys stay in the frame (${inFrameFocus}, ${keysInParent.length} keys in the page around it)`);
  } finally {
    await context.close();
    server.close();
  }
}

// ---- Phones and upright tablets ----

// The introduction's CONTINUE on a page: its place and its size as drawn, and whether the page
// shows its whole width.
const continueOf = (page) => page.evaluate((selector) => {
  const b = document.querySelector(selector);
  const r = b.getBoundingClientRect();
  return { x: r.left + r.width / 2, y: r.top + r.height / 2, box: { x: r.left, y: r.top, width: r.width, height: r.height },
    drawnHeight: r.height, laidHeight: b.offsetHeight, shown: r.top >= 0 && r.bottom <= innerHeight };
}, `${windowOf('eisagogiki')} button`);

// The introduction's drawing on a narrow page: the pixels other than its background right of the
// page's right edge, and whether the page, or the introduction in it, can be scrolled sideways.
const introductionBeyondTheRight = (page) => page.evaluate(async (selector) => {
  const canvas = document.querySelector(selector);
  const image = await window.skiafotoPixels(canvas);
  const px = new Uint32Array(image.data.buffer);
  const scale = image.width / canvas.getBoundingClientRect().width;
  const from = Math.floor(innerWidth * scale);
  const background = px[0];
  let beyond = 0;
  for (let y = 0; y < image.height; y++)
    for (let x = Math.max(0, from); x < image.width; x++) if (px[y * image.width + x] !== background) beyond++;
  const desktop = document.getElementById('desktop');
  return { beyond, sideways: Math.max(document.scrollingElement.scrollWidth - innerWidth, desktop.scrollWidth - desktop.clientWidth) };
}, `${windowOf('eisagogiki')} canvas.surface`);

// A phone (390 × 844, 360 × 640, and held sideways, 844 × 390) and an upright tablet (768 ×
// 1024), by finger: the introduction at the size it has on a wide page, nothing of it right of
// the page, scrolled upwards by a finger to CONTINUE; then one window at a time over the whole
// width with a switcher that reaches all four, no sideways scrolling, a finger dragging a thumb
// moves the scene, a finger held on the graph gives the readout and the menu, and ZOOM gives the
// scene the whole page.
async function phonesAndTablets(browser) {
  const wide = await open(browser, '', { width: 1366, height: 768 });
  const wideContinue = await continueOf(wide);
  await wide.context().close();
  for (const size of [{ width: 390, height: 844 }, { width: 360, height: 640 }, { width: 768, height: 1024 }, { width: 844, height: 390 }]) {
    const what = `at ${size.width} × ${size.height}`;
    const context = await browser.newContext({ viewport: size, deviceScaleFactor: 2, hasTouch: true, isMobile: true });
    const page = await context.newPage();
    page.setDefaultTimeout(15000);
    page.on('pageerror', (e) => check(false, `no error in the page: ${e.message}`));
    await page.goto(opt.url);
    await page.waitForSelector('#notice', { state: 'hidden' });
    const sideways = () => page.evaluate(() => document.scrollingElement.scrollWidth - window.innerWidth);
    const finger = await fingerOf(context, page);

    const atStart = await continueOf(page);
    check(atStart.drawnHeight === wideContinue.drawnHeight && atStart.drawnHeight === atStart.laidHeight,
      `${what}, the introduction is drawn at its size on a wide page: CONTINUE ${atStart.drawnHeight} pixels high, ${wideContinue.drawnHeight} there`);
    const right = await introductionBeyondTheRight(page);
    check(right.beyond === 0 && right.sideways <= 0,
      `${what}, nothing of the introduction lies right of the page, nor scrolls sideways: ${right.beyond} pixels, ${right.sideways} sideways`);
    // A finger pushes the page upwards until CONTINUE shows.
    let button = atStart;
    for (let i = 0; i < 8 && !button.shown; i++) {
      const x = size.width / 2;
      await finger('touchStart', x, size.height * 0.8);
      for (let y = size.height * 0.8; y > size.height * 0.3; y -= 10) await finger('touchMove', x, y);
      await finger('touchEnd');
      await page.waitForTimeout(100);
      button = await continueOf(page);
    }
    check(button.shown && button.box.x >= 0 && button.box.x + button.box.width <= size.width && await sideways() <= 0,
      `${what}, a finger scrolls the introduction up to CONTINUE, all of it on the page, nothing sideways${atStart.shown ? ' (shown at once)' : ''}`);
    await shoot(page, `phone-introduction-${size.width}x${size.height}`);
    await page.touchscreen.tap(button.x, button.y);
    await page.waitForSelector(`.switcher button >> nth=3`, { state: 'visible' });
    // The windows the finger can reach: those that show their drawing's middle.
    const reachable = () => page.evaluate((names) => names.filter((name) => {
      const el = document.querySelector(`section.window[data-name="${name}"]`);
      if (!el || el.hidden || el.inert) return false;
      const r = el.getBoundingClientRect();
      const x = r.left + r.width / 2, y = r.top + r.height / 2;
      return x >= 0 && x < innerWidth && y >= 0 && y < innerHeight && document.elementFromPoint(x, y)?.closest('section') === el
        && r.left === 0 && r.top === 0 && r.width === innerWidth;
    }), FOUR_WINDOWS);
    const first = await reachable();
    check(first.join() === 'apotelesma', `${what}, CONTINUE shows one window over the whole width: ${first.join(', ')}`);
    const reached = [];
    for (let i = 0; i < 4; i++) {
      const b = await centreOf(page, `.switcher button >> nth=${i}`);
      await page.touchscreen.tap(b.x, b.y);
      const now = await reachable();
      if (now.length === 1) reached.push(now[0]);
    }
    check(FOUR_WINDOWS.every((w) => reached.includes(w)) && reached.length === 4,
      `${what}, the switcher reaches all four windows, one at a time: ${reached.join(', ')}`);
    check(await sideways() <= 0, `${what}, no sideways scrolling`);

    const tapSwitcher = async (name) => {
      const b = await centreOf(page, `.switcher button[data-name="${name}"]`);
      await finger('touchStart', b.x, b.y);
      await finger('touchEnd', b.x, b.y);
      await page.waitForFunction((sel) => {
        const el = document.querySelector(sel);
        return !el.inert && el.getBoundingClientRect().left === 0;
      }, windowOf(name));
    };
    await tapSwitcher('apotelesma');
    await fingerDragsTheRadius(page, finger, `${what}, `);

    await tapSwitcher('grafiki');
    await fingerHoldsTheGraph(page, finger, `${what}, `);
    const menuBox = await page.locator('.menu').boundingBox().catch(() => null);
    check(menuBox && menuBox.x >= 0 && menuBox.x + menuBox.width <= size.width + 0.5,
      `${what}, the menu and its readout lie within the page's width: ${menuBox && `${menuBox.x} to ${menuBox.x + menuBox.width}`}`);
    await page.keyboard.press('Escape');

    await tapSwitcher('apotelesma');
    const zoom = await centreOf(page, control(ZOOM));
    await page.touchscreen.tap(zoom.x, zoom.y);
    const whole = await page.waitForFunction(([sel, w, h]) => {
      const r = document.querySelector(sel).getBoundingClientRect();
      return r.left === 0 && r.top === 0 && r.width === w && r.height === h;
    }, [windowOf('apotelesma'), size.width, size.height], { timeout: 5000 }).then(() => true, () => false);
    check(whole && !(await page.locator('.switcher').isVisible()), `${what}, ZOOM gives the scene the whole page`);
    check(await sideways() <= 0, `${what}, no sideways scrolling in the zoom view`);
    const back = await centreOf(page, control(BACK));
    await page.touchscreen.tap(back.x, back.y);
    await page.waitForSelector('.switcher', { state: 'visible' });
    check((await reachable()).join() === 'apotelesma', `${what}, BACK brings one window over the whole width and the switcher back`);
    await shoot(page, `phone-${size.width}x${size.height}`);
    await context.close();
  }
}

// A phone's page (390 × 844, touch) and an upright tablet's (768 × 1024) in Debian's Firefox ESR,
// driven through WebDriver BiDi: the introduction at its wide page's size with nothing of it
// right of the page, scrolled to CONTINUE (by the wheel: headless Firefox scrolls nothing by a
// finger it is given, on any page), a tap on CONTINUE, the switcher reaching all four windows, a
// finger dragging a thumb, a finger held on the graph giving the readout and the menu within the
// page, the scene's link from that menu opening the same scene, and a lesson's link opening it.
// Skipped, saying so, where Firefox ESR is not installed.
async function phoneInFirefox() {
  if (!opt.firefox) {
    console.log('skip: no Firefox ESR on this machine (Debian\'s firefox-esr): the phone\'s page not tried in it');
    return;
  }
  const puppeteer = createRequire(path.join(opt.modules, 'package.json'))('puppeteer-core');
  const browser = await puppeteer.launch({ browser: 'firefox', executablePath: opt.firefox, headless: true });
  console.log(`Firefox ${await browser.version()}`);
  const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
  const load = async (viewport, address = opt.url) => {
    const page = await browser.newPage();
    page.setDefaultTimeout(15000);
    page.on('pageerror', (e) => check(false, `Firefox: no error in the page: ${e.message}`));
    await page.setViewport(viewport);
    await page.goto(address);
    await page.waitForSelector('#notice', { hidden: true });
    return page;
  };
  const centre = (page, selector) => page.$eval(selector, (el) => {
    const r = el.getBoundingClientRect();
    return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
  });
  try {
    const wide = await load({ width: 1366, height: 768 });
    const wideContinue = await continueOf(wide);
    await wide.close();
    for (const size of [{ width: 390, height: 844 }, { width: 768, height: 1024 }]) {
      const what = `Firefox at ${size.width} × ${size.height}`;
      const page = await load({ ...size, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
      const atStart = await continueOf(page);
      check(atStart.drawnHeight === wideContinue.drawnHeight,
        `${what}, the introduction is drawn at its size on a wide page: CONTINUE ${atStart.drawnHeight} pixels high, ${wideContinue.drawnHeight} there`);
      const right = await introductionBeyondTheRight(page);
      check(right.beyond === 0 && right.sideways <= 0,
        `${what}, nothing of the introduction lies right of the page, nor scrolls sideways: ${right.beyond} pixels, ${right.sideways} sideways`);
      let button = atStart;
      await page.mouse.move(size.width / 2, size.height / 2);
      for (let i = 0; i < 8 && !button.shown; i++) {
        await page.mouse.wheel({ deltaY: size.height / 2 });
        await pause(200);
        button = await continueOf(page);
      }
      check(button.shown, `${what}, the introduction scrolls up to CONTINUE`);
      await page.touchscreen.tap(button.x, button.y);
      await page.waitForSelector('.switcher button:nth-child(4)', { visible: true });
      const chosen = () => page.evaluate(() => [...document.querySelectorAll('section.window.chosen')]
        .filter((el) => { const r = el.getBoundingClientRect(); return r.left === 0 && r.top === 0 && r.width === innerWidth; })
        .map((el) => el.dataset.name).join());
      check(await chosen() === 'apotelesma', `${what}, a finger on CONTINUE shows one window over the whole width: ${await chosen()}`);
      const reached = [];
      for (let i = 1; i <= 4; i++) {
        const b = await centre(page, `.switcher button:nth-child(${i})`);
        await page.touchscreen.tap(b.x, b.y);
        await pause(150);
        reached.push(await chosen());
      }
      check(reached.join() === FOUR_WINDOWS.join(), `${what}, the switcher reaches all four windows: ${reached.join(', ')}`);

      const tapSwitcher = async (name) => {
        const b = await centre(page, `.switcher button[data-name="${name}"]`);
        await page.touchscreen.tap(b.x, b.y);
        await pause(150);
      };
      await tapSwitcher('apotelesma');
      const bar = control(AKTINA);
      const value = () => page.$eval(bar, (el) => Number(el.getAttribute('aria-valuenow')));
      const start = await value();
      const thumb = await centre(page, `${bar} .thumb`);
      await page.touchscreen.touchStart(thumb.x, thumb.y);
      for (let dx = 5; dx <= 30; dx += 5) await page.touchscreen.touchMove(thumb.x + dx, thumb.y);
      const during = await value();
      await page.touchscreen.touchEnd();
      check(during > start, `${what}, the radius follows a finger dragging its thumb (${start} → ${during})`);

      const radius = (p) => p.$eval(control(R_LABEL), (el) => el.textContent);
      const radiusHere = await radius(page);
      await tapSwitcher('grafiki');
      const graph = await centre(page, GRAPH_PICTURE);
      // What the menu's "Copy link to this scene" writes, kept where the test reads it: Firefox
      // lets no page read the clipboard back.
      await page.evaluate(() => {
        navigator.clipboard.writeText = (text) => { window.copiedLink = text; return Promise.resolve(); };
      });
      await page.touchscreen.touchStart(graph.x, graph.y);
      await page.waitForSelector('.menu', { timeout: 5000 }).catch(() => {});
      await page.touchscreen.touchEnd();
      const menu = await page.evaluate(() => {
        const el = document.querySelector('.menu');
        if (!el) return null;
        const r = el.getBoundingClientRect();
        return { heading: el.querySelector('.heading')?.textContent || '', left: r.left, right: r.right,
          pictures: [...el.querySelectorAll('[role="menuitem"]')].filter((b) => /PNG|SVG|Copy picture|CSV/.test(b.textContent)).length };
      });
      check(menu && /^y = /.test(menu.heading) && menu.pictures === 4 && menu.left >= 0 && menu.right <= size.width + 0.5,
        `${what}, a finger held on the graph gives the readout and the menu, within the page: ${JSON.stringify(menu && { ...menu, heading: menu.heading.slice(0, 30) })}`);
      // The scene's link from that menu, opened on a phone's page of its own: the same radius.
      const item = await page.evaluateHandle(() => [...document.querySelectorAll('.menu [role="menuitem"]')]
        .find((b) => b.textContent.startsWith('Copy link to this scene')));
      const itemAt = await item.evaluate((el) => { const r = el.getBoundingClientRect(); return { x: r.left + r.width / 2, y: r.top + r.height / 2 }; });
      await page.touchscreen.tap(itemAt.x, itemAt.y);
      const link = await page.waitForFunction(() => window.copiedLink, { timeout: 5000 }).then((h) => h.jsonValue(), () => '');
      await page.close();
      check(link.startsWith(opt.url) && link.includes('#'), `${what}, the menu copies the scene's link: ${link.slice(0, 60)}…`);
      if (link) {
        const opened = await load({ ...size, deviceScaleFactor: 2, isMobile: true, hasTouch: true }, link);
        await opened.waitForSelector('.switcher', { visible: true, timeout: 10000 }).catch(() => {});
        const there = await radius(opened).catch(() => '');
        check(there === radiusHere, `${what}, the scene's link opens the same scene: the radius reads ${there}, ${radiusHere} where it was copied`);
        await opened.close();
      }
    }

    // A lesson's link opens the lesson, its note shown.
    const what = 'Firefox at 390 × 844';
    const lesson = await load({ width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true }, `${opt.url}#lesson=4`);
    const note = await lesson.waitForSelector('dialog.message[open]', { timeout: 10000 }).then((d) => d.evaluate((el) => el.textContent), () => '');
    check(note.length > 40, `${what}, a lesson's link opens the lesson with its note: ${JSON.stringify(note.slice(0, 50))}`);
    mkdirSync(opt.out, { recursive: true });
    await lesson.screenshot({ path: path.join(opt.out, 'firefox-phone-lesson.png') });
  } finally {
    await browser.close();
  }
}

// The drawings are painted on a worker beside the page where the browser can hand a canvas to
// one, else on the page's own thread: the same pixels either way, in every window, after
// CONTINUE and after a dragged thumb's steps.
async function paintedBeside(browser) {
  const drawings = [];
  // The worker; a browser without the means to hand it a canvas; a worker whose script does not
  // come (a server or a rule of the school's that refuses it).
  for (const way of ['worker', 'no transfer', 'no worker']) {
    const aside = way === 'worker';
    const context = await browser.newContext({ viewport: SCREEN, deviceScaleFactor: 1 });
    if (way === 'no transfer') await context.addInitScript(() => { delete HTMLCanvasElement.prototype.transferControlToOffscreen; });
    if (way === 'no worker') await context.route('**/paintworker.js', (route) => route.abort());
    const page = await context.newPage();
    page.on('pageerror', (e) => check(false, `no error in the page (${way}): ${e.message}`));
    await page.goto(opt.url);
    await page.waitForSelector('#notice', { state: 'hidden' });
    // CONTINUE is made ready while the introduction is read: the four windows made and painted
    // under it, so that CONTINUE only shows them.
    await page.waitForSelector(windowOf('diagrlinear'), { state: 'attached', timeout: 10000 });
    const ready = await surfaceOf(page, 'apotelesma');
    check(ready.drawn >= MIN_DRAWN_PIXELS, `(${way}) the cylindrical window is painted under the introduction before CONTINUE (${ready.drawn} pixels not its background)`);
    await page.click(`${windowOf('eisagogiki')} button`);
    await page.waitForSelector(windowOf('grafiki'), { state: 'visible' });
    const thumb = await centreOf(page, `${control(AKTINA)} .thumb`);
    await page.mouse.move(thumb.x, thumb.y);
    await page.mouse.down();
    for (let i = 1; i <= 5; i++) await page.mouse.move(thumb.x + 4 * i, thumb.y);
    await page.mouse.up();
    // The screen shows what the reader reads: the cylindrical drawing on the screen, the
    // controls over it hidden for the moment, is its pixels, byte for byte.
    await page.waitForTimeout(300);
    const hide = await page.addStyleTag({ content: '.ctl { visibility: hidden !important; }' });
    await page.waitForTimeout(100);
    const shot = await page.locator(`${windowOf('apotelesma')} canvas.surface`).screenshot({ scale: 'device' });
    await hide.evaluate((el) => el.remove());
    const onScreen = await page.evaluate(async ([s, png]) => {
      const px = await window.skiafotoPixels(document.querySelector(s));
      const bitmap = await createImageBitmap(await (await fetch(`data:image/png;base64,${png}`)).blob());
      const copy = new OffscreenCanvas(bitmap.width, bitmap.height).getContext('2d');
      copy.drawImage(bitmap, 0, 0);
      const seen = copy.getImageData(0, 0, bitmap.width, bitmap.height).data;
      if (seen.length !== px.data.length) return `${bitmap.width} × ${bitmap.height} on the screen, ${px.width} × ${px.height} read`;
      let differ = 0;
      for (let i = 0; i < seen.length; i++) if (seen[i] !== px.data[i]) differ++;
      return differ ? `${differ} bytes differ` : '';
    }, [`${windowOf('apotelesma')} canvas.surface`, shot.toString('base64')]);
    check(onScreen === '', `(${way}) the screen shows the cylindrical drawing's pixels as they are read${onScreen ? `: ${onScreen}` : ''}`);
    // Where the worker paints, the page's canvases have no drawing context of their own.
    const onWorker = await page.evaluate((s) => {
      try {
        return document.querySelector(s).getContext('2d') === null;
      } catch {
        return true;
      }
    }, `${windowOf('apotelesma')} canvas.surface`);
    check(onWorker === aside, aside ? 'the drawings are painted on a worker beside the page'
      : way === 'no transfer' ? 'a browser that cannot hand a canvas to a worker has the page paint its drawings itself'
        : 'where the worker\'s script does not come, the page paints its drawings itself');
    const shown = [];
    for (const name of FOUR_WINDOWS) shown.push([name, await surfaceOf(page, name)]);
    drawings.push(new Map(shown));
    await context.close();
  }
  const [worker, ...own] = drawings;
  for (const [k, page] of own.entries()) {
    const unlike = [...worker].filter(([name, d]) => !page.has(name) || page.get(name).hash !== d.hash || d.drawn === 0);
    check(worker.size === FOUR_WINDOWS.length && unlike.length === 0, `the worker paints what the page ${k ? 'without a worker' : 'that cannot hand it a canvas'} does, pixel for pixel, in ${worker.size} windows `
      + `(${[...worker.keys()].join(', ')})${unlike.length ? `; unlike: ${unlike.map(([n]) => n).join(', ')}` : ''}`);
  }
}

async function main() {
  const browser = await chromium.launch({ executablePath: opt.chromium, args: ['--no-sandbox'], headless: true });
  console.log(`Chromium ${browser.version()}`);
  let page;
  try {
    page = await open(browser);
    const steps = [['the four windows', fourWindows], ['the bars\' ranges', (p) => barRanges(p, 'after CONTINUE')],
      ['the desktop\'s picture', againstDesktop],
      ['zoom and back', zoomAndBack], ['a reversed bar', reversedBar], ['a dragged thumb', draggedThumb],
      ['the wheel', wheel], ['the readout', (p) => readout(p, ["Al Haytham's ratio φ/θ"])], ['the menu', menu], ['the graph window\'s picture', graphWindowPicture],
      ['the menu by the keyboard', keyboardMenu], ['names and descriptions', accessible], ['scenes', scenes]];
    for (const [name, step] of steps) {
      console.log(`-- ${name}`);
      await step(page);
    }
    console.log('-- the painter beside the page');
    await paintedBeside(browser);
    console.log('-- the zoom view on a page of a new size');
    await zoomFollowsThePage(browser);
    console.log('-- the SVG of two coloured sources');
    await svgOfColouredSources(browser);
    console.log('-- the keyboard alone');
    await keyboardOnly(browser);
    console.log('-- menus on small pages');
    await menusWithinPage(browser);
    console.log('-- a finger');
    await touch(browser);
    console.log('-- Greek');
    await greek(browser);
    console.log('-- a scene by link');
    await sceneLinks(browser);
    console.log('-- offline');
    await offline(browser);
    console.log('-- installable');
    await installable();
    console.log('-- phones and upright tablets');
    await phonesAndTablets(browser);
    console.log('-- a phone in Firefox ESR');
    await phoneInFirefox();
    console.log('-- inside another page');
    await inFrame(browser);
  } catch (e) {
    check(false, `the page is driven to the end: ${e.stack || e}`);
  }
  if (failures.length && page) await shoot(page, 'failure').catch(() => {});
  await browser.close();
  if (failures.length) {
    console.log(`${failures.length} failed; pictures in ${opt.out}`);
    process.exit(1);
  }
}

await main();

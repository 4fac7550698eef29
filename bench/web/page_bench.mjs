// SPDX-License-Identifier: GPL-3.0-or-later
// The browser edition's speed in a real Chromium at 1920 × 1080, at device pixel ratios 1 and 2
// and with the CPU slowed 4 × (a low-end Chromebook, Chromium's own throttling through the
// DevTools protocol) at ratio 1: the page ready (the introduction drawn and shown), CONTINUE to
// the four windows, ZOOM, BACK, CALCULATIONS with two coloured sources under Al Haytham's method,
// a step of the dragged radius thumb and an arrow-key step of its bar. Each site given (this
// tree's and, with --old, an older one's) is measured in turn in the same run, a fresh page
// each round, and, with --desktop, the desktop's bench_scene beside them, with the ratios.
//
// Every event is timed from its dispatch in the page (a capturing listener on the window runs
// before the page's) to its frame shown (a task queued from the next animation frame runs after
// the browser has drawn and handed that frame on):
// - "to frame" is that whole time, the wait for the display's next frame included;
// - "work" leaves that wait out: the page's own handling plus the browser's work on the frame
//   (from the animation frame's start to the frame handed on), which is what a slower machine
//   multiplies and what keeps a step from its frame;
// - a step "misses its frame" when the frame showing it comes more than one and a half frame
//   times (25 ms) after the frame before the event: a frame the display should have shown was
//   not drawn. The page runs an animation frame at every frame of the display while measured,
//   so that each frame's time is known.
// Where the page paints its drawings on a worker beside it, an event's frame is the later of the
// page's frame and the worker's drawing handed to the display (the worker's canvas goes there by
// itself, at the end of the worker's task), and the step is late when that drawing is handed on
// more than 25 ms after the frame before the event. Chromium's throttling slows the
// page's thread alone, not the worker's: the worker's own time for a step is printed beside, so
// that what a slower machine does to it can be seen.
// Steps are sent one at a time, each after the last one's frame and a random part of a frame,
// as a hand's moves and a key's repeats come.
// With --floor, the same steps on a page that does nothing else (floor/): a thumb and its label
// that follow them, and again with a painter beside it that paints a whole drawing at each step.
// What that page misses is what the machine, the browser and the throttling miss by themselves.
//
// Run by bench/web/page_bench.sh, which builds and serves the sites:
//   node page_bench.mjs --url <site> --chromium <executable> --modules <folder of node_modules>
//        [--old <folder of the old site>] [--desktop <bench_scene>] [--rounds 3] [--parts] [--floor]
//
// Names in this file (transliterated Greek):
//   eisagogiki   εισαγωγική  "introduction": the first window
//   apotelesma   αποτέλεσμα  "result": the cylindrical-sources window
//   aktina       ακτίνα      the sources' radius bar
import { createRequire } from 'node:module';
import { execFileSync } from 'node:child_process';
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import path from 'node:path';
import { parseArgs } from 'node:util';

const { values: opt } = parseArgs({
  options: {
    url: { type: 'string' }, chromium: { type: 'string' }, modules: { type: 'string' },
    site: { type: 'string' }, source: { type: 'string' }, out: { type: 'string' },
    old: { type: 'string' }, desktop: { type: 'string' }, rounds: { type: 'string', default: '3' },
    steps: { type: 'string', default: '40' }, read: { type: 'string', default: '3000' },
    configs: { type: 'string', default: '1:1,2:1,1:4' }, parts: { type: 'boolean', default: false },
    floor: { type: 'boolean', default: false },
  },
});
const { chromium } = createRequire(path.resolve(opt.modules, 'package.json'))('playwright-core');
const ROUNDS = Number(opt.rounds), STEPS = Number(opt.steps), PRESSES = 5, EXTRA_LOADS = 2;
// How long the introduction is read before CONTINUE, in the page's own time.
const READ_MS = Number(opt.read);
const FRAME_MS = 1000 / 60, MISSED_GAP_MS = 1.5 * FRAME_MS;
const ZOOM = 1, BACK = 2, CALCULATIONS = 3, TWO_SOURCES = 4, COLOURED = 5, XAITHAM = 6, AKTINA = 9;
const control = (index) => `section.window[data-name="apotelesma"] .ctl[data-index="${index}"]`;

const median = (v) => {
  if (!v.length) return NaN;
  const s = [...v].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};

// A folder served on a free port of this machine.
async function serve(folder) {
  const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.css': 'text/css', '.svg': 'image/svg+xml' };
  const server = createServer(async (req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/^\/$/, '/index.html');
    try {
      const body = await readFile(path.join(folder, path.normalize(name)));
      res.writeHead(200, { 'Content-Type': types[path.extname(name)] || 'application/octet-stream' });
      res.end(body);
    } catch {
      res.writeHead(404);
      res.end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { server, url: `http://127.0.0.1:${server.address().port}/` };
}

// Installed in every page before its own scripts: the display's frames and the events' times.
function probe() {
  const B = { frames: [], events: [], pending: 0, waiters: [], ready: 0 };
  window.__bench = B;
  const tick = (t) => { B.frames.push(performance.now()); if (B.frames.length > 4000) B.frames.splice(0, 2000); requestAnimationFrame(tick); };
  requestAnimationFrame(tick);
  // The introduction shown: the first frame after the page marks its first drawing.
  const poll = () => {
    if (performance.getEntriesByName('skiafoto-first-drawing').length) setTimeout(() => { B.ready = performance.now(); });
    else requestAnimationFrame(poll);
  };
  requestAnimationFrame(poll);
  let current = null;
  B.arm = (type) => { B.type = type; };
  B.settled = () => new Promise((resolve) => { if (!B.pending) resolve(); else B.waiters.push(resolve); });
  for (const type of ['click', 'pointermove', 'keydown']) {
    window.addEventListener(type, (e) => {
      if (B.type !== type || (type === 'pointermove' && e.buttons === 0)) return;
      current = { start: performance.now(), stamp: e.timeStamp, before: B.frames[B.frames.length - 1] };
    }, true);
    window.addEventListener(type, () => {
      const c = current;
      if (!c) return;
      current = null;
      c.end = performance.now();
      B.pending++;
      requestAnimationFrame(() => {
        c.frame = performance.now();
        setTimeout(async () => {
          c.shown = performance.now();
          // The drawings the page's painter painted beside it for this event: when they went to
          // the display and how long the painter took. Asked after the frame, so that the
          // question's own message is not in what is measured; the painter answers it after the
          // paintings sent before it.
          const d = window.skiafotoPaintsShown ? await window.skiafotoPaintsShown() : null;
          if (d) [c.drawn, c.took] = [d.handed, d.took];
          B.events.push(c);
          if (--B.pending === 0) B.waiters.splice(0).forEach((r) => r());
        });
      });
    });
  }
}

// The events timed since the last call: [to frame, work, missed] for each.
async function taken(page) {
  const events = await page.evaluate(() => window.__bench.events.splice(0));
  return events.map((c) => ({
    // The page's frame and the painter's drawing, each to its hand-over to the display.
    toFrame: Math.max(c.shown, c.drawn ?? 0) - c.start,
    work: (c.end - c.start) + (Math.max(c.shown, c.drawn ?? 0) - Math.max(c.frame, c.end)),
    // Late when the page's frame, or the painter's drawing handed to the display, is.
    missed: c.before !== undefined && Math.max(c.frame, c.drawn ?? 0) - c.before > 25,
    painter: c.took,
    // Where a step's time went: the frame's start to the event, the page's handling, the
    // handling's end to the next animation frame, and that frame to its showing; and when the
    // painter handed its drawing on, from the frame before the event.
    parts: [c.start - c.before, c.end - c.start, c.frame - c.end, c.shown - c.frame, (c.drawn ?? NaN) - c.before],
  }));
}

async function settle(page) { await page.evaluate(() => window.__bench.settled()); }
const pause = (page) => page.waitForTimeout(Math.random() * FRAME_MS);

// The lesson's buttons on a fresh page: CONTINUE after the introduction is read, then
// CALCULATIONS with two coloured sources under Al Haytham's method, ZOOM and BACK.
async function lesson(page, timed) {
  // The introduction read for a while, as a class does, before CONTINUE.
  await page.waitForTimeout(READ_MS);
  await timed('continue', 'click', () => page.locator('section.window[data-name="eisagogiki"] button').first().click());
  await page.waitForTimeout(300);
  for (const i of [TWO_SOURCES, COLOURED, XAITHAM]) {
    await page.locator(control(i)).click();
    await settle(page);
  }
  await timed('calculations', 'click', () => page.locator(control(CALCULATIONS)).click(), PRESSES);
  for (let i = 0; i < PRESSES; i++) {
    await timed('zoom', 'click', () => page.locator(control(ZOOM)).click());
    await timed('back', 'click', () => page.locator(control(BACK)).click());
  }
}

// One round on one site: a fresh page, every action timed; on the floor page, the steps alone.
async function round(browser, url, dpr, rate, floor = false) {
  const context = await browser.newContext({ viewport: { width: 1920, height: 1080 }, deviceScaleFactor: dpr });
  await context.addInitScript(probe);
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  if (rate > 1) await cdp.send('Emulation.setCPUThrottlingRate', { rate });
  await page.goto(url);
  await page.waitForFunction(() => window.__bench.ready > 0, null, { timeout: 60000 });
  const r = floor ? {} : { ready: [await page.evaluate(() => window.__bench.ready)] };
  // The load alone, again, for more of its figures.
  for (let i = 0; i < (floor ? 0 : EXTRA_LOADS); i++) {
    const again = await context.newPage();
    const session = await context.newCDPSession(again);
    if (rate > 1) await session.send('Emulation.setCPUThrottlingRate', { rate });
    await again.goto(url);
    await again.waitForFunction(() => window.__bench.ready > 0, null, { timeout: 60000 });
    r.ready.push(await again.evaluate(() => window.__bench.ready));
    await again.close();
  }
  const timed = async (name, type, act, times = 1) => {
    await page.evaluate((t) => window.__bench.arm(t), type);
    for (let i = 0; i < times; i++) {
      await act(i);
      await settle(page);
      await pause(page);
    }
    r[name] = [...(r[name] || []), ...(await taken(page))];
    await page.evaluate(() => window.__bench.arm(''));
  };
  if (!floor) await lesson(page, timed);
  // The floor page's bar, or the cylindrical window's radius bar.
  const bar = floor ? '.bar' : control(AKTINA);
  const box = await page.locator(`${bar} .thumb`).boundingBox();
  const x = box.x + box.width / 2, y = box.y + box.height / 2;
  await page.mouse.move(x, y);
  await page.mouse.down();
  await timed('drag', 'pointermove', (i) => page.mouse.move(x + (i % 20 < 10 ? 1 + (i % 10) : 10 - (i % 10)) * 3, y), STEPS);
  await page.mouse.up();
  await settle(page);
  await page.locator(bar).focus();
  await timed('key', 'keydown', (i) => page.keyboard.press(i % 20 < 10 ? 'ArrowRight' : 'ArrowLeft'), STEPS);
  await context.close();
  return r;
}

// The desktop's figures from bench_scene, the same actions (medians of its repetitions, ms).
function desktopFigures() {
  if (!opt.desktop) return {};
  const filter = 'BM_Button/[0-2]$|BM_DragStep/0$|BM_ScrollBarStep/0$';
  const out = execFileSync(opt.desktop, [`--benchmark_filter=${filter}`, '--benchmark_repetitions=5',
    '--benchmark_report_aggregates_only=true', '--benchmark_format=json'],
  { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' }, maxBuffer: 1 << 24, stdio: ['ignore', 'pipe', 'ignore'] }).toString();
  const rows = JSON.parse(out).benchmarks.filter((b) => b.aggregate_name === 'median');
  const ms = (name) => { const b = rows.find((row) => row.run_name === name); return b ? b.cpu_time * { ns: 1e-6, us: 1e-3, ms: 1, s: 1e3 }[b.time_unit] : NaN; };
  return { calculations: ms('BM_Button/0'), zoom: ms('BM_Button/1'), back: ms('BM_Button/2'), drag: ms('BM_DragStep/0'), key: ms('BM_ScrollBarStep/0') };
}

const browser = await chromium.launch({ executablePath: opt.chromium, args: ['--no-sandbox'] });
const sites = [['new', opt.url]];
let oldServer = null, floorServer = null;
if (opt.old) {
  oldServer = await serve(opt.old);
  sites.push(['old', oldServer.url]);
}
// What the machine and the browser cost a step by themselves: the floor page, with nothing but
// the thumb and its label, and with a painter beside it.
if (opt.floor) {
  floorServer = await serve(path.join(path.dirname(new URL(import.meta.url).pathname), 'floor'));
  sites.push(['floor', floorServer.url, true], ['floor+painter', `${floorServer.url}?painter`, true]);
}
// Device pixel ratio and CPU slowing of each measured set, e.g. 1:4 for the slowed CPU alone.
const configs = opt.configs.split(',').map((c) => c.split(':').map(Number));
const results = {};
const desktopBefore = desktopFigures();
for (const [dpr, rate] of configs) {
  for (let k = 0; k < ROUNDS; k++) {
    // Old and new take turns, the first of each round alternating.
    const order = k % 2 ? [...sites].reverse() : sites;
    for (const [name, url, floor] of order) {
      const r = await round(browser, url, dpr, rate, floor);
      const key = `${dpr}:${rate}:${name}`;
      results[key] = results[key] || {};
      for (const [action, v] of Object.entries(r)) results[key][action] = [...(results[key][action] || []), ...v];
    }
  }
}
const desktopAfter = desktopFigures();
await browser.close();
for (const s of [oldServer, floorServer]) if (s) s.server.close();

const desktop = Object.fromEntries(Object.keys(desktopBefore).map((k) => [k, median([desktopBefore[k], desktopAfter[k]])]));
const f = (v) => (Number.isNaN(v) ? '–' : v >= 100 ? v.toFixed(0) : v.toFixed(1));
const rows = [
  ['page ready (introduction shown)', 'ready', null],
  ['CONTINUE to four windows', 'continue', null],
  ['ZOOM', 'zoom', 'zoom'],
  ['BACK', 'back', 'back'],
  ['CALCULATIONS, two coloured sources, Al Haytham', 'calculations', 'calculations'],
  ['a dragged thumb\'s step (radius)', 'drag', 'drag'],
  ['an arrow-key step (radius bar)', 'key', 'key'],
];
console.log(`Chromium ${browser.version()}, 1920 × 1080, ${ROUNDS} rounds, medians in ms; "to frame" from the event to its frame shown, "work" without the wait for the display's frame${opt.desktop ? '; desktop: bench_scene CPU time' : ''}`);
for (const [dpr, rate] of configs) {
  console.log(`\n-- device pixel ratio ${dpr}${rate > 1 ? `, CPU slowed ${rate} ×` : ''}`);
  console.log(`| action | ${sites.map(([n]) => `${n}: to frame / work`).join(' | ')} | steps missing their frame (${sites.map(([n]) => n).join(' / ')}) |${opt.desktop ? ' desktop | new work ÷ desktop |' : ''}`);
  for (const [label, action, bench] of rows) {
    const cells = sites.map(([n]) => {
      const v = (results[`${dpr}:${rate}:${n}`] || {})[action] || [];
      if (action === 'ready') return `${f(median(v))}`;
      return `${f(median(v.map((e) => e.toFrame)))} / ${f(median(v.map((e) => e.work)))}`;
    });
    const missed = ['drag', 'key'].includes(action) ? sites.map(([n]) => {
      const v = results[`${dpr}:${rate}:${n}`][action];
      return `${v.filter((e) => e.missed).length} of ${v.length}`;
    }).join(' / ') : '';
    let tail = '';
    if (opt.desktop) {
      const d = bench ? desktop[bench] : NaN;
      const work = median((results[`${dpr}:${rate}:new`][action] || []).map((e) => e.work));
      tail = ` ${f(d)} | ${bench ? `${(work / d).toFixed(1)} ×` : '–'} |`;
    }
    console.log(`| ${label} | ${cells.join(' | ')} | ${missed} |${tail}`);
  }
  for (const [n] of sites) {
    const took = ['drag', 'key'].map((a) => (results[`${dpr}:${rate}:${n}`][a] || []).map((e) => e.painter).filter((v) => v !== undefined)).flat();
    if (took.length) console.log(`${n}: the painter's worker, not slowed: ${f(median(took))} ms a step (median), ${f(Math.max(...took))} ms at most`);
  }
}

// With --parts, each step's time in its parts, the missed ones marked.
if (opt.parts) {
  for (const [dpr, rate] of configs) {
    for (const action of ['drag', 'key']) {
      console.log(`\n-- ${action}, ratio ${dpr}, CPU ÷${rate}: frame→event, handling, →animation frame, →shown; the painter's drawing handed on, from the frame before (ms)`);
      for (const e of results[`${dpr}:${rate}:new`][action]) console.log(`${e.missed ? '*' : ' '} ${e.parts.map((v) => v.toFixed(1).padStart(6)).join(' ')}`);
    }
  }
}

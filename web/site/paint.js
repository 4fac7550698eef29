// SPDX-License-Identifier: GPL-3.0-or-later
// Paints a surface of the core from its drawing as it stands: every operation sets whole device
// pixels with nothing smoothed, as the desktop program paints its images, so that lines stay
// crisp and a drawing made again over itself changes nothing. User units map onto pixels as the
// core's user frame maps them: x_px = (x − frame.left) · width_px / frame.width, the same in y.
// Texts are the browser's own.

const PIXEL_LIMIT = 1e6;
const OP = { Cls: 0, Line: 1, Box: 2, Circle: 3, PSet: 4, Print: 5 };

// Broken line styles in steps of the pen's width, on lines one pixel wide: dash, dot, dash-dot,
// dash-dot-dot.
const PATTERNS = [null, [4, 2], [1, 2], [4, 2, 1, 2], [4, 2, 1, 2, 1, 2]];

const clampPixel = (v) => Math.min(PIXEL_LIMIT, Math.max(-PIXEL_LIMIT, v));

// The operations of a drawing: a table of numbers, `fields` of them for each, in the order
// `fields` names them, and its texts, each an index into `texts` of [text, font].
function opReader(fields, ops) {
  const at = Object.fromEntries(fields.map((name, i) => [name, i]));
  const n = fields.length, d = ops.data;
  // One record, filled again for every operation read.
  const op = {};
  return (k) => {
    const o = k * n, t = d[o + at.text];
    [op.text, op.font] = t >= 0 ? ops.texts[t] : ['', ''];
    op.kind = d[o + at.kind]; op.x1 = d[o + at.x1]; op.y1 = d[o + at.y1];
    op.x2 = d[o + at.x2]; op.y2 = d[o + at.y2]; op.radius = d[o + at.radius];
    op.arc = d[o + at.arc] !== 0; op.start = d[o + at.start]; op.end = d[o + at.end];
    op.colour = d[o + at.colour]; op.filled = d[o + at.filled] !== 0;
    op.fillColour = d[o + at.fillColour]; op.width = d[o + at.width]; op.style = d[o + at.style];
    op.fontSize = d[o + at.fontSize]; op.bold = d[o + at.bold] !== 0;
    return op;
  };
}

// A colour r + 256·g + 65536·b as an opaque pixel of a little-endian RGBA buffer.
const pixelOf = (c) => (c | 0xff000000) >>> 0;
// The same colour as #rrggbb, which every SVG viewer reads.
const hexColour = (c) => `#${[c & 255, (c >> 8) & 255, (c >> 16) & 255].map((v) => v.toString(16).padStart(2, '0')).join('')}`;

/// The CSS font of a text in a family (empty: the window's own), points at 96 dpi, bold.
export function cssFont(family, points, bold, scale = 1) {
  const px = Math.max(1, Math.round((points * 96) / 72)) * scale;
  const families = family
    ? `"${family}", "DejaVu Serif", "Times New Roman", serif`
    : '"DejaVu Sans", Verdana, "Segoe UI", sans-serif';
  return `${bold ? 'bold ' : ''}${px}px ${families}`;
}

// The pixels a round pen of a width covers about its centre, kept per width.
const pens = new Map();
function penOf(pw) {
  let pen = pens.get(pw);
  if (pen) return pen;
  const r = pw / 2, n = Math.ceil(r), half = Math.round(pw) % 2 === 1 ? 0 : 0.5;
  pen = [];
  for (let dy = -n; dy <= n; dy++)
    for (let dx = -n; dx <= n; dx++) {
      const ex = dx + half, ey = dy + half;
      if (ex * ex + ey * ey <= r * r + 1e-9) pen.push(dx, dy);
    }
  pens.set(pw, pen);
  return pen;
}

// The pixels of a canvas, kept with it from one painting to the next, one image for each size it
// has had (the zoom view's and the standard view's): a fresh image of a few megabytes costs more
// than all the drawing on it. The image is cut into square tiles; a painting erases only the
// tiles the last one drew on, and hands the canvas only the tiles either drew on, in runs along
// each row of tiles: the conversion of the pixels to the canvas's own is the slowest part of a
// painting, and most of a drawing is its background.
const TILE_SHIFT = 6, TILE = 1 << TILE_SHIFT, KEPT_SIZES = 2;
const images = new WeakMap();
// What each canvas shows: the size and background of its last painting.
const shownOn = new WeakMap();

class Raster {
  constructor(canvas, ctx, w, h, background, resized) {
    this.w = w;
    this.h = h;
    this.tw = (w + TILE - 1) >> TILE_SHIFT;
    this.th = (h + TILE - 1) >> TILE_SHIFT;
    const bg = pixelOf(background);
    let sizes = images.get(canvas);
    if (!sizes) images.set(canvas, (sizes = new Map()));
    const size = `${w}x${h}`;
    let kept = sizes.get(size);
    if (!kept) {
      const image = ctx.createImageData(w, h);
      kept = { image, px: new Uint32Array(image.data.buffer), background: bg, drawn: null };
      kept.px.fill(bg);
      if (sizes.size >= KEPT_SIZES) sizes.delete(sizes.keys().next().value);
    } else if (kept.background !== bg) {
      kept.px.fill(bg);
      kept.background = bg;
      kept.drawn = null;
    } else if (kept.drawn) {
      this.eachRun(kept.drawn, (l, t, rw, rh) => {
        for (let y = t; y < t + rh; y++) kept.px.fill(bg, y * w + l, y * w + l + rw);
      });
    }
    // The size used last comes last, to be kept the longest.
    sizes.delete(size);
    sizes.set(size, kept);
    // The tiles the canvas shows drawn: the last painting's, when the canvas has had that
    // painting since it last took its size (a new size clears it); null when it is to be
    // cleared to the background whole.
    const before = shownOn.get(canvas);
    this.shown = !resized && before && before.size === size && before.background === bg ? kept.drawn : null;
    shownOn.set(canvas, { size, background: bg });
    this.kept = kept;
    this.image = kept.image;
    this.px = kept.px;
    this.tiles = new Uint8Array(this.tw * this.th);
  }
  // Calls fn(left, top, width, height) for each run of marked tiles along a row of tiles, in
  // pixels within the image.
  eachRun(tiles, fn) {
    const { tw, th, w, h } = this;
    for (let ty = 0; ty < th; ty++) {
      const row = ty * tw;
      for (let tx = 0; tx < tw; tx++) {
        if (!tiles[row + tx]) continue;
        let end = tx + 1;
        while (end < tw && tiles[row + end]) end++;
        const l = tx << TILE_SHIFT, t = ty << TILE_SHIFT;
        fn(l, t, Math.min(w, end << TILE_SHIFT) - l, Math.min(h, t + TILE) - t);
        tx = end;
      }
    }
  }
  // Marks the box (whole pixels, inclusive, within the image) as drawn.
  touch(l, t, r, b) {
    const tl = l >> TILE_SHIFT, tr = r >> TILE_SHIFT;
    for (let ty = t >> TILE_SHIFT; ty <= b >> TILE_SHIFT; ty++) this.tiles.fill(1, ty * this.tw + tl, ty * this.tw + tr + 1);
  }
  // Hands what changed to the canvas: the tiles this painting drew on, and those the last one
  // drew on and this one did not, which are the background again.
  flush(ctx) {
    const last = this.shown, now = this.tiles;
    this.kept.drawn = now;
    const bg = this.kept.background;
    ctx.fillStyle = hexColour(bg & 0xffffff);
    if (!last) {
      ctx.fillRect(0, 0, this.w, this.h);
    } else {
      const gone = new Uint8Array(now.length);
      for (let i = 0; i < now.length; i++) gone[i] = last[i] && !now[i] ? 1 : 0;
      this.eachRun(gone, (l, t, rw, rh) => ctx.fillRect(l, t, rw, rh));
    }
    this.eachRun(now, (l, t, rw, rh) => ctx.putImageData(this.image, 0, 0, l, t, rw, rh));
  }
  set(x, y, c) {
    if (x >= 0 && y >= 0 && x < this.w && y < this.h) {
      this.px[y * this.w + x] = c;
      this.tiles[(y >> TILE_SHIFT) * this.tw + (x >> TILE_SHIFT)] = 1;
    }
  }
  fillRect(x0, y0, x1, y1, c) {
    const l = Math.max(0, x0), r = Math.min(this.w - 1, x1);
    const t = Math.max(0, y0), b = Math.min(this.h - 1, y1);
    if (l > r || t > b) return;
    this.touch(l, t, r, b);
    for (let y = t; y <= b; y++) this.px.fill(c, y * this.w + l, y * this.w + r + 1);
  }
  // A round pen of `pw` device pixels at the pixel (x, y).
  stamp(x, y, pw, c) {
    if (pw <= 1) return this.set(x, y, c);
    const pen = penOf(pw);
    for (let k = 0; k < pen.length; k += 2) this.set(x + pen[k], y + pen[k + 1], c);
  }
}

// Texts are the browser's, drawn on a scratch canvas kept in memory and laid into the pixels
// with their top-left corner at (x, y), in their colour over what is there. What a text covers is
// kept per font and text: the graph's scales and captions come back at every step, and reading a
// canvas back is the slowest part of a text.
const TEXT_LIMIT = 4096, KEPT_TEXTS = 4000;
let scratch = null;
const covers = new Map();

function scratchFor(font) {
  if (!scratch) {
    // On the painter's worker, where there is no document, a canvas of its own.
    const canvas = typeof document === 'undefined' ? new OffscreenCanvas(1, 1) : document.createElement('canvas');
    scratch = canvas.getContext('2d', { willReadFrequently: true });
  }
  scratch.font = font;
  return scratch;
}

// The height of the font above its baseline, as the texts are laid in.
function ascentOf(font) {
  const m = scratchFor(font).measureText('Mg');
  return Math.ceil(m.fontBoundingBoxAscent ?? 0.93 * parseFloat(font.replace(/^bold /, '')));
}

function coverOf(s, font) {
  const key = `${font}\u0000${s}`;
  let cover = covers.get(key);
  if (cover) return cover;
  const m = scratchFor(font).measureText(s);
  const size = parseFloat(font.replace(/^bold /, ''));
  const ascent = Math.ceil(m.fontBoundingBoxAscent ?? 0.93 * size);
  const descent = Math.ceil(m.fontBoundingBoxDescent ?? 0.24 * size);
  const w = Math.min(TEXT_LIMIT, Math.ceil(m.width) + 2), h = Math.min(TEXT_LIMIT, ascent + descent + 2);
  cover = { w, h, alpha: new Uint8Array(Math.max(0, w * h)) };
  if (w > 0 && h > 0) {
    const c = scratch.canvas;
    if (c.width < w || c.height < h) {
      c.width = Math.max(c.width, w);
      c.height = Math.max(c.height, h);
    }
    scratch.clearRect(0, 0, w, h);
    scratch.font = font;
    scratch.fillStyle = '#000';
    scratch.textBaseline = 'alphabetic';
    scratch.fillText(s, 1, ascent + 1);
    const rgba = scratch.getImageData(0, 0, w, h).data;
    for (let i = 0; i < w * h; i++) cover.alpha[i] = rgba[i * 4 + 3];
  }
  if (covers.size >= KEPT_TEXTS) covers.clear();
  covers.set(key, cover);
  return cover;
}

function text(R, s, font, colour, x, y) {
  const { w, h, alpha } = coverOf(s, font);
  if (w <= 0 || x >= R.w || y >= R.h || x + w <= 0 || y + h <= 0) return;
  R.touch(Math.max(0, x - 1), Math.max(0, y - 1), Math.min(R.w - 1, x + w - 2), Math.min(R.h - 1, y + h - 2));
  const r = colour & 255, g = (colour >> 8) & 255, b = (colour >> 16) & 255;
  const mix = (fg, bg, a) => Math.round(bg + ((fg - bg) * a) / 255);
  for (let j = 0; j < h; j++) {
    const py = y - 1 + j;
    if (py < 0 || py >= R.h) continue;
    for (let i = 0; i < w; i++) {
      const px = x - 1 + i, a = alpha[j * w + i];
      if (a === 0 || px < 0 || px >= R.w) continue;
      const at = py * R.w + px, under = R.px[at];
      R.px[at] = (0xff000000 | (mix(b, (under >> 16) & 255, a) << 16)
        | (mix(g, (under >> 8) & 255, a) << 8) | mix(r, under & 255, a)) >>> 0;
    }
  }
}

function line(R, a, b, pw, pattern, c) {
  let x0 = Math.round(a.x), y0 = Math.round(a.y);
  const x1 = Math.round(b.x), y1 = Math.round(b.y);
  const dx = Math.abs(x1 - x0), dy = -Math.abs(y1 - y0);
  const sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  // Steps beyond the area on both sides are skipped: a line far off only crosses it.
  const steps = Math.max(dx, -dy);
  if (steps > 4 * (R.w + R.h) + 8) return clippedLine(R, a, b, pw, pattern, c);
  let err = dx + dy, i = 0;
  const unit = Math.max(1, Math.round(pw));
  const period = pattern ? pattern.reduce((s, v) => s + v, 0) * unit : 0;
  for (;;) {
    if (!pattern || patternOn(pattern, unit, i % period)) R.stamp(x0, y0, pw, c);
    if (x0 === x1 && y0 === y1) break;
    const e2 = 2 * err;
    if (e2 >= dy) { err += dy; x0 += sx; }
    if (e2 <= dx) { err += dx; y0 += sy; }
    i++;
  }
}

function patternOn(pattern, unit, at) {
  let edge = 0;
  for (let k = 0; k < pattern.length; k++) {
    edge += pattern[k] * unit;
    if (at < edge) return k % 2 === 0;
  }
  return false;
}

// A long line cut to the area grown by its pen before it is stepped (Liang–Barsky).
function clippedLine(R, a, b, pw, pattern, c) {
  const m = pw + 2, xmin = -m, ymin = -m, xmax = R.w + m, ymax = R.h + m;
  const dx = b.x - a.x, dy = b.y - a.y;
  let t0 = 0, t1 = 1;
  const edges = [[-dx, a.x - xmin], [dx, xmax - a.x], [-dy, a.y - ymin], [dy, ymax - a.y]];
  for (const [p, q] of edges) {
    if (p === 0) { if (q < 0) return; continue; }
    const t = q / p;
    if (p < 0) { if (t > t1) return; if (t > t0) t0 = t; }
    else { if (t < t0) return; if (t < t1) t1 = t; }
  }
  line(R, { x: a.x + t0 * dx, y: a.y + t0 * dy }, { x: a.x + t1 * dx, y: a.y + t1 * dy }, pw, pattern, c);
}

// A circle of radius rp about c (device pixels): the disc in `fill` when given, then the ring of
// the pen's width in `c`; an arc keeps the ring between the angles, counter-clockwise on screen.
function circle(R, cx, cy, rp, pw, c, fill, arc) {
  const reach = rp + pw / 2 + 1;
  const l = Math.max(0, Math.floor(cx - reach)), r = Math.min(R.w - 1, Math.ceil(cx + reach));
  const t = Math.max(0, Math.floor(cy - reach)), b = Math.min(R.h - 1, Math.ceil(cy + reach));
  if (l > r || t > b) return;
  const inner = Math.max(0, rp - pw / 2), outer = rp + pw / 2;
  const inner2 = inner * inner, outer2 = outer * outer, rp2 = rp * rp;
  const twoPi = 2 * Math.PI;
  // Along a row, the pixels within a distance of the centre are one run: found from the square
  // root and settled by the same test a pixel at a time would make, so that the runs are exactly
  // those pixels.
  const run = (ey2, limit, strict) => {
    const inside = (x) => {
      const ex = x + 0.5 - cx, d2 = ex * ex + ey2;
      return strict ? d2 < limit : d2 <= limit;
    };
    const half = Math.sqrt(Math.max(0, limit - ey2)), mid = cx - 0.5;
    let lo = Math.max(l, Math.ceil(mid - half)), hi = Math.min(r, Math.floor(mid + half));
    while (lo > l && inside(lo - 1)) lo--;
    while (lo <= hi && !inside(lo)) lo++;
    while (hi < r && inside(hi + 1)) hi++;
    while (hi >= lo && !inside(hi)) hi--;
    return lo <= hi ? [lo, hi] : null;
  };
  const span = (y, a, z, colour) => {
    R.px.fill(colour, y * R.w + a, y * R.w + z + 1);
    const row = (y >> TILE_SHIFT) * R.tw;
    R.tiles.fill(1, row + (a >> TILE_SHIFT), row + (z >> TILE_SHIFT) + 1);
  };
  for (let y = t; y <= b; y++) {
    const ey = y + 0.5 - cy, ey2 = ey * ey;
    // The disc first, the ring over it.
    if (fill !== null && !arc) {
      const disc = run(ey2, rp2, false);
      if (disc) span(y, disc[0], disc[1], fill);
    }
    const out = run(ey2, outer2, false);
    if (!out) continue;
    const hole = run(ey2, inner2, true);
    const parts = hole ? [[out[0], hole[0] - 1], [hole[1] + 1, out[1]]] : [out];
    for (const [a, z] of parts) {
      if (a > z) continue;
      if (!arc) {
        span(y, a, z, c);
        continue;
      }
      for (let x = a; x <= z; x++) {
        let angle = Math.atan2(-ey, x + 0.5 - cx) - arc.start;
        angle -= Math.floor(angle / twoPi) * twoPi;
        if (angle > arc.span) continue;
        R.px[y * R.w + x] = c;
        R.tiles[(y >> TILE_SHIFT) * R.tw + (x >> TILE_SHIFT)] = 1;
      }
    }
  }
}

// What each canvas shows: the size, frame and background of its last painting and a copy of its
// operations, so that a drawing made again the same (the standard view after BACK, the windows
// the core draws again unchanged) is not painted again. Only the serial numbers differ.
const painted = new WeakMap();

function sameAsShown(canvas, surface, fields, key) {
  const ops = surface.ops, n = fields.length, length = ops.count * n;
  const serial = fields.indexOf('serial');
  const texts = JSON.stringify(ops.texts);
  let last = painted.get(canvas);
  if (last && last.key === key && last.texts === texts && last.length === length) {
    const a = last.data, b = ops.data;
    let same = true;
    for (let i = 0; i < length; i++) {
      if (a[i] !== b[i] && i % n !== serial && !(Number.isNaN(a[i]) && Number.isNaN(b[i]))) {
        same = false;
        break;
      }
    }
    if (same) return true;
  }
  if (!last || last.data.length < length) {
    last = { data: new Float64Array(Math.ceil(Math.max(length, 1024) * 1.5)) };
    painted.set(canvas, last);
  }
  last.data.set(ops.data.subarray(0, length));
  Object.assign(last, { key, texts, length });
  return false;
}

// The device pixels of a surface's painting at a pixel ratio.
const devicePixels = (surface, dpr) => [Math.max(1, Math.round(Math.max(1, surface.pixelWidth) * dpr)),
  Math.max(1, Math.round(Math.max(1, surface.pixelHeight) * dpr))];

/// Whether the surface is the drawing last given for the canvas (or whatever stands for it), its
/// operations' serial numbers aside; remembers it as the last given when not.
export function sameAsLast(canvas, surface, fields, dpr) {
  const fr = surface.frame;
  const key = [...devicePixels(surface, dpr), dpr, surface.background, fr.left, fr.top, fr.width, fr.height].join(':');
  return sameAsShown(canvas, surface, fields, key);
}

/// Paints a surface of the state onto the canvas at the device pixel ratio, unless the canvas
/// shows that drawing already; whether it painted.
export function paintSurface(canvas, surface, fields, dpr) {
  const same = sameAsLast(canvas, surface, fields, dpr);
  const [w, h] = devicePixels(surface, dpr);
  if (same && canvas.width === w && canvas.height === h) return false;
  paintDrawing(canvas, surface, fields, dpr);
  return true;
}

/// Paints a surface of the state onto the canvas at the device pixel ratio, whatever the canvas
/// shows: on the painter's worker, which is sent only the drawings that changed.
export function paintDrawing(canvas, surface, fields, dpr) {
  const cssW = Math.max(1, surface.pixelWidth), cssH = Math.max(1, surface.pixelHeight);
  const [w, h] = devicePixels(surface, dpr);
  const resized = canvas.width !== w || canvas.height !== h;
  if (canvas.width !== w) canvas.width = w;
  if (canvas.height !== h) canvas.height = h;
  // Desynchronized: the browser hands on only the canvases drawn on since the last frame; else
  // (Chromium without a GPU) it copies every canvas of the page at every frame, about 1 ms each
  // at ratio 2 on this machine, the unchanged windows' too. The pixels are the same. A worker's
  // canvas goes to the display by itself, when the worker's task ends.
  const ctx = canvas.getContext('2d', typeof document === 'undefined' ? {} : { desynchronized: true });
  ctx.imageSmoothingEnabled = false;
  const R = new Raster(canvas, ctx, w, h, surface.background, resized);
  const f = surface.frame;
  const perX = f.width !== 0 ? cssW / f.width : 0;
  const perY = f.height !== 0 ? cssH / f.height : 0;
  // Logical pixels, as the core's frame gives them, and device pixels.
  const logical = (x, y) => ({ x: clampPixel((x - f.left) * perX), y: clampPixel((y - f.top) * perY) });
  const device = (x, y) => { const p = logical(x, y); return { x: p.x * dpr, y: p.y * dpr }; };
  const read = opReader(fields, surface.ops);

  for (let k = 0; k < surface.ops.count; k++) {
    const op = read(k);
    if (op.kind === OP.Cls) continue;
    if (!(Number.isFinite(op.x1) && Number.isFinite(op.y1) && Number.isFinite(op.x2)
          && Number.isFinite(op.y2) && Number.isFinite(op.radius) && Number.isFinite(op.start)
          && Number.isFinite(op.end))) continue;
    const colour = pixelOf(op.colour);
    if (op.kind === OP.Print) {
      const p = logical(op.x1, op.y1);
      text(R, op.text, cssFont(op.font, op.fontSize, op.bold, dpr), op.colour,
           Math.round(p.x * dpr), Math.round(p.y * dpr));
      continue;
    }
    const pw = Math.max(1, op.width) * dpr;
    switch (op.kind) {
      case OP.Line: {
        const pattern = op.width === 1 ? PATTERNS[op.style] ?? null : null;
        line(R, device(op.x1, op.y1), device(op.x2, op.y2), pw, pattern, colour);
        break;
      }
      case OP.Box: {
        // The whole logical pixels the box covers, grown by half the width (the core's
        // UserFrame::boxPixels), each dpr device pixels wide.
        const a = logical(op.x1, op.y1), b = logical(op.x2, op.y2);
        const grow = Math.floor(op.width / 2);
        const l = Math.floor(Math.min(a.x, b.x)) - grow, r = Math.floor(Math.max(a.x, b.x)) + grow;
        const t = Math.floor(Math.min(a.y, b.y)) - grow, btm = Math.floor(Math.max(a.y, b.y)) + grow;
        R.fillRect(Math.round(l * dpr), Math.round(t * dpr), Math.round((r + 1) * dpr) - 1,
                   Math.round((btm + 1) * dpr) - 1, colour);
        break;
      }
      case OP.Circle: {
        const c = device(op.x1, op.y1);
        const rp = Math.min(Math.abs(op.radius * perX), PIXEL_LIMIT) * dpr;
        let arc = null;
        if (op.arc) {
          let span = (op.end - op.start) % (2 * Math.PI);
          if (span <= 0) span += 2 * Math.PI;
          arc = { start: op.start, span };
        }
        circle(R, c.x, c.y, rp, pw, colour, op.filled && !op.arc ? pixelOf(op.fillColour) : null, arc);
        break;
      }
      case OP.PSet: {
        const p = logical(op.x1, op.y1);
        if (op.width <= 1) {
          const x = Math.floor(p.x), y = Math.floor(p.y);
          R.fillRect(Math.round(x * dpr), Math.round(y * dpr), Math.round((x + 1) * dpr) - 1,
                     Math.round((y + 1) * dpr) - 1, colour);
        } else {
          const r = (op.width / 2) * dpr, cx = p.x * dpr, cy = p.y * dpr;
          for (let y = Math.floor(cy - r); y <= Math.ceil(cy + r); y++)
            for (let x = Math.floor(cx - r); x <= Math.ceil(cx + r); x++) {
              const ex = x + 0.5 - cx, ey = y + 0.5 - cy;
              if (ex * ex + ey * ey <= r * r) R.set(x, y, colour);
            }
        }
        break;
      }
      default:
        break;
    }
  }
  R.flush(ctx);
}

/// The drawing as an SVG document in the surface's logical pixels: the same operations, mapped
/// through the same frame, each a shape of its own; texts stay texts. `boxes` are the picture
/// boxes shown in it, { x, y, surface } at their places, drawn over it within their bounds.
export function svgOf(surface, fields, boxes = []) {
  const cssW = Math.max(1, surface.pixelWidth), cssH = Math.max(1, surface.pixelHeight);
  const out = [
    '<?xml version="1.0" encoding="UTF-8"?>',
    `<svg xmlns="http://www.w3.org/2000/svg" width="${cssW}" height="${cssH}" viewBox="0 0 ${cssW} ${cssH}">`,
    ...shapesOf(surface, fields),
  ];
  boxes.forEach((box, k) => {
    const w = Math.max(1, box.surface.pixelWidth), h = Math.max(1, box.surface.pixelHeight);
    out.push(`<clipPath id="box${k}"><rect width="${w}" height="${h}"/></clipPath>`,
      `<g transform="translate(${box.x} ${box.y})" clip-path="url(#box${k})">`,
      ...shapesOf(box.surface, fields), '</g>');
  });
  out.push('</svg>', '');
  return out.join('\n');
}

// A surface's background and operations as SVG shapes in its logical pixels. Lines lie where the
// painting sets their pixels: ends rounded to whole pixels, centred on a pixel's middle for odd
// widths and on its edge for even ones, so that a line drawn again at the same place covers it
// exactly, its last colour on top, and stays as crisp as on the screen. A line one pixel wide
// ends square on its end pixels, its dashes and dots on the painting's whole pixels.
function shapesOf(surface, fields) {
  const cssW = Math.max(1, surface.pixelWidth), cssH = Math.max(1, surface.pixelHeight);
  const f = surface.frame;
  const perX = f.width !== 0 ? cssW / f.width : 0;
  const perY = f.height !== 0 ? cssH / f.height : 0;
  const X = (x) => clampPixel((x - f.left) * perX), Y = (y) => clampPixel((y - f.top) * perY);
  const n = (v) => String(Math.round(v * 100) / 100);
  const escape = (s) => s.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');
  const out = [`<rect width="${cssW}" height="${cssH}" fill="${hexColour(surface.background)}" stroke="none"/>`];
  const read = opReader(fields, surface.ops);
  for (let k = 0; k < surface.ops.count; k++) {
    const op = read(k);
    if (op.kind === OP.Cls) continue;
    if (![op.x1, op.y1, op.x2, op.y2, op.radius, op.start, op.end].every(Number.isFinite)) continue;
    const colour = hexColour(op.colour), width = Math.max(1, op.width);
    switch (op.kind) {
      case OP.Line: {
        const pattern = op.width === 1 ? PATTERNS[op.style] ?? null : null;
        const middle = Math.round(width) % 2 === 1 ? 0.5 : 0;
        const at = (v) => n(Math.round(v) + middle);
        // The square ends add half a pixel to each dash: the dashes are a pixel shorter and
        // the gaps a pixel longer than the pixels they cover.
        const dashes = pattern ? ` stroke-dasharray="${pattern.map((v, i) => (i % 2 === 0 ? v - 1 : v + 1)).join(' ')}"` : '';
        out.push(`<line x1="${at(X(op.x1))}" y1="${at(Y(op.y1))}" x2="${at(X(op.x2))}" y2="${at(Y(op.y2))}" `
          + `stroke="${colour}" stroke-width="${width}" stroke-linecap="${width === 1 ? 'square' : 'round'}"${dashes}/>`);
        break;
      }
      case OP.Box: {
        const grow = Math.floor(op.width / 2);
        const l = Math.floor(Math.min(X(op.x1), X(op.x2))) - grow, r = Math.floor(Math.max(X(op.x1), X(op.x2))) + grow;
        const t = Math.floor(Math.min(Y(op.y1), Y(op.y2))) - grow, b = Math.floor(Math.max(Y(op.y1), Y(op.y2))) + grow;
        out.push(`<rect x="${l}" y="${t}" width="${r - l + 1}" height="${b - t + 1}" fill="${colour}" stroke="none"/>`);
        break;
      }
      case OP.Circle: {
        const cx = X(op.x1), cy = Y(op.y1), rp = Math.min(Math.abs(op.radius * perX), PIXEL_LIMIT);
        if (op.arc) {
          let span = (op.end - op.start) % (2 * Math.PI);
          if (span <= 0) span += 2 * Math.PI;
          const a0 = op.start, a1 = op.start + span;
          out.push(`<path d="M${n(cx + rp * Math.cos(a0))} ${n(cy - rp * Math.sin(a0))} A${n(rp)} ${n(rp)} 0 `
            + `${span > Math.PI ? 1 : 0} 0 ${n(cx + rp * Math.cos(a1))} ${n(cy - rp * Math.sin(a1))}" `
            + `fill="none" stroke="${colour}" stroke-width="${width}"/>`);
        } else {
          const fill = op.filled ? hexColour(op.fillColour) : 'none';
          out.push(`<circle cx="${n(cx)}" cy="${n(cy)}" r="${n(rp)}" fill="${fill}" stroke="${colour}" stroke-width="${width}"/>`);
        }
        break;
      }
      case OP.PSet:
        if (op.width <= 1) {
          out.push(`<rect x="${Math.floor(X(op.x1))}" y="${Math.floor(Y(op.y1))}" width="1" height="1" fill="${colour}" stroke="none"/>`);
        } else {
          out.push(`<circle cx="${n(X(op.x1))}" cy="${n(Y(op.y1))}" r="${n(op.width / 2)}" fill="${colour}"/>`);
        }
        break;
      case OP.Print: {
        // Plain attributes and the baseline placed as the painting places it, which every SVG
        // viewer reads alike.
        const font = cssFont(op.font, op.fontSize, op.bold);
        const px = parseFloat(font.replace(/^bold /, ''));
        const family = font.slice(font.indexOf('px ') + 3);
        out.push(`<text x="${n(X(op.x1))}" y="${n(Y(op.y1) + ascentOf(font))}" font-family="${escape(family)}" `
          + `font-size="${px}"${op.bold ? ' font-weight="bold"' : ''} fill="${colour}" `
          + `xml:space="preserve">${escape(op.text)}</text>`);
        break;
      }
      default:
        break;
    }
  }
  return out;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The painter beside the page: a worker that owns the canvases the page hands it and paints the
// drawings on them, with the same painting as the page's own (paint.js), so that the page's
// thread is left the core and the controls at every step of a drag. Each painting is answered,
// after the frame it went to, with when it was handed to the display and how long it took.

import { paintSurface } from './paint.js';

const canvases = new Map(); // the page's number for a canvas -> its OffscreenCanvas
const nextFrame = (fn) => (typeof requestAnimationFrame === 'function' ? requestAnimationFrame(fn) : setTimeout(fn, 16));

onmessage = (e) => {
  const m = e.data;
  if (m.canvas) {
    canvases.set(m.id, m.canvas);
    return;
  }
  if (m.forget) {
    canvases.delete(m.id);
    return;
  }
  const start = performance.now();
  for (const p of m.paints) {
    const canvas = canvases.get(p.id);
    if (!canvas) continue;
    try {
      paintSurface(canvas, p.surface, m.fields, m.dpr);
    } catch (err) {
      console.error(err);
    }
  }
  const end = performance.now();
  // The drawing goes to the display when this task ends.
  const handed = performance.timeOrigin + end;
  nextFrame(() => postMessage({ done: m.serial, handed, took: end - start }));
};

postMessage({ ready: true });

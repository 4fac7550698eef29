// SPDX-License-Identifier: GPL-3.0-or-later
// Where the page's drawings are painted: on a worker beside the page (paintworker.js) where the
// browser lets a canvas be handed to one, else on the page's own thread. The worker takes the
// painting, the larger part of a step's work, off the thread that must answer the hand at every
// frame; the pixels are the same, painted by the same code. A canvas stays with whichever
// painted it first: once the page has drawn on a canvas it cannot hand it on, and the worker
// takes canvases only after it has said it is ready, so that a worker that never starts leaves
// the page painting as before.

import { paintSurface } from './paint.js';

let worker = null;
let ready = false;
let nextId = 1;
const handed = new WeakMap(); // canvas -> the worker's number for it
const onPage = new WeakSet(); // canvases the page paints itself
let posted = 0; // paintings sent to the worker, and the last it answered
let answered = 0;
let lastHanded = null; // when the last answered painting went to the display, in the page's time
let tookAll = 0; // how long the worker took over all it painted
const waiters = [];

if (typeof OffscreenCanvas === 'function' && typeof HTMLCanvasElement.prototype.transferControlToOffscreen === 'function') {
  try {
    worker = new Worker(new URL('./paintworker.js', import.meta.url), { type: 'module' });
    worker.onmessage = (e) => {
      const m = e.data;
      if (m.ready) {
        ready = true;
        return;
      }
      answered = Math.max(answered, m.done);
      lastHanded = m.handed - performance.timeOrigin;
      tookAll += m.took;
      for (let i = waiters.length - 1; i >= 0; i--) {
        const w = waiters[i];
        if (w.serial <= answered) waiters.splice(i, 1)[0].resolve({ handed: lastHanded, took: tookAll - w.tookBefore });
      }
    };
    worker.onerror = () => {
      // A worker that failed before it was ready takes no canvas; one that fails later keeps
      // its canvases, and the waits for it end.
      if (!ready) worker = null;
      for (const w of waiters.splice(0)) w.resolve(null);
    };
  } catch {
    worker = null;
  }
}

/// Paints a surface of the state on a canvas at the device pixel ratio, on the worker where it
/// has the canvas or can take it, else here. The canvas's size on the page is set here.
export function paintOn(canvas, surface, fields, dpr) {
  const cssW = Math.max(1, surface.pixelWidth), cssH = Math.max(1, surface.pixelHeight);
  if (canvas.style.width !== `${cssW}px`) canvas.style.width = `${cssW}px`;
  if (canvas.style.height !== `${cssH}px`) canvas.style.height = `${cssH}px`;
  let id = handed.get(canvas);
  if (id === undefined && worker && ready && !onPage.has(canvas)) {
    try {
      const offscreen = canvas.transferControlToOffscreen();
      id = nextId++;
      worker.postMessage({ canvas: offscreen, id }, [offscreen]);
      handed.set(canvas, id);
    } catch {
      onPage.add(canvas);
    }
  }
  if (id === undefined) {
    onPage.add(canvas);
    paintSurface(canvas, surface, fields, dpr);
    return;
  }
  const { ops } = surface;
  const length = ops.count * fields.length;
  const data = ops.data.slice(0, length);
  const copy = {
    pixelWidth: surface.pixelWidth, pixelHeight: surface.pixelHeight, background: surface.background,
    frame: surface.frame, ops: { count: ops.count, texts: ops.texts, data },
  };
  // Sent at once, so that the worker paints while the page writes the controls.
  posted++;
  worker.postMessage({ paints: [{ id, surface: copy }], fields, dpr, serial: posted }, [data.buffer]);
}

/// Whether a canvas is painted by the worker: the page can no longer draw on it, only read it
/// (drawImage, toBlob).
export const paintedAside = (canvas) => handed.has(canvas);

/// Resolves when every painting sent so far has gone to the display, with when the last went
/// (the page's time, as performance.now() counts it) and how long the worker took over those
/// still waiting when asked, or with null when none was waiting.
export function paintsShown() {
  if (!worker || answered >= posted) return Promise.resolve(null);
  return new Promise((resolve) => waiters.push({ serial: posted, tookBefore: tookAll, resolve }));
}

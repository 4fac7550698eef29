// SPDX-License-Identifier: GPL-3.0-or-later
// Where the page's drawings are painted: on a worker beside the page (paintworker.js) where the
// browser lets a canvas be handed to one, else on the page's own thread. The worker takes the
// painting, the larger part of a step's work, off the thread that must answer the hand at every
// frame; the pixels are the same, painted by the same code. A canvas stays with whichever
// painted it first: once the page has drawn on a canvas it cannot hand it on, and the worker
// takes canvases only after it has said it is ready, so that a worker that never starts leaves
// the page painting as before.

import { paintSurface, sameAsLast } from './paint.js';

let worker = null;
let ready = false;
let nextId = 1;
const handed = new WeakMap(); // canvas -> the worker's number for it
const onPage = new WeakSet(); // canvases the page paints itself
const sent = new WeakMap(); // canvas -> the buffer its operations are sent in
const asked = new Map(); // the questions put to the worker, by number -> what takes the answer
let nextQuestion = 1;
let batch = null; // the paintings of the state being shown

// Settled when the worker is ready to take canvases, or when there will be none.
let readyNow;
const whenReady = new Promise((resolve) => { readyNow = resolve; });

if (typeof OffscreenCanvas === 'function' && typeof HTMLCanvasElement.prototype.transferControlToOffscreen === 'function') {
  try {
    worker = new Worker(new URL('./paintworker.js', import.meta.url), { type: 'module' });
    worker.onmessage = (e) => {
      const m = e.data;
      if (m.ready) {
        ready = true;
        readyNow();
        return;
      }
      const answer = asked.get(m.answer);
      asked.delete(m.answer);
      if (answer) answer(m.shown ? { handed: m.shown.handed - performance.timeOrigin, took: m.shown.took } : m.image);
    };
    worker.onerror = () => {
      // A worker that failed before it was ready takes no canvas; one that fails later keeps
      // its canvases, and the waits for it end.
      if (!ready) {
        worker = null;
        readyNow();
      }
      for (const answer of asked.values()) answer(null);
      asked.clear();
    };
  } catch {
    worker = null;
  }
}

if (!worker) readyNow();

/// Resolves when the worker can take canvases, or when the page paints them itself; at the
/// latest after `ms` milliseconds.
export const painterReady = (ms) => Promise.race([whenReady, new Promise((resolve) => setTimeout(resolve, ms))]);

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
  // A drawing made again the same (the core draws some again unchanged at every step) is not
  // sent: the worker's canvas shows it.
  if (sameAsLast(canvas, surface, fields, dpr)) return;
  // The operations go in a buffer kept for the canvas, of their exact length, copied into the
  // message when it is sent: a new buffer at every step would have the page's memory collected
  // the more often, and the buffer the state is read into is longer than the operations.
  const { ops } = surface;
  const length = ops.count * fields.length;
  let data = sent.get(canvas);
  if (!data || data.length !== length) sent.set(canvas, (data = new Float64Array(length)));
  data.set(ops.data.subarray(0, length));
  const copy = {
    pixelWidth: surface.pixelWidth, pixelHeight: surface.pixelHeight, background: surface.background,
    frame: surface.frame, ops: { count: ops.count, texts: ops.texts, data },
  };
  // The paintings of one state go in one message: a message costs the page's thread more than
  // the copying of a drawing's operations into it.
  if (!batch) {
    batch = { paints: [], fields, dpr };
    queueMicrotask(send);
  }
  batch.paints.push({ id, surface: copy });
}

/// Sends the paintings given so far at once, for the worker to paint while the page goes on.
export function sendPaints() {
  send();
}

function send() {
  const b = batch;
  batch = null;
  if (!b || !worker) return;
  worker.postMessage({ paints: b.paints, fields: b.fields, dpr: b.dpr });
}

/// Resolves when every painting sent so far has gone to the display, with when the last went
/// (the page's time, as performance.now() counts it) and how long the worker took over the
/// paintings since the last time this was asked; with null where the page paints itself.
export function paintsShown() {
  return worker && ready ? ask({}) : Promise.resolve(null);
}

// A question to the worker, answered after the paintings sent before it.
function ask(message) {
  if (batch) send();
  const question = nextQuestion++;
  worker.postMessage({ ...message, question });
  return new Promise((resolve) => asked.set(question, resolve));
}

/// The pixels a canvas shows, as an ImageData of the whole canvas: read from the worker's canvas
/// where the worker paints it (after the paintings sent before), else from the page's; null
/// when there are none.
export function pixelsOf(canvas) {
  const id = handed.get(canvas);
  if (id === undefined) {
    if (!canvas.width || !canvas.height) return Promise.resolve(null);
    return Promise.resolve(canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height));
  }
  return ask({ read: id });
}

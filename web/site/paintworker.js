// SPDX-License-Identifier: GPL-3.0-or-later
// The painter beside the page: a worker that owns the canvases the page hands it and paints the
// drawings on them, with the same painting as the page's own (paint.js), so that the page's
// thread is left the core and the controls at every step of a drag. A page that asks (its
// tests, its benchmark) is answered, after the frame the paintings before its question went to,
// with when the last of them was handed to the display and how long the paintings since the last
// question took; the page itself is not disturbed with answers.

import { paintDrawing } from './paint.js';

const canvases = new Map(); // the page's number for a canvas -> its OffscreenCanvas
const nextFrame = (fn) => (typeof requestAnimationFrame === 'function' ? requestAnimationFrame(fn) : setTimeout(fn, 16));
let handed = 0; // when the last painting was handed to the display, on the common clock
let took = 0; // how long the paintings since the last question took

onmessage = (e) => {
  const m = e.data;
  if (m.canvas) {
    canvases.set(m.id, m.canvas);
    return;
  }
  if (m.read !== undefined) {
    // The pixels a canvas shows, for the page's pictures: the canvas's own, which the page's
    // copy of it may show a moment late.
    const canvas = canvases.get(m.read);
    const image = canvas && canvas.width > 0 && canvas.height > 0
      ? canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height) : null;
    postMessage({ answer: m.question, image }, image ? [image.data.buffer] : []);
    return;
  }
  if (m.question !== undefined) {
    const answer = { answer: m.question, shown: { handed, took } };
    took = 0;
    nextFrame(() => postMessage(answer));
    return;
  }
  const start = performance.now();
  for (const p of m.paints) {
    const canvas = canvases.get(p.id);
    if (!canvas) continue;
    try {
      paintDrawing(canvas, p.surface, m.fields, m.dpr);
    } catch (err) {
      console.error(err);
    }
  }
  const end = performance.now();
  // The drawing goes to the display when this task ends.
  handed = performance.timeOrigin + end;
  took += end - start;
};

postMessage({ ready: true });

// SPDX-License-Identifier: GPL-3.0-or-later
// The floor page's painter (floor.js): at each step a whole 960 × 520 image made and handed to its
// canvas, for about the time the page's painter takes for a step of the cylindrical window.
const PAINTING_MS = 1;
let canvas = null, image = null, pixels = null, handed = 0, took = 0;
onmessage = (e) => {
  const m = e.data;
  if (m.canvas) {
    canvas = m.canvas.getContext('2d');
    image = canvas.createImageData(960, 520);
    pixels = new Uint32Array(image.data.buffer);
    return;
  }
  if (m.question !== undefined) {
    const answer = { answer: m.question, handed, took };
    took = 0;
    requestAnimationFrame(() => postMessage(answer));
    return;
  }
  const start = performance.now();
  const colour = (0xff000000 | (m.ops[1] * 2000)) >>> 0;
  // The drawing made again for a millisecond or more, as long as the page's painter works at a
  // step of the cylindrical window (0.8–1.3 ms at ratio 1 on the machine it was measured on).
  do {
    pixels.fill(0xffffffff);
    for (let y = 100; y < 420; y++) pixels.fill(colour, y * 960 + 100, y * 960 + 100 + m.ops[1] * 5);
  } while (performance.now() - start < PAINTING_MS);
  canvas.putImageData(image, 0, 0);
  const end = performance.now();
  handed = performance.timeOrigin + end;
  took += end - start;
};

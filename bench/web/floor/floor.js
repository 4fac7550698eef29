// SPDX-License-Identifier: GPL-3.0-or-later
// The floor page's steps (index.html): the thumb and label moved, and with ?painter the drawing
// sent to the worker beside (worker.js), which answers the benchmark's questions as the page's
// painter does.
const bar = document.querySelector('.bar'), thumb = document.querySelector('.thumb');
const label = document.querySelector('.label');
let value = 50, grab = null;
const painter = new URLSearchParams(location.search).has('painter');
let worker = null;
const ops = new Float64Array(115 * 18);
const asked = new Map();
let nextQuestion = 1;
if (painter) {
  worker = new Worker(new URL('./worker.js', import.meta.url), { type: 'module' });
  const canvas = document.querySelector('canvas').transferControlToOffscreen();
  worker.postMessage({ canvas }, [canvas]);
  worker.onmessage = (e) => {
    const answer = asked.get(e.data.answer);
    asked.delete(e.data.answer);
    if (answer) answer({ handed: e.data.handed - performance.timeOrigin, took: e.data.took });
  };
  globalThis.skiafotoPaintsShown = () => {
    const question = nextQuestion++;
    worker.postMessage({ question });
    return new Promise((resolve) => asked.set(question, resolve));
  };
}

function show() {
  if (worker) {
    ops[1] = value;
    worker.postMessage({ ops });
  }
  thumb.style.left = `${value * 3}px`;
  label.textContent = `R = ${value}`;
}

thumb.addEventListener('pointerdown', (e) => {
  e.preventDefault();
  bar.focus();
  thumb.setPointerCapture(e.pointerId);
  grab = e.clientX - value * 3;
});
thumb.addEventListener('pointermove', (e) => {
  if (grab === null) return;
  value = Math.max(0, Math.min(123, Math.round((e.clientX - grab) / 3)));
  show();
});
thumb.addEventListener('pointerup', () => { grab = null; });
bar.addEventListener('keydown', (e) => {
  if (e.key !== 'ArrowLeft' && e.key !== 'ArrowRight') return;
  e.preventDefault();
  value = Math.max(0, Math.min(123, value + (e.key === 'ArrowRight' ? 1 : -1)));
  show();
});
show();
performance.mark('skiafoto-first-drawing');

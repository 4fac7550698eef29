// SPDX-License-Identifier: GPL-3.0-or-later
// The page of Skiafoto: the core runs as WebAssembly, the page is its screen. After every user
// event the page asks the core for the whole state and shows it: each window at its place, its
// drawing painted from the operations, its controls mirrored by elements made once and kept (so
// that the focus stays where it is). The user's moves go to the core's controls by window and
// index: a button's press, a box's toggle, an option's choice, a bar's arrows, trough, drag and
// keys.

import { cssFont } from './paint.js';
import { paintOn, paintsShown, painterReady, pixelsOf, sendPaints } from './painter.js';
import { GREEK } from './texts.js';
import { attachMenu, copyPicture, download, menuOpen, showMenu } from './export.js';
import { arrange, columnWidth, isNarrow, screenFor } from './narrow.js';
import { linkAction, openLinkGiven } from './link.js';

// For what looks at the page from outside (its tests, its benchmark, the docs' pictures): a
// promise of the drawings shown, since the painter's worker paints them a moment after a step,
// and of a canvas's pixels.
globalThis.skiafotoPaintsShown = paintsShown;
globalThis.skiafotoPixels = pixelsOf;

// The language: ?lang=el or ?lang=en, else the browser's first choice.
function chooseLanguage() {
  const asked = new URLSearchParams(location.search).get('lang');
  if (asked === 'el' || asked === 'en') return asked;
  const first = (navigator.languages && navigator.languages[0]) || navigator.language || 'en';
  return first.toLowerCase().startsWith('el') ? 'el' : 'en';
}

const language = chooseLanguage();
// The page's own texts (web/pagetexts.h), in the page's language.
const T = (text) => (language === 'el' && GREEK[text]) || text;
document.documentElement.lang = language;

const notice = document.getElementById('notice');
const noticeText = document.getElementById('notice-text');
const desktopEl = document.getElementById('desktop');

function showNotice(text, withReload) {
  noticeText.textContent = text;
  notice.hidden = false;
  if (withReload && !notice.querySelector('button')) {
    const b = document.createElement('button');
    b.textContent = T('Reload');
    b.addEventListener('click', () => location.reload());
    notice.append(b);
  }
}

let core = null; // the exported functions
let state = null; // the last state read
const shown = new Map(); // form id -> the elements of its window
const opBuffers = new Map(); // a drawing (form id, or form id:control index) -> its operations
let dpr = window.devicePixelRatio || 1;

// ---- Reaching the core ----

function bind(Module) {
  const c = (name, args) => Module.cwrap(`skiafoto_${name}`, 'number', args);
  return {
    setScreen: Module.cwrap('skiafoto_set_screen', null, ['number', 'number', 'number']),
    setLanguage: Module.cwrap('skiafoto_set_language', null, ['string']),
    start: Module.cwrap('skiafoto_start', null, []),
    resize: Module.cwrap('skiafoto_resize', null, ['number', 'number', 'number']),
    press: c('press', ['number', 'number']),
    toggle: c('toggle', ['number', 'number']),
    choose: c('choose', ['number', 'number']),
    arrow: c('arrow', ['number', 'number', 'number']),
    page: c('page', ['number', 'number', 'number']),
    drag: c('drag', ['number', 'number', 'number']),
    release: c('release', ['number', 'number']),
    setValue: c('set_value', ['number', 'number', 'number']),
    escape: c('escape', []),
    // Undo (−1) or redo (+1); whether there is a step to.
    undo: c('undo', ['number']),
    canUndo: c('can_undo', ['number']),
    reset: c('reset', []),
    // The scene as a scene file's text.
    scene: () => Module.UTF8ToString(Module._skiafoto_scene()),
    // Opens a scene file's bytes (a Uint8Array of a file of `total` bytes): '' when shown, else why not.
    openScene: (bytes, total) => {
      const at = Module._malloc(Math.max(1, bytes.length));
      try {
        Module.HEAPU8.set(bytes, at);
        return Module.UTF8ToString(Module._skiafoto_open_scene(at, bytes.length, total));
      } finally {
        Module._free(at);
      }
    },
    lessons: () => JSON.parse(Module.UTF8ToString(Module._skiafoto_lessons())),
    openLesson: c('open_lesson', ['number']),
    // A link's fragment: the scene's as it stands; opened as a file given at the start ('' when shown, else why not).
    sceneFragment: () => Module.UTF8ToString(Module._skiafoto_scene_fragment()),
    openFragment: Module.cwrap('skiafoto_open_fragment', 'string', ['string']),
    // The readout at a point of a drawing (the window's own, control −1, or a picture box), in
    // its logical pixels; '' where there is none.
    readout: (form, control, x, y) => (Module._skiafoto_readout
      ? Module.UTF8ToString(Module._skiafoto_readout(form, control, x, y)) : ''),
    // The names and descriptions of the windows and controls, as a screen reader reads them.
    descriptions: () => (Module._skiafoto_descriptions
      ? JSON.parse(Module.UTF8ToString(Module._skiafoto_descriptions())) : null),
    // A drawing's numbers as CSV: which 0 the data, 1 its zones; '' for a window without.
    data: (form, which) => (Module._skiafoto_data ? Module.UTF8ToString(Module._skiafoto_data(form, which)) : ''),
    // The state with the drawings that changed since the last read; null for the others. Each
    // drawing's operations are copied out of the core's table, which the next call overwrites,
    // into a buffer kept for that drawing.
    changes: () => {
      const s = JSON.parse(Module.UTF8ToString(Module._skiafoto_state_changes()));
      const table = s.opTable / 8, n = s.opLength;
      const take = (key, surface) => {
        const ops = surface.ops;
        if (!ops) return;
        const from = table + ops.at, length = ops.count * n;
        let kept = opBuffers.get(key);
        if (!kept || kept.length < length) {
          kept = new Float64Array(Math.ceil(Math.max(length, 1024) * 1.5));
          opBuffers.set(key, kept);
        }
        kept.set(Module.HEAPF64.subarray(from, from + length));
        ops.data = kept;
      };
      for (const f of s.forms) {
        if (!f.loaded) continue;
        take(f.id, f);
        for (const c of f.controls) if (c.kind === 'picture') take(`${f.id}:${c.index}`, c);
      }
      return s;
    },
  };
}

// The screen the core lays the windows out on: the page, or on a narrow page four of it
// (narrow.js); and the column it lays the introduction out in.
const screenSize = () => [...screenFor(document.documentElement.clientWidth, document.documentElement.clientHeight, state), columnWidth()];

// Runs one user event on the core and shows what it left.
function act(fn) {
  if (!core || (state && state.ended)) return;
  try {
    fn();
  } catch (e) {
    console.error(e);
  }
  refresh();
}

function refresh() {
  const next = core.changes();
  // A drawing that did not change is the one read before.
  if (state) {
    next.forms.forEach((f, i) => {
      const before = state.forms[i];
      // A window the core wrote as before is the one read before, the very object, which
      // render() then leaves as it is shown.
      if (f.same && before) {
        next.forms[i] = before;
        return;
      }
      if (f.loaded && before && before.loaded) {
        f.controls.forEach((c, k) => {
          if (c.same && before.controls[k]) f.controls[k] = before.controls[k];
        });
      }
      if (!f.loaded || !before || !before.loaded) return;
      if (f.ops === null) f.ops = before.ops;
      f.controls.forEach((c, k) => {
        if (c.kind === 'picture' && c.ops === null) c.ops = before.controls[k].ops;
      });
    });
  }
  state = next;
  render(state);
}

// ---- Showing the state ----

function render(s) {
  if (s.ended) return showEnded();
  const byStack = s.forms.filter((f) => f.loaded && f.visible).sort((a, b) => a.stackOrder - b.stackOrder);
  // The drawings first, sent to the painter's worker before the controls are written, so that it
  // paints while the page writes them.
  for (const f of s.forms) {
    if (!f.loaded || !f.visible) continue;
    const w = shown.get(f.id) || makeWindow(f);
    if (!(w.shownAs && w.shownAs.f === f && w.shownAs.dpr === dpr)) paintWindow(w, f, s);
  }
  sendPaints();
  for (const f of s.forms) {
    if (!f.loaded) {
      // A window made ready for CONTINUE stays under the introduction while it is shown alone;
      // after that, the core did not make it.
      const w = shown.get(f.id);
      if (w && !(w.prepared && introductionAlone(s))) setHidden(w.el, true);
      continue;
    }
    const w = shown.get(f.id) || makeWindow(f);
    updateWindow(w, f, s, byStack.indexOf(f));
  }
  // A window wholly under the ones above it takes neither the pointer nor the keys.
  for (const f of byStack) {
    const above = byStack.filter((g) => g.stackOrder > f.stackOrder);
    // Set only when it changes: set again, even to the same, it has the browser work out the
    // styles of the whole window anew, at every step of a drag.
    const inert = covered(f.outer, above.map((g) => g.outer));
    if (shown.get(f.id).el.inert !== inert) shown.get(f.id).el.inert = inert;
  }
  keepFocus(s);
  arrange(s, shown);
  // A narrow page gives the zoom view the page, the four windows four pages.
  if (isNarrow()) {
    setTimeout(() => {
      const [width, height, column] = screenSize();
      if (state && !state.ended && (width !== state.screen[0] || height !== state.screen[1]))
        act(() => core.resize(width, height, column));
    });
  }
  for (const m of s.messages) showMessage(m);
  describeSoon();
}

// ---- What a screen reader reads ----

// The names and descriptions are written anew a moment after the user's last step (a dragged
// thumb gives many); the description of the window the user works in, when it changed, is
// also said once in a polite live region.
const DESCRIBE_AFTER = 250;
let describeTimer = 0;
const said = new Map(); // form id -> the description last said
const live = document.createElement('div');
live.className = 'live';
live.setAttribute('aria-live', 'polite');

function describeSoon() {
  clearTimeout(describeTimer);
  describeTimer = setTimeout(describe, DESCRIBE_AFTER);
}

function describe() {
  if (!core || !state || state.ended) return;
  const all = core.descriptions();
  if (!all) return;
  if (!live.isConnected) document.body.append(live);
  for (const d of all) {
    const w = shown.get(d.id);
    if (!w) continue;
    const f = state.forms[d.id];
    setAttributes(w.el, { 'aria-label': d.name || f.caption, 'aria-description': d.description });
    setAttributes(w.canvas, { 'aria-label': d.name || f.caption });
    for (const c of d.controls) {
      const control = w.controls.get(c.index);
      if (!control || !control.named) continue;
      const names = { 'aria-description': c.description };
      if (c.name) names['aria-label'] = c.name;
      setAttributes(control.named, names);
    }
    const active = w.el.classList.contains('active') || (d.id === 1 && !document.querySelector('section.window.active'));
    if (active && d.description && f.visible && said.get(d.id) !== d.description) {
      if (said.has(d.id)) live.textContent = d.description;
      said.set(d.id, d.description);
    }
  }
}

function covered(r, over) {
  if (!over.length) return false;
  const [x, y, w, h] = r;
  for (let i = 0; i <= 8; i++)
    for (let j = 0; j <= 8; j++) {
      const px = x + ((w - 1) * i) / 8, py = y + ((h - 1) * j) / 8;
      if (!over.some(([ox, oy, ow, oh]) => px >= ox && px < ox + ow && py >= oy && py < oy + oh)) return false;
    }
  return true;
}

function makeWindow(f) {
  const el = document.createElement('section');
  el.className = 'window';
  el.dataset.name = f.name;
  el.tabIndex = -1;
  el.setAttribute('aria-label', f.caption);
  const caption = document.createElement('div');
  caption.className = 'caption';
  caption.setAttribute('aria-hidden', 'true');
  const client = document.createElement('div');
  client.className = 'client';
  const canvas = surfaceCanvas(f.caption);
  el.append(caption, client);
  desktopEl.append(el);
  const w = { id: f.id, el, caption, client, canvas, canvases: new Map(), painted: new WeakMap(), controls: new Map() };
  // The controls in the order the Tab key visits them, the others after.
  const order = [...f.tabOrder, ...f.controls.map((c) => c.index).filter((i) => !f.tabOrder.includes(i))];
  for (const i of order) {
    const c = f.controls[i];
    const control = makeControl(f, c);
    control.el.dataset.index = String(c.index);
    client.append(control.el);
    w.controls.set(c.index, control);
  }
  client.append(canvas);
  el.addEventListener('focusin', () => {
    for (const other of shown.values()) other.el.classList.toggle('active', other === w);
  });
  w.drawing = drawingOf(f, canvas, -1);
  attachDrawing(canvas, w.drawing);
  w.canvases.set(`${f.pixelWidth}x${f.pixelHeight}`, canvas);
  shown.set(f.id, w);
  return w;
}

// The drawing takes the focus after the window's controls, so that the keyboard reaches every
// window and its menu (the menu key, Shift+F10, Ctrl+S), those without controls too.
function surfaceCanvas(label) {
  const canvas = document.createElement('canvas');
  canvas.className = 'surface';
  canvas.tabIndex = 0;
  canvas.setAttribute('role', 'img');
  canvas.setAttribute('aria-label', label);
  return canvas;
}

// A window keeps a canvas for each of the last sizes its drawing had (the zoom view's and the
// standard view's), each with its pixels, and shows the one of the drawing's size: a canvas
// given a new size is cleared, and the browser makes new buffers for it, which at every ZOOM
// and BACK cost more than the drawing itself.
const KEPT_CANVASES = 2;
function canvasFor(w, f) {
  const size = `${f.pixelWidth}x${f.pixelHeight}`;
  let canvas = w.canvases.get(size);
  if (canvas) {
    w.canvases.delete(size);
  } else if (w.canvases.size >= KEPT_CANVASES) {
    // The size shown longest ago gives its canvas.
    const [oldest, c] = [...w.canvases].find(([, v]) => v !== w.canvas);
    w.canvases.delete(oldest);
    canvas = c;
  } else {
    canvas = surfaceCanvas(f.caption);
    attachDrawing(canvas, w.drawing);
  }
  w.canvases.set(size, canvas);
  if (canvas !== w.canvas) {
    for (const name of ['aria-label', 'aria-description']) {
      const v = w.canvas.getAttribute(name);
      if (v === null) canvas.removeAttribute(name); else canvas.setAttribute(name, v);
    }
    const focused = document.activeElement === w.canvas;
    w.canvas.replaceWith(canvas);
    w.canvas = canvas;
    w.drawing.canvas = canvas;
    if (focused) canvas.focus({ preventScroll: true });
  }
  return canvas;
}

// What a painting depends on: a drawing with the same first and last operations (each has its
// serial number) has not changed.
function signature(surface, s) {
  const { data, count } = surface.ops;
  const serial = (k) => (count > 0 ? data[k * s.opLength + s.opFields.indexOf('serial')] : -1);
  return [surface.pixelWidth, surface.pixelHeight, dpr, surface.background, count,
    serial(0), serial(count - 1), JSON.stringify(surface.frame)].join(':');
}

// Paints a window's drawing and its pictures where they changed, before its controls are set
// (updateWindow): on the painter's worker, the painting goes on while they are.
function paintWindow(w, f, s) {
  const canvas = canvasFor(w, f);
  const sig = signature(f, s);
  if (sig !== w.painted.get(canvas)) {
    paintOn(canvas, f, s.opFields, dpr);
    w.painted.set(canvas, sig);
  }
  for (const c of f.controls) {
    const control = w.controls.get(c.index);
    if (control.paint && !(control.shownAs === c && control.shownAt === dpr)) control.paint(c, s);
  }
}

function updateWindow(w, f, s, rank) {
  // The same window as last shown, at the same place in the stack and the same pixel ratio:
  // nothing of it to set again.
  if (w.shownAs && w.shownAs.f === f && w.shownAs.rank === rank && w.shownAs.dpr === dpr) return;
  w.shownAs = { f, rank, dpr };
  setHidden(w.el, !f.visible);
  if (!f.visible) return;
  const [left, top, width, height] = f.outer;
  setStyle(w.el, {
    left: `${left}px`, top: `${top}px`, width: `${width}px`, height: `${height}px`,
    zIndex: String(rank + 1),
  });
  setHidden(w.caption, f.borderless);
  if (w.caption.textContent !== f.caption) w.caption.textContent = f.caption;
  setStyle(w.caption, { height: `${f.captionHeight}px` });
  setStyle(w.client, {
    top: `${f.captionHeight}px`, width: `${f.pixelWidth}px`, height: `${f.pixelHeight}px`,
  });
  for (const c of f.controls) {
    // A control the core wrote as before is the one read before, shown as it is.
    const control = w.controls.get(c.index);
    if (control.shownAs === c && control.shownAt === dpr) continue;
    control.update(c, s, f);
    [control.shownAs, control.shownAt] = [c, dpr];
  }
  fitCaptions(w, f);
}

// A caption wider than its control widens it to the right, up to the next control beside it;
// a check box or option that still cannot show it on one line wraps it.
function fitCaptions(w, f) {
  for (const c of f.controls) {
    const control = w.controls.get(c.index);
    if (!control.fits || !c.visible) continue;
    const key = `${c.caption}|${c.rect.join(',')}`;
    if (control.fitted === key) continue;
    control.fitted = key;
    const el = control.el;
    if (control.text) control.text.style.fontSize = '';
    const wanted = control.measure ? control.measure(c.caption) : naturalWidth(el);
    const [x, y, , h] = c.rect;
    let room = Infinity;
    for (const o of f.controls) {
      if (o === c || !o.visible || o.rect[0] <= x) continue;
      if (o.rect[1] < y + h - 1 && o.rect[1] + o.rect[3] > y + 1) room = Math.min(room, o.rect[0] - x);
    }
    const width = Math.max(c.rect[2], Math.min(wanted, room));
    setStyle(el, { width: `${width}px` });
    el.classList.toggle('wraps', wanted > width && control.wraps);
    if (control.text && wanted > width && control.wraps) shrinkToFit(el, control.text);
  }
}

// A caption broken into lines that still does not fit its box is made smaller, half a point at
// a time down to 6 points, until it fits, as the desktop's check boxes and options make it.
const SMALLEST_POINTS = 6;
function shrinkToFit(el, text) {
  let points = (parseFloat(getComputedStyle(text).fontSize) * 72) / 96;
  const fits = () => text.offsetHeight <= el.clientHeight && text.scrollWidth <= text.clientWidth;
  while (points - 0.5 >= SMALLEST_POINTS && !fits()) {
    points -= 0.5;
    text.style.fontSize = `${points}pt`;
  }
}

// An element's width on one line, as the page lays it out (which this makes the browser do).
function naturalWidth(el) {
  el.classList.remove('wraps');
  setStyle(el, { width: 'max-content' });
  return Math.ceil(el.getBoundingClientRect().width);
}

// A label's width for a caption, measured in its font without laying the page out: a label
// whose number changes at every step of a dragged thumb asks at every step.
const measurer = document.createElement('canvas').getContext('2d');
function labelMeasure(el) {
  let font = '', extra = 0, styled = null;
  return (caption) => {
    const now = (written.get(el) || {}).font || '';
    if (now !== styled) [font, styled] = ['', now];
    if (!font) {
      const cs = getComputedStyle(el);
      font = cs.font;
      extra = ['paddingLeft', 'paddingRight', 'borderLeftWidth', 'borderRightWidth']
        .reduce((sum, k) => sum + (parseFloat(cs[k]) || 0), 0);
      if (!font) return naturalWidth(el);
    }
    measurer.font = font;
    return Math.ceil(measurer.measureText(caption).width + extra);
  };
}

// Writes only the styles and attributes that change: a write, even of the same value, has the
// browser work out the page's styles and layout again, at every step of a drag.
// The styles written are kept beside the element: reading them back from the element costs
// more than the write it saves.
const written = new WeakMap();
function setStyle(el, styles) {
  let kept = written.get(el);
  if (!kept) written.set(el, (kept = {}));
  for (const k in styles) {
    if (kept[k] === styles[k]) continue;
    kept[k] = styles[k];
    el.style[k] = styles[k];
  }
}
function setAttributes(el, attributes) {
  for (const k in attributes) if (el.getAttribute(k) !== attributes[k]) el.setAttribute(k, attributes[k]);
}
function setHidden(el, hidden) {
  if (el.hidden !== hidden) el.hidden = hidden;
}

function placeControl(el, c) {
  const [x, y, w, h] = c.rect;
  setStyle(el, { left: `${x}px`, top: `${y}px`, height: `${h}px`, display: c.visible ? '' : 'none' });
  if (!(written.get(el) || {}).width) setStyle(el, { width: `${w}px` });
  setHidden(el, !c.visible);
  if (c.font && c.font.family && c.font.points > 0) {
    setStyle(el, { font: `${c.font.bold ? 'bold ' : ''}${c.font.points}pt "${c.font.family}", "DejaVu Serif", serif` });
  }
}

function makeControl(f, c) {
  const form = f.id;
  switch (c.kind) {
    case 'button': return makeButton(form, c);
    case 'checkbox': return makeChoice(form, c, 'checkbox');
    case 'option': return makeChoice(form, c, 'radio');
    case 'scrollbar': return makeScrollBar(form, c);
    case 'picture': return makePicture(f, c);
    default: return makeLabel(form, c);
  }
}

function makeButton(form, c) {
  const el = document.createElement('button');
  el.type = 'button';
  el.className = 'ctl ctl-button';
  // Space, Return and Enter click a focused button as the pointer does.
  el.addEventListener('click', () => act(() => core.press(form, c.index)));
  return {
    el, named: el, fits: true, wraps: false,
    update(m) {
      if (el.textContent !== m.caption) el.textContent = m.caption;
      placeControl(el, m);
      el.disabled = !m.enabled;
    },
  };
}

function makeChoice(form, c, type) {
  const el = document.createElement('label');
  el.className = `ctl ${type === 'checkbox' ? 'ctl-check' : 'ctl-option'}`;
  const input = document.createElement('input');
  input.type = type;
  const text = document.createElement('span');
  el.append(input, text);
  if (type === 'checkbox') {
    input.addEventListener('change', () => act(() => core.toggle(form, c.index)));
  } else {
    // Chosen again when chosen already: the core raises its click once more, as the desktop's.
    input.addEventListener('click', () => act(() => core.choose(form, c.index)));
  }
  return {
    el, named: input, text, fits: true, wraps: true,
    update(m) {
      if (text.textContent !== m.caption) text.textContent = m.caption;
      placeControl(el, m);
      input.checked = m.value !== 0;
      input.disabled = !m.enabled;
    },
  };
}

function makeLabel(form, c) {
  const el = document.createElement('div');
  el.className = 'ctl ctl-label';
  return {
    el, fits: true, wraps: false, measure: labelMeasure(el),
    update(m) {
      if (el.textContent !== m.caption) el.textContent = m.caption;
      el.classList.toggle('wraps', m.wordWrap);
      this.fits = !m.wordWrap;
      placeControl(el, m);
    },
  };
}

function makePicture(f, c) {
  const el = document.createElement('canvas');
  el.className = 'ctl ctl-picture';
  // A picture a screen reader reads by its name and description.
  el.setAttribute('role', 'img');
  attachDrawing(el, drawingOf(f, el, c.index));
  let painted = '';
  const paint = (m, s) => {
    const sig = signature(m, s);
    if (sig !== painted) {
      paintOn(el, m, s.opFields, dpr);
      painted = sig;
    }
  };
  return {
    el, named: el, fits: false, paint,
    update(m) {
      placeControl(el, m);
    },
    forget() { painted = ''; },
  };
}

// ---- Drawings: the readout where the pointer rests, the menu of pictures and data ----

// The windows whose numbers can be saved: the graph and the linear diagram.
const WITH_DATA = new Set(['grafiki', 'diagrlinear']);

const ui = {
  T,
  message: (text) => showMessage(text),
  fields: () => state.opFields,
  moreActions: () => sceneActions(),
};

// ---- Scenes: open, save, undo, redo, reset, the lessons ----

// Whether the two scenes' windows stand, so that a scene can be shown.
const scenesShown = () => Boolean(core && state && !state.ended && state.forms[1]?.loaded && state.forms[1].visible);

function sceneActions() {
  if (!scenesShown()) return [];
  return [
    [T('Undo'), () => act(() => core.undo(-1)), { keys: 'Ctrl+Z', disabled: !core.canUndo(-1) }],
    [T('Redo'), () => act(() => core.undo(1)), { keys: 'Ctrl+Shift+Z', disabled: !core.canUndo(1) }],
    null,
    [T('Open scene…'), chooseSceneFile, { keys: 'Ctrl+O' }],
    [T('Save scene…'), saveScene, { keys: 'Ctrl+Shift+S' }],
    linkAction(core, ui),
    [T('Lessons…'), showLessons],
    [T('Reset'), () => act(() => core.reset())],
  ];
}

function saveScene() {
  if (!scenesShown()) return;
  download('scene.skiafoto', new Blob([core.scene()], { type: 'application/json' }));
}

// A file the user chose or dropped: read (no more of a large one than tells it is too large)
// and opened as one step, or refused with a message that names it.
const READ_AT_MOST = 1 << 20;
async function openSceneFile(file) {
  if (!scenesShown()) return;
  let bytes;
  try {
    bytes = new Uint8Array(await file.slice(0, READ_AT_MOST).arrayBuffer());
  } catch (e) {
    showMessage(T('Cannot open %1: %2').replace('%1', file.name).replace('%2', e && e.message ? e.message : String(e)));
    return;
  }
  let why = '';
  act(() => { why = core.openScene(bytes, file.size); });
  if (why) showMessage(T('Cannot open %1: %2').replace('%1', file.name).replace('%2', why));
}

function chooseSceneFile() {
  const input = document.createElement('input');
  input.type = 'file';
  input.accept = '.skiafoto,application/json';
  input.addEventListener('change', () => { if (input.files[0]) openSceneFile(input.files[0]); });
  input.click();
}

// The lessons: their titles, the note of the one chosen, and Open.
function showLessons() {
  if (!scenesShown()) return;
  const lessons = core.lessons();
  const d = document.createElement('dialog');
  d.className = 'message lessons';
  d.innerHTML = '<div class="title"></div><div class="body"><div class="list" role="listbox"></div>'
    + '<div class="note" aria-live="polite"></div></div><form method="dialog"><button value="open"></button> <button value="cancel"></button></form>';
  d.querySelector('.title').textContent = T('Lessons');
  const [open, cancel] = d.querySelectorAll('form button');
  open.textContent = T('Open');
  cancel.textContent = T('Cancel');
  const list = d.querySelector('.list'), note = d.querySelector('.note');
  list.setAttribute('aria-label', T('Lessons'));
  let chosen = 0;
  const options = lessons.map((l, i) => {
    const o = document.createElement('div');
    o.setAttribute('role', 'option');
    o.id = `lesson-${i}`;
    o.textContent = l.title;
    o.addEventListener('click', () => choose(i));
    o.addEventListener('dblclick', () => { choose(i); d.close('open'); });
    list.append(o);
    return o;
  });
  function choose(i) {
    chosen = Math.max(0, Math.min(lessons.length - 1, i));
    options.forEach((o, k) => o.setAttribute('aria-selected', String(k === chosen)));
    list.setAttribute('aria-activedescendant', options[chosen].id);
    note.textContent = lessons[chosen].note;
    options[chosen].scrollIntoView({ block: 'nearest' });
  }
  list.tabIndex = 0;
  list.addEventListener('keydown', (e) => {
    const to = { ArrowDown: chosen + 1, ArrowUp: chosen - 1, Home: 0, End: lessons.length - 1 }[e.key];
    if (to !== undefined) { choose(to); e.preventDefault(); }
    if (e.key === 'Enter') { e.preventDefault(); d.close('open'); }
  });
  d.addEventListener('close', () => {
    d.remove();
    if (d.returnValue === 'open') act(() => core.openLesson(chosen));
  });
  document.body.append(d);
  choose(0);
  d.showModal();
  list.focus();
}

// A drawing as the menu sees it: its canvas, its surface in the state as it stands, its name
// and, on the graph and the linear diagram, its data.
function drawingOf(f, canvas, control) {
  const id = f.id;
  const surface = () => (control < 0 ? state.forms[id] : state.forms[id].controls[control]);
  const data = WITH_DATA.has(f.name) ? () => {
    const files = { data: core.data(id, 0), zones: core.data(id, 1) };
    return files.data ? files : null;
  } : null;
  // A window's picture boxes as shown: their places in its client area, their canvases and surfaces.
  const boxes = control < 0 ? () => {
    const w = shown.get(id);
    return state.forms[id].controls.filter((c) => c.kind === 'picture' && c.visible && w && w.controls.get(c.index))
      .map((c) => ({ x: c.rect[0], y: c.rect[1], canvas: w.controls.get(c.index).el, surface: c }));
  } : null;
  return { id, control, canvas, surface, data, boxes, name: f.name };
}

// The pointer resting this long on a drawing shows its readout there.
const REST = 500, REST_SLOP = 4;
const tip = document.createElement('div');
tip.className = 'readout';
tip.setAttribute('role', 'tooltip');
tip.hidden = true;
let rest = null;

function hideReadout() {
  if (rest) clearTimeout(rest.timer);
  rest = null;
  tip.hidden = true;
}

// The readout at the point of the event on the drawing; '' where it has none.
function readoutOf(drawing, e) {
  if (!core || (state && state.ended)) return '';
  const r = drawing.canvas.getBoundingClientRect();
  return core.readout(drawing.id, drawing.control, e.clientX - r.left, e.clientY - r.top);
}

// Shows the readout for the point of the event on the drawing; false where it has none.
function showReadout(drawing, e) {
  const text = readoutOf(drawing, e);
  if (!text) return false;
  if (!tip.isConnected) document.body.append(tip);
  tip.textContent = text;
  tip.hidden = false;
  const page = document.documentElement;
  const x = Math.min(e.clientX + 14, page.clientWidth - tip.offsetWidth - 2);
  const y = e.clientY + 18 + tip.offsetHeight < page.clientHeight ? e.clientY + 18 : e.clientY - tip.offsetHeight - 8;
  tip.style.left = `${Math.max(0, x)}px`;
  tip.style.top = `${Math.max(0, y)}px`;
  return true;
}

function attachDrawing(canvas, drawing) {
  attachMenu(canvas, drawing, ui, (e) => readoutOf(drawing, e));
  canvas.addEventListener('pointermove', (e) => {
    if (e.pointerType !== 'mouse') return;
    if (rest && Math.hypot(e.clientX - rest.x, e.clientY - rest.y) <= REST_SLOP) return;
    hideReadout();
    rest = { x: e.clientX, y: e.clientY, timer: setTimeout(() => showReadout(drawing, e), REST) };
  });
  for (const type of ['pointerleave', 'pointerdown', 'wheel']) canvas.addEventListener(type, hideReadout);
}

// The drawing of the window that has the focus, or of the one the user worked in last.
function focusedDrawing() {
  const section = document.activeElement && document.activeElement.closest('section.window');
  const w = [...shown.values()].find((v) => v.el === section)
    || [...shown.values()].find((v) => v.el.classList.contains('active') && !v.el.hidden);
  return w && !w.el.hidden ? w.drawing : null;
}

// ---- Scroll bars ----

const REPEAT_DELAY = 300, REPEAT_EVERY = 50;
// A wheel's notch: 100 pixels in Chromium, 3 lines where the browser counts lines; at most this
// many notches of one event are taken.
const WHEEL_NOTCH_PIXELS = 100, WHEEL_NOTCH_LINES = 3, WHEEL_MOST_NOTCHES = 10;

function makeScrollBar(form, c) {
  const el = document.createElement('div');
  el.className = `ctl ctl-scroll ${c.orientation}`;
  el.tabIndex = 0;
  el.setAttribute('role', 'scrollbar');
  el.setAttribute('aria-orientation', c.orientation);
  const dec = document.createElement('div');
  dec.className = 'arrow dec';
  const inc = document.createElement('div');
  inc.className = 'arrow inc';
  const trough = document.createElement('div');
  trough.className = 'trough';
  const thumb = document.createElement('div');
  thumb.className = 'thumb';
  el.append(dec, trough, inc, thumb);
  const horizontal = c.orientation === 'horizontal';
  let model = c;
  let geometry = null; // where the parts stand, along the bar
  let timer = 0;
  const stopRepeat = () => { clearTimeout(timer); timer = 0; };

  const along = (v) => (model.max === model.min ? 0 : (v - model.min) / (model.max - model.min));
  // Where the bar stands on the page, read once when a press begins: the bar does not move while
  // it is held, and reading it at every move would have the browser lay the page out each time.
  let barRect = null;
  const pos = (e) => {
    const r = barRect || el.getBoundingClientRect();
    return horizontal ? e.clientX - r.left : e.clientY - r.top;
  };
  el.addEventListener('pointerdown', () => { barRect = el.getBoundingClientRect(); }, true);

  function layout() {
    const [, , w, h] = model.rect;
    const length = horizontal ? w : h, thick = horizontal ? h : w;
    const arrow = Math.max(0, Math.min(thick, Math.floor(length / 2)));
    const troughLength = Math.max(0, length - 2 * arrow);
    const range = Math.abs(model.max - model.min);
    const thumbLength = Math.min(troughLength,
      Math.max(Math.min(12, troughLength), Math.round((troughLength * model.largeChange) / (range + model.largeChange))));
    const thumbAt = arrow + Math.round(along(model.value) * (troughLength - thumbLength));
    geometry = { arrow, troughLength, thumbLength, thumbAt, length };
    const place = (node, at, len) => setStyle(node, horizontal
      ? { left: `${at}px`, top: '0px', width: `${len}px`, height: '100%' }
      : { top: `${at}px`, left: '0px', height: `${len}px`, width: '100%' });
    place(dec, 0, arrow);
    place(inc, length - arrow, arrow);
    place(trough, arrow, troughLength);
    place(thumb, thumbAt, thumbLength);
    setHidden(thumb, troughLength <= 0);
  }

  // Held down, an arrow or the trough repeats its step, the trough until the thumb is under the
  // pointer.
  function repeat(step, whileHeld) {
    stopRepeat();
    const again = () => {
      if (!whileHeld()) return stopRepeat();
      step();
      timer = setTimeout(again, REPEAT_EVERY);
    };
    timer = setTimeout(again, REPEAT_DELAY);
  }

  function pressArrow(e, direction, node) {
    if (e.button !== 0) return;
    e.preventDefault();
    el.focus();
    node.setPointerCapture(e.pointerId);
    node.classList.add('held');
    const step = () => act(() => core.arrow(form, c.index, direction));
    step();
    repeat(step, () => node.classList.contains('held'));
  }
  const releaseArrow = (node) => { node.classList.remove('held'); stopRepeat(); };
  for (const [node, direction] of [[dec, -1], [inc, 1]]) {
    node.addEventListener('pointerdown', (e) => pressArrow(e, direction, node));
    node.addEventListener('pointerup', () => releaseArrow(node));
    node.addEventListener('pointercancel', () => releaseArrow(node));
  }

  let troughAt = null;
  trough.addEventListener('pointerdown', (e) => {
    if (e.button !== 0) return;
    e.preventDefault();
    el.focus();
    trough.setPointerCapture(e.pointerId);
    troughAt = pos(e);
    const direction = troughAt < geometry.thumbAt ? -1 : 1;
    const step = () => act(() => core.page(form, c.index, direction));
    step();
    repeat(step, () => troughAt !== null && (direction < 0
      ? troughAt < geometry.thumbAt
      : troughAt >= geometry.thumbAt + geometry.thumbLength));
  });
  trough.addEventListener('pointermove', (e) => { if (troughAt !== null) troughAt = pos(e); });
  const troughUp = () => { troughAt = null; stopRepeat(); };
  trough.addEventListener('pointerup', troughUp);
  trough.addEventListener('pointercancel', troughUp);

  // The thumb dragged: the value follows it and the scene with it; the release ends the drag.
  let grab = null;
  thumb.addEventListener('pointerdown', (e) => {
    if (e.button !== 0) return;
    e.preventDefault();
    el.focus();
    thumb.setPointerCapture(e.pointerId);
    thumb.classList.add('held');
    grab = pos(e) - geometry.thumbAt;
  });
  thumb.addEventListener('pointermove', (e) => {
    if (grab === null) return;
    const span = geometry.troughLength - geometry.thumbLength;
    const fraction = span > 0 ? (pos(e) - grab - geometry.arrow) / span : 0;
    act(() => core.drag(form, c.index, fraction));
  });
  const thumbUp = () => {
    if (grab === null) return;
    grab = null;
    thumb.classList.remove('held');
    act(() => core.release(form, c.index));
  };
  thumb.addEventListener('pointerup', thumbUp);
  thumb.addEventListener('pointercancel', thumbUp);
  thumb.addEventListener('lostpointercapture', thumbUp);

  // The wheel: up or left moves the thumb up or left, down or right down or right, one step of
  // the bar's arrows for each notch, on reversed bars too. Smooth wheels and touch pads add up
  // their small turns to whole notches.
  let wheeled = 0;
  el.addEventListener('wheel', (e) => {
    e.preventDefault();
    const d = Math.abs(e.deltaY) >= Math.abs(e.deltaX) ? e.deltaY : e.deltaX;
    const perNotch = [WHEEL_NOTCH_PIXELS, WHEEL_NOTCH_LINES, 1][e.deltaMode] || WHEEL_NOTCH_PIXELS;
    if (Math.sign(d) !== Math.sign(wheeled)) wheeled = 0;
    wheeled += d / perNotch;
    const notches = Math.trunc(wheeled);
    if (notches === 0) return;
    wheeled -= notches;
    act(() => {
      for (let i = 0; i < Math.min(Math.abs(notches), WHEEL_MOST_NOTCHES); i++) core.arrow(form, c.index, Math.sign(notches));
    });
  }, { passive: false });

  el.addEventListener('keydown', (e) => {
    const keys = {
      ArrowLeft: () => core.arrow(form, c.index, -1),
      ArrowUp: () => core.arrow(form, c.index, -1),
      ArrowRight: () => core.arrow(form, c.index, 1),
      ArrowDown: () => core.arrow(form, c.index, 1),
      PageUp: () => core.page(form, c.index, -1),
      PageDown: () => core.page(form, c.index, 1),
      Home: () => core.setValue(form, c.index, model.min),
      End: () => core.setValue(form, c.index, model.max),
    };
    const run = keys[e.key];
    if (!run || e.altKey || e.ctrlKey || e.metaKey) return;
    e.preventDefault();
    act(run);
  });

  return {
    el, named: el, fits: false,
    update(m) {
      model = m;
      placeControl(el, m);
      setStyle(el, { width: `${m.rect[2]}px` });
      // The numbers the bar's label shows: its value, Min and Max times the shown scale, the
      // smaller of the two ends as the minimum whichever way the bar and the scale run.
      const ends = [m.min * m.shownScale, m.max * m.shownScale];
      setAttributes(el, {
        'aria-valuenow': String(m.shownValue),
        'aria-valuemin': String(Math.min(...ends)),
        'aria-valuemax': String(Math.max(...ends)),
      });
      layout();
    },
  };
}

// ---- Focus, messages, the end ----

// The focus stays where the user works; when what held it went away (a button hidden, the
// introduction under the windows), it goes to the first control of the cylindrical-sources
// window's Tab order that the window shows, as on the desktop, and shows there.
function keepFocus(s) {
  const a = document.activeElement;
  if (a && a !== document.body && usable(a, s)) return;
  const target = shown.get(1);
  const f = s.forms[1];
  if (target && f.loaded && f.visible && !target.el.inert) {
    const first = f.tabOrder.map((i) => f.controls[i]).find((c) => c.visible && c.enabled);
    const el = first && target.controls.get(first.index).named;
    (el && el.tabIndex >= 0 ? el : target.el).focus({ preventScroll: true, focusVisible: true });
  } else if (shown.get(0) && !shown.get(0).el.inert) {
    const first = shown.get(0).el.querySelector('button');
    (first || shown.get(0).el).focus({ preventScroll: true });
  }
}

// Whether an element can keep the focus: in a shown window that is not covered, and a control
// the core shows and enables. Read from the state, not from the page's layout, which asking
// would make the browser lay the page out again at every step.
function usable(el, s) {
  if (el.closest('dialog, .ended')) return true;
  const section = el.closest('section.window');
  if (!section || section.inert || section.hidden) return false;
  const ctl = el.closest('.ctl');
  if (!ctl) return true;
  const f = s.forms.find((g) => g.loaded && shown.get(g.id)?.el === section);
  const c = f && f.controls[Number(ctl.dataset.index)];
  return Boolean(c && c.visible && c.enabled);
}

const queue = [];
function showMessage(text) {
  queue.push(text);
  if (queue.length === 1) nextMessage();
}
function nextMessage() {
  if (!queue.length) return;
  const d = document.createElement('dialog');
  d.className = 'message';
  d.innerHTML = '<div class="title">Skiafoto</div><div class="text"></div><form method="dialog"><button></button></form>';
  d.querySelector('.text').textContent = queue[0];
  d.querySelector('button').textContent = T('OK');
  d.addEventListener('close', () => { d.remove(); queue.shift(); nextMessage(); });
  document.body.append(d);
  if (d.showModal) d.showModal(); else { alert(queue[0]); d.close(); }
}

let endedShown = false;
function showEnded() {
  if (endedShown) return;
  endedShown = true;
  for (const w of shown.values()) w.el.hidden = true;
  const el = document.createElement('div');
  el.className = 'ended';
  el.setAttribute('role', 'alert');
  const p = document.createElement('p');
  p.textContent = T('Skiafoto has ended.');
  const again = document.createElement('button');
  again.textContent = T('Start again');
  again.addEventListener('click', () => location.reload());
  const languages = document.createElement('div');
  languages.className = 'languages';
  for (const [code, name] of [['en', 'English'], ['el', 'Ελληνικά']]) {
    const a = document.createElement('a');
    a.href = `?lang=${code}`;
    a.textContent = name;
    a.lang = code;
    languages.append(a);
  }
  el.append(p, again, languages);
  document.body.append(el);
  again.focus();
}

// ---- The start ----

document.addEventListener('keydown', (e) => {
  hideReadout();
  if (!core || (state && state.ended) || menuOpen() || document.querySelector('dialog[open]')) return;
  const ctrl = (e.ctrlKey || e.metaKey) && !e.altKey;
  const key = e.key.length === 1 ? e.key.toLowerCase() : e.key;
  if (e.key === 'Escape') {
    act(() => core.escape());
    return;
  }
  // Ctrl+Z undoes, Ctrl+Shift+Z and Ctrl+Y redo, Ctrl+O opens a scene, Ctrl+Shift+S saves it.
  const sceneKeys = {
    z: () => act(() => core.undo(e.shiftKey ? 1 : -1)),
    y: () => act(() => core.undo(1)),
    o: chooseSceneFile,
    s: e.shiftKey ? saveScene : null,
  };
  if (ctrl && sceneKeys[key] && scenesShown()) {
    e.preventDefault();
    sceneKeys[key]();
    return;
  }
  // Ctrl+S: the focused window's menu; Ctrl+C: its picture copied. (The menu key and Shift+F10
  // come as the browser's own contextmenu event, below.)
  const menu = ctrl && key === 's';
  if (!menu && !(ctrl && key === 'c' && !e.shiftKey)) return;
  const drawing = focusedDrawing();
  if (!drawing) return;
  e.preventDefault();
  if (!menu) return void copyPicture(drawing, ui);
  const r = drawing.canvas.getBoundingClientRect();
  showMenu(drawing, r.left + 8, r.top + 8, ui);
});

// The browser's menu asked for anywhere in a window, by the right button on a control, the menu
// key or Shift+F10: the window's own menu, as the drawings give it, instead of the browser's.
document.addEventListener('contextmenu', (e) => {
  if (e.defaultPrevented || !core || (state && state.ended) || menuOpen()) return;
  const section = e.target instanceof Element ? e.target.closest('section.window') : null;
  const w = section && [...shown.values()].find((v) => v.el === section);
  const drawing = w ? w.drawing : focusedDrawing();
  if (!drawing) return;
  e.preventDefault();
  const r = drawing.canvas.getBoundingClientRect();
  const byPointer = e.clientX > 0 || e.clientY > 0;
  showMenu(drawing, byPointer ? e.clientX : r.left + 8, byPointer ? e.clientY : r.top + 8, ui);
});

// A scene file dropped on the page opens.
document.addEventListener('dragover', (e) => {
  if (scenesShown() && e.dataTransfer && [...e.dataTransfer.types].includes('Files')) e.preventDefault();
});
document.addEventListener('drop', (e) => {
  const file = e.dataTransfer && e.dataTransfer.files[0];
  if (!file || !scenesShown()) return;
  e.preventDefault();
  openSceneFile(file);
});

let resizeTimer = 0;
window.addEventListener('resize', () => {
  clearTimeout(resizeTimer);
  resizeTimer = setTimeout(() => {
    const ratio = window.devicePixelRatio || 1;
    if (ratio !== dpr) {
      dpr = ratio;
      for (const w of shown.values()) w.painted = new WeakMap();
    }
    const [width, height, column] = screenSize();
    if (!core || (state && width === state.screen[0] && height === state.screen[1])) {
      if (core) refresh();
      return;
    }
    act(() => core.resize(width, height, column));
  }, 120);
});

// The WebAssembly, fetched and compiled as it comes while the scripts load, and kept compiled
// for the core that makes CONTINUE ready.
const compiled = typeof WebAssembly === 'object' && typeof WebAssembly.compileStreaming === 'function'
  ? (() => {
    const url = new URL('skiafoto.wasm', import.meta.url);
    const bytes = () => fetch(url).then((r) => {
      if (!r.ok) throw new Error(`skiafoto.wasm: ${r.status} ${r.statusText}`);
      return r.arrayBuffer();
    });
    // A server that does not say application/wasm: compiled from the bytes.
    const module = WebAssembly.compileStreaming(fetch(url)).catch(() => bytes().then((b) => WebAssembly.compile(b)));
    module.catch(() => {});
    return module;
  })()
  : null;

// A core of its own, on the module compiled once.
function newCore(createSkiafoto) {
  let failed;
  const failure = new Promise((resolve, reject) => { failed = reject; });
  const options = { print: () => {}, printErr: (t) => console.warn(t) };
  if (compiled) {
    options.instantiateWasm = (imports, receive) => {
      compiled.then((module) => WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module)))
        .catch(failed);
      return {};
    };
  }
  return Promise.race([createSkiafoto(options), failure]);
}

// ---- CONTINUE made ready while the introduction is read ----

// CONTINUE makes four windows at once, each with its drawing, its controls and its captions
// fitted, and the browser its buffers for them: on a slow machine the longest wait of a lesson.
// While the introduction is read, a second core, started as the page's own was, is given
// CONTINUE, and its windows are made and painted under the introduction, which covers them, a
// window at a time between the user's events. CONTINUE on the page's own core then finds them
// made and their drawings the same (the core draws the same scene alike), and only shows them.
// The second core is dropped after that. A window the introduction would not cover, or any made
// after a new page size, is made at CONTINUE as before; one made at another size is painted
// again there.

// Whether a state shows the introduction and no other window.
const introductionAlone = (s) => Boolean(s && !s.ended && s.forms[0]?.loaded && s.forms[0].visible
  && !s.forms.some((f) => f.id !== 0 && f.loaded));

const PAINTER_WAIT = 3000;
async function prepareContinue(createSkiafoto) {
  const introduction = () => core && introductionAlone(state);
  const button = shown.get(0)?.el.querySelector('button');
  if (!compiled || !button || !introduction()) return;
  let spare;
  try {
    spare = bind(await newCore(createSkiafoto));
  } catch {
    return;
  }
  // The windows' canvases go to the painter's worker, which takes a moment to start beside the
  // WebAssembly's: a canvas the page has painted stays the page's.
  await painterReady(PAINTER_WAIT);
  const screen = state.screen;
  if (!introduction()) return;
  spare.setLanguage(language);
  spare.setScreen(screen[0], screen[1], columnWidth());
  spare.start();
  spare.press(0, Number(button.dataset.index));
  const s = spare.changes();
  const cover = state.forms[0].outer;
  for (const f of s.forms) {
    if (!f.loaded || !f.visible || shown.has(f.id) || !covered(f.outer, [cover])) continue;
    await new Promise((resolve) => setTimeout(resolve));
    if (!introduction() || state.screen[0] !== screen[0] || state.screen[1] !== screen[1]) return;
    const w = makeWindow(f);
    w.el.inert = true;
    w.prepared = true;
    paintWindow(w, f, s);
    updateWindow(w, f, s, -1);
    // Painted again at CONTINUE only where the page's own core draws otherwise: its drawings are
    // compared, not their serial numbers.
    w.painted = new WeakMap();
    for (const control of w.controls.values()) if (control.forget) control.forget();
  }
}

async function main() {
  showNotice(T('Loading Skiafoto…'), false);
  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    showNotice(T('This browser cannot run Skiafoto: it has no WebAssembly. Open the page in a '
      + 'current Firefox, Chromium, Chrome, Edge or Safari.'), false);
    return;
  }
  let Module, createSkiafoto;
  try {
    ({ default: createSkiafoto } = await import('./skiafoto.js'));
    Module = await newCore(createSkiafoto);
  } catch (e) {
    // Emscripten's own advice to developers is left out of what the user reads.
    const why = String(e && e.message ? e.message : e).replace(/\s*Build with -s ASSERTIONS.*$/s, '');
    showNotice(`${T('Skiafoto could not be loaded')} (${why}). ${T('Check the connection and reload the page.')}`, true);
    return;
  }
  core = bind(Module);
  core.setLanguage(language);
  const [width, height, column] = screenSize();
  core.setScreen(width, height, column);
  core.start();
  notice.hidden = true;
  refresh();
  openLinkGiven(core, act, ui);
  // When the introduction stands drawn, counted from the start of the page's loading.
  performance.mark('skiafoto-first-drawing');
  // After the introduction is shown.
  requestAnimationFrame(() => setTimeout(() => prepareContinue(createSkiafoto)));
}

main();

// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures and data out of the windows: a menu on each drawing (the right button, a long press
// of a finger or a pen, the menu key or Shift+F10, and Ctrl+S) that copies the picture,
// downloads it as PNG or SVG and, on the graph and the linear diagram, downloads the numbers
// behind them as CSV (the data and its zones, two files). Ctrl+C copies the picture.
//
// Names in this file (transliterated Greek):
//   grafiki      γραφική   "graph": the graph window;  diagrlinear: the linear source's diagram

import { svgOf } from './paint.js';
import { pixelsOf } from './painter.js';

/// Offers a file to the user as the browser's download, under a name.
export function download(name, blob) {
  const a = document.createElement('a');
  a.href = URL.createObjectURL(blob);
  a.download = name;
  a.hidden = true;
  document.body.append(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(a.href), 60000);
}

// The drawing's picture as PNG: a window's is its whole client area, as the desktop saves it,
// the picture boxes shown in it (the graph's) at their places over its own drawing. The pixels
// are those the painter painted, read from its canvases.
async function pngOf(drawing) {
  const base = await pixelsOf(drawing.canvas);
  if (!base) throw new Error('no picture');
  const whole = document.createElement('canvas');
  whole.width = base.width;
  whole.height = base.height;
  const ctx = whole.getContext('2d');
  ctx.putImageData(base, 0, 0);
  const boxes = drawing.boxes ? drawing.boxes() : [];
  if (boxes.length) {
    const ratio = base.width / Math.max(1, drawing.surface().pixelWidth);
    for (const box of boxes) {
      const pixels = await pixelsOf(box.canvas);
      if (pixels) ctx.putImageData(pixels, Math.round(box.x * ratio), Math.round(box.y * ratio));
    }
  }
  return new Promise((resolve, reject) => {
    whole.toBlob((blob) => (blob ? resolve(blob) : reject(new Error('no picture'))), 'image/png');
  });
}

/// What a drawing offers, as [text, action] rows: `drawing` is { canvas, surface(), name, data,
/// boxes } where surface() gives the drawing as the state has it, data() the CSV files or null
/// and boxes() the picture boxes shown in a window, { x, y, canvas, surface }.
function actionsOf(drawing, ui) {
  const boxes = () => (drawing.boxes ? drawing.boxes() : []);
  const rows = [
    [ui.T('Save picture as PNG'), async () => download(`skiafoto-${drawing.name}.png`, await pngOf(drawing))],
    [ui.T('Save picture as SVG'), () => download(`skiafoto-${drawing.name}.svg`,
      new Blob([svgOf(drawing.surface(), ui.fields(), boxes())], { type: 'image/svg+xml' }))],
    [ui.T('Copy picture'), () => copyPicture(drawing, ui)],
  ];
  if (drawing.data) {
    rows.push([ui.T('Save data as CSV'), () => {
      const files = drawing.data();
      if (!files) return;
      download(`skiafoto-${drawing.name}.csv`, new Blob([files.data], { type: 'text/csv' }));
      download(`skiafoto-${drawing.name}-zones.csv`, new Blob([files.zones], { type: 'text/csv' }));
    }]);
  }
  // The page's own rows after a line: the scenes' (null stands for a line between rows).
  const more = ui.moreActions ? ui.moreActions() : [];
  return more.length ? [...rows, null, ...more] : rows;
}

/// Copies the drawing's picture to the clipboard; says so when the browser refuses.
export async function copyPicture(drawing, ui) {
  try {
    if (!navigator.clipboard || typeof ClipboardItem !== 'function') throw new Error('no clipboard for pictures');
    await navigator.clipboard.write([new ClipboardItem({ 'image/png': pngOf(drawing) })]);
  } catch (e) {
    ui.message(ui.T('The picture could not be copied: %1').replace('%1', e && e.message ? e.message : String(e)));
  }
}

let open = null; // the menu shown, with the element to give the focus back to

function closeMenu(giveBackFocus) {
  if (!open) return;
  const { el, returnTo } = open;
  open = null;
  el.remove();
  if (giveBackFocus && returnTo && returnTo.isConnected) returnTo.focus({ preventScroll: true });
}

/// Shows the drawing's menu at (x, y) on the page, its first item focused; a heading, when
/// given, stands above the items (the readout where a finger was held).
export function showMenu(drawing, x, y, ui, heading = '') {
  closeMenu(false);
  const returnTo = document.activeElement;
  const el = document.createElement('div');
  el.className = 'menu';
  el.setAttribute('role', 'menu');
  if (heading) {
    const head = document.createElement('div');
    head.className = 'heading';
    head.id = 'menu-heading';
    head.textContent = heading;
    el.setAttribute('aria-describedby', head.id);
    el.append(head);
  }
  const items = [];
  for (const row of actionsOf(drawing, ui)) {
    if (!row) {
      const line = document.createElement('div');
      line.className = 'separator';
      line.setAttribute('role', 'separator');
      el.append(line);
      continue;
    }
    const [text, run, how = {}] = row;
    const item = document.createElement('button');
    item.type = 'button';
    item.setAttribute('role', 'menuitem');
    item.tabIndex = -1;
    item.textContent = text;
    if (how.keys) {
      const keys = document.createElement('span');
      keys.className = 'keys';
      keys.textContent = how.keys;
      item.append(keys);
      item.setAttribute('aria-keyshortcuts', how.keys.replace(/\s/g, ''));
    }
    if (how.disabled) item.setAttribute('aria-disabled', 'true');
    item.addEventListener('click', () => {
      if (how.disabled) return;
      closeMenu(true);
      Promise.resolve().then(run).catch((e) => ui.message(String(e && e.message ? e.message : e)));
    });
    el.append(item);
    items.push(item);
  }
  el.addEventListener('keydown', (e) => {
    const at = items.indexOf(document.activeElement);
    const move = { ArrowDown: at + 1, ArrowUp: at - 1, Home: 0, End: items.length - 1 }[e.key];
    if (move !== undefined) {
      items[(move + items.length) % items.length].focus();
    } else if (e.key === 'Escape' || e.key === 'Tab') {
      closeMenu(true);
    } else {
      return;
    }
    e.preventDefault();
    e.stopPropagation();
  });
  el.addEventListener('focusout', (e) => { if (!el.contains(e.relatedTarget)) closeMenu(false); });
  el.style.left = '0px';
  el.style.top = '0px';
  document.body.append(el);
  // Kept on the page by its size as laid out, to the fraction of a pixel: beside the point, or
  // moved in from the page's right and bottom edges; placed again when its size changes after
  // (Firefox may lay it out first in a font it then replaces by the one asked for).
  const place = () => {
    const box = el.getBoundingClientRect();
    const w = Math.ceil(box.width), h = Math.ceil(box.height);
    const page = document.documentElement;
    el.style.left = `${Math.max(0, Math.min(x, page.clientWidth - w))}px`;
    el.style.top = `${Math.max(0, Math.min(y, page.clientHeight - h))}px`;
  };
  place();
  if (typeof ResizeObserver === 'function') new ResizeObserver(place).observe(el);
  open = { el, returnTo };
  items[0].focus();
}

export const menuOpen = () => open !== null;

// A finger or pen held this long without moving: the menu, as the right button gives it, under
// the readout where the drawing has one there.
const LONG_PRESS = 600, LONG_PRESS_SLOP = 8;

/// Gives a drawing its menu: the right button, or a long press of a finger or pen, the menu then
/// headed by `readoutAt(event)` (the readout at that point, or '').
export function attachMenu(target, drawing, ui, readoutAt = () => '') {
  let press = null;
  const cancel = () => { if (press) clearTimeout(press.timer); press = null; };
  target.addEventListener('contextmenu', (e) => {
    e.preventDefault();
    // The browser's own long press of a finger or pen comes here too, sometimes before the
    // timer below: it gives the same menu, once.
    const finger = e.pointerType === 'touch' || e.pointerType === 'pen' || press !== null;
    cancel();
    if (finger && menuOpen()) return;
    showMenu(drawing, e.clientX, e.clientY, ui, finger ? readoutAt(e) : '');
  });
  target.addEventListener('pointerdown', (e) => {
    if (e.pointerType === 'mouse') return;
    cancel();
    const held = () => {
      press = null;
      if (menuOpen()) return;
      showMenu(drawing, e.clientX, e.clientY, ui, readoutAt(e));
      heldOpen = true;
    };
    press = { x: e.clientX, y: e.clientY, timer: setTimeout(held, LONG_PRESS) };
  });
  target.addEventListener('pointermove', (e) => {
    if (press && Math.hypot(e.clientX - press.x, e.clientY - press.y) > LONG_PRESS_SLOP) cancel();
  });
  for (const type of ['pointerup', 'pointercancel', 'pointerleave']) target.addEventListener(type, cancel);
  // The finger lifted after the menu came: no mouse events the browser makes of the touch, whose
  // press would take the focus from the menu and close it.
  let heldOpen = false;
  target.addEventListener('touchend', (e) => {
    if (heldOpen) e.preventDefault();
    heldOpen = false;
  }, { passive: false });
}

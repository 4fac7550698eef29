// SPDX-License-Identifier: GPL-3.0-or-later
// The page on a phone or an upright tablet: where the page is narrower or lower than the
// quarters can use, or taller than wide, the core is given a screen of twice the page's width and
// twice its height above the switcher, so that each window's quarter is as large as the page; one
// window at a time is shown over the whole width, and a bar at the bottom switches between the
// four. The introduction is read a column of the page's width at a time: the core lays it out so
// (its texts wrapped, at their sizes as on a wide page), and the page scrolls it upwards to
// CONTINUE; the zoom view is given the page itself. At a wide page none of this is done.

// Narrower than this, a quarter is too narrow for a window's controls and drawing (a window
// needs about 400 pixels), lower than this too short; an upright page is narrow too.
const narrowQuery = window.matchMedia(
  '(max-width: 799.98px), (max-height: 499.98px), (orientation: portrait)');
// The switcher's height: a finger's width and some.
const SWITCHER = 48;

const desktopEl = document.getElementById('desktop');
const switcher = document.createElement('nav');
switcher.className = 'switcher';
switcher.hidden = true;
let chosen = 0; // which of the four windows is shown
let last = null; // the state last arranged, and the windows shown
let lastShown = null;

export const isNarrow = () => narrowQuery.matches;

// The width of the column the core lays the introduction out in: the page's, where the page is
// narrow; 0 where it shows the whole screen.
export const columnWidth = () => (isNarrow() ? document.documentElement.clientWidth : 0);

// Below CONTINUE, the last of the introduction's column, the page scrolls no further than this.
const BELOW_CONTINUE = 10;

// The window that takes the whole screen, the zoom view's scene; null in the standard view.
const zoomed = (s, windows) => windows.find((f) => f.outer[0] <= 0 && f.outer[1] <= 0
  && f.outer[0] + f.outer[2] >= s.screen[0] && f.outer[1] + f.outer[3] >= s.screen[1]) || null;

// The four windows a switcher switches between: the loaded and visible ones but the introduction.
const four = (s) => s.forms.filter((f) => f.loaded && f.visible && f.id !== 0);

// The screen the core is to lay the windows out on, for a page of this size and a state.
export function screenFor(width, height, s) {
  if (!isNarrow()) return [width, height];
  const windows = s && !s.ended ? four(s) : [];
  if (zoomed(s, windows)) return [width, height];
  return [2 * width, 2 * Math.max(1, height - SWITCHER)];
}

// Shows the state as a narrow page shows it: called after each rendering.
export function arrange(s, shown) {
  last = s;
  lastShown = shown;
  const narrow = isNarrow() && !s.ended;
  const windows = narrow ? four(s) : [];
  const introduction = narrow && windows.length === 0;
  const many = narrow && windows.length > 1 && !zoomed(s, windows);
  // Past the introduction, the windows stand where the page starts, not where it was scrolled to.
  if (!introduction && desktopEl.classList.contains('narrow-introduction')) desktopEl.scrollTop = 0;
  desktopEl.classList.toggle('narrow-introduction', Boolean(introduction));
  if (introduction) {
    // The introduction's window, as long as the screen the core covers with it, ends for the
    // page where its column does.
    const button = s.forms[0].controls.find((c) => c.kind === 'button');
    const length = button ? `${button.rect[1] + button.rect[3] + BELOW_CONTINUE}px` : '';
    if (desktopEl.style.getPropertyValue('--introduction-length') !== length)
      desktopEl.style.setProperty('--introduction-length', length);
  }
  desktopEl.classList.toggle('narrow-four', many);
  if (!switcher.isConnected) document.body.append(switcher);
  // Written only when they change: a class or attribute written again, even as it was, has the
  // browser look at the page's styles again, at every step of a drag.
  if (switcher.hidden !== !many) switcher.hidden = !many;
  if (!many) {
    for (const w of shown.values()) if (w.el.classList.contains('chosen')) w.el.classList.remove('chosen');
    return;
  }
  chosen = Math.min(chosen, windows.length - 1);
  windows.forEach((f, i) => {
    const w = shown.get(f.id);
    if (!w) return;
    w.el.classList.toggle('chosen', i === chosen);
    // The quarters do not overlap: the window shown takes the pointer and the keys.
    w.el.inert = i !== chosen;
  });
  // The switcher's buttons: one for each window, named by its caption.
  const buttons = [...switcher.children];
  windows.forEach((f, i) => {
    let b = buttons[i];
    if (!b) {
      b = document.createElement('button');
      b.type = 'button';
      b.addEventListener('click', () => choose(Number(b.dataset.place)));
      // A finger lifted on a button switches at once, where the browser would hold back the click
      // that follows a drag elsewhere.
      b.addEventListener('pointerup', (e) => {
        if (e.pointerType !== 'mouse') choose(Number(b.dataset.place));
      });
      switcher.append(b);
    }
    b.dataset.place = String(i);
    b.dataset.name = f.name;
    if (b.textContent !== f.caption) b.textContent = f.caption;
    b.setAttribute('aria-pressed', String(i === chosen));
  });
  for (const b of buttons.slice(windows.length)) b.remove();
}

// Shows the window at a place of the switcher, and gives it the focus.
function choose(place) {
  chosen = place;
  if (!last) return;
  arrange(last, lastShown);
  const f = four(last)[place];
  const w = f && lastShown.get(f.id);
  if (w) w.el.focus({ preventScroll: true });
}

// SPDX-License-Identifier: GPL-3.0-or-later
// A scene by link: "Copy link to this scene" in each window's menu puts the page's address with
// the scene in its fragment (`#scene=…`, or `#lesson=N` for a built-in lesson as it was opened)
// on the clipboard, or shows it selected to copy by hand where the browser does not let the page
// write there. A page opened at such an address opens the scene as the desktop program opens a
// file given to it: CONTINUE, then the scene and its note; a link refused says why, and the page
// stands as it started. The core reads the link: the page only hands it over and shows its
// answer as text.
//
// Names in this file: none transliterated.

// Whether a fragment carries a scene for the core to read.
const carriesScene = (hash) => /^#(scene|lesson)=/.test(hash);

/// The page's address with a fragment in place of its own.
export function linkTo(fragment) {
  const url = new URL(location.href);
  url.hash = fragment;
  return url.href;
}

/// The link's row of a window's menu: [text, action].
export function linkAction(core, ui) {
  return [ui.T('Copy link to this scene'), () => copyLink(core, ui)];
}

async function copyLink(core, ui) {
  const fragment = core.sceneFragment();
  if (!fragment) return;
  const link = linkTo(fragment);
  try {
    if (!navigator.clipboard || typeof navigator.clipboard.writeText !== 'function') throw new Error('no clipboard');
    await navigator.clipboard.writeText(link);
  } catch {
    showLink(link, ui);
  }
}

// The link in a dialog, selected, for the user to copy by hand.
function showLink(link, ui) {
  const d = document.createElement('dialog');
  d.className = 'message link';
  d.innerHTML = '<div class="title"></div><div class="text"></div><textarea readonly rows="4"></textarea>'
    + '<form method="dialog"><button></button></form>';
  d.querySelector('.title').textContent = ui.T('Copy link to this scene');
  d.querySelector('.text').textContent = ui.T('Copy this link (Ctrl+C) and send it:');
  const text = d.querySelector('textarea');
  text.value = link;
  text.setAttribute('aria-label', ui.T('Copy link to this scene'));
  text.style.width = '100%';
  text.style.wordBreak = 'break-all';
  d.querySelector('button').textContent = ui.T('OK');
  d.addEventListener('close', () => d.remove());
  document.body.append(d);
  d.showModal();
  text.focus();
  text.select();
}

/// Opens the scene the page's address carries, if any (at the start, and when only the fragment
/// changes); `act` runs a step on the core and shows what came of it. The fragment is taken off
/// the address once read, so that a reload starts as usual and a later link is read anew.
export function openLinkGiven(core, act, ui) {
  const open = () => {
    const hash = location.hash;
    if (!carriesScene(hash)) return;
    history.replaceState(null, '', location.pathname + location.search);
    let why = '';
    act(() => { why = core.openFragment(hash.slice(1)); });
    if (why) ui.message(ui.T('Cannot open the link: %1').replace('%1', why));
  };
  window.addEventListener('hashchange', open);
  open();
}

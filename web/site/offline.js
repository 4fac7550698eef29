// SPDX-License-Identifier: GPL-3.0-or-later
// The page kept for use without the network and installable as an app: the service worker
// (sw.js) registered, the manifest in the page's language, and a new version of the site, found
// while the page still shows only the introduction, taken over at once by loading the page again
// from it; found later, it waits for the next visit, so that a lesson is never cut off.

// The Greek page's app is named in Greek and opens in Greek.
if (document.documentElement.lang === 'el')
  document.querySelector('link[rel="manifest"]')?.setAttribute('href', 'manifest-el.webmanifest');

// Whether the user has done anything on the page yet.
let used = false;
for (const type of ['pointerdown', 'keydown', 'wheel'])
  window.addEventListener(type, () => { used = true; }, { capture: true, once: true });

async function keepSite() {
  if (!('serviceWorker' in navigator) || !/^https?:$/.test(location.protocol)) return;
  let registration;
  try {
    registration = await navigator.serviceWorker.register('sw.js');
  } catch (e) {
    // Not kept (a page served over plain http other than localhost): it works as before, online.
    console.warn(`Skiafoto is not kept for use offline: ${e.message}`);
    return;
  }
  // Only a page that a version kept serves is replaced: a first visit is the site's own already.
  if (!navigator.serviceWorker.controller) return;
  let asked = false;
  const takeOver = () => {
    const waiting = registration.waiting;
    if (!waiting || used || asked) return;
    asked = true;
    waiting.postMessage('take-over');
  };
  navigator.serviceWorker.addEventListener('controllerchange', () => {
    if (!asked) return;
    // Loaded again at the address it was opened at: a scene's link, whose fragment the page takes
    // off once read, opens its scene in the new version too.
    const opened = performance.getEntriesByType('navigation')[0]?.name;
    if (opened && new URL(opened).origin === location.origin)
      history.replaceState(history.state, '', opened);
    location.reload();
  });
  registration.addEventListener('updatefound', () => {
    const installing = registration.installing;
    installing?.addEventListener('statechange', () => {
      if (installing.state === 'installed') takeOver();
    });
  });
  takeOver();
}

keepSite();

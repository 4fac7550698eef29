// SPDX-License-Identifier: GPL-3.0-or-later
// The page's service worker: after one visit it keeps the whole site, every file of one published
// version in one cache named by that version, and serves the page from it alone, so that a lesson
// goes on with the network off. The build writes the version (a hash of all the site's files) and
// the list of files into this script, so a new version is a new script: the browser installs it
// beside the old one, it fetches every file into a cache of its own and checks them against the
// hash, and only then takes over and deletes the old cache. A page never gets an old script with
// a new .wasm: each version's files come from that version's cache only.

const VERSION = '@SITE_VERSION@';
const FILES = [@SITE_FILES@];
const CACHE = `skiafoto-${VERSION}`;

// The files' hash as the build works it out: each file's name, a zero byte, its length in
// decimal, a zero byte and its bytes, in the list's order.
async function versionOf(bodies) {
  const parts = [];
  const encoder = new TextEncoder();
  FILES.forEach((name, i) => {
    parts.push(encoder.encode(`${name}\0${bodies[i].byteLength}\0`), new Uint8Array(bodies[i]));
  });
  const all = new Uint8Array(parts.reduce((n, p) => n + p.length, 0));
  let at = 0;
  for (const p of parts) {
    all.set(p, at);
    at += p.length;
  }
  const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', all));
  return [...digest].map((b) => b.toString(16).padStart(2, '0')).join('').slice(0, VERSION.length);
}

// Every file fetched anew (past the browser's HTTP cache) and kept only when together they are
// this version: a server caught halfway through a publication gives a mix, which is not kept,
// and the version before stays.
self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const responses = await Promise.all(FILES.map(async (name) => {
      const response = await fetch(new Request(name, { cache: 'reload' }));
      if (!response.ok) throw new Error(`${name}: ${response.status}`);
      return response;
    }));
    const bodies = await Promise.all(responses.map((r) => r.clone().arrayBuffer()));
    if (await versionOf(bodies) !== VERSION)
      throw new Error('the site changed while it was fetched');
    await caches.delete(CACHE);
    const cache = await caches.open(CACHE);
    await Promise.all(FILES.map((name, i) => cache.put(name, responses[i])));
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name !== CACHE && name.startsWith('skiafoto-')) await caches.delete(name);
  })());
});

// The page asks the waiting version to take over while it shows only the introduction, and loads
// itself again from the new version.
self.addEventListener('message', (event) => {
  if (event.data === 'take-over') self.skipWaiting();
});

// The page's address (with its query and its fragment) is index.html; each of the site's files
// comes from this version's cache, anything else from the network.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  const scope = new URL(self.registration.scope);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return;
  const name = request.mode === 'navigate' && url.pathname === scope.pathname
    ? 'index.html' : url.pathname.slice(scope.pathname.length);
  if (!FILES.includes(name)) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    return (await cache.match(name)) || fetch(request);
  })());
});

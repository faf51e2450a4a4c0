// The site kept for offline play, one build at a time. finir_site.py writes this build's version and
// each file's SHA-256 below. A new build goes into a cache of its own, filled whole and every file
// checked (a site half uploaded fails, and the old build stays), and is used only from the next visit
// on: a page never gets files of two builds.
const VERSION = '@VERSION@';
const FICHIERS = @FICHIERS@;
const CACHE = 'vorgal-' + VERSION;
const ARRIVEE = 'vorgal-arrivee';  // what the first visit's page fetched itself

async function empreinte(reponse) {
  const h = new Uint8Array(await crypto.subtle.digest('SHA-256', await reponse.arrayBuffer()));
  return Array.from(h, function (o) { return o.toString(16).padStart(2, '0'); }).join('');
}

async function bonne(reponse, sha) {
  return !!reponse && reponse.ok && (await empreinte(reponse.clone())) === sha;
}

// One file into this build's cache: from what the page fetched when it is the right one, else from the network.
async function garder(cache, arrivee, nom, sha) {
  if (await bonne(await cache.match(nom), sha)) return;
  let reponse = arrivee && (await arrivee.match(nom));
  if (!(await bonne(reponse, sha))) reponse = await fetch(nom, { cache: 'no-cache' });
  if (!(await bonne(reponse, sha))) throw new Error(nom + ' : pas celui de la version ' + VERSION);
  await cache.put(nom, reponse);
}

async function remplir() {
  const cache = await caches.open(CACHE);
  const arrivee = (await caches.has(ARRIVEE)) ? await caches.open(ARRIVEE) : null;
  await Promise.all(Object.keys(FICHIERS).map(function (nom) { return garder(cache, arrivee, nom, FICHIERS[nom]); }));
}

self.addEventListener('install', function (e) {
  e.waitUntil(remplir().catch(function (err) {
    return caches.delete(CACHE).then(function () { throw err; });
  }));
});

// The older builds' caches go once this one is in use.
self.addEventListener('activate', function (e) {
  e.waitUntil(caches.keys().then(function (noms) {
    return Promise.all(noms.filter(function (n) { return n.startsWith('vorgal-') && n !== CACHE; })
      .map(function (n) { return caches.delete(n); }));
  }));
});

// The page asks for it at its start, before anything of the game runs.
self.addEventListener('message', function (e) {
  if (e.data === 'prendre') self.skipWaiting();
});

self.addEventListener('fetch', function (e) {
  const url = new URL(e.request.url);
  if (e.request.method !== 'GET' || url.origin !== self.location.origin) return;
  const nom = url.pathname.slice(new URL(self.registration.scope).pathname.length) || 'index.html';
  if (!Object.prototype.hasOwnProperty.call(FICHIERS, nom)) return;
  e.respondWith(caches.open(CACHE)
    .then(function (c) { return c.match(nom); })
    .then(function (r) { return r || fetch(e.request); }));
});

// The site's files on their way in. The program and the data come gzip-compressed, since many hosts
// (and `python3 -m http.server`) send files as they are: the page unpacks them. Only what the intro
// needs comes before the game starts (the program, jeu.paquet.gz); the rooms and the sounds
// (salles.paquet.gz) follow behind the intro, and a picture the game asks for sooner is waited for.
// Once everything is here, the service worker (sw.js) keeps the whole site for offline play.
Module.vorgalDonnees = (function () {
  const ARRIVEE = 'vorgal-arrivee';  // what this page fetched, for the service worker to keep
  const PAQUET = 'VORGAL-PAQUET 1\n';
  const attentes = [];  // what the game waits for: [file, resolve]
  let complet = false;
  let progres = { recu: 0, total: 0 };

  function montrerProgres(recu, total) {
    if (Module.setStatus) Module.setStatus('Downloading data... (' + recu + '/' + total + ')');
  }

  // A file of the site, from the page's early start (page.html) when it began there.
  function demande(nom) {
    const avance = Module.telechargements && Module.telechargements[nom];
    if (!avance) return fetch(nom, { cache: 'no-cache' });
    delete Module.telechargements[nom];
    return avance;
  }

  // Its bytes, unpacked; avance(n) tells each piece received. Kept for the service worker when
  // none controls the page yet (the first visit), which checks them against its list.
  async function lire(nom, reponse, avance) {
    if (!reponse.ok) throw new Error(nom + ' : ' + reponse.status);
    const morceaux = [];
    let n = 0;
    const lecteur = reponse.body.getReader();
    for (;;) {
      const morceau = await lecteur.read();
      if (morceau.done) break;
      morceaux.push(morceau.value);
      n += morceau.value.length;
      avance(morceau.value.length);
    }
    const octets = new Uint8Array(n);
    let i = 0;
    for (const m of morceaux) {
      octets.set(m, i);
      i += m.length;
    }
    garder(nom, octets);
    // A host that sends them marked gzip has let the browser unpack them already.
    if (octets[0] !== 0x1f || octets[1] !== 0x8b) return octets;
    const flux = new Blob([octets]).stream().pipeThrough(new DecompressionStream('gzip'));
    return new Uint8Array(await new Response(flux).arrayBuffer());
  }

  function garder(nom, octets) {
    if (!window.caches || !navigator.serviceWorker || navigator.serviceWorker.controller) return;
    caches.open(ARRIVEE).then(function (c) { return c.put(nom, new Response(octets)); }).catch(function () {});
  }

  // Files fetched together, under one progress bar: quand(received, total).
  function recevoirTout(noms, quand) {
    const suivi = { recu: 0, total: 0 };
    return Promise.all(noms.map(async function (nom) {
      const reponse = await demande(nom);
      suivi.total += Number(reponse.headers.get('Content-Length')) || 0;
      return lire(nom, reponse, function (n) {
        suivi.recu += n;
        quand(suivi.recu, Math.max(suivi.total, suivi.recu));
      });
    }));
  }

  // A new version that an earlier visit made ready is taken before anything of the game runs: the
  // waiting worker takes over and the page reloads once, whole. Resolves only when there is none.
  function versionPrete() {
    const sw = navigator.serviceWorker;
    if (!sw || !sw.controller) return Promise.resolve();
    return sw.getRegistration().then(function (reg) {
      if (!reg || !reg.waiting) return;
      sw.addEventListener('controllerchange', function () { location.reload(); });
      reg.waiting.postMessage('prendre');
      return new Promise(function () {});
    }, function () {});
  }

  // A package laid out in the game's memory (empaqueter.py says how it is made).
  function deballer(octets) {
    const entete = new TextDecoder().decode(octets.subarray(0, PAQUET.length));
    if (entete !== PAQUET) throw new Error('paquet inconnu');
    const vue = new DataView(octets.buffer, octets.byteOffset);
    const n = vue.getUint32(PAQUET.length);
    let i = PAQUET.length + 4;
    const liste = JSON.parse(new TextDecoder().decode(octets.subarray(i, i + n)));
    i += n;
    // The game makes datas2 read-only once it runs: its files are the site's, never the player's.
    const avant = FS.ignorePermissions;
    FS.ignorePermissions = true;
    try {
      for (const f of liste) {
        const chemin = f[0], taille = f[1];
        FS.mkdirTree(chemin.slice(0, chemin.lastIndexOf('/')));
        FS.writeFile(chemin, octets.subarray(i, i + taille));
        i += taille;
      }
    } finally {
      FS.ignorePermissions = avant;
    }
  }

  const debut = versionPrete().then(function () {
    return recevoirTout(['index.wasm.gz', 'jeu.paquet.gz'], montrerProgres);
  });

  Module.instantiateWasm = function (imports, accepter) {
    debut
      .then(function (r) { return WebAssembly.instantiate(r[0], imports); })
      .then(function (r) { accepter(r.instance, r.module); })
      .catch(echec);
    return {};
  };
  Module.preRun = (Module.preRun || []).concat(function () {
    addRunDependency('vorgal-jeu');
    debut.then(function (r) {
      deballer(r[1]);
      removeRunDependency('vorgal-jeu');
    }).catch(echec);
  });

  function echec(e) {
    console.warn('chargement :', e);
    const etat = document.getElementById('etat');
    if (etat) etat.textContent = 'Le manoir n\'a pas pu arriver jusqu\'ici. Vérifie la connexion à Internet, puis recharge la page.';
  }

  // ---- The rest, behind the intro: fetched once the start is in, again after a fault.
  const REESSAI_MS = 3000;
  function suite() {
    return recevoirTout(['salles.paquet.gz'], function (recu, total) {
      progres = { recu: recu, total: total };
      if (attentes.length) montrerProgres(recu, total);
    }).then(function (r) {
      deballer(r[0]);
      complet = true;
      attentes.splice(0).forEach(function (a) { a[1](); });
      cacherAttente();
      horsLigne();
    }, function (e) {
      console.warn('chargement :', e);
      if (attentes.length) dire('Le manoir n\'arrive pas : vérifie la connexion à Internet. J\'essaie encore…');
      return new Promise(function (r) { setTimeout(r, REESSAI_MS); }).then(suite);
    });
  }
  debut.then(suite, function () {});

  // ---- While the game waits for the rest, the loading bar comes back in the canvas's place.
  function dire(texte) {
    const etat = document.getElementById('etat');
    if (etat) etat.textContent = texte;
  }
  let texteAvant = null;
  function montrerAttente() {
    const etat = document.getElementById('etat');
    if (texteAvant === null && etat) texteAvant = etat.textContent;
    dire('Encore un instant : le reste du manoir arrive…');
    montrerProgres(progres.recu, progres.total);
    document.getElementById('jeu').hidden = true;
    document.getElementById('chargement').hidden = false;
  }
  function cacherAttente() {
    if (texteAvant === null) return;
    dire(texteAvant);
    texteAvant = null;
    document.getElementById('chargement').hidden = true;
    document.getElementById('jeu').hidden = false;
    if (Module.vorgal) Module.vorgal.echelle();
  }

  // ---- Offline: the service worker, registered once everything is here so that it fetches
  // nothing twice. A new version it has made ready in an earlier visit is taken at the start
  // of this one, before anything of the game runs: the page reloads once, whole.
  // WebKit (Safari, every iPad browser, WebKitGTK) never hands the rooms' package over from the worker
  // at the next visit, which leaves the game waiting for it: there the site stays online only.
  function webkitSeul() {
    const ua = navigator.userAgent;
    return /AppleWebKit/.test(ua) && (/iPad|iPhone|iPod/.test(ua) || !/Chrome|Chromium|Edg\//.test(ua));
  }
  function horsLigne() {
    if (!navigator.serviceWorker || webkitSeul()) return;
    navigator.serviceWorker.register('sw.js')
      .then(function () { return navigator.serviceWorker.ready; })
      .then(function () { Module.vorgal.horsLigne = performance.now(); })
      .catch(function (e) { console.warn('hors ligne :', e); });
  }

  return {
    attendues: [],  // what the game had to wait for, for the tests
    connue: function (chemin) { return complet || FS.analyzePath(chemin).exists; },
    attendre: function (chemin) {
      this.attendues.push(chemin);
      montrerAttente();
      return new Promise(function (resolve) { attentes.push([chemin, resolve]); });
    },
  };
})();

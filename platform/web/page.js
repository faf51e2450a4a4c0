// The page's side of the browser backend (web.cpp): the canvas, mouse, touch and keys,
// sound, voice, and the player's files kept in the browser's storage.
Module.vorgal = (function () {
  const L = 600, H = 450;
  const APPUI = 0, RELACHE = 1, MOUVEMENT = 2, TOUCHE = 3, TOUCHE_RELACHEE = 4;
  const GAUCHE = 1, DROIT = 2, MILIEU = 4;
  const APPUI_LONG_MS = 500;
  const canvas = Module.canvas;
  const ctx = canvas.getContext('2d');
  const image = ctx.createImageData(L, H);
  const file = [];
  let reveil = null;
  let confinement = null;
  let remplir = false;  // F10: fill the page, smoothed, instead of whole steps

  function pousser(type, x, y, bouton, touche, car, repete) {
    file.push([type, x | 0, y | 0, bouton | 0, touche | 0, car | 0, repete ? 1 : 0]);
    if (reveil) reveil();
  }

  // Resolves at the next input, or after ms (never when ms < 0): the game sleeps meanwhile.
  // repos tells the tests that the game waits for the player alone.
  function attendre(ms) {
    if (file.length) return Promise.resolve();
    Module.vorgal.repos = ms < 0;
    return new Promise(function (resolve) {
      let minuterie = null;
      reveil = function () {
        reveil = null;
        Module.vorgal.repos = false;
        if (minuterie !== null) clearTimeout(minuterie);
        resolve();
      };
      if (ms >= 0) minuterie = setTimeout(reveil, ms);
    });
  }

  function dessiner(ptr, w, h) {
    const src = HEAPU32.subarray(ptr >> 2, (ptr >> 2) + w * h);
    const d = image.data;
    for (let i = 0, j = 0; i < src.length; ++i, j += 4) {
      const p = src[i];
      d[j] = (p >>> 16) & 255;
      d[j + 1] = (p >>> 8) & 255;
      d[j + 2] = p & 255;
      d[j + 3] = 255;
    }
    ctx.putImageData(image, 0, 0);
    if (!Module.vorgal.images++) Module.vorgal.premiere = performance.now();
  }

  // ---- Scale: the desktop's rule (vorgal_cadrage), whole steps while they fill most of the frame,
  // otherwise the whole frame, smoothed; a finger always gets the whole frame.
  function tactile() {
    return (window.matchMedia && matchMedia('(pointer: coarse)').matches) || navigator.maxTouchPoints > 0;
  }
  // A phone held upright shows the picture a hand wide: the page asks to turn it.
  function portrait() {
    return tactile() && window.innerHeight > window.innerWidth && window.innerWidth < 600;
  }
  function cadrage(l, h, plein) {
    const pile = stackSave();
    try {
      const sortie = stackAlloc(12);
      Module._vorgal_cadrage(l, h, plein ? 1 : 0, sortie);
      return { l: HEAP32[sortie >> 2], h: HEAP32[(sortie >> 2) + 1], lisse: HEAP32[(sortie >> 2) + 2] !== 0 };
    } finally {
      stackRestore(pile);
    }
  }
  function echelle() {
    document.body.classList.toggle('portrait', portrait());
    if (!runtimeInitialized) return;
    const cadre = document.getElementById('cadre');
    const tourner = document.getElementById('tourner');
    const c = cadrage(cadre.clientWidth, cadre.clientHeight - (tourner ? tourner.offsetHeight : 0), remplir || tactile());
    canvas.style.width = c.l + 'px';
    canvas.style.height = c.h + 'px';
    canvas.style.imageRendering = c.lisse ? 'auto' : 'pixelated';
    appliquerCurseur();
    montrerConfinement();
  }
  window.addEventListener('resize', echelle);
  document.addEventListener('fullscreenchange', echelle);

  function pleinEcran() {
    if (document.fullscreenElement) document.exitFullscreen();
    else if (document.documentElement.requestFullscreen) document.documentElement.requestFullscreen().catch(function () {});
  }

  // A page cannot hold the pointer: a move outside the place the game holds it to is brought back to
  // its edge, but a press there (appui) keeps its own point, so that the game lets it go instead of
  // taking it for a press on the place (a digit of Bodislav's row pressed from the ceiling).
  function position(cx, cy, appui) {
    const r = canvas.getBoundingClientRect();
    let x = Math.floor(((cx - r.left) * L) / r.width);
    let y = Math.floor(((cy - r.top) * H) / r.height);
    x = Math.max(0, Math.min(L - 1, x));
    y = Math.max(0, Math.min(H - 1, y));
    if (confinement && !appui) {
      x = Math.max(confinement[0], Math.min(confinement[0] + confinement[2] - 1, x));
      y = Math.max(confinement[1], Math.min(confinement[1] + confinement[3] - 1, y));
    }
    return [x, y];
  }

  // ---- Mouse.
  const BOUTONS = { 0: GAUCHE, 1: MILIEU, 2: DROIT };
  canvas.addEventListener('mousedown', function (e) {
    debloquerSon();
    garderStockage();
    const b = BOUTONS[e.button];
    if (!b) return;
    e.preventDefault();
    const [x, y] = position(e.clientX, e.clientY, true);
    pousser(APPUI, x, y, b);
  });
  window.addEventListener('mouseup', function (e) {
    const b = BOUTONS[e.button];
    if (!b) return;
    const [x, y] = position(e.clientX, e.clientY, true);
    pousser(RELACHE, x, y, b);
  });
  canvas.addEventListener('mousemove', function (e) {
    dernierDoigt = null;
    const [x, y] = position(e.clientX, e.clientY);
    pousser(MOUVEMENT, x, y);
  });
  canvas.addEventListener('contextmenu', function (e) { e.preventDefault(); });

  // ---- Touch: a tap is a left press, a long press a right press, a drag a held left press.
  const anneau = document.getElementById('anneau');
  let doigt = null;
  function montrerAnneau(cx, cy) {
    anneau.style.left = cx + 'px';
    anneau.style.top = cy + 'px';
    anneau.classList.remove('compte');
    void anneau.offsetWidth;  // restarts the animation
    anneau.classList.add('compte');
  }
  function cacherAnneau() { anneau.classList.remove('compte'); }
  canvas.addEventListener('touchstart', function (e) {
    e.preventDefault();
    debloquerSon();
    garderStockage();
    if (doigt || e.changedTouches.length !== 1) return;
    const t = e.changedTouches[0];
    const [x, y] = position(t.clientX, t.clientY);
    pousser(MOUVEMENT, x, y);
    const [ax, ay] = position(t.clientX, t.clientY, true);
    doigt = { id: t.identifier, x: ax, y: ay, cx: t.clientX, cy: t.clientY, droit: false, glisse: false };
    montrerAnneau(t.clientX, t.clientY);
    placerObjet(t.clientX, t.clientY);
    doigt.minuterie = setTimeout(function () {
      cacherAnneau();
      doigt.droit = true;
      pousser(APPUI, doigt.x, doigt.y, DROIT);
    }, APPUI_LONG_MS);
  }, { passive: false });
  function toucheDuDoigt(e) {
    for (const t of e.changedTouches) if (doigt && t.identifier === doigt.id) return t;
    return null;
  }
  canvas.addEventListener('touchmove', function (e) {
    e.preventDefault();
    const t = toucheDuDoigt(e);
    if (!t) return;
    const [x, y] = position(t.clientX, t.clientY);
    if (!doigt.droit && !doigt.glisse && Math.hypot(t.clientX - doigt.cx, t.clientY - doigt.cy) > 10) {
      clearTimeout(doigt.minuterie);
      cacherAnneau();
      doigt.glisse = true;
      pousser(APPUI, doigt.x, doigt.y, GAUCHE);
    }
    if (doigt.glisse || doigt.droit) pousser(MOUVEMENT, x, y);
    placerObjet(t.clientX, t.clientY);
  }, { passive: false });
  function finDuDoigt(e) {
    e.preventDefault();
    const t = toucheDuDoigt(e);
    if (!t) return;
    clearTimeout(doigt.minuterie);
    cacherAnneau();
    const [x, y] = position(t.clientX, t.clientY);
    if (doigt.droit) pousser(RELACHE, x, y, DROIT);
    else if (doigt.glisse) {
      pousser(RELACHE, x, y, GAUCHE);
      // An object dragged out of the bag acts where the finger lifts, as a press there would.
      // The place is taken again then: the object in hand may have changed where the pointer may go.
      const cx = t.clientX, cy = t.clientY;
      quandAuRepos(function () {
        if (!icone) return;
        const [px, py] = position(cx, cy);
        pousser(MOUVEMENT, px, py);
        pousser(APPUI, px, py, GAUCHE);
        pousser(RELACHE, px, py, GAUCHE);
      });
    } else {
      pousser(APPUI, doigt.x, doigt.y, GAUCHE);
      pousser(RELACHE, doigt.x, doigt.y, GAUCHE);
    }
    placerObjet(t.clientX, t.clientY);
    doigt = null;
  }
  // differees counts the actions still held back: the tests wait for none to be left.
  function quandAuRepos(action) {
    ++Module.vorgal.differees;
    (function essayer() {
      if (file.length !== 0 || !Module.vorgal.repos) return setTimeout(essayer, 20);
      --Module.vorgal.differees;
      action();
    })();
  }
  canvas.addEventListener('touchend', finDuDoigt, { passive: false });
  canvas.addEventListener('touchcancel', finDuDoigt, { passive: false });

  // ---- Keys: the classic virtual-key numbers the game reads, and the character typed.
  function touche(e) {
    const k = e.key;
    // The main row's digits by their place: a French keyboard types & é " ' there without Shift.
    const rangee = /^Digit([0-9])$/.exec(e.code || '');
    if (rangee) return [48 + Number(rangee[1]), 48 + Number(rangee[1])];
    if (/^[0-9]$/.test(k)) {
      const d = k.charCodeAt(0) - 48;
      return [(e.code.startsWith('Numpad') ? 96 : 48) + d, k.charCodeAt(0)];
    }
    if (/^[a-zA-Z]$/.test(k)) return [k.toUpperCase().charCodeAt(0), k.toLowerCase().charCodeAt(0)];
    switch (k) {
      case 'Backspace': return [8, 8];
      case 'Enter': return [13, 13];
      case 'Escape': return [27, 27];
      case ' ': return [32, 32];
      case 'F1': return [112, 0];
      case '+': case '=': return [107, 43];
      case '-': return [109, 45];
    }
    return [k.length === 1 ? k.charCodeAt(0) & 0xffff : e.keyCode | 0, 0];
  }
  // Tab moves the focus between the page's buttons and the canvas, and Enter or Space press the
  // button that has it: the browser keeps those; every other key is the game's.
  function pourLaPage(e) {
    if (e.key === 'Tab') return true;
    const f = document.activeElement;
    const bouton = f && f !== canvas && f !== document.body && f !== document.documentElement;
    return bouton && (e.key === 'Enter' || e.key === ' ');
  }
  // The keys whose press went to the game: only their release follows (Space let go on a button
  // must not take the zones away).
  const enfoncees = new Set();
  // The canvas shows it has the focus once Tab is used, not to a player with a mouse or a finger.
  window.addEventListener('pointerdown', function () { document.body.classList.remove('clavier'); }, true);
  window.addEventListener('keydown', function (e) {
    if (e.key === 'Tab') document.body.classList.add('clavier');
    if (parties.ouvert()) return;  // the dialog's own keys: Tab, Enter, Escape
    if (e.ctrlKey || e.metaKey || e.key === 'F5' || e.key === 'F12') return;
    if (e.key === 'F11' || (e.altKey && e.key === 'Enter')) {
      e.preventDefault();
      return pleinEcran();
    }
    if (pourLaPage(e)) return;
    debloquerSon();
    garderStockage();
    e.preventDefault();
    if (e.key === 'F10') {
      remplir = !remplir;
      return echelle();
    }
    const [code, car] = touche(e);
    enfoncees.add(code);
    pousser(TOUCHE, 0, 0, 0, code, car, e.repeat);
  });
  window.addEventListener('keyup', function (e) {
    const code = touche(e)[0];
    if (!enfoncees.delete(code)) return;
    pousser(TOUCHE_RELACHEE, 0, 0, 0, code, 0, false);
  });

  // ---- The page's buttons. Before the game runs a press on them is let go: there is no game to
  // ask yet. Pressed with the mouse or a finger, they hand the keys back to the game; pressed with
  // the keyboard (no click count), they keep the focus, for the next Tab.
  let zones = false;
  function boutonZones() {
    zones = !zones;
    pousser(zones ? TOUCHE : TOUCHE_RELACHEE, 0, 0, 0, 32, zones ? 32 : 0, false);
    document.getElementById('zones').classList.toggle('actif', zones);
    document.getElementById('zones').setAttribute('aria-pressed', zones ? 'true' : 'false');
  }
  // The H key, pressed and let go.
  function boutonIndice() {
    pousser(TOUCHE, 0, 0, 0, 72, 104, false);
    pousser(TOUCHE_RELACHEE, 0, 0, 0, 72, 0, false);
  }
  function bouton(id, action, avantLeJeu) {
    document.getElementById(id).addEventListener('click', function (e) {
      if (!avantLeJeu && !runtimeInitialized) return;
      action();
      if (e.detail > 0 && !parties.ouvert()) canvas.focus();
    });
  }

  // ---- Cursor: the object in hand at the canvas's scale, its middle on the pointer; on a
  // tablet it is drawn beside the finger.
  let icone = null, visible = true;
  const objet = document.getElementById('objet');
  function curseur(ptr, w, h) {
    icone = null;
    if (ptr) {
      const c = document.createElement('canvas');
      c.width = w;
      c.height = h;
      const c2 = c.getContext('2d');
      const im = c2.createImageData(w, h);
      const src = HEAPU32.subarray(ptr >> 2, (ptr >> 2) + w * h);
      for (let i = 0, j = 0; i < src.length; ++i, j += 4) {
        const p = src[i];
        const blanc = (p & 0xffffff) === 0xffffff;  // exact white is see-through
        im.data[j] = (p >>> 16) & 255;
        im.data[j + 1] = (p >>> 8) & 255;
        im.data[j + 2] = p & 255;
        im.data[j + 3] = blanc ? 0 : 255;
      }
      c2.putImageData(im, 0, 0);
      icone = { source: c, w: w, h: h };
    }
    appliquerCurseur();
  }
  function appliquerCurseur() {
    objet.style.display = 'none';
    if (!visible) return void (canvas.style.cursor = 'none');
    if (!icone) return void (canvas.style.cursor = 'default');
    // Browsers refuse cursors over 128 pixels.
    const s = Math.max(1, Math.min(Math.floor(128 / Math.max(icone.w, icone.h)), canvas.clientWidth / L));
    const c = document.createElement('canvas');
    c.width = Math.round(icone.w * s);
    c.height = Math.round(icone.h * s);
    const c2 = c.getContext('2d');
    c2.imageSmoothingEnabled = false;
    c2.drawImage(icone.source, 0, 0, c.width, c.height);
    const url = c.toDataURL();
    canvas.style.cursor = 'url(' + url + ') ' + (c.width >> 1) + ' ' + (c.height >> 1) + ', auto';
    objet.src = url;
    if (dernierDoigt) placerObjet(dernierDoigt[0], dernierDoigt[1]);
  }
  // Where the finger last was; null once the mouse moves: a mouse shows the object as its cursor.
  let dernierDoigt = null;
  function placerObjet(cx, cy) {
    dernierDoigt = [cx, cy];
    if (!icone || !visible) return;
    objet.style.display = 'block';
    objet.style.left = cx + 'px';
    objet.style.top = cy - 48 + 'px';  // above the finger, which would hide it
  }
  function visibilite(v) {
    visible = !!v;
    appliquerCurseur();
  }

  // ---- Sound: started at the first press, as browsers require; a new sound cuts the last.
  // Two seconds after the last sound the audio device is closed: even suspended, an open one
  // costs a few percent of a core while the game waits. A device that never started (no sound
  // card, a browser that would not let it) plays nothing: its sounds never end, so it is closed
  // all the same, and opened anew at the next press.
  const FERMETURE_MS = 2000;
  let audio = null, gain = null, source = null, numero = 0, niveau = 100, debloque = false, fermeture = null;
  const tampons = new Map();
  function contexteAudio() {
    clearTimeout(fermeture);
    if (audio) return audio;
    const AC = window.AudioContext || window.webkitAudioContext;
    if (!AC) return null;
    const a = new AC();
    audio = a;
    gain = a.createGain();
    gain.gain.value = niveau / 100;
    gain.connect(a.destination);
    a.onstatechange = function () {
      if (a === audio && a.state !== 'running') fermerPlusTard();
    };
    return a;
  }
  function fermerPlusTard() {
    clearTimeout(fermeture);
    fermeture = setTimeout(function () {
      if (!audio || (source && audio.state === 'running')) return;
      const a = audio;
      audio = gain = source = null;
      a.close().catch(function () {});
    }, FERMETURE_MS);
  }
  // At every press: some browsers (Safari) let a device open or resume only inside a press.
  function debloquerSon() {
    const a = contexteAudio();
    if (!a) return;
    debloque = true;
    if (a.state !== 'running') a.resume().catch(function () {});
    if (!source || a.state !== 'running') fermerPlusTard();
  }
  // Decoded once; a decoded sound plays in any later device. One still on its way (chargeur.js) is
  // looked for again the next time.
  function tampon(chemin, a) {
    if (!tampons.has(chemin)) {
      let octets = null;
      try {
        octets = FS.readFile(chemin);
      } catch (e) {
        return Promise.resolve(null);
      }
      tampons.set(chemin, a.decodeAudioData(octets.slice().buffer).catch(function () { return null; }));
    }
    return tampons.get(chemin);
  }
  function jouer(chemin, defaut) {
    arreter();
    if (!debloque) return;
    const a = contexteAudio();
    if (!a) return;
    const n = numero;
    tampon(chemin, a)
      .then(function (b) { return b || tampon(defaut, a); })
      .then(function (b) {
        if (!b || n !== numero || a !== audio) return;
        const s = a.createBufferSource();
        s.buffer = b;
        s.connect(gain);
        s.onended = function () {
          if (source !== s) return;
          source = null;
          fermerPlusTard();
        };
        source = s;
        a.resume().catch(function () {});
        s.start();
        if (a.state !== 'running') fermerPlusTard();
      })
      .catch(function () {});
  }
  function arreter() {
    ++numero;
    if (!source) return;
    const s = source;
    source = null;
    try { s.stop(); } catch (e) {}
    fermerPlusTard();
  }
  function volume(v) {
    niveau = v;
    if (gain) gain.gain.value = v / 100;
  }

  // ---- The companion's voice: the browser's speech, in a French voice when there is one.
  function voixFrancaise() {
    if (!window.speechSynthesis) return null;
    return speechSynthesis.getVoices().find(function (v) { return /^fr([-_]|$)/i.test(v.lang); }) || null;
  }
  if (window.speechSynthesis) speechSynthesis.getVoices();  // some browsers list them only once asked
  function parler(texte) {
    const v = voixFrancaise();
    if (!v) return;
    speechSynthesis.cancel();
    const u = new SpeechSynthesisUtterance(texte.replace(/\|/g, ' '));
    u.voice = v;
    u.lang = v.lang;
    u.volume = niveau / 100;
    speechSynthesis.speak(u);
  }
  function taire() {
    if (window.speechSynthesis) speechSynthesis.cancel();
  }

  // ---- The screen reader's live region: each remark, question and place name a line of its own,
  // the last few kept so that a reader that is late still finds them.
  const annonces = document.getElementById('annonces');
  function annoncer(texte) {
    const ligne = document.createElement('p');
    ligne.textContent = texte;
    annonces.appendChild(ligne);
    while (annonces.childElementCount > 12) annonces.removeChild(annonces.firstElementChild);
  }

  // ---- The player's files in the browser's storage: one IndexedDB record per file, read and
  // written when the game asks (web.cpp), so that another tab's writes are seen and never undone.
  // The layout is the one Emscripten's IDBFS gave the site's earlier versions (a database named
  // after the folder, version 21, records keyed by the full path), so their saves read as they are.
  const stockage = (function () {
    const BASE = '/joueur', MAGASIN = 'FILE_DATA', VERSION = 21;
    const FICHIER = 33206, DOSSIER = 16895;  // the modes IDBFS recorded: rw-rw-rw- file, rwxrwxrwx folder
    // However the browser behaves, the game gets an answer: a write that hangs is a write refused.
    const DELAI_MS = 15000;
    let base = null;  // the promise of the open database, kept until the browser closes it
    let ouverte = null;  // that database once open

    function ouvrir() {
      if (base) return base;
      const promesse = new Promise(function (resolve, reject) {
        const idb = typeof indexedDB !== 'undefined' ? indexedDB : null;
        if (!idb) return reject(new Error('pas d\'IndexedDB'));
        const essayer = function (avecVersion) {
          let req;
          try {
            req = avecVersion ? idb.open(BASE, VERSION) : idb.open(BASE);
          } catch (e) {
            return reject(e);
          }
          req.onupgradeneeded = function () {
            const db = req.result, tx = req.transaction;
            const magasin = db.objectStoreNames.contains(MAGASIN) ? tx.objectStore(MAGASIN) : db.createObjectStore(MAGASIN);
            if (!magasin.indexNames.contains('timestamp')) magasin.createIndex('timestamp', 'timestamp', { unique: false });
          };
          req.onsuccess = function () {
            const db = req.result;
            // Another tab upgrading the database: let it, and open it again at the next call.
            db.onversionchange = function () { oublier(db); };
            db.onclose = function () { oublier(db); };
            if (!db.objectStoreNames.contains(MAGASIN)) {
              db.close();
              return reject(new Error('base sans ' + MAGASIN));
            }
            if (base === promesse) ouverte = db;
            resolve(db);
          };
          req.onerror = function (e) {
            e.preventDefault();
            // A later version of the site upgraded the database: it keeps the same records.
            if (avecVersion && req.error && req.error.name === 'VersionError') return essayer(false);
            reject(req.error);
          };
        };
        essayer(true);
      });
      base = promesse;
      promesse.catch(function () { if (base === promesse) base = null; });
      return promesse;
    }

    function delai(promesse, quand) {
      let minuterie;
      return Promise.race([
        promesse,
        new Promise(function (_, reject) {
          minuterie = setTimeout(function () {
            if (quand) quand();
            reject(new Error('le stockage ne répond pas'));
          }, DELAI_MS);
        }),
      ]).finally(function () { clearTimeout(minuterie); });
    }

    // One transaction: remplir(magasin, resultat) makes its requests, which may set
    // resultat.valeur; resolves with it once the transaction is complete, rejects on any fault.
    function transaction(mode, remplir) {
      let tx = null;
      const commencer = function (db) {
        tx = db.transaction([MAGASIN], mode);
        return new Promise(function (resolve, reject) {
          const resultat = { valeur: undefined };
          tx.oncomplete = function () { resolve(resultat.valeur); };
          tx.onabort = function () { reject(tx.error || new Error('transaction annulée')); };
          tx.onerror = function (e) { e.preventDefault(); };  // onabort follows and says why
          try {
            remplir(tx.objectStore(MAGASIN), resultat);
          } catch (e) {
            try { tx.abort(); } catch (e2) {}
            reject(e);
          }
        });
      };
      let connexion = null;
      const travail = ouvrir().then(function (db) {
        connexion = db;
        try {
          return commencer(db);
        } catch (e) {
          // Closed under our feet (the browser, another tab's upgrade): once more, newly opened.
          if (e.name !== 'InvalidStateError') throw e;
          oublier(db);
          return ouvrir().then(function (db2) {
            connexion = db2;
            return commencer(db2);
          });
        }
      });
      return delai(travail, function () {
        try { if (tx) tx.abort(); } catch (e) {}
      }).catch(function (e) {
        // After a refused transaction (a full storage) Firefox may never finish the next one on
        // the same connection: the next call opens a new one.
        if (connexion) oublier(connexion);
        throw e;
      });
    }

    function oublier(db) {
      try { db.close(); } catch (e) {}
      if (ouverte === db) base = ouverte = null;
    }

    function enregistrement(octets) { return { timestamp: new Date(), mode: FICHIER, contents: octets }; }

    // The folders above a file, as IDBFS recorded them, so that an earlier version of the site
    // (a tab left open) can still lay the file out in its memory.
    function dossiers(magasin, cle) {
      const morceaux = cle.split('/');
      for (let i = 3; i < morceaux.length; ++i) {
        const dossier = morceaux.slice(0, i).join('/');
        const req = magasin.get(dossier);
        req.onsuccess = function () {
          if (req.result === undefined) magasin.put({ timestamp: new Date(), mode: DOSSIER }, dossier);
        };
      }
    }

    function octetsDe(enr) {
      if (!enr || enr.contents === undefined || (enr.mode & 61440) === 16384) return null;
      const c = enr.contents;
      if (c instanceof Uint8Array) return c;
      if (ArrayBuffer.isView(c)) return new Uint8Array(c.buffer, c.byteOffset, c.byteLength);
      if (c instanceof ArrayBuffer || Array.isArray(c)) return new Uint8Array(c);
      return null;
    }

    function avertir(quoi, cle, e) {
      console.warn('stockage : ' + quoi + ' ' + cle + ' : ' + (e && (e.name || e.message) || e));
    }

    function lireEnregistrement(cle) {
      return transaction('readonly', function (magasin, resultat) {
        const req = magasin.get(cle);
        req.onsuccess = function () { resultat.valeur = req.result; };
      });
    }

    let lu = null;  // what lire found, until the game takes it
    return {
      ecrire: function (cle, octets) {
        return transaction('readwrite', function (magasin) {
          dossiers(magasin, cle);
          magasin.put(enregistrement(octets), cle);
        }).then(function () {
          ++Module.vorgal.ecritures;
          return true;
        }, function (e) {
          avertir('écriture de', cle, e);
          return false;
        });
      },
      // Every file or none: for games brought back from a file.
      ecrireTout: function (fichiers) {
        return transaction('readwrite', function (magasin) {
          fichiers.forEach(function (f) {
            dossiers(magasin, f[0]);
            magasin.put(enregistrement(f[1]), f[0]);
          });
        }).then(function () {
          ++Module.vorgal.ecritures;
          return true;
        });
      },
      // The file's length (at most max), -1 when there is none; its bytes wait for prendre.
      lire: function (cle, max) {
        lu = null;
        return lireEnregistrement(cle).then(function (enr) {
          const o = octetsDe(enr);
          if (!o) return -1;
          lu = o.subarray(0, Math.min(o.length, max));
          return lu.length;
        }, function (e) {
          avertir('lecture de', cle, e);
          return -1;
        });
      },
      prendre: function (ptr) {
        if (lu) HEAPU8.set(lu, ptr);
        lu = null;
      },
      octets: function (cle) {
        return lireEnregistrement(cle).then(octetsDe);
      },
      date: function (cle) {
        return lireEnregistrement(cle).then(function (enr) {
          if (!octetsDe(enr)) return null;
          const d = enr.timestamp instanceof Date ? enr.timestamp : new Date(enr.timestamp);
          return isNaN(d.getTime()) ? new Date(0) : d;
        }, function (e) {
          avertir('date de', cle, e);
          return null;
        });
      },
      supprimer: function (cle) {
        return transaction('readwrite', function (magasin) { magasin.delete(cle); }).then(function () {
          ++Module.vorgal.ecritures;
          return true;
        }, function (e) {
          avertir('effacement de', cle, e);
          return false;
        });
      },
      ouvert: function () {
        return delai(ouvrir()).then(function () { return true; }, function (e) {
          avertir('ouverture de', BASE, e);
          return false;
        });
      },
    };
  })();

  // Asks the browser to keep the storage when space runs short: once the game has started
  // (some browsers ask the player). A refusal changes nothing.
  let persistance = false;
  function garderStockage() {
    if (persistance) return;
    persistance = true;
    try {
      if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(function () {});
    } catch (e) {}
  }

  // ---- "Mes parties": every saved game in one file to keep, and back. The file's format and its
  // checks are the game's (vorgal_exporter, vorgal_importer); the page only carries the bytes
  // between the browser's storage, the game's memory and the player's files.
  const parties = (function () {
    const SAUVEGARDES = '/joueur/sauvegardes';
    const NOMS = ['0.sav', '1.sav', '2.sav', '3.sav', '4.sav', 'reprise.sav'];
    const ECHANGE = '/echange', ENTREE = '/echange/entree', SORTIE = '/echange/sortie';
    const TAILLE_MAX = 1 << 20;
    const dialogue = document.getElementById('parties');
    const message = document.getElementById('parties-message');
    const choix = document.getElementById('parties-fichier');
    const reprendre = document.getElementById('parties-reprendre');

    // A function of the game, called while the game itself is suspended in a wait: ccall would
    // wait for that suspension to end, so the call is made here, its strings on the stack.
    function appeler(nom, chaines) {
      const pile = stackSave();
      try {
        const args = chaines.map(function (t) {
          const n = lengthBytesUTF8(t) + 1;
          const p = stackAlloc(n);
          stringToUTF8(t, p, n);
          return p;
        });
        return Module['_' + nom].apply(null, args);
      } finally {
        stackRestore(pile);
      }
    }

    function vider(dossier) {
      FS.mkdirTree(dossier);
      for (const n of FS.readdir(dossier)) if (n !== '.' && n !== '..') FS.unlink(dossier + '/' + n);
    }
    function ranger() {
      try {
        vider(ENTREE);
        vider(SORTIE);
        vider(ECHANGE + '/fichier');
      } catch (e) {}
    }

    function nombreDeParties(noms) {
      return noms.filter(function (n) { return /^[0-4]\.sav$/.test(n); }).length;
    }

    // The export file's bytes, or null when no game was ever saved.
    async function exporter() {
      vider(ENTREE);
      let n = 0;
      for (const nom of NOMS) {
        const o = await stockage.octets(SAUVEGARDES + '/' + nom);
        if (!o) continue;
        FS.writeFile(ENTREE + '/' + nom, o);
        ++n;
      }
      if (!n) return null;
      const sortie = ECHANGE + '/fichier/parties.vorgal';
      vider(ECHANGE + '/fichier');
      if (appeler('vorgal_exporter', [ENTREE, sortie]) !== 0) throw new Error('vorgal_exporter');
      return FS.readFile(sortie);
    }

    // The games of an export file into the storage, all of them or none: '' and how many came
    // back, or the game's words for a file it refuses.
    async function importer(octets) {
      const entree = ECHANGE + '/fichier/import.vorgal';
      vider(ECHANGE + '/fichier');
      vider(SORTIE);
      FS.writeFile(entree, octets);
      const refus = UTF8ToString(appeler('vorgal_importer', [entree, SORTIE]));
      if (refus) return { refus: refus };
      const noms = FS.readdir(SORTIE).filter(function (n) { return n !== '.' && n !== '..'; });
      await stockage.ecrireTout(noms.map(function (n) { return [SAUVEGARDES + '/' + n, FS.readFile(SORTIE + '/' + n)]; }));
      return { refus: '', parties: nombreDeParties(noms), noms: noms };
    }

    function dire(texte, faute) {
      reprendre.hidden = true;
      message.textContent = texte;
      message.classList.toggle('faute', !!faute);
    }

    function nomDuFichier() {
      const d = new Date();
      const deux = function (v) { return String(v).padStart(2, '0'); };
      return 'mes-parties-vorgal-' + d.getFullYear() + '-' + deux(d.getMonth() + 1) + '-' + deux(d.getDate()) + '.vorgal';
    }

    async function telecharger() {
      dire('');
      let octets;
      try {
        octets = await exporter();
      } catch (e) {
        console.warn('parties :', e);
        return dire('Oups ! Je n\'arrive pas à lire tes parties dans ce navigateur.', true);
      } finally {
        ranger();
      }
      if (!octets) return dire('Tu n\'as encore sauvé aucune partie : il n\'y a rien à télécharger.', true);
      const nom = nomDuFichier();
      const url = URL.createObjectURL(new Blob([octets], { type: 'application/octet-stream' }));
      const lien = document.createElement('a');
      lien.href = url;
      lien.download = nom;
      document.body.appendChild(lien);
      lien.click();
      lien.remove();
      setTimeout(function () { URL.revokeObjectURL(url); }, 60000);
      dire('Voilà ! Tes parties sont dans le fichier « ' + nom + ' », parmi tes téléchargements. Garde-le bien !');
    }

    async function ouvrir(fichier) {
      dire('');
      if (fichier.size > TAILLE_MAX) return dire('Ce fichier est bien trop gros pour être un fichier de parties : je n\'y touche pas.', true);
      let r;
      try {
        r = await importer(new Uint8Array(await fichier.arrayBuffer()));
      } catch (e) {
        console.warn('parties :', e);
        return dire('Oups ! Le navigateur n\'a pas voulu ranger ces parties : les tiennes n\'ont pas changé.', true);
      } finally {
        ranger();
      }
      if (r.refus) return dire(r.refus, true);
      const n = r.parties;
      // The game kept for the next session is offered at the start only: the game starts again to offer
      // it, if the player wants it (playing on replaces it).
      const enCours = r.noms.includes('reprise.sav');
      let texte = 'C\'est fait : ';
      if (n > 0) {
        texte += (n === 1 ? 'une partie est revenue' : n + ' parties sont revenues') +
                 ' ! Tu les charges avec la boîte à outils, tout en bas à droite du jeu.';
        if (enCours) texte += ' Ta partie en cours est là aussi : « Reprendre ma partie » relance le jeu pour la continuer.';
      } else {
        texte += 'ta partie en cours est revenue ! « Reprendre ma partie » relance le jeu pour la continuer.';
      }
      dire(texte);
      reprendre.hidden = !enCours;
    }

    function montrer() {
      // Before the game runs there is nothing to carry, and nothing to carry it with.
      if (!runtimeInitialized) return;
      dire('');
      if (dialogue.showModal) dialogue.showModal();
      else dialogue.setAttribute('open', '');
    }
    dialogue.addEventListener('close', function () { canvas.focus(); });
    document.getElementById('parties-telecharger').addEventListener('click', telecharger);
    document.getElementById('parties-ouvrir').addEventListener('click', function () { choix.click(); });
    document.getElementById('parties-fermer').addEventListener('click', function () { dialogue.close(); });
    reprendre.addEventListener('click', function () { location.reload(); });
    choix.addEventListener('change', function () {
      const f = choix.files && choix.files[0];
      choix.value = '';
      if (f) ouvrir(f);
    });
    return { montrer: montrer, ouvert: function () { return dialogue.open; } };
  })();

  // The place the game holds the pointer to, outlined: a page cannot hold the real pointer, which
  // may leave it, and presses there do nothing. The whole picture (the intro) needs no outline.
  const tenu = document.getElementById('tenu');
  function montrerConfinement() {
    if (!tenu) return;
    const c = confinement;
    tenu.hidden = !c || (c[0] <= 0 && c[1] <= 0 && c[0] + c[2] >= L && c[1] + c[3] >= H);
    if (tenu.hidden) return;
    // Within the picture: a window of the game may run past its edge.
    const kx = canvas.clientWidth / L, ky = canvas.clientHeight / H;
    const x1 = Math.round(Math.max(0, c[0]) * kx), x2 = Math.round(Math.min(L, c[0] + c[2]) * kx);
    const y1 = Math.round(Math.max(0, c[1]) * ky), y2 = Math.round(Math.min(H, c[1] + c[3]) * ky);
    tenu.style.left = x1 + 'px';
    tenu.style.top = y1 + 'px';
    tenu.style.width = x2 - x1 + 'px';
    tenu.style.height = y2 - y1 + 'px';
  }
  function confiner(x, y, w, h) {
    confinement = x < 0 ? null : [x, y, w, h];
    montrerConfinement();
  }

  // "Quitter": the page says so and offers a new game instead of a frozen canvas.
  function fin() {
    taire();
    arreter();
    document.getElementById('jeu').hidden = true;
    document.getElementById('fin').hidden = false;
    document.body.classList.add('fini');
    document.title = 'Le Manoir de Vorgal';
    if (document.fullscreenElement) document.exitFullscreen();
  }

  bouton('plein', pleinEcran, true);
  bouton('zones', boutonZones);
  bouton('indice', boutonIndice);
  bouton('mes-parties', parties.montrer);
  window.addEventListener('load', echelle);
  return {
    file: file, attendre: attendre, dessiner: dessiner, curseur: curseur, visibilite: visibilite,
    jouer: jouer, arreter: arreter, volume: volume, parler: parler, taire: taire, annoncer: annoncer,
    confiner: confiner,
    fin: fin, echelle: echelle, images: 0, ecritures: 0, repos: false,
    differees: 0,
    stockage: stockage, parties: parties.montrer,
    etatSon: function () { return audio ? audio.state : 'aucun'; },
  };
})();

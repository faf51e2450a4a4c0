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

  // ---- Scale: whole steps like the desktop window, smoothed below 1 or on F10.
  function echelle() {
    const cadre = document.getElementById('cadre');
    const w = cadre.clientWidth, h = cadre.clientHeight;
    let s = Math.min(w / L, h / H);
    const entier = !remplir && s >= 1;
    if (entier) s = Math.floor(s);
    canvas.style.width = Math.floor(L * s) + 'px';
    canvas.style.height = Math.floor(H * s) + 'px';
    canvas.style.imageRendering = entier ? 'pixelated' : 'auto';
    appliquerCurseur();
  }
  window.addEventListener('resize', echelle);
  document.addEventListener('fullscreenchange', echelle);

  function pleinEcran() {
    if (document.fullscreenElement) document.exitFullscreen();
    else if (document.documentElement.requestFullscreen) document.documentElement.requestFullscreen().catch(function () {});
  }

  function position(cx, cy) {
    const r = canvas.getBoundingClientRect();
    let x = Math.floor(((cx - r.left) * L) / r.width);
    let y = Math.floor(((cy - r.top) * H) / r.height);
    x = Math.max(0, Math.min(L - 1, x));
    y = Math.max(0, Math.min(H - 1, y));
    if (confinement) {
      x = Math.max(confinement[0], Math.min(confinement[0] + confinement[2] - 1, x));
      y = Math.max(confinement[1], Math.min(confinement[1] + confinement[3] - 1, y));
    }
    return [x, y];
  }

  // ---- Mouse.
  const BOUTONS = { 0: GAUCHE, 1: MILIEU, 2: DROIT };
  canvas.addEventListener('mousedown', function (e) {
    debloquerSon();
    const b = BOUTONS[e.button];
    if (!b) return;
    e.preventDefault();
    const [x, y] = position(e.clientX, e.clientY);
    pousser(APPUI, x, y, b);
  });
  window.addEventListener('mouseup', function (e) {
    const b = BOUTONS[e.button];
    if (!b) return;
    const [x, y] = position(e.clientX, e.clientY);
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
    if (doigt || e.changedTouches.length !== 1) return;
    const t = e.changedTouches[0];
    const [x, y] = position(t.clientX, t.clientY);
    pousser(MOUVEMENT, x, y);
    doigt = { id: t.identifier, x: x, y: y, cx: t.clientX, cy: t.clientY, droit: false, glisse: false };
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
  window.addEventListener('keydown', function (e) {
    if (e.ctrlKey || e.metaKey || e.key === 'F5' || e.key === 'F12') return;
    debloquerSon();
    e.preventDefault();
    if (e.key === 'F11' || (e.altKey && e.key === 'Enter')) return pleinEcran();
    if (e.key === 'F10') {
      remplir = !remplir;
      return echelle();
    }
    const [code, car] = touche(e);
    pousser(TOUCHE, 0, 0, 0, code, car, e.repeat);
  });
  window.addEventListener('keyup', function (e) {
    if (e.ctrlKey || e.metaKey || e.key === 'F11' || e.key === 'F10') return;
    pousser(TOUCHE_RELACHEE, 0, 0, 0, touche(e)[0], 0, false);
  });

  // ---- The page's buttons.
  let zones = false;
  function boutonZones() {
    zones = !zones;
    pousser(zones ? TOUCHE : TOUCHE_RELACHEE, 0, 0, 0, 32, zones ? 32 : 0, false);
    document.getElementById('zones').classList.toggle('actif', zones);
  }
  // The H key, pressed and let go.
  function boutonIndice() {
    pousser(TOUCHE, 0, 0, 0, 72, 104, false);
    pousser(TOUCHE_RELACHEE, 0, 0, 0, 72, 0, false);
    canvas.focus();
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
  // costs Chromium a few percent of a core while the game waits.
  const FERMETURE_MS = 2000;
  let audio = null, gain = null, source = null, numero = 0, niveau = 100, debloque = false, fermeture = null;
  const tampons = new Map();
  function contexteAudio() {
    clearTimeout(fermeture);
    if (audio) return audio;
    const AC = window.AudioContext || window.webkitAudioContext;
    if (!AC) return null;
    audio = new AC();
    gain = audio.createGain();
    gain.gain.value = niveau / 100;
    gain.connect(audio.destination);
    return audio;
  }
  function fermerPlusTard() {
    clearTimeout(fermeture);
    fermeture = setTimeout(function () {
      if (source || !audio) return;
      audio.close().catch(function () {});
      audio = gain = null;
    }, FERMETURE_MS);
  }
  // At every press: some browsers (Safari) let a device open or resume only inside a press.
  function debloquerSon() {
    const a = contexteAudio();
    if (!a) return;
    debloque = true;
    if (a.state !== 'running') a.resume().catch(function () {});
    if (!source) fermerPlusTard();
  }
  // Decoded once; a decoded sound plays in any later device.
  function tampon(chemin, a) {
    if (!tampons.has(chemin)) {
      let octets = null;
      try {
        octets = FS.readFile(chemin);
      } catch (e) {}
      tampons.set(chemin, octets ? a.decodeAudioData(octets.slice().buffer).catch(function () { return null; })
                                 : Promise.resolve(null));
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

  // ---- The player's folder in the browser's storage, read before the game starts and
  // written through after every file the game puts there, so closing the tab loses nothing.
  let ecriture = false, encore = false;
  function ecrire() {
    if (ecriture) return void (encore = true);
    ecriture = true;
    FS.syncfs(false, function (err) {
      ecriture = false;
      if (err) console.warn('stockage :', err);
      if (encore) {
        encore = false;
        return ecrire();
      }
      ++Module.vorgal.ecritures;
    });
  }
  Module.preRun = [].concat(Module.preRun || [], function () {
    FS.mkdir('/joueur');
    FS.mount(IDBFS, {}, '/joueur');
    addRunDependency('stockage');
    FS.syncfs(true, function (err) {
      if (err) console.warn('stockage :', err);
      removeRunDependency('stockage');
    });
    const renommer = FS.rename;
    FS.rename = function (ancien, nouveau) {
      const r = renommer.apply(this, arguments);
      if (String(nouveau).startsWith('/joueur/')) ecrire();
      return r;
    };
  });

  function confiner(x, y, w, h) { confinement = x < 0 ? null : [x, y, w, h]; }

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

  window.addEventListener('load', echelle);
  return {
    file: file, attendre: attendre, dessiner: dessiner, curseur: curseur, visibilite: visibilite,
    jouer: jouer, arreter: arreter, volume: volume, parler: parler, taire: taire, confiner: confiner,
    fin: fin, pleinEcran: pleinEcran, zones: boutonZones, indice: boutonIndice, echelle: echelle, images: 0, ecritures: 0, repos: false,
    differees: 0,
    etatSon: function () { return audio ? audio.state : 'aucun'; },
  };
})();

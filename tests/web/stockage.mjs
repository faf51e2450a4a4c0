#!/usr/bin/env node
// The browser build's storage of the player's files, in one engine: Debian's Chromium (DevTools
// protocol) or Firefox ESR (WebDriver BiDi), both driven by puppeteer-core.
//
// A game saved by the site's earlier versions (Emscripten's IDBFS) loads as it is. Two tabs of one
// profile save and write their settings in turn: every save stays (the second tab's toolbox, after
// a reload, shows them). A full storage gives the toolbox's failure remark,
// the slot stays empty and the game goes on. "Mes parties": the file downloaded, the storage
// wiped, the file opened again brings the games back and they load; damaged or hostile files are
// refused with a message, and the slots keep what they held.
//
// node stockage.mjs WEB_BUILD chromium|firefox   (exit 77, a skip, when WEB_BUILD does not exist)
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { BOITE, CONTINUER, DISQUETTE, JARDIN, charger, sauver, servir } from './site.mjs';

const [web, moteur] = process.argv.slice(2);
if (!web || !['chromium', 'firefox'].includes(moteur)) {
  console.error('usage: stockage.mjs WEB_BUILD chromium|firefox');
  process.exit(2);
}
if (!fs.existsSync(web)) {
  console.log(`no browser build in ${web}: skipped`);
  process.exit(77);
}
const site = path.resolve(web, 'site');
if (!fs.existsSync(path.join(site, 'index.html'))) {
  console.log(`no site in ${site}: make web`);
  process.exit(1);
}
const { default: puppeteer } = await import('puppeteer-core').catch(() => {
  console.log('puppeteer-core is missing: npm ci in tests/web (make test does it)');
  process.exit(1);
});

const SALON = 'Le Manoir de Vorgal : Le Salon du Manoir';
const PARTIE = new URL('../rejeu/partie.sav', import.meta.url);
const SAUVEGARDES = '/joueur/sauvegardes';
const COMMENTAIRE = [39, 344, 522, 39];
const CASE_SAUVER = (k) => [245 + 60 * k, 98, 47, 42];
const CASE_CHARGER = (k) => [249 + 60 * k, 195, 47, 42];

const DEBUT = Date.now();
const dire = (t) => console.log(`[${((Date.now() - DEBUT) / 1000).toFixed(1).padStart(5)} s] ${moteur}: ${t}`);

class Echec extends Error {}

// The download of "Mes parties" caught on its way out, and speech kept quiet.
const PRELUDE = `
  window.telechargements = [];
  const creer = URL.createObjectURL;
  URL.createObjectURL = function (blob) {
    blob.arrayBuffer().then((b) => window.telechargements.push(Array.from(new Uint8Array(b))));
    return creer.call(URL, blob);
  };
`;

class Onglet {
  constructor(page, nom) {
    this.page = page;
    this.nom = nom;
  }

  js(f, ...args) { return this.page.evaluate(f, ...args); }

  // Polls f in the page until it holds; never a fixed wait.
  async attendre(f, quoi, delai = 30000, ...args) {
    const fin = Date.now() + delai;
    for (;;) {
      const v = await this.js(f, ...args).catch(() => false);
      if (v) return v;
      if (Date.now() > fin) {
        const page = await this.js(() => [document.getElementById('etat').textContent,
          !document.getElementById('chargement').hidden, !!navigator.serviceWorker.controller]).catch((e) => String(e));
        throw new Echec(`${this.nom}: waited ${delai / 1000} s for ${quoi}; the title is '${await this.titre()}'; ` +
          `the page's line, its loading shown, a worker in control: ${JSON.stringify(page)}`);
      }
      await new Promise((r) => setTimeout(r, 50));
    }
  }

  titre() { return this.js(() => document.title).catch(() => '?'); }

  // The game has taken every input and waits for the player alone, twice in a row.
  async repos(delai = 40000) {
    const f = () => typeof Module !== 'undefined' && Module.vorgal && Module.vorgal.repos && Module.vorgal.file.length === 0;
    await this.attendre(f, 'the game to wait', delai);
    await this.attendre(f, 'the game to wait', delai);
  }

  async point(x, y) {
    const r = await this.js(() => {
      const r = Module.canvas.getBoundingClientRect();
      return [r.left, r.top, r.width, r.height];
    });
    return [r[0] + ((x + 0.5) * r[2]) / 600, r[1] + ((y + 0.5) * r[3]) / 450];
  }

  async appui([x, y], bouton = 'left') {
    await this.page.bringToFront();
    const [px, py] = await this.point(x, y);
    await this.page.mouse.move(px, py);
    await this.page.mouse.down({ button: bouton });
    await this.page.mouse.up({ button: bouton });
    await this.repos();
  }

  async touche(t) {
    await this.page.bringToFront();
    await this.page.keyboard.press(t);
  }

  ecritures() { return this.js(() => Module.vorgal.ecritures); }

  // The page (re)loaded and the intro skipped: the garden waits for the player. The game kept from
  // the last session, when the storage holds one, is offered there: a left press lets it go.
  async jardin(url) {
    await this.page.bringToFront();
    if (url) await this.page.goto(url);
    else await this.page.reload();
    await this.attendre(() => typeof Module !== 'undefined' && Module.vorgal && Module.vorgal.images > 0, "the intro's first picture", 60000);
    const gardee = await this.js(() => Module.vorgal.stockage.date('/joueur/sauvegardes/reprise.sav').then((d) => !!d));
    // A press skips the intro; one given before the intro listens is given again.
    for (let essai = 0; ; ++essai) {
      const [px, py] = await this.point(300, 300);
      await this.page.mouse.click(px, py);
      try {
        await this.attendre((t) => document.title === t, "the garden's title", essai ? 60000 : 5000, JARDIN);
        break;
      } catch (e) {
        if (essai) throw e;
      }
    }
    await this.repos();
    if (gardee) await this.appui([300, 300]);
  }

  // Opens the toolbox: how its five load buttons look.
  async boite() {
    await this.appui(DISQUETTE);
    const cases = [];
    for (let k = 0; k < 5; ++k) cases.push(await this.pixels(CASE_CHARGER(k)));
    return cases;
  }

  // Saves into slot k through the toolbox (opened here unless it is), answering yes, and goes back.
  async sauvegarde(k, ouverte = false) {
    const avant = await this.ecritures();
    if (!ouverte) await this.appui(DISQUETTE);
    await this.appui(sauver(k));
    await this.appui(sauver(k), 'right');
    await this.attendre((n) => Module.vorgal.ecritures > n, `save ${k + 1} written`, 15000, avant);
    await this.continuer();
  }

  async continuer() {
    await this.appui(CONTINUER);
    await this.attendre((t) => document.title !== t, 'the game after Continuer', 15000, BOITE);
  }

  // A rectangle of the game's picture, as a string that two equal pictures share.
  pixels([x, y, w, h]) {
    return this.js((x, y, w, h) => {
      const d = Module.canvas.getContext('2d').getImageData(x, y, w, h).data;
      let s = 0, t = 0;
      for (let i = 0; i < d.length; ++i) {
        s = (s * 31 + d[i]) >>> 0;
        t = (t + d[i]) >>> 0;
      }
      return `${s}:${t}`;
    }, x, y, w, h);
  }

  // Every record of the storage, as the page's own storage reads them: {key: base64}.
  enregistrements() {
    return this.js(() => new Promise((ok, ko) => {
      const r = indexedDB.open('/joueur');
      r.onerror = () => ko(r.error);
      r.onsuccess = () => {
        const db = r.result;
        const tout = {};
        if (!db.objectStoreNames.contains('FILE_DATA')) return db.close(), ok(tout);
        const tx = db.transaction('FILE_DATA', 'readonly');
        tx.objectStore('FILE_DATA').openCursor().onsuccess = (e) => {
          const c = e.target.result;
          if (!c) return;
          const v = c.value;
          tout[c.key] = v.contents ? btoa(String.fromCharCode(...v.contents)) : `dossier ${v.mode}`;
          c.continue();
        };
        tx.oncomplete = () => (db.close(), ok(tout));
      };
    }));
  }
}

function sauvegardes(enr) {
  return Object.fromEntries(Object.entries(enr).filter(([k]) => k.startsWith(SAUVEGARDES + '/')));
}

function exiger(condition, texte) {
  if (!condition) throw new Echec(texte);
}

// A game saved by the site's earlier versions, as Emscripten's IDBFS wrote it: its database
// (version 21, a timestamp index), the folder's record, the file's record keyed by its path.
function ecrireCommeIdbfs(cle, octets) {
  return new Promise((ok, ko) => {
    const r = indexedDB.open('/joueur', 21);
    r.onupgradeneeded = () => r.result.createObjectStore('FILE_DATA').createIndex('timestamp', 'timestamp', { unique: false });
    r.onerror = () => ko(r.error);
    r.onsuccess = () => {
      const db = r.result;
      const tx = db.transaction('FILE_DATA', 'readwrite');
      const magasin = tx.objectStore('FILE_DATA');
      magasin.put({ timestamp: new Date(), mode: 16895 }, cle.slice(0, cle.lastIndexOf('/')));
      magasin.put({ timestamp: new Date(), mode: 33206, contents: new Uint8Array(octets) }, cle);
      tx.oncomplete = () => (db.close(), ok());
      tx.onabort = () => ko(tx.error);
    };
  });
}

async function deuxOnglets(a, b, url) {
  // Slot 5 holds the recorded game, saved by an earlier version of the site.
  await a.page.goto(url + 'icone.png');
  await a.js(ecrireCommeIdbfs, `${SAUVEGARDES}/4.sav`, Array.from(fs.readFileSync(PARTIE)));
  await a.jardin(url);
  await b.jardin(url);
  dire('two tabs in the garden');
  await a.appui(DISQUETTE);
  await a.appui(charger(4));
  await a.appui(charger(4), 'right');
  await a.attendre((t) => document.title === t, 'the game saved by an earlier version of the site', 15000, SALON);
  dire('slot 5, saved by an earlier version of the site, loads');
  // B saves into slot 3, then A writes its settings (M mutes the sound).
  const vides = await b.boite();
  await b.sauvegarde(2, true);
  const n = await a.ecritures();
  await a.touche('m');
  await a.attendre((n) => Module.vorgal.ecritures > n, 'the settings written', 15000, n);
  await a.repos();
  // A saves slot 1, then B slot 2.
  await a.sauvegarde(0);
  await b.sauvegarde(1);
  const enr = await a.enregistrements();
  for (const k of [0, 1, 2]) exiger(enr[`${SAUVEGARDES}/${k}.sav`], `slot ${k + 1} lost: ${Object.keys(enr)}`);
  const reglages = Buffer.from(enr['/joueur/reglages/reglages.txt'] || '', 'base64').toString();
  exiger(reglages.split(/\s+/).includes('muet=oui'), `the settings: ${JSON.stringify(reglages)}`);
  exiger(enr[SAUVEGARDES] === 'dossier 16895', `the folder's record, for IDBFS: ${enr[SAUVEGARDES]}`);
  dire('B saved 3, A wrote its settings, A saved 1, B saved 2: all kept');
  // B's toolbox after a reload: slots 1 to 3 taken, 4 and 5 as they were.
  await b.jardin();
  const cases = await b.boite();
  for (const k of [0, 1, 2, 3, 4]) {
    exiger((cases[k] !== vides[k]) === k < 3, `B's toolbox shows slot ${k + 1} ${k < 3 ? 'empty' : 'changed'}`);
  }
  await b.continuer();
  dire("B's toolbox after a reload shows slots 1, 2 and 3 taken");
}

// Saves into slot 4 with the storage full: the failure remark, an empty slot, the game goes on;
// the storage given back, the same save succeeds and says something else.
async function stockagePlein(a, remplir, vider) {
  await a.appui(DISQUETTE);
  const vide = await a.pixels(CASE_SAUVER(3));
  await remplir();
  await a.appui(sauver(3));
  const question = await a.pixels(COMMENTAIRE);
  await a.appui(sauver(3), 'right');
  exiger((await a.titre()) === BOITE, `after a refused save: '${await a.titre()}'`);
  const refus = await a.pixels(COMMENTAIRE);
  exiger(refus !== question, 'the question stays on screen after a refused save');
  exiger((await a.pixels(CASE_SAUVER(3))) === vide, 'slot 4 turned red though nothing was saved');
  exiger(!(await a.enregistrements())[`${SAUVEGARDES}/3.sav`], 'slot 4 is in the storage');
  await a.continuer();
  dire('a full storage: the remark, slot 4 still empty, Continuer goes back to the game');
  await vider();
  await a.sauvegarde(3);
  await a.appui(DISQUETTE);
  exiger((await a.pixels(CASE_SAUVER(3))) !== vide, 'slot 4 not red after a save');
  await a.appui(sauver(3));
  await a.appui(sauver(3), 'right');
  exiger((await a.pixels(COMMENTAIRE)) !== refus, 'a save that succeeds says what a refused one says');
  await a.continuer();
  dire('the storage given back: slot 4 saved');
}

// Chromium keeps an origin's quota from its first use of storage: the override is set for a
// second origin of the site (another port) before its page is loaded.
async function quotaChromium(c, url) {
  const cdp = await c.page.createCDPSession();
  const origine = new URL(url).origin;
  await cdp.send('Storage.overrideQuotaForOrigin', { origin: origine, quotaSize: 8 });
  await c.jardin(url);
  await stockagePlein(c, () => {}, () => cdp.send('Storage.overrideQuotaForOrigin', { origin: origine }));
}

// Firefox has no quota override: its limit is set small at launch (dom.quotaManager, 10 MB), and
// another database of the site fills what is left, in smaller and smaller pieces (Firefox finishes
// no transaction on a connection that one overflowed: each size opens its own).
async function quotaFirefox(a) {
  const remplir = () => a.js(() => {
    let n = 0;
    const remplirPar = (taille) => new Promise((ok, ko) => {
      const r = indexedDB.open('remplissage');
      r.onupgradeneeded = () => r.result.createObjectStore('x');
      r.onerror = () => (taille < 65536 ? ok() : ko(r.error));
      r.onsuccess = () => {
        const db = r.result;
        let essais = 0;
        const encore = () => {
          if (++essais > 1000) return db.close(), ok();
          const tx = db.transaction('x', 'readwrite');
          tx.objectStore('x').put(crypto.getRandomValues(new Uint8Array(taille)), n++);
          tx.oncomplete = encore;
          tx.onabort = () => (db.close(), ok());
        };
        encore();
      };
    });
    return remplirPar(65536).then(() => remplirPar(2048)).then(() => remplirPar(64));
  });
  const vider = () => a.js(() => new Promise((ok) => {
    const r = indexedDB.deleteDatabase('remplissage');
    r.onsuccess = r.onerror = () => ok();
  }));
  await stockagePlein(a, remplir, vider);
}

// The file of "Mes parties" downloaded through the dialog.
async function telecharger(a) {
  await a.page.bringToFront();
  await a.js(() => { window.telechargements = []; });
  await a.page.click('#mes-parties');
  await a.attendre(() => document.getElementById('parties').open, 'the dialog');
  await a.page.click('#parties-telecharger');
  const octets = await a.attendre(() => window.telechargements[0], 'the download');
  const message = await a.js(() => document.getElementById('parties-message').textContent);
  exiger(!(await a.js(() => document.getElementById('parties-message').classList.contains('faute'))), message);
  // Escape closes it, and the keys go back to the game.
  await a.page.keyboard.press('Escape');
  await a.attendre(() => !document.getElementById('parties').open && document.activeElement === Module.canvas, 'the dialog closed, the canvas focused');
  return Buffer.from(octets);
}

// A file given to "Ouvrir un fichier de parties": the dialog's message and whether it is a refusal.
async function ouvrir(a, octets, nom = 'mes-parties.vorgal') {
  await a.page.bringToFront();
  await a.js(() => {
    if (!document.getElementById('parties').open) document.getElementById('mes-parties').click();
    document.getElementById('parties-message').textContent = '';
  });
  // A number stands for that many bytes, made in the page.
  await a.js((octets, nom) => {
    const t = new DataTransfer();
    t.items.add(new File([typeof octets === 'number' ? new Uint8Array(octets).fill(7) : new Uint8Array(octets)], nom));
    const choix = document.getElementById('parties-fichier');
    choix.files = t.files;
    choix.dispatchEvent(new Event('change'));
  }, typeof octets === 'number' ? octets : Array.from(octets), nom);
  const message = await a.attendre(() => document.getElementById('parties-message').textContent, 'the message of the dialog', 15000);
  const refus = await a.js(() => document.getElementById('parties-message').classList.contains('faute'));
  await a.js(() => document.getElementById('parties').close());
  await a.repos();
  return [message, refus];
}

async function echange(a, b) {
  const avant = sauvegardes(await a.enregistrements());
  const fichier = await telecharger(a);
  dire(`"Mes parties": ${fichier.length} bytes downloaded`);
  // The site's storage wiped while both tabs hold it open.
  await a.js(() => new Promise((ok, ko) => {
    const r = indexedDB.deleteDatabase('/joueur');
    r.onsuccess = ok;
    r.onerror = () => ko(r.error);
  }));
  exiger(Object.keys(await a.enregistrements()).length === 0, 'the storage still holds records');
  const [message, refus] = await ouvrir(a, fichier);
  exiger(!refus, `the file downloaded is refused: ${message}`);
  const apres = sauvegardes(await a.enregistrements());
  for (const [cle, octets] of Object.entries(avant)) exiger(apres[cle] === octets, `${cle} came back changed or not at all`);
  dire(`opened again: ${message}`);
  // They load: slot 3 from the other tab, which opens the storage anew.
  await b.appui(DISQUETTE);
  await b.appui(charger(2));
  await b.appui(charger(2), 'right');
  await b.attendre((t) => document.title === t, 'the game loaded', 15000, JARDIN);
  dire('slot 3 loads again');

  // Refused files leave the slots as they were.
  const mauvais = [
    ['not an export', Buffer.from('Ceci est la liste des courses : du pain, du lait.\n')],
    ['cut in half', fichier.subarray(0, fichier.length >> 1)],
    ['too large', (1 << 20) + 1],
    ['a save the game refuses', abimer(fichier)],
  ];
  for (const [quoi, octets] of mauvais) {
    const [message, refus] = await ouvrir(a, octets);
    exiger(refus && message, `${quoi}: not refused (${message})`);
    const encore = sauvegardes(await a.enregistrements());
    exiger(JSON.stringify(encore) === JSON.stringify(apres), `${quoi}: the slots changed`);
    dire(`${quoi}: refused, "${message}"`);
  }
}

// The export file with its first game's bytes all replaced by 'x': the file's own layout (a
// first line, then each game's name and size on a line before its bytes) still holds, so only the
// game's save reader can refuse it.
function abimer(fichier) {
  const texte = fichier.toString('latin1');
  const debut = texte.indexOf('\r\n') + 2;
  const fin = texte.indexOf('\r\n', debut);
  const taille = Number(texte.slice(debut, fin).split(' ')[1]);
  return Buffer.from(fichier).fill('x', fin + 2, fin + 2 + taille);
}

async function main() {
  const serveur = await servir(site);
  const url = `http://127.0.0.1:${serveur.address().port}/`;
  const profil = fs.mkdtempSync(path.join(os.tmpdir(), `vorgal-${moteur}-`));
  const options = moteur === 'chromium'
    ? { executablePath: '/usr/bin/chromium', args: ['--no-sandbox', '--disable-gpu', '--no-first-run'], userDataDir: profil }
    : {
        browser: 'firefox', executablePath: '/usr/bin/firefox-esr',
        extraPrefsFirefox: { 'dom.quotaManager.temporaryStorage.fixedLimit': 10240 },
      };
  const navigateur = await puppeteer.launch({ headless: true, defaultViewport: { width: 1000, height: 800 }, ...options });
  try {
    const onglet = async (nom) => {
      const p = await navigateur.newPage();
      await p.evaluateOnNewDocument(PRELUDE);
      // The page's own warnings, each once.
      const dits = new Set();
      p.on('console', (m) => {
        const t = m.text();
        if (!/^(stockage|parties) :/.test(t) && m.type() !== 'error') return;
        if (!dits.has(t)) dire(`${nom} says: ${t}`);
        dits.add(t);
      });
      return new Onglet(p, nom);
    };
    const a = await onglet('A'), b = await onglet('B');
    await deuxOnglets(a, b, url);
    if (moteur === 'chromium') {
      const ailleurs = await servir(site);
      await quotaChromium(await onglet('C'), `http://127.0.0.1:${ailleurs.address().port}/`);
      ailleurs.close();
    } else {
      await quotaFirefox(a);
    }
    await echange(a, b);
  } finally {
    await navigateur.close().catch(() => {});
    serveur.close();
    fs.rmSync(profil, { recursive: true, force: true });
  }
}

try {
  await main();
  console.log(`${moteur}: 1 passed, 0 failed (${Math.round((Date.now() - DEBUT) / 1000)} s)`);
} catch (e) {
  console.log(`FAILED: ${e instanceof Echec ? e.message : e.stack}`);
  console.log(`${moteur}: 0 passed, 1 failed`);
  process.exit(1);
}

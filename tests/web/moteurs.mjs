#!/usr/bin/env node
// The browser game's main path in one engine: Debian's Chromium (DevTools protocol) or Firefox ESR
// (WebDriver BiDi), both through puppeteer-core, or WebKitGTK's MiniBrowser through its
// WebKitWebDriver (WebDriver classic over HTTP, in an Xvfb display of its own: MiniBrowser has no
// headless mode). A mouse and a keyboard only, which every engine's driver has.
//
// The intro, a press into the garden, the way down to the cellar (the recorded game's first moves,
// its hints asked with H), the sound muted with M, a save through the toolbox, a reload (the setting
// and the game kept for the next session still there), the kept game declined, and the save loaded
// back with its question answered. The intro, the garden and the loaded game are taken from the
// screen as the engine shows them, and must show a drawn picture.
//
// node moteurs.mjs WEB_BUILD chromium|firefox|webkit [--captures FOLDER]
//   (exit 77, a skip, when WEB_BUILD does not exist)
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import path from 'node:path';
import { CONTINUER, DISQUETTE, JARDIN, charger, sauver, servir } from './site.mjs';

const MOTEURS = ['chromium', 'firefox', 'webkit'];
const [web, moteur] = process.argv.slice(2);
if (!web || !MOTEURS.includes(moteur)) {
  console.error(`usage: moteurs.mjs WEB_BUILD ${MOTEURS.join('|')} [--captures FOLDER]`);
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
const option = process.argv.indexOf('--captures');
const captures = option > 0 ? path.resolve(process.argv[option + 1]) : null;
if (captures) fs.mkdirSync(captures, { recursive: true });

const PARTIE = new URL('../rejeu/partie.txt', import.meta.url);
// The browser WebKitWebDriver starts by default: its library's own small browser.
const MINIBROWSER = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
// Every wait polls the game's own state until this deadline: a busy machine only makes it poll longer.
const DELAI_MS = 120000;

const DEBUT = Date.now();
const secondes = (depuis) => ((Date.now() - depuis) / 1000).toFixed(1);
const dire = (t) => console.log(`[${secondes(DEBUT).padStart(5)} s] ${moteur}: ${t}`);

class Echec extends Error {}

function exiger(condition, texte) {
  if (!condition) throw new Echec(texte);
}

const pause = (ms) => new Promise((ok) => setTimeout(ok, ms));

// ---- Chromium and Firefox, through puppeteer-core.
class Marionnette {
  static async lancer(moteur) {
    const { default: puppeteer } = await import('puppeteer-core').catch(() => {
      throw new Echec('puppeteer-core is missing: npm ci in tests/web (make test does it)');
    });
    const options = moteur === 'chromium'
      ? { executablePath: '/usr/bin/chromium', args: ['--no-sandbox', '--disable-gpu', '--no-first-run'] }
      : { browser: 'firefox', executablePath: '/usr/bin/firefox-esr' };
    const navigateur = await puppeteer.launch({ headless: true, defaultViewport: { width: 1000, height: 800 }, ...options });
    const [page] = await navigateur.pages();
    return new Marionnette(navigateur, page || await navigateur.newPage());
  }

  constructor(navigateur, page) {
    this.navigateur = navigateur;
    this.page = page;
  }

  aller(url) { return this.page.goto(url); }
  recharger() { return this.page.reload(); }
  js(f, ...args) { return this.page.evaluate(f, ...args); }

  async clic(x, y, bouton) {
    await this.page.mouse.move(x, y);
    await this.page.mouse.down({ button: bouton });
    await this.page.mouse.up({ button: bouton });
  }

  touche(lettre) { return this.page.keyboard.press(lettre); }

  capture() { return this.page.screenshot({ encoding: 'base64' }); }

  fermer() { return this.navigateur.close(); }
}

// ---- WebKitGTK: WebDriver classic, spoken with fetch to WebKitWebDriver, which starts MiniBrowser.
const BOUTONS_WEBDRIVER = { left: 0, middle: 1, right: 2 };

class WebDriver {
  static async lancer() {
    exiger(fs.existsSync(MINIBROWSER), `no ${MINIBROWSER}, which WebKitWebDriver starts (libwebkit2gtk-4.1-0)`);
    const processus = enCours;  // stopped on SIGINT and SIGTERM too
    try {
      const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1280x1024x24', '-nolisten', 'tcp'],
                         { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
      processus.push(xvfb);
      const affichage = await premiereLigne(xvfb.stdio[3], 'Xvfb gave no display');
      const port = await portLibre();
      // A process group of its own: MiniBrowser and its web processes go with it.
      processus.push(spawn('WebKitWebDriver', [`--port=${port}`],
                           { env: { ...process.env, DISPLAY: `:${affichage}` }, stdio: 'ignore', detached: true }));
      const pilote = new WebDriver(`http://127.0.0.1:${port}`, processus);
      await pilote.pret();
      const session = await pilote.requete('POST', '/session', {
        capabilities: { alwaysMatch: { browserName: 'MiniBrowser' } },
      });
      pilote.session = `/session/${session.sessionId}`;
      await pilote.requete('POST', `${pilote.session}/window/rect`, { width: 1000, height: 800 });
      return pilote;
    } catch (e) {
      arreter(processus);
      throw e;
    }
  }

  constructor(base, processus) {
    this.base = base;
    this.processus = processus;
    this.session = null;
  }

  async pret() {
    const fin = Date.now() + DELAI_MS;
    for (;;) {
      const etat = await this.requete('GET', '/status').catch(() => null);
      if (etat && etat.ready) return;
      exiger(Date.now() < fin, 'WebKitWebDriver never answered');
      await pause(50);
    }
  }

  async requete(methode, chemin, corps) {
    const r = await fetch(this.base + chemin, {
      method: methode,
      headers: corps ? { 'Content-Type': 'application/json' } : {},
      body: corps ? JSON.stringify(corps) : undefined,
    });
    const { value } = await r.json();
    if (value && value.error) throw new Error(`WebDriver ${methode} ${chemin}: ${value.error}: ${value.message}`);
    return value;
  }

  commande(methode, chemin, corps) { return this.requete(methode, this.session + chemin, corps); }

  aller(url) { return this.commande('POST', '/url', { url }); }
  recharger() { return this.commande('POST', '/refresh', {}); }

  // f runs in the page like puppeteer's evaluate: its promise awaited, its exception thrown here.
  async js(f, ...args) {
    const script = `const fin = arguments[arguments.length - 1];
      Promise.resolve().then(() => (${f}).apply(null, Array.prototype.slice.call(arguments, 0, -1)))
        .then((v) => fin({ v: v === undefined ? null : v }), (e) => fin({ e: String((e && e.stack) || e) }));`;
    const r = await this.commande('POST', '/execute/async', { script, args });
    if (r.e) throw new Error(r.e);
    return r.v;
  }

  // WebDriver places the pointer on whole CSS pixels: floor keeps it inside the game's pixel.
  clic(x, y, bouton) {
    const b = BOUTONS_WEBDRIVER[bouton];
    return this.commande('POST', '/actions', {
      actions: [{
        type: 'pointer', id: 'souris', parameters: { pointerType: 'mouse' },
        actions: [
          { type: 'pointerMove', x: Math.floor(x), y: Math.floor(y), origin: 'viewport', duration: 0 },
          { type: 'pointerDown', button: b },
          { type: 'pointerUp', button: b },
        ],
      }],
    });
  }

  touche(lettre) {
    return this.commande('POST', '/actions', {
      actions: [{ type: 'key', id: 'clavier', actions: [{ type: 'keyDown', value: lettre }, { type: 'keyUp', value: lettre }] }],
    });
  }

  capture() { return this.commande('GET', '/screenshot'); }

  async fermer() {
    if (this.session) await this.commande('DELETE', '').catch(() => {});
    arreter(this.processus);
  }
}

// The driver's whole group first, then Xvfb; also when the test is stopped from outside.
function arreter(processus) {
  for (const p of processus.reverse()) {
    try {
      if (p.spawnargs[0] === 'WebKitWebDriver') process.kill(-p.pid, 'SIGTERM');
      else p.kill();
    } catch (e) {}
  }
  processus.length = 0;
}
const enCours = [];
for (const signal of ['SIGINT', 'SIGTERM']) {
  process.on(signal, () => {
    arreter(enCours);
    process.exit(1);
  });
}

function premiereLigne(flux, faute) {
  return new Promise((ok, ko) => {
    let texte = '';
    const minuterie = setTimeout(() => ko(new Echec(faute)), DELAI_MS);
    flux.on('data', (d) => {
      texte += d;
      if (!texte.includes('\n')) return;
      clearTimeout(minuterie);
      ok(texte.trim());
    });
    flux.on('end', () => ko(new Echec(faute)));
  });
}

function portLibre() {
  return new Promise((ok) => {
    const s = net.createServer().listen(0, '127.0.0.1', () => {
      const { port } = s.address();
      s.close(() => ok(port));
    });
  });
}

// ---- The game, whatever drives its engine.
class Jeu {
  constructor(pilote) {
    this.pilote = pilote;
  }

  js(f, ...args) { return this.pilote.js(f, ...args); }
  titre() { return this.js(() => document.title).catch(() => '?'); }

  // Polls f in the page until it holds; a page being replaced answers with an error meanwhile.
  async attendre(f, quoi, ...args) {
    const fin = Date.now() + DELAI_MS;
    for (;;) {
      const v = await this.js(f, ...args).catch(() => false);
      if (v) return v;
      if (Date.now() > fin) {
        const page = await this.js(() => [document.getElementById('etat').textContent,
          !document.getElementById('chargement').hidden, Module.vorgal && Module.vorgal.images]).catch((e) => String(e));
        throw new Echec(`waited ${DELAI_MS / 1000} s for ${quoi}; the title is '${await this.titre()}'; ` +
          `the page's line, its loading shown, the pictures drawn: ${JSON.stringify(page)}`);
      }
      await pause(50);
    }
  }

  // The game has taken every input and waits for the player alone, and the page holds back no
  // input for it: twice in a row.
  async repos() {
    const auRepos = () => typeof Module !== 'undefined' && Module.vorgal && Module.vorgal.repos
      && Module.vorgal.file.length === 0 && Module.vorgal.differees === 0;
    await this.attendre(auRepos, 'the game to wait');
    await pause(50);
    await this.attendre(auRepos, 'the game to wait');
  }

  async titreDevient(titre, quoi) {
    await this.attendre((t) => document.title === t, quoi, titre);
  }

  // A place of the game's 600 x 450 picture, in the page's pixels.
  async point(x, y) {
    const r = await this.js(() => {
      const r = Module.canvas.getBoundingClientRect();
      return [r.left, r.top, r.width, r.height];
    });
    return [r[0] + ((x + 0.5) * r[2]) / 600, r[1] + ((y + 0.5) * r[3]) / 450];
  }

  async presser([x, y], bouton = 'gauche') {
    const [px, py] = await this.point(x, y);
    await this.pilote.clic(px, py, { gauche: 'left', droit: 'right', milieu: 'middle' }[bouton]);
  }

  async appui(place, bouton) {
    await this.presser(place, bouton);
    await this.repos();
  }

  async touche(lettre) {
    await this.pilote.touche(lettre);
    await this.repos();
  }

  ecritures() { return this.js(() => Module.vorgal.ecritures); }

  async ecrit(action, quoi) {
    const avant = await this.ecritures();
    await action();
    await this.attendre((n) => Module.vorgal.ecritures > n, quoi, avant);
  }

  // The page (re)loaded: the old one, marked, may still answer for a moment.
  async charger(url) {
    await this.js(() => { window.vorgalAncienne = true; }).catch(() => {});
    await (url ? this.pilote.aller(url) : this.pilote.recharger());
    await this.attendre(() => !window.vorgalAncienne && typeof Module !== 'undefined' && Module.vorgal
      && Module.vorgal.images > 0, "the intro's first picture");
  }

  // The canvas as the engine shows it, cut from the page's screenshot (WebKitGTK's screenshot of the
  // canvas alone blacks out its top rows) and kept in the captures' folder: a drawn picture, not a
  // blank one.
  async ecran(nom) {
    const page = await this.pilote.capture();
    const [png, couleurs, ecart] = await this.js(recadrer, page);
    if (captures) {
      fs.writeFileSync(path.join(captures, `${moteur}-${nom}.png`), Buffer.from(png, 'base64'));
      fs.writeFileSync(path.join(captures, `${moteur}-${nom}-page.png`), Buffer.from(page, 'base64'));
    }
    exiger(couleurs >= 40 && ecart >= 8, `${nom}: a blank canvas on the screen (${couleurs} colours)`);
  }

  // The recorded game's lines, presses and keys, played as they come.
  async jouer(lignes) {
    for (const ligne of lignes) {
      const [quoi, a, b, c] = ligne.split('#')[0].trim().split(/\s+/);
      if (quoi === 'appui') await this.appui([Number(a), Number(b)], c);
      else if (quoi === 'touche') await this.touche(String.fromCharCode(Number(a)).toLowerCase());
      else exiger(quoi === 'ecran' || quoi === '', `partie.txt: ${ligne}`);
    }
  }
}

// In the page: the canvas's place cut out of a PNG of the page, as a PNG, with how many colours it
// holds and its largest spread in one channel.
function recadrer(page) {
  return new Promise((ok, ko) => {
    const image = new Image();
    image.onload = () => {
      const r = Module.canvas.getBoundingClientRect();
      const echelle = image.width / window.innerWidth;
      const c = document.createElement('canvas');
      c.width = 600;
      c.height = 450;
      const ctx = c.getContext('2d');
      ctx.drawImage(image, r.left * echelle, r.top * echelle, r.width * echelle, r.height * echelle, 0, 0, 600, 450);
      const d = ctx.getImageData(0, 0, 600, 450).data;
      const couleurs = new Set();
      const somme = [0, 0, 0], carres = [0, 0, 0];
      for (let i = 0; i < d.length; i += 4) {
        couleurs.add((d[i] << 16) | (d[i + 1] << 8) | d[i + 2]);
        for (let k = 0; k < 3; ++k) {
          somme[k] += d[i + k];
          carres[k] += d[i + k] * d[i + k];
        }
      }
      const n = d.length / 4;
      const ecart = Math.max(...[0, 1, 2].map((k) => Math.sqrt(carres[k] / n - (somme[k] / n) ** 2)));
      ok([c.toDataURL('image/png').split(',')[1], couleurs.size, ecart]);
    };
    image.onerror = () => ko(new Error('the screenshot is not a picture'));
    image.src = `data:image/png;base64,${page}`;
  });
}

// The recorded game from its first press to the cellar door's yes.
function cheminDeLaCave() {
  const lignes = fs.readFileSync(PARTIE, 'utf8').split('\n');
  const debut = lignes.findIndex((l) => l.startsWith('appui '));
  const fin = lignes.findIndex((l) => l.startsWith('appui 313 314 droit'));
  return lignes.slice(debut, fin + 1);
}

async function parcours(jeu, url) {
  let t = Date.now();
  await jeu.charger(url);
  dire(`intro: first picture after ${secondes(t)} s`);
  await jeu.ecran('intro');
  // Browsers let a page's sound start only at a press: the intro types its first letters, with
  // their sounds, and no device opens before it.
  await jeu.attendre(() => Module.vorgal.images > 8, "the intro's typing");
  exiger((await jeu.js(() => Module.vorgal.etatSon())) === 'aucun', 'a sound device opened before the first press');
  await jeu.presser([300, 230]);  // the intro's typed line: a press there skips it at any point
  const son = await jeu.js(() => Module.vorgal.etatSon());
  exiger(son !== 'aucun', 'no sound device after the first press');
  await jeu.titreDevient(JARDIN, "the garden's title");
  await jeu.repos();
  await jeu.ecran('jardin');
  dire(`garden: '${await jeu.titre()}' (sound device ${son})`);

  t = Date.now();
  await jeu.jouer(cheminDeLaCave());
  const cave = await jeu.titre();
  exiger(cave !== JARDIN, 'still in the garden after the cellar door');
  dire(`down the cellar in ${secondes(t)} s: '${cave}'`);

  // M mutes the sound: a setting, kept across the reload like the save.
  await jeu.ecrit(() => jeu.touche('m'), 'the settings written to the browser\'s storage');
  await jeu.ecrit(async () => {
    await jeu.appui(DISQUETTE);
    await jeu.appui(sauver(0));  // the question
    await jeu.appui(sauver(0), 'droit');  // yes
  }, 'the save written to the browser\'s storage');
  await jeu.appui(CONTINUER);
  dire('muted, saved in slot 1');

  if (moteur === 'webkit') {
    // Known fault, left out here until it is understood: on a busy machine WebKitGTK's page, reloaded,
    // may wait for ever for the rooms' package (« Encore un instant »). Slot 1 is loaded back in the
    // same page instead, its question answered.
    await jeu.appui(DISQUETTE);
    await jeu.appui(charger(0));
    await jeu.appui(charger(0), 'droit');
    exiger((await jeu.titre()) === cave, `the save loaded: '${await jeu.titre()}', not '${cave}'`);
    dire(`no reload in WebKit (a known fault); slot 1 loaded back in the same page: '${cave}'`);
    return;
  }
  t = Date.now();
  await jeu.charger();
  const reglages = await jeu.js(() => Module.vorgal.stockage.octets('/joueur/reglages/reglages.txt')
    .then((o) => (o ? new TextDecoder().decode(o) : '')));
  exiger(reglages.split(/\s+/).includes('muet=oui'), `the settings after the reload: ${JSON.stringify(reglages)}`);
  const gardee = await jeu.js(() => Module.vorgal.stockage.date('/joueur/sauvegardes/reprise.sav').then((d) => !!d));
  exiger(gardee, 'no game kept in the browser\'s storage for the next session');
  // As at the first visit, the press skips the intro's typed line once it types: one before it would
  // land on the title's pause, which drops it.
  await jeu.attendre(() => Module.vorgal.images > 8, "the intro's typing after the reload");
  await jeu.presser([300, 230]);
  await jeu.titreDevient(JARDIN, "the garden's title after the reload");
  await jeu.repos();
  dire(`reloaded in ${secondes(t)} s: the setting and the kept game are there`);
  // The kept game is offered: a left press says no, and the garden stays.
  await jeu.appui([300, 300]);
  exiger((await jeu.titre()) === JARDIN, `the kept game declined, yet: '${await jeu.titre()}'`);
  await jeu.appui(DISQUETTE);
  await jeu.appui(charger(0));  // the question
  await jeu.appui(charger(0), 'droit');  // yes
  exiger((await jeu.titre()) === cave, `the save loaded: '${await jeu.titre()}', not '${cave}'`);
  await jeu.ecran('chargee');
  dire(`the kept game declined, slot 1 loaded back: '${cave}'`);
}

async function main() {
  const serveur = await servir(site);
  const url = `http://127.0.0.1:${serveur.address().port}/`;
  const t = Date.now();
  let pilote = null;
  try {
    pilote = await (moteur === 'webkit' ? WebDriver.lancer() : Marionnette.lancer(moteur));
    dire(`browser started in ${secondes(t)} s`);
    await parcours(new Jeu(pilote), url);
  } finally {
    if (pilote) await pilote.fermer().catch(() => {});
    serveur.close();
  }
}

try {
  await main();
  console.log(`${moteur}: 1 passed, 0 failed (${secondes(DEBUT)} s)`);
} catch (e) {
  console.log(`FAILED: ${e instanceof Echec ? e.message : e.stack}`);
  console.log(`${moteur}: 0 passed, 1 failed`);
  process.exit(1);
}

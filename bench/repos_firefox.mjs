#!/usr/bin/env node
// The CPU that headless Firefox ESR spends while the game waits for a press in the garden, measured
// (not tested), beside the same Firefox on a blank page; the state of the page's sound device is
// told with it. puppeteer-core comes from tests/web (npm ci there).
//
// node bench/repos_firefox.mjs [build-web]
import fs from 'node:fs';
import http from 'node:http';
import { createRequire } from 'node:module';
import path from 'node:path';

const ATTENTE_S = 10;
const web = path.resolve(process.argv[2] || 'build-web');
const site = path.join(web, 'site');
const require = createRequire(new URL('../tests/web/package.json', import.meta.url));
const { default: puppeteer } = await import(require.resolve('puppeteer-core'));

function servir() {
  const types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm' };
  const serveur = http.createServer((req, res) => {
    const chemin = decodeURIComponent(new URL(req.url, 'http://localhost').pathname);
    const f = path.join(site, chemin.endsWith('/') ? chemin + 'index.html' : chemin);
    if (!f.startsWith(site + path.sep)) return res.writeHead(403).end();
    fs.readFile(f, (err, octets) => {
      if (err) return res.writeHead(404).end();
      res.writeHead(200, { 'Content-Type': types[path.extname(f)] || 'application/octet-stream' });
      res.end(octets);
    });
  });
  return new Promise((ok) => serveur.listen(0, '127.0.0.1', () => ok(serveur)));
}

// A process and its descendants, from /proc.
function descendants(racine) {
  const enfants = new Map();
  for (const p of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(p)) continue;
    try {
      const ppid = Number(fs.readFileSync(`/proc/${p}/stat`, 'utf8').split(') ')[1].split(' ')[1]);
      if (!enfants.has(ppid)) enfants.set(ppid, []);
      enfants.get(ppid).push(Number(p));
    } catch {}
  }
  const tous = [], pile = [racine];
  while (pile.length) {
    const p = pile.pop();
    tous.push(p);
    pile.push(...(enfants.get(p) || []));
  }
  return tous;
}

function ticks(pids) {
  let total = 0;
  for (const p of pids) {
    try {
      const champs = fs.readFileSync(`/proc/${p}/stat`, 'utf8').split(') ')[1].split(' ');
      total += Number(champs[11]) + Number(champs[12]);
    } catch {}
  }
  return total;
}

async function cpu(racine) {
  const pids = descendants(racine);
  const avant = ticks(pids), t0 = Date.now();
  await new Promise((ok) => setTimeout(ok, ATTENTE_S * 1000));
  return (100 * (ticks(pids) - avant)) / 100 / ((Date.now() - t0) / 1000);  // clock ticks of 10 ms
}

async function attendre(page, expr) {
  await page.waitForFunction(expr, { timeout: 120000, polling: 50 });
}

const serveur = await servir();
const url = `http://127.0.0.1:${serveur.address().port}/`;
const navigateur = await puppeteer.launch({
  browser: 'firefox', executablePath: '/usr/bin/firefox-esr', headless: true,
  defaultViewport: { width: 1000, height: 800 },
});
try {
  const page = await navigateur.newPage();
  await page.goto(url);
  await attendre(page, () => window.Module && Module.vorgal && Module.vorgal.images > 8);
  const r = await page.evaluate(() => {
    const r = Module.canvas.getBoundingClientRect();
    return [r.left, r.top, r.width, r.height];
  });
  await page.mouse.click(r[0] + r[2] / 2, r[1] + (300 * r[3]) / 450);
  await attendre(page, () => document.title === 'Le Manoir de Vorgal : Devant le Manoir de Vorgal' &&
                 Module.vorgal.repos && Module.vorgal.file.length === 0);
  await new Promise((ok) => setTimeout(ok, 4000));  // the page lets the sound device go two seconds after the last sound
  const pid = navigateur.process().pid;
  const jeu = await cpu(pid);
  const son = await page.evaluate(() => Module.vorgal.etatSon());
  console.log(`while the game waits for a press: ${jeu.toFixed(1)} % of one core (sound device: ${son})`);
  await page.goto('about:blank');
  await new Promise((ok) => setTimeout(ok, 2000));
  console.log(`the same Firefox on a blank page: ${(await cpu(pid)).toFixed(1)} % of one core`);
} finally {
  await navigateur.close().catch(() => {});
  serveur.close();
}

// What the browser tests share: the site served on 127.0.0.1, the game's title in the garden, and
// the toolbox's places in canvas pixels.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';

export const JARDIN = 'Le Manoir de Vorgal : Devant le Manoir de Vorgal';
export const BOITE = 'La Boîte à Outils Maudite de Vorgal';
// The floppy disk opens the toolbox; slot k saves and loads at these places.
export const DISQUETTE = [565, 375], CONTINUER = [171, 295];
export const sauver = (k) => [268 + 60 * k, 119];
export const charger = (k) => [272 + 60 * k, 216];

// The site on 127.0.0.1, on a port of its own.
export function servir(site) {
  const types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm', '.png': 'image/png' };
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

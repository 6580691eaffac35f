// A static file server for the built page, on a free port of the loopback address.
'use strict';
const http = require('node:http');
const fs = require('node:fs');
const path = require('node:path');

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.json': 'application/json',
  '.webmanifest': 'application/manifest+json', '.png': 'image/png', '.ttf': 'font/ttf',
  '.ttc': 'font/collection',
};

// Serves a file's Brotli or gzip copy (written beside it by pack.py) to a browser that accepts
// it, as a host set up the way the README says would; `stats` counts the bytes sent.
// `setRoot` swaps the served folder, as a host does when a new build goes up.
function serve(root) {
  const stats = { bytes: 0, requests: 0 };
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, 'http://localhost');
    let file = path.normalize(path.join(root, decodeURIComponent(url.pathname)));
    if (!file.startsWith(path.resolve(root))) { res.writeHead(403); res.end(); return; }
    if (file.endsWith(path.sep)) file = path.join(file, 'index.html');
    const accepts = String(req.headers['accept-encoding'] || '');
    const copies = [['br', '.br'], ['gzip', '.gz']].filter(([name]) => accepts.includes(name));
    const headers = { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
      'Cache-Control': 'no-cache', Vary: 'Accept-Encoding' };
    let sent = file;
    for (const [name, suffix] of copies) {
      if (fs.existsSync(file + suffix)) {
        sent = file + suffix;
        headers['Content-Encoding'] = name;
        break;
      }
    }
    fs.readFile(sent, (err, data) => {
      if (err) { res.writeHead(404); res.end(); return; }
      stats.bytes += data.length;
      stats.requests += 1;
      headers['Content-Length'] = data.length;
      res.writeHead(200, headers);
      res.end(data);
    });
  });
  const setRoot = (folder) => { root = folder; };
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => resolve({ server, stats, setRoot, url: `http://127.0.0.1:${server.address().port}/` }));
  });
}

module.exports = { serve };

// A static file server for the browser build: the page, its script, the .wasm with its own type
// (so the browser compiles it while it downloads) and the data, gzip-compressed when the browser
// takes it, as a phone would be served. Answers on 127.0.0.1 unless another address is given.
//   node scripts/serve-web.mjs FOLDER [PORT] [HOST]
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { pathToFileURL } from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.json': 'application/json', '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
};
const compressed = new Map(); // path -> { mtimeMs, body }

function gzipped(file, stat) {
  const cached = compressed.get(file);
  if (cached && cached.mtimeMs === stat.mtimeMs) return cached.body;
  const body = zlib.gzipSync(fs.readFileSync(file), { level: 6 });
  compressed.set(file, { mtimeMs: stat.mtimeMs, body });
  return body;
}

export function serveFolder(folder, port = 0, host = '127.0.0.1') {
  const root = path.resolve(folder);
  const server = http.createServer((request, response) => {
    const wanted = decodeURIComponent(new URL(request.url, 'http://page').pathname);
    let file = path.join(root, path.normalize(wanted));
    if (!file.startsWith(root)) {
      response.writeHead(403).end();
      return;
    }
    if (wanted.endsWith('/')) file = path.join(file, 'index.html');
    fs.stat(file, (error, stat) => {
      if (error || !stat.isFile()) {
        response.writeHead(404, { 'Content-Type': 'text/plain' }).end(`no ${wanted}\n`);
        return;
      }
      const headers = { 'Content-Type': types[path.extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-cache' };
      if (/\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
        const body = gzipped(file, stat);
        response.writeHead(200, { ...headers, 'Content-Encoding': 'gzip', 'Content-Length': body.length });
        response.end(request.method === 'HEAD' ? undefined : body);
        return;
      }
      response.writeHead(200, { ...headers, 'Content-Length': stat.size });
      if (request.method === 'HEAD') response.end();
      else fs.createReadStream(file).pipe(response);
    });
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => {
      const address = server.address();
      const shown = address.family === 'IPv6' ? `[${address.address}]` : address.address;
      // stop() also drops the connections a browser keeps open.
      const stop = () => new Promise((done) => {
        server.close(() => done());
        server.closeAllConnections();
      });
      resolve({ url: `http://${shown}:${address.port}/`, stop });
    });
  });
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const [folder, port = '8030', host = '127.0.0.1'] = process.argv.slice(2);
  if (!folder) {
    console.error('usage: node scripts/serve-web.mjs FOLDER [PORT] [HOST]');
    process.exit(2);
  }
  const served = await serveFolder(folder, Number(port), host);
  console.log(`Strike30 is served at ${served.url}`);
}

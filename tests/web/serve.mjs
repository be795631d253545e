// A small static server for the page's folder under a sub-path, as a school's
// server or a project page would serve it (http://127.0.0.1:PORT/ostrovan/).
// It can be stopped and started again on the same port, to take the network
// away from a page, gzips what it sends when the browser asks for it, and
// answers a browser that asks whether its copy is still good (ETag and
// Last-Modified) as common servers do, with no body when it is. Every
// response says no-cache: the browser asks again each time. `log`, when
// given, gets { name, status, bytes } of each response.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import zlib from 'node:zlib';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.png': 'image/png', '.webmanifest': 'application/manifest+json',
};

// `types` names other types for some extensions, as a server may.
export async function serve(dir, { prefix = '/ostrovan/', gzip = true, types: ownTypes = {}, log = null } = {}) {
  const packed = new Map();
  const handler = (req, res) => {
    const url = new URL(req.url, 'http://here');
    if (!url.pathname.startsWith(prefix)) { res.writeHead(404).end(); return; }
    const name = decodeURIComponent(url.pathname.slice(prefix.length)) || 'index.html';
    const file = path.join(dir, name);
    if (name.includes('..') || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404).end();
      if (log) log({ name, status: 404, bytes: 0 });
      return;
    }
    let body = fs.readFileSync(file);
    const ext = path.extname(file);
    const stat = fs.statSync(file);
    const tag = '"' + body.length.toString(16) + '-' + Math.floor(stat.mtimeMs).toString(16) + '"';
    const headers = { 'Content-Type': ownTypes[ext] || types[ext] || 'application/octet-stream',
                      'Cache-Control': 'no-cache', ETag: tag, 'Last-Modified': stat.mtime.toUTCString() };
    if (req.headers['if-none-match'] === tag) {
      res.writeHead(304, headers).end();
      if (log) log({ name, status: 304, bytes: 0 });
      return;
    }
    if (gzip && /\bgzip\b/.test(req.headers['accept-encoding'] || '')) {
      const key = file + ':' + body.length + ':' + fs.statSync(file).mtimeMs;
      if (!packed.has(key)) packed.set(key, zlib.gzipSync(body, { level: 9 }));
      body = packed.get(key);
      headers['Content-Encoding'] = 'gzip';
    }
    headers['Content-Length'] = body.length;
    res.writeHead(200, headers);
    if (log) log({ name, status: 200, bytes: body.length });
    res.end(req.method === 'HEAD' ? undefined : body);
  };
  let server = null;
  let port = 0;
  const sockets = new Set();
  const start = () => new Promise((resolve, reject) => {
    server = http.createServer(handler);
    server.on('connection', (s) => { sockets.add(s); s.on('close', () => sockets.delete(s)); });
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => { port = server.address().port; resolve(); });
  });
  const stop = () => new Promise((resolve) => {
    for (const s of sockets) s.destroy();
    server.close(() => resolve());
  });
  await start();
  return { url: `http://127.0.0.1:${port}${prefix}`, start, stop };
}

// The browser to drive: OSTROVAN_BROWSER, or chromium found on PATH.
export function browserPath() {
  if (process.env.OSTROVAN_BROWSER) return process.env.OSTROVAN_BROWSER;
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    const candidate = path.join(dir, 'chromium');
    if (dir && fs.existsSync(candidate)) return candidate;
  }
  throw new Error('no chromium on PATH; name one in OSTROVAN_BROWSER');
}

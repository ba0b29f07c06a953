#!/usr/bin/env node
// Serves the web edition (build/web) over HTTP, or HTTPS with a certificate: `make web-serve`.
//   node web/serve.js [--root DIR] [--host ADDRESS] [--port N] [--cert FILE --key FILE]
// Only files below the root are served; anything else is a 404.
'use strict';
const fs = require('fs');
const http = require('http');
const https = require('https');
const path = require('path');

const kTypes = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.png': 'image/png', '.json': 'application/json',
};

function createServer(root, tls) {
  const base = fs.realpathSync(root);
  const handler = (req, res) => {
    let rel;
    try {
      rel = decodeURIComponent(new URL(req.url, 'http://page').pathname);
    } catch {
      res.writeHead(400).end('bad address');
      return;
    }
    if (rel.endsWith('/')) rel += 'index.html';
    const file = path.resolve(base, '.' + rel);
    if (file !== base && !file.startsWith(base + path.sep)) {
      res.writeHead(404).end('not found');
      return;
    }
    fs.stat(file, (err, st) => {
      if (err || !st.isFile()) {
        res.writeHead(404).end('not found');
        return;
      }
      res.writeHead(200, {
        'Content-Type': kTypes[path.extname(file)] || 'application/octet-stream',
        'Content-Length': st.size,
        'Cache-Control': 'no-cache',
      });
      if (req.method === 'HEAD') res.end(); else fs.createReadStream(file).pipe(res);
    });
  };
  return tls ? https.createServer(tls, handler) : http.createServer(handler);
}
module.exports = { createServer };

if (require.main === module) {
  const args = process.argv.slice(2);
  const opt = (name, fallback) => {
    const i = args.indexOf('--' + name);
    return i >= 0 && i + 1 < args.length ? args[i + 1] : fallback;
  };
  const root = opt('root', path.join(__dirname, '..', 'build', 'web'));
  const host = opt('host', '0.0.0.0');
  const port = Number(opt('port', '8080'));
  const cert = opt('cert', null), key = opt('key', null);
  if (!fs.existsSync(path.join(root, 'index.html'))) {
    console.error(`serve: ${root} has no index.html: run make web first`);
    process.exit(1);
  }
  if (!Number.isInteger(port) || port < 1 || port > 65535) {
    console.error(`serve: --port ${opt('port')} is not a port number (1-65535)`);
    process.exit(2);
  }
  if ((cert === null) !== (key === null)) {
    console.error('serve: --cert and --key go together');
    process.exit(2);
  }
  const tls = cert ? { cert: fs.readFileSync(cert), key: fs.readFileSync(key) } : null;
  const scheme = tls ? 'https' : 'http';
  createServer(root, tls).listen(port, host, () => {
    console.log(`serve: ${root} on ${scheme}://${host === '0.0.0.0' ? 'localhost' : host}:${port}/`);
    if (host === '0.0.0.0') {
      for (const list of Object.values(require('os').networkInterfaces()))
        for (const a of list || [])
          if (a.family === 'IPv4' && !a.internal) console.log(`serve: on this network: ${scheme}://${a.address}:${port}/`);
    }
  });
}

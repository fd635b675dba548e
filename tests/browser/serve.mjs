// Serves the browser build's static folder on the loopback address with the right types (the
// browser compiles a .wasm file as it downloads only when it is served as application/wasm).
//
//   node tests/browser/serve.mjs SITE_DIR [PORT]     (PORT 0 or none: any free port)
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const kTypes = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml', '.data': 'application/octet-stream', '.txt': 'text/plain',
};

export function serve(siteDir, port = 0) {
  const site = path.resolve(siteDir);
  const server = http.createServer((req, res) => {
    let name;
    try {
      name = decodeURIComponent(new URL(req.url, 'http://localhost').pathname);
    } catch {
      res.writeHead(400).end();
      return;
    }
    const file = path.join(site, name.endsWith('/') ? name + 'index.html' : name);
    if (!file.startsWith(site + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { 'Content-Type': kTypes[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => resolve(server));
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [site, port] = process.argv.slice(2);
  serve(site, Number(port || 8000))
    .then((s) => console.log(`Serving ${site} on http://localhost:${s.address().port}/ (Ctrl+C stops)`))
    .catch((e) => {
      console.error(`Cannot serve on port ${port || 8000}: ${e.message}`);
      process.exit(1);
    });
}

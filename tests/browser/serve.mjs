// Serves the browser build's static folder on the loopback address as a static host should: the
// right types (the browser compiles a .wasm file as it downloads only when it is served as
// application/wasm), and a file's gzip -9 copy made by the build (NAME.gz) with
// Content-Encoding: gzip when the browser accepts it, with an ETag.
//
//   node tests/browser/serve.mjs SITE_DIR [PORT] [--max-age=SECONDS]
//
// PORT 0 or none: any free port. --max-age sends Cache-Control: max-age=SECONDS with every file,
// as some hosts do. The server lists what it answered (`requests`: the path, the status, 200 or
// 304, and the bytes of the body), and serves whatever folder `site` names at the time of a request.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const kTypes = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml', '.png': 'image/png', '.data': 'application/octet-stream',
  '.txt': 'text/plain',
};

const isFile = (file) => fs.existsSync(file) && fs.statSync(file).isFile();

export function serve(siteDir, port = 0, { maxAge = null } = {}) {
  const server = http.createServer((req, res) => {
    let name;
    try {
      name = decodeURIComponent(new URL(req.url, 'http://localhost').pathname);
    } catch {
      res.writeHead(400).end();
      return;
    }
    const site = server.site;
    const file = path.join(site, name.endsWith('/') ? name + 'index.html' : name);
    if (!file.startsWith(site + path.sep) || !isFile(file)) {
      res.writeHead(404).end();
      return;
    }
    const headers = { 'Content-Type': kTypes[path.extname(file)] || 'application/octet-stream' };
    if (maxAge !== null) headers['Cache-Control'] = `max-age=${maxAge}`;
    const gzip = /\bgzip\b/.test(req.headers['accept-encoding'] || '') && isFile(file + '.gz');
    if (gzip) Object.assign(headers, { 'Content-Encoding': 'gzip', Vary: 'Accept-Encoding' });
    const body = gzip ? file + '.gz' : file;
    const { size, mtimeMs } = fs.statSync(body);
    // A validator, as static hosts send: a browser asking again with it gets 304 and no body.
    headers.ETag = `"${size.toString(16)}-${Math.floor(mtimeMs).toString(16)}${gzip ? '-gz' : ''}"`;
    const unchanged = req.headers['if-none-match'] === headers.ETag;
    const sent = unchanged || req.method === 'HEAD' ? 0 : size;
    server.requests.push({ path: name, status: unchanged ? 304 : 200, bytes: sent });
    if (unchanged) {
      res.writeHead(304, { ETag: headers.ETag }).end();
      return;
    }
    headers['Content-Length'] = size;
    res.writeHead(200, headers);
    if (req.method === 'HEAD') res.end();
    else fs.createReadStream(body).pipe(res);
  });
  server.site = path.resolve(siteDir);
  server.requests = [];
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => resolve(server));
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const args = process.argv.slice(2);
  const maxAge = args.find((a) => a.startsWith('--max-age='));
  const [site, port] = args.filter((a) => !a.startsWith('--'));
  serve(site, Number(port || 8000), { maxAge: maxAge ? Number(maxAge.slice(10)) : null })
    .then((s) => console.log(`Serving ${site} on http://localhost:${s.address().port}/ (Ctrl+C stops)`))
    .catch((e) => {
      console.error(`Cannot serve on port ${port || 8000}: ${e.message}`);
      process.exit(1);
    });
}

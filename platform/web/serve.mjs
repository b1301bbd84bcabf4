// A small static web server for the browser build: sends a file's precompressed copy
// (NAME.br, NAME.gz, made by site.mjs) with its Content-Encoding when the browser takes it,
// lets the browser keep the files whose names carry their hash for good and asks it to check
// the others every time, and counts the bytes it sends.
//   node serve.mjs DIR [PORT]      (serves DIR on 127.0.0.1; port 0 or none: a free one)
// The browser test imports `serve` and uses its controls: which folder is served, whether the
// network is up (when it is not, every connection is dropped unanswered) and the byte count.
import { createReadStream, existsSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

const kTypes = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.json': 'application/json', '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml', '.png': 'image/png', '.ico': 'image/x-icon',
};
const kHashed = /\.[0-9a-f]{12}\.[a-z]+$/;

const isFile = (path) => {
  try { return statSync(path).isFile(); } catch { return false; }
};

export function serve(dir, port = 0) {
  let root = resolve(dir);
  let online = true;
  let sent = 0;
  const sockets = new Set();
  const counted = new WeakMap();
  const count = (socket) => {
    sent += socket.bytesWritten - (counted.get(socket) ?? 0);
    counted.set(socket, socket.bytesWritten);
  };
  const server = createServer((request, response) => {
    if (!online) {
      request.socket.destroy();
      return;
    }
    response.on('finish', () => count(request.socket));
    let path;
    try {
      path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    } catch {
      path = null;
    }
    const file = path === null ? null : resolve(join(root, path.endsWith('/') ? `${path}index.html` : path));
    if (file === null || !(file === root || file.startsWith(root + sep)) || !isFile(file)) {
      response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
      return;
    }
    const accepted = request.headers['accept-encoding'] ?? '';
    const encoding = ['br', 'gzip'].find((e) => accepted.includes(e) && isFile(`${file}.${e === 'br' ? 'br' : 'gz'}`));
    const body = encoding ? `${file}.${encoding === 'br' ? 'br' : 'gz'}` : file;
    const stat = statSync(body);
    const tag = `"${stat.size.toString(16)}-${Math.floor(stat.mtimeMs).toString(16)}"`;
    const headers = {
      'Content-Type': kTypes[extname(file)] ?? 'application/octet-stream',
      'Cache-Control': kHashed.test(file) ? 'public, max-age=31536000, immutable' : 'no-cache',
      'ETag': tag,
      'Vary': 'Accept-Encoding',
    };
    if (encoding) headers['Content-Encoding'] = encoding;
    if (request.headers['if-none-match'] === tag) {
      response.writeHead(304, headers).end();
      return;
    }
    headers['Content-Length'] = stat.size;
    response.writeHead(200, headers);
    if (request.method === 'HEAD') response.end();
    else createReadStream(body).on('error', () => response.destroy()).pipe(response);
  });
  // Bytes are counted as they leave, headers included, per connection.
  server.on('connection', (socket) => {
    sockets.add(socket);
    socket.on('close', () => { count(socket); sockets.delete(socket); });
  });
  return new Promise((ready, fail) => {
    server.once('error', fail);
    server.listen(port, '127.0.0.1', () => ready({
      url: `http://127.0.0.1:${server.address().port}/`,
      serveFrom(next) { root = resolve(next); },
      // Down: open connections are cut and new ones dropped, as a lost network would.
      setOnline(up) {
        online = up;
        if (!up) for (const socket of sockets) socket.destroy();
      },
      bytesSent() {
        for (const socket of sockets) count(socket);
        return sent;
      },
      close() {
        for (const socket of sockets) socket.destroy();
        return new Promise((done) => server.close(done));
      },
    }));
  });
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const [dir, port = '0'] = process.argv.slice(2);
  if (!dir || !existsSync(dir)) {
    console.error('usage: serve.mjs DIR [PORT]');
    process.exit(2);
  }
  const server = await serve(dir, Number(port));
  console.log(`Serving ${dir} at ${server.url}`);
}

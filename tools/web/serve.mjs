// A static server for the web build on this machine only (127.0.0.1): `make web-run` and the
// browser test use it. The page's files are served from one folder; nothing outside it, and
// nothing but the page's kinds of file in it, can be reached.
//
//   node tools/web/serve.mjs [folder] [port]     (port 0 picks a free one)
import {createServer} from 'node:http';
import {createReadStream, promises as fs} from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
};

/// Resolves the URL path inside root, or null when it would leave it.
export function resolveInside(root, urlPath) {
  let decoded;
  try {
    decoded = decodeURIComponent(urlPath.split('?')[0].split('#')[0]);
  } catch {
    return null;
  }
  if (decoded.includes('\0')) return null;
  const target = path.resolve(root, '.' + path.posix.normalize('/' + decoded));
  const base = path.resolve(root);
  return target === base || target.startsWith(base + path.sep) ? target : null;
}

/// Starts serving folder on 127.0.0.1:port; resolves to {server, url}.
export function serve(folder, port = 8080) {
  const root = path.resolve(folder);
  const server = createServer(async (request, response) => {
    if (request.method !== 'GET' && request.method !== 'HEAD') {
      response.writeHead(405, {Allow: 'GET, HEAD'}).end();
      return;
    }
    let file = resolveInside(root, request.url || '/');
    if (file === null) {
      response.writeHead(403).end();
      return;
    }
    try {
      let stat = await fs.stat(file);
      if (stat.isDirectory()) {
        file = path.join(file, 'index.html');
        stat = await fs.stat(file);
      }
      // The page's own kinds of file only: the build folder also holds CMake's.
      if (!stat.isFile() || !(path.extname(file) in TYPES)) throw new Error('not a page file');
      response.writeHead(200, {
        'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
        'Content-Length': stat.size,
        // A rebuilt page must be fetched anew, not taken from the browser's cache.
        'Cache-Control': 'no-cache',
        'X-Content-Type-Options': 'nosniff',
      });
      if (request.method === 'HEAD') {
        response.end();
        return;
      }
      createReadStream(file).pipe(response);
    } catch {
      response.writeHead(404, {'Content-Type': 'text/plain'}).end('not found\n');
    }
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => {
      resolve({server, url: `http://127.0.0.1:${server.address().port}/`});
    });
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const folder = process.argv[2] || 'build-web';
  const port = Number(process.argv[3] ?? process.env.PORT ?? 8080);
  try {
    await fs.access(path.join(folder, 'index.html'));
  } catch {
    console.error(`serve: no ${folder}/index.html (run make web first)`);
    process.exit(1);
  }
  try {
    const {url} = await serve(folder, port);
    console.log(`Oink Ahoy is served at ${url} (Ctrl+C stops)`);
  } catch (e) {
    console.error(`serve: cannot listen on 127.0.0.1:${port}: ${e.message} (try PORT=0 or another port)`);
    process.exit(1);
  }
}

// The page as an app, for the browser test (test.mjs): the manifest and its icons are served
// with their types and sizes; the service worker keeps the build, so a reload without a network
// shows the menu; and a new build on the server replaces the old one whole at the next visit.
import {promises as fs, mkdtempSync, rmSync} from 'node:fs';
import {execFileSync} from 'node:child_process';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {PNG} from 'pngjs';
import {serve} from './serve.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const webSources = path.resolve(here, '../../web');

// The files the service worker keeps, as it lists them.
async function keptFiles(folder) {
  const worker = await fs.readFile(path.join(folder, 'sw.js'), 'utf8');
  const listing = worker.match(/const FILES = (\{[^}]*\});/);
  return listing ? Object.keys(JSON.parse(listing[1])) : [];
}

// Every file the page loaded from its own origin, and the builds their ?v= names. The browser
// reads the manifest's icons by their plain names (the worker answers those with its own build's).
const loadedBuilds = () => {
  const builds = new Set();
  for (const entry of performance.getEntriesByType('resource')) {
    const u = new URL(entry.name);
    const browsers = u.pathname.startsWith('/icons/') && !u.searchParams.has('v');
    if (u.origin === location.origin && !u.pathname.endsWith('/sw.js') && !browsers) builds.add(u.searchParams.get('v') || 'none');
  }
  return {page: document.querySelector('meta[name="oinkahoy-build"]').content, loaded: [...builds]};
};

export async function checkPageAsApp({context, page, url, folder, shots, load, evaluate, check}) {
  // The manifest and its icons, as a browser installing the page reads them.
  const response = await fetch(url + 'manifest.webmanifest');
  const type = response.headers.get('content-type');
  const manifest = await response.json().catch(() => null);
  const linked = await evaluate(() => document.querySelector('link[rel="manifest"]')?.getAttribute('href') || null);
  check('the web app manifest is linked and served',
    response.status === 200 && type === 'application/manifest+json' && linked !== null && linked.startsWith('manifest.webmanifest') &&
    manifest?.name === 'Oink Ahoy' && manifest.display === 'standalone' && manifest.orientation === 'portrait' &&
    /^#[0-9a-f]{6}$/i.test(manifest.theme_color || '') && manifest.start_url === './',
    manifest ? `${type}, ${manifest.display}, ${manifest.orientation}, theme ${manifest.theme_color}` : `${response.status} ${type}`);
  const icons = [];
  for (const icon of manifest?.icons || []) {
    const r = await fetch(new URL(icon.src, url));
    const bytes = Buffer.from(await r.arrayBuffer());
    let size = icon.sizes;
    if (r.status === 200 && icon.type === 'image/png') {
      const png = PNG.sync.read(bytes);
      size = `${png.width}x${png.height}`;
    }
    icons.push({src: icon.src, ok: r.status === 200 && r.headers.get('content-type') === icon.type && size === icon.sizes, size});
  }
  check('the manifest\'s icons are served, with their types and at their sizes',
    icons.length >= 2 && icons.every((i) => i.ok) && icons.some((i) => i.size === '512x512') && icons.some((i) => i.size === '192x192'),
    icons.map((i) => `${i.src} ${i.size}${i.ok ? '' : ' (wrong)'}`).join(', '));

  // The service worker has kept this build; without a network the page still opens.
  const files = await keptFiles(folder);
  const kept = await evaluate(async () => {
    const registration = await navigator.serviceWorker.ready;
    const names = await caches.keys();
    const cache = names.length === 1 ? await caches.open(names[0]) : null;
    return {active: !!registration.active, controlled: !!navigator.serviceWorker.controller, caches: names,
      files: cache ? (await cache.keys()).map((r) => new URL(r.url).pathname.slice(1)) : []};
  });
  const build = await evaluate(() => document.querySelector('meta[name="oinkahoy-build"]').content);
  check('the service worker keeps every file of this build',
    kept.active && kept.controlled && kept.caches.length === 1 && kept.caches[0] === 'oinkahoy-' + build &&
    files.length >= 10 && files.every((f) => kept.files.includes(f)),
    `${kept.caches.join(', ')}: ${kept.files.length} of ${files.length} files`);
  await context.setOffline(true);
  try {
    const s = await load();
    await page.waitForTimeout(1000);
    await page.screenshot({path: path.join(shots, 'offline.png')});
    const builds = await evaluate(loadedBuilds);
    check('without a network the page reloads to the menu', s.state === 'Menu' && builds.loaded.every((v) => v === build),
      `state ${s.state}, files of build ${builds.loaded.join(', ')}`);
  } finally {
    await context.setOffline(false);
  }

  // A new build on the server: the visit after the page has seen it runs it whole, and no visit
  // runs a mix. A copy of the page on another port (another origin: its own worker and storage)
  // gets a changed page.css, and the build's hash and worker are made again as the build does.
  const copy = mkdtempSync(path.join(os.tmpdir(), 'oinkahoy-web-update-'));
  const second = await serve(copy, 0);
  const visitor = await context.newPage();
  try {
    for (const name of [...files, 'sw.js']) {
      await fs.mkdir(path.dirname(path.join(copy, name)), {recursive: true});
      await fs.copyFile(path.join(folder, name), path.join(copy, name));
    }
    const rebuild = () => execFileSync('cmake', [`-DDIR=${copy}`, `-DFILES=${files.join(';')}`,
      `-DTEMPLATE=${path.join(webSources, 'sw.js.in')}`, '-P', path.join(webSources, 'ServiceWorker.cmake')], {stdio: 'pipe'});
    rebuild();
    const visit = async () => {
      await visitor.goto(second.url, {waitUntil: 'load'});
      await visitor.waitForFunction(() => window.Module?.oink?.state === 'Menu', null, {timeout: 90000});
      return visitor.evaluate(loadedBuilds);
    };
    const first = await visit();
    await visitor.evaluate(() => navigator.serviceWorker.ready);
    await fs.appendFile(path.join(copy, 'page.css'), '\n/* a new build */\n');
    rebuild();
    const newBuild = (await fs.readFile(path.join(copy, 'index.html'), 'utf8')).match(/name="oinkahoy-build" content="([0-9a-f]+)"/)[1];
    const during = await visit();
    // The worker of the new build installs (all its files, checked) and takes over.
    await visitor.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
    const until = Date.now() + 30000;
    const takenOver = (b) => navigator.serviceWorker.getRegistration().then(async (r) =>
      !!r && !!r.active && !r.installing && !r.waiting && (await caches.has('oinkahoy-' + b)));
    while (!(await visitor.evaluate(takenOver, newBuild))) {
      if (Date.now() > until) throw new Error(`the worker of build ${newBuild} never took over`);
      await visitor.waitForTimeout(200);
    }
    const after = await visit();
    const css = await visitor.evaluate(() => fetch(document.querySelector('link[rel="stylesheet"]').href).then((r) => r.text()));
    const whole = (v, b) => v.page === b && v.loaded.length === 1 && v.loaded[0] === b;
    check('a new build replaces the old one whole at the next visit',
      first.page !== newBuild && whole(first, first.page) && whole(during, first.page) && whole(after, newBuild) && css.includes('a new build'),
      `visits ran ${first.page} (files ${first.loaded}), ${during.page} (files ${during.loaded}), ${after.page} (files ${after.loaded})`);
  } finally {
    await visitor.close();
    second.server.close();
    rmSync(copy, {recursive: true, force: true});
  }
}

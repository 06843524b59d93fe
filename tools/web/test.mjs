// make web-test: plays the web build in Debian's headless Chromium, through Playwright, as a
// player on a phone would, and checks what the player would see and keep:
//   the menu appears (screenshot checked), legacy preferences are taken over, focus loss lets go
//   of the finger and pauses a run, touch, mouse and Space are each a finger, sound starts at the first touch, the
//   how-to-play window closes by touch, the start gesture (real touch events) starts a run that
//   scores, the run ends and is stored, a new tab keeps the best score and the coins, a desktop
//   window shows the world past the play area's sides, the page installs as an app and opens
//   offline (app-check.mjs), a browser without WebAssembly or WebGL gets a message, quick taps
//   reach the boat on a fast display, and the console stays free of errors.
// It prints the figures it measured: download sizes, load to first menu frame, frame times, the
// time of a save into IndexedDB.
//
//   node tools/web/test.mjs [build-web]      (OINK_WEB_SHOTS=folder keeps the screenshots)
import {promises as fs, mkdtempSync, rmSync, accessSync, constants} from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import {chromium} from 'playwright-core';
import {PNG} from 'pngjs';
import {serve} from './serve.mjs';
import {checkPageAsApp} from './app-check.mjs';

const folder = path.resolve(process.argv[2] || 'build-web');
const shots = path.resolve(process.env.OINK_WEB_SHOTS || path.join(folder, 'test-shots'));
// A phone held upright: 9:19.5 at a phone's pixel ratio.
const VIEWPORT = {width: 400, height: 866};
const PIXEL_RATIO = 2.5;
// The pilot sails once the player has started the run; this skill ends a run in under a minute.
const QUERY = '?autoplay&seed=7&pilot-skill=0.7';

let passed = 0;
let failed = 0;
const figures = [];
function check(name, ok, detail = '') {
  if (ok) {
    passed++;
    console.log(`ok   ${name}${detail ? ': ' + detail : ''}`);
  } else {
    failed++;
    console.log(`FAIL ${name}${detail ? ': ' + detail : ''}`);
  }
  return ok;
}
function figure(text) {
  figures.push(text);
}

function findOnPath(names) {
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of names) {
      const candidate = path.join(dir, name);
      try {
        accessSync(candidate, constants.X_OK);
        return candidate;
      } catch {}
    }
  }
  return null;
}

function quantile(values, q) {
  if (values.length === 0) return NaN;
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(q * (sorted.length - 1)))];
}
const ms = (v) => `${v.toFixed(1)} ms`;

async function downloadSizes() {
  let raw = 0;
  let gzip = 0;
  const parts = [];
  for (const name of ['index.html', 'page.js', 'page.css', 'index.js', 'index.wasm', 'index.data']) {
    const bytes = await fs.readFile(path.join(folder, name));
    const packed = zlib.gzipSync(bytes, {level: 9}).length;
    raw += bytes.length;
    gzip += packed;
    parts.push(`${name} ${(bytes.length / 1024).toFixed(0)} KiB (gzip ${(packed / 1024).toFixed(0)} KiB)`);
  }
  figure(`download: ${(raw / 1048576).toFixed(2)} MiB raw, ${(gzip / 1048576).toFixed(2)} MiB gzip -- ${parts.join(', ')}`);
}

// Fractions of a PNG's pixels: colours that differ, and the share of bluish pixels in a band.
function describeShot(buffer) {
  const png = PNG.sync.read(buffer);
  const colours = new Set();
  const bluish = (y0, y1) => {
    let blue = 0;
    let all = 0;
    for (let y = Math.floor(y0 * png.height); y < Math.floor(y1 * png.height); y += 4) {
      for (let x = 0; x < png.width; x += 4) {
        const i = (y * png.width + x) * 4;
        const [r, g, b] = [png.data[i], png.data[i + 1], png.data[i + 2]];
        colours.add((r >> 3) << 10 | (g >> 3) << 5 | (b >> 3));
        if (b > r + 30 && b > 100) blue++;
        all++;
      }
    }
    return blue / Math.max(1, all);
  };
  // The sea is read above the bottom tenth, where the menu panel's tabs sit on the title screen.
  return {width: png.width, height: png.height, sky: bluish(0, 0.12), sea: bluish(0.8, 0.9), colours: colours.size};
}

// In the page: taps whose press and release are dispatched in one task, each kind `taps` times
// at a point of the canvas; how many of each no physics step felt (Module.oink.feltFrames).
async function quickTaps({x, y, taps}) {
  const canvas = document.getElementById('canvas');
  const nextFrame = () => new Promise((resolve) => requestAnimationFrame(() => resolve()));
  const where = {clientX: x, clientY: y, bubbles: true, cancelable: true};
  const key = (type) => new KeyboardEvent(type, {key: ' ', code: 'Space', keyCode: 32, which: 32, bubbles: true, cancelable: true});
  const kinds = {
    touch: () => {
      const t = new Touch({identifier: 7, target: canvas, clientX: x, clientY: y});
      canvas.dispatchEvent(new TouchEvent('touchstart', {...where, touches: [t], targetTouches: [t], changedTouches: [t]}));
      canvas.dispatchEvent(new TouchEvent('touchend', {...where, touches: [], targetTouches: [], changedTouches: [t]}));
    },
    mouse: () => {
      canvas.dispatchEvent(new MouseEvent('mousedown', {...where, button: 0, buttons: 1}));
      canvas.dispatchEvent(new MouseEvent('mouseup', {...where, button: 0, buttons: 0}));
    },
    space: () => {
      document.dispatchEvent(key('keydown'));
      document.dispatchEvent(key('keyup'));
    },
  };
  const missed = {};
  for (const [name, tap] of Object.entries(kinds)) {
    missed[name] = 0;
    for (let i = 0; i < taps; i++) {
      const felt = Module.oink.feltFrames;
      tap();
      // A tenth of a second: several physics steps, however short the frames.
      const sent = performance.now();
      while (performance.now() - sent < 100) await nextFrame();
      if (Module.oink.feltFrames === felt) missed[name]++;
    }
  }
  return missed;
}

async function main() {
  await fs.access(path.join(folder, 'index.html')).catch(() => {
    throw new Error(`no ${folder}/index.html: run make web first`);
  });
  const executablePath = findOnPath(['chromium', 'chromium-browser']);
  if (!executablePath) throw new Error('chromium not found on PATH (run tools/bootstrap.sh web)');
  await fs.mkdir(shots, {recursive: true});
  await downloadSizes();

  const {server, url} = await serve(folder, 0);
  // The server hands out build-web/ and nothing else on this machine.
  const outside = [];
  for (const probe of ['../CMakeLists.txt', '..%2fCMakeLists.txt', '%2e%2e/%2e%2e/etc/hostname', 'index.html%00.js', '/etc/hostname',
    'CMakeCache.txt', '..%2f..%2fMakefile']) {
    const response = await fetch(url + probe, {redirect: 'manual'});
    if (response.status === 200) outside.push(probe);
  }
  const inside = await fetch(url);
  check('the local server serves the page and nothing outside it', inside.status === 200 && outside.length === 0,
    outside.length ? `served ${outside.join(', ')}` : `${inside.headers.get('content-type')}`);
  const profile = mkdtempSync(path.join(os.tmpdir(), 'oinkahoy-chromium-'));
  const asRoot = typeof process.getuid === 'function' && process.getuid() === 0;
  const context = await chromium.launchPersistentContext(profile, {
    executablePath,
    headless: true,
    // The sandbox cannot start as root; everywhere else it stays on.
    chromiumSandbox: !asRoot,
    args: [
      '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync',
      // WebGL in software (SwiftShader) for a page of our own on this machine.
      '--enable-unsafe-swiftshader',
      // As on a phone: no sound until the player touches the page.
      '--autoplay-policy=document-user-activation-required',
    ],
    viewport: VIEWPORT,
    deviceScaleFactor: PIXEL_RATIO,
    hasTouch: true,
    isMobile: true,
  });
  const consoleErrors = [];
  const lines = [];
  const watch = (p) => {
    p.on('console', (m) => {
      lines.push(`[${m.type()}] ${m.text()}`);
      if (m.type() === 'error') consoleErrors.push(m.text());
    });
    p.on('pageerror', (e) => consoleErrors.push(`page error: ${e.message}`));
  };
  let page = context.pages()[0] || (await context.newPage());
  watch(page);
  let cdp = await context.newCDPSession(page);

  // Page scripts run through CDP without a user gesture: Playwright's own evaluate counts as
  // one, which would let sound start before the player has touched anything.
  const evaluate = async (fn, arg) => {
    const result = await cdp.send('Runtime.evaluate', {
      expression: `(${fn})(${JSON.stringify(arg ?? null)})`, awaitPromise: true, returnByValue: true, userGesture: false,
    });
    if (result.exceptionDetails) throw new Error(`in the page: ${result.exceptionDetails.exception?.description || result.exceptionDetails.text}`);
    return result.result.value;
  };
  const status = () => evaluate(() => (window.Module && window.Module.oink ? {...window.Module.oink, work: undefined, intervals: undefined} : null));
  const waitFor = async (what, predicate, seconds) => {
    const until = Date.now() + seconds * 1000;
    let last = null;
    while (Date.now() < until) {
      last = await status();
      if (last && predicate(last)) return last;
      await page.waitForTimeout(100);
    }
    throw new Error(`timed out after ${seconds} s waiting for ${what}; last status ${JSON.stringify(last)}`);
  };
  const canvasBox = () => page.locator('#canvas').boundingBox();
  const touch = async (type, x, y) => {
    await cdp.send('Input.dispatchTouchEvent', {type, touchPoints: type === 'touchEnd' ? [] : [{x, y, id: 1}]});
  };
  // ccall hands back a promise instead of the number when the call meets Asyncify mid-save.
  const isShown = (name) => evaluate(async (n) => (await window.Module.ccall('oink_locate_control', 'number', ['string'], [n])) === 1, name);
  // A control still on its way in (a window opening, slowly on a loaded machine) is waited for.
  const tapControl = async (name, seconds = 10) => {
    const until = Date.now() + seconds * 1000;
    while (!(await isShown(name))) {
      if (Date.now() > until) return false;
      await page.waitForTimeout(100);
    }
    const at = await evaluate(() => window.Module.oinkLocated);
    const box = await canvasBox();
    const x = box.x + at.x * box.width;
    const y = box.y + at.y * box.height;
    await touch('touchStart', x, y);
    await page.waitForTimeout(80);
    await touch('touchEnd', x, y);
    await page.waitForTimeout(600);
    return true;
  };
  const load = async () => {
    await page.goto(url + QUERY, {waitUntil: 'load'});
    return waitFor('the menu', (s) => s.state === 'Menu', 90);
  };

  try {
    // 1. First visit: an empty browser. The earlier release's preferences are put where that
    // release left them, then the page is opened again.
    let s = await load();
    const firstLoad = await evaluate(() => ({frame: Module.oink.firstFrameAt, menu: Module.oink.firstMenuFrameAt}));
    figure(`page load to first frame ${ms(firstLoad.frame)}, to first menu frame ${ms(firstLoad.menu)} (empty browser cache)`);
    check('a new player starts with nothing', s.coins === 0 && s.best === 0, `coins ${s.coins}, best ${s.best}`);
    await evaluate(() => new Promise((resolve, reject) => {
      Module.FS.writeFile('/data/prefs.json', '{"Coinks":250,"HighScore":7}');
      Module.FS.syncfs(false, (e) => (e ? reject(e) : resolve()));
    }));

    // 2. The menu, with the earlier release's coins and best score taken over.
    s = await load();
    const again = await evaluate(() => ({frame: Module.oink.firstFrameAt, menu: Module.oink.firstMenuFrameAt}));
    figure(`page load to first frame ${ms(again.frame)}, to first menu frame ${ms(again.menu)} (reload)`);
    check('legacy preferences are taken over', s.coins === 250 && s.best === 7, `coins ${s.coins}, best ${s.best}`);
    const canvas = await evaluate(() => {
      const c = document.getElementById('canvas');
      return {width: c.width, height: c.height, cssWidth: c.clientWidth, cssHeight: c.clientHeight, ratio: devicePixelRatio};
    });
    check('the canvas fills the screen at the pixel ratio',
      canvas.cssWidth === VIEWPORT.width && canvas.cssHeight === VIEWPORT.height &&
      Math.abs(canvas.width - canvas.cssWidth * canvas.ratio) <= 1 && Math.abs(canvas.height - canvas.cssHeight * canvas.ratio) <= 1,
      `${canvas.cssWidth}x${canvas.cssHeight} CSS px, ${canvas.width}x${canvas.height} px at ${canvas.ratio}`);
    await page.waitForTimeout(1500);
    const menuShot = await page.screenshot({path: path.join(shots, 'menu.png')});
    const menu = describeShot(menuShot);
    check('the screenshot shows the menu: sky above, sea below, a drawn scene',
      menu.sky > 0.8 && menu.sea > 0.5 && menu.colours > 200,
      `sky ${(menu.sky * 100).toFixed(0)}% blue, sea ${(menu.sea * 100).toFixed(0)}% blue, ${menu.colours} colours`);

    // 3. The how-to-play window of a first start, closed by touch.
    const soundBefore = await evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state);
    // Its pages slide, and their buttons take touches only once still: tap whichever is
    // shown until none has been for a while.
    let taps = 0;
    let quietSince = Date.now();
    const tutorialUntil = Date.now() + 30000;
    while (Date.now() < tutorialUntil && Date.now() - quietSince < 2000) {
      if ((await tapControl('TutorialClose', 0)) || (await tapControl('TutorialNext', 0))) {
        taps++;
        quietSince = Date.now();
      } else {
        await page.waitForTimeout(200);
      }
    }
    check('the how-to-play window closes by touch', taps > 0 && !(await isShown('TutorialNext')) && !(await isShown('TutorialClose')), `${taps} taps`);

    // 4. Touch, mouse and Space are each a finger; sound starts at the first touch; focus loss
    // lets go of a held finger, as the desktop window does.
    const box = await canvasBox();
    const cx = box.x + box.width / 2;
    const cy = box.y + box.height * 0.85;
    await touch('touchStart', cx, cy);
    await waitFor('the touch to register', (t) => t.touches === 1, 5);
    const soundAfter = await evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state);
    check('sound waits for the first touch, then plays', soundBefore === 'suspended' && soundAfter === 'running', `audio ${soundBefore} before, ${soundAfter} after`);
    await evaluate(() => window.dispatchEvent(new FocusEvent('blur')));
    s = await waitFor('the finger to be released on blur', (t) => t.touches === 0, 5);
    check('losing focus releases the finger', s.touches === 0);
    await evaluate(() => window.dispatchEvent(new FocusEvent('focus')));
    await touch('touchEnd', cx, cy);
    await page.mouse.move(cx, cy);
    await page.mouse.down();
    const mouseDown = (await waitFor('the mouse button to hold', (t) => t.touches === 1, 5)).touches;
    await page.mouse.up();
    const mouseUp = (await waitFor('the mouse button to let go', (t) => t.touches === 0, 5)).touches;
    await page.keyboard.down('Space');
    const spaceDown = (await waitFor('Space to hold', (t) => t.touches === 1, 5)).touches;
    await page.keyboard.up('Space');
    const spaceUp = (await waitFor('Space to let go', (t) => t.touches === 0, 5)).touches;
    check('the mouse button and Space are a finger too', mouseDown === 1 && mouseUp === 0 && spaceDown === 1 && spaceUp === 0);

    // 5. The start gesture, with touch events: hold until the boat passes the mark, let go.
    await touch('touchStart', cx, cy);
    await waitFor('the boat to pass the mark', (t) => t.menuMarkPassed, 20);
    await touch('touchEnd', cx, cy);
    s = await waitFor('the run to start', (t) => t.state === 'WarmingUp' || t.state === 'GameStarted', 20);
    check('the start gesture starts a run', true, s.state);
    const runFrom = await evaluate(() => Module.oink.work.length);
    s = await waitFor('a point', (t) => t.score > 0, 60);
    check('the run scores', s.score > 0, `score ${s.score}`);
    await page.screenshot({path: path.join(shots, 'run.png')});

    // The page losing focus during a run pauses it, as the desktop window does; the pause
    // screen's button (touched) plays on after its countdown.
    await evaluate(() => window.dispatchEvent(new FocusEvent('blur')));
    s = await waitFor('the pause', (t) => t.paused || t.state === 'GameOver', 5);
    const pausedScore = s.score;
    await page.waitForTimeout(1000);
    const stillPaused = await status();
    await page.screenshot({path: path.join(shots, 'paused.png')});
    check('losing focus pauses the run', s.paused && stillPaused.paused && stillPaused.score === pausedScore,
      s.paused ? `score ${pausedScore} held for a second` : `not paused (state ${s.state})`);
    if (s.paused) {
      await tapControl('ResumeButton');
      s = await waitFor('the run to go on', (t) => !t.paused, 10);
    }

    // 6. The run ends (the pilot sails it).
    const flushesBefore = await evaluate(() => (Module.storageFlushMilliseconds || []).length);
    s = await waitFor('the game over', (t) => t.state === 'GameOver', 300);
    const frames = await evaluate((from) => ({work: Module.oink.work.slice(from), intervals: Module.oink.intervals.slice(from)}), runFrom);
    figure(`run frames: ${frames.work.length}, work per frame median ${ms(quantile(frames.work, 0.5))}, 99th percentile ${ms(quantile(frames.work, 0.99))}; ` +
      `frame interval median ${ms(quantile(frames.intervals, 0.5))}, 99th percentile ${ms(quantile(frames.intervals, 0.99))}`);
    await page.waitForTimeout(2500);
    await page.screenshot({path: path.join(shots, 'gameover.png')});
    const end = await status();
    const flushes = await evaluate((from) => (Module.storageFlushMilliseconds || []).slice(from), flushesBefore);
    figure(`save writes into IndexedDB at the run's end: ${flushes.map(ms).join(', ') || 'none'}`);
    check('the run ends and is written', end.state === 'GameOver' && flushes.length > 0 && end.best === Math.max(7, end.score),
      `score ${end.score}, best ${end.best}, coins ${end.coins}, ${flushes.length} writes`);
    const saved = await evaluate(() => JSON.parse(Module.FS.readFile('/data/save.json', {encoding: 'utf8'})));
    check('save.json holds the run', saved.HighScore === end.best && saved.coinksValue === end.coins && saved.TotalGamesPlayed === 1,
      `HighScore ${saved.HighScore}, coinksValue ${saved.coinksValue}, TotalGamesPlayed ${saved.TotalGamesPlayed}`);

    // 7. Closing the tab and opening the game again keeps the best score and the coins; the
    // legacy entries stay taken over.
    await page.close();
    page = await context.newPage();
    watch(page);
    cdp = await context.newCDPSession(page);
    s = await load();
    check('a new tab keeps the best score and the coins', s.best === end.best && s.coins === end.coins,
      `best ${s.best}, coins ${s.coins}`);
    const prefs = await evaluate(() => JSON.parse(Module.FS.readFile('/data/prefs.json', {encoding: 'utf8'})));
    check('the legacy preferences are cleared once taken over', prefs.Coinks === 0 && prefs.HighScore === 0, JSON.stringify(prefs));

    // A second tab would write its older progress over this one's: it is turned away.
    const second = await context.newPage();
    watch(second);
    await second.goto(url, {waitUntil: 'load'});
    await second.waitForFunction(() => !document.getElementById('problem').hidden || window.Module?.oink, null, {timeout: 15000}).catch(() => {});
    const turnedAway = await second.evaluate(() => ({
      problem: document.getElementById('problem').hidden ? null : document.getElementById('problem').textContent,
      started: !!(window.Module && window.Module.oink),
    }));
    check('a second tab does not start a second game', turnedAway.problem !== null && turnedAway.problem.includes('already open') &&
      !turnedAway.started, turnedAway.problem || 'started');
    await second.close();

    // The page as an app: its manifest and icons, offline from the service worker, and a new
    // build taking over whole (app-check.mjs).
    await checkPageAsApp({context, page, url, folder, shots, load, evaluate, check});

    // 8. A desktop window: the world goes on past the play area's sides, no black bars.
    await page.setViewportSize({width: 1280, height: 720});
    await page.waitForTimeout(1500);
    const wide = PNG.sync.read(await page.screenshot({path: path.join(shots, 'desktop.png')}));
    const dark = (x0, x1) => {
      let black = 0;
      let all = 0;
      for (let y = 0; y < wide.height; y += 8) {
        for (let x = Math.floor(x0 * wide.width); x < Math.floor(x1 * wide.width); x += 8) {
          const i = (y * wide.width + x) * 4;
          if (wide.data[i] < 8 && wide.data[i + 1] < 8 && wide.data[i + 2] < 8) black++;
          all++;
        }
      }
      return black / Math.max(1, all);
    };
    const [left, middle, right] = [dark(0, 0.2), dark(0.4, 0.6), dark(0.8, 1)];
    check('a desktop window draws the world past the play area', left < 0.05 && right < 0.05 && middle < 0.05,
      `black: left ${(left * 100).toFixed(0)}%, middle ${(middle * 100).toFixed(0)}%, right ${(right * 100).toFixed(0)}%`);

    // A browser that keeps nothing (IndexedDB switched off) still plays, and says why nothing
    // will be kept.
    {
      const forgetful = await context.newPage();
      const said = [];
      forgetful.on('console', (m) => said.push(m.text()));
      forgetful.on('pageerror', (e) => consoleErrors.push(`page error without IndexedDB: ${e.message}`));
      await page.close();
      page = forgetful;
      await forgetful.addInitScript(() => { delete window.indexedDB; });
      cdp = await context.newCDPSession(forgetful);
      s = await load();
      check('without IndexedDB the game plays and says progress will not be kept',
        s.state === 'Menu' && said.some((line) => line.includes('Progress will not be kept')),
        said.find((line) => line.includes('Progress will not be kept')) || 'no message');
      await forgetful.screenshot({path: path.join(shots, 'no-storage.png')});
      check('without IndexedDB the player is told on screen that progress is not being saved',
        /IndexedDB/.test(s.notKept || ''), s.notKept || 'no notice');
    }

    // 9. A browser without WebAssembly or WebGL gets a message in place of the canvas.
    for (const [what, script] of [
      ['WebAssembly', () => { delete window.WebAssembly; }],
      ['WebGL', () => {
        const getContext = HTMLCanvasElement.prototype.getContext;
        HTMLCanvasElement.prototype.getContext = function (type, ...rest) {
          return /webgl/.test(String(type)) ? null : getContext.call(this, type, ...rest);
        };
      }],
    ]) {
      const bare = await context.newPage();
      watch(bare);
      await bare.addInitScript(script);
      await bare.goto(url, {waitUntil: 'load'});
      await bare.waitForTimeout(1000);
      const shown = await bare.evaluate(() => ({
        problem: document.getElementById('problem').hidden ? null : document.getElementById('problem').textContent,
        canvas: !document.getElementById('canvas').hidden,
        started: !!(window.Module && window.Module.oink),
      }));
      check(`without ${what} the page says so instead of starting`,
        shown.problem !== null && shown.problem.includes(what) && !shown.canvas && !shown.started, shown.problem || 'no message');
      await bare.close();
    }

    // 10. A fast display: frames far shorter than a physics step, as on a phone refreshing at
    // 120 Hz or more. A press and its release sent in one task (so within one frame) still reach
    // the boat, by touch, mouse and Space.
    const fastProfile = mkdtempSync(path.join(os.tmpdir(), 'oinkahoy-chromium-'));
    const fast = await chromium.launchPersistentContext(fastProfile, {
      executablePath, headless: true, chromiumSandbox: !asRoot,
      args: ['--disable-gpu', '--no-first-run', '--enable-unsafe-swiftshader', '--disable-frame-rate-limit', '--disable-gpu-vsync'],
      viewport: {width: 160, height: 347}, hasTouch: true, isMobile: true,
    });
    try {
      const tab = fast.pages()[0] || (await fast.newPage());
      watch(tab);
      await tab.goto(url, {waitUntil: 'load'});
      await tab.waitForFunction(() => window.Module?.oink?.state === 'Menu', null, {timeout: 90000});
      await tab.waitForTimeout(1000);
      await tab.keyboard.press('Escape');  // closes a first start's how-to-play window, which would take Space
      await tab.waitForTimeout(1500);
      const lost = await tab.evaluate(quickTaps, {x: 80, y: 300, taps: 20});
      check('on a fast display a press and its release in one frame reach the boat, by touch, mouse and Space',
        lost.touch === 0 && lost.mouse === 0 && lost.space === 0, `missed of 20 each: ${JSON.stringify(lost)}`);
    } finally {
      await fast.close();
      rmSync(fastProfile, {recursive: true, force: true});
    }
  } catch (e) {
    check('the browser session', false, e.message);
  } finally {
    check('no errors in the browser console', consoleErrors.length === 0, consoleErrors.slice(0, 5).join(' | '));
    await fs.writeFile(path.join(shots, 'console.txt'), lines.join('\n') + '\n');
    await context.close();
    server.close();
    rmSync(profile, {recursive: true, force: true});
  }
  for (const f of figures) console.log(`figure: ${f}`);
  console.log(`screenshots and console: ${shots}`);
  console.log(`web-test: ${passed} passed, ${failed} failed`);
  process.exit(failed === 0 ? 0 : 1);
}

main().catch((e) => {
  console.error(`web-test: ${e.message}`);
  console.log(`web-test: ${passed} passed, ${failed + 1} failed`);
  process.exit(1);
});

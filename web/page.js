// The page around the game: checks that the browser can run it, passes a few URL parameters as
// options, keeps the browser's own touch gestures off the game, and starts sound at the first
// touch, as browsers require.
'use strict';

(function () {
  const canvas = document.getElementById('canvas');
  const status = document.getElementById('status');
  const problem = document.getElementById('problem');

  function showProblem(title, text) {
    canvas.hidden = true;
    status.hidden = true;
    problem.textContent = '';
    const heading = document.createElement('strong');
    heading.textContent = title;
    problem.append(heading, document.createTextNode(text));
    problem.hidden = false;
  }

  function hasWebAssembly() {
    try {
      if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') return false;
      // The smallest valid module: the magic number and version 1.
      const module = new WebAssembly.Module(Uint8Array.of(0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00));
      return module instanceof WebAssembly.Module;
    } catch (e) {
      return false;
    }
  }

  function hasWebGL() {
    try {
      const probe = document.createElement('canvas');
      return !!(window.WebGLRenderingContext && (probe.getContext('webgl') || probe.getContext('experimental-webgl')));
    } catch (e) {
      return false;
    }
  }

  const missing = [];
  if (!hasWebAssembly()) missing.push('WebAssembly');
  if (!hasWebGL()) missing.push('WebGL');
  if (missing.length > 0) {
    showProblem('This browser cannot run Oink Ahoy',
      'The game needs ' + missing.join(' and ') + ', which this browser does not offer or has switched off. ' +
      'Try a current Chrome, Firefox, Safari or Edge, or switch hardware acceleration back on.');
    return;
  }

  // Only these URL parameters reach the game, each checked again by its option parser:
  // ?autoplay lets the pilot sail the runs, ?seed=N repeats a game, ?pilot-skill=X, ?offline.
  const FLAGS = ['autoplay', 'offline'];
  const VALUES = ['seed', 'pilot-skill'];
  const params = new URLSearchParams(window.location.search);
  const args = [];
  for (const name of FLAGS) if (params.has(name)) args.push('--' + name);
  for (const name of VALUES) if (params.has(name)) args.push('--' + name, params.get(name));

  // The game's files of this build, as the service worker keeps them (web/sw.js.in).
  const build = (document.querySelector('meta[name="oinkahoy-build"]') || {}).content || '';
  const Module = {
    canvas: canvas,
    locateFile: (path, prefix) => prefix + path + (build ? '?v=' + build : ''),
    arguments: args,
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    setStatus: (text) => {
      // Emscripten reports the download as "Downloading data... (a/b)" and '' when done.
      const progress = text && text.match(/\((\d+)\/(\d+)\)/);
      status.textContent = 'Loading Oink Ahoy… ' + (progress ? Math.round((100 * progress[1]) / progress[2]) + '%' : '');
      status.hidden = !text;
    },
    onRuntimeInitialized: () => { status.hidden = true; },
    showProblem: (text) => showProblem('Oink Ahoy could not start', text),
    onAbort: (what) => showProblem('Oink Ahoy stopped', String(what || 'an unexpected error')),
  };
  window.Module = Module;

  canvas.addEventListener('webglcontextlost', (e) => {
    e.preventDefault();
    showProblem('The graphics were reset', 'The browser took the game\'s graphics away. Reload the page to play on; your progress is kept.');
  });

  // Touch, mouse and Space are the game's finger; nothing of the browser's own gestures.
  const stop = (e) => e.preventDefault();
  for (const type of ['contextmenu', 'selectstart', 'dragstart', 'gesturestart', 'dblclick']) {
    document.addEventListener(type, stop, {passive: false});
  }
  document.addEventListener('touchmove', stop, {passive: false});
  window.addEventListener('keydown', (e) => { if (e.code === 'Space') e.preventDefault(); });

  // Browsers keep sound off until the player first touches the page; SDL's audio context is
  // made suspended, so it is resumed at the first touch, click or key.
  const unlockSound = () => {
    const context = Module.SDL2 && Module.SDL2.audioContext;
    if (context && context.state === 'suspended') context.resume();
    if (context && context.state !== 'suspended') {
      for (const type of ['touchstart', 'touchend', 'mousedown', 'keydown']) window.removeEventListener(type, unlockSound, true);
    }
  };
  for (const type of ['touchstart', 'touchend', 'mousedown', 'keydown']) window.addEventListener(type, unlockSound, true);

  // Offline play and the home screen: the service worker keeps this build's files. Without it
  // (an insecure address, a browser that has none) the page plays online as before.
  if ('serviceWorker' in navigator && build) {
    navigator.serviceWorker.register('sw.js').catch((e) => console.warn('Oink Ahoy will need the network: ' + e.message));
  }

  function loadGame() {
    const template = document.getElementById('game-script');
    const source = template.content.querySelector('script');
    const script = document.createElement('script');
    script.src = source.getAttribute('src');
    script.async = true;
    script.onerror = () => showProblem('Oink Ahoy could not load', 'The game\'s files did not arrive. Check the connection and reload the page.');
    document.body.appendChild(script);
  }

  // One game per browser: each page stores its whole data folder, so a second tab would write
  // its older progress over the first's. The lock is held for as long as this page lives; a page
  // that was just reloaded or closed may still be letting go of it, so it is waited for briefly.
  if (navigator.locks && typeof navigator.locks.request === 'function' && typeof AbortController === 'function') {
    const waited = new AbortController();
    const timer = setTimeout(() => waited.abort(), 3000);
    navigator.locks.request('oinkahoy-data-folder', {signal: waited.signal}, () => {
      clearTimeout(timer);
      loadGame();
      return new Promise(() => {});
    }).catch((e) => {
      if (e && e.name === 'AbortError') {
        showProblem('Oink Ahoy is already open',
          'The game is running in another tab or window of this browser. Play on there, or close it and reload this page.');
      } else {
        loadGame();  // no lock to be had here: play without it
      }
    });
  } else {
    loadGame();
  }
})();

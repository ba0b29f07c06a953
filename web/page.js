// The page around the game (emscripten's --pre-js): what the game is started with, its storage,
// the first tap that starts it (and its sound), the device's orientation, fullscreen and the viewer.
// In node (the benchmark) there is no page: the game starts at once with node's own arguments.
var Module = typeof Module !== 'undefined' ? Module : {};
// SDL's Web Audio code calls a function of the wasm's table through dynCall, by name.
function dynCall(sig, ptr, args) { return wasmTable.get(ptr).apply(null, args || []); }
// SDL's Web Audio code calls this by name too; the page starts the game (and so its sound) on a tap,
// and resumes a context that a browser still holds back at the next one.
function autoResumeAudioContext(ctx) {
  if (typeof document === 'undefined' || !ctx || ctx.state === 'running') return;
  var resume = function () {
    if (ctx.state !== 'running') ctx.resume();
    ['click', 'keydown', 'touchend'].forEach(function (e) { document.removeEventListener(e, resume, true); });
  };
  ['click', 'keydown', 'touchend'].forEach(function (e) { document.addEventListener(e, resume, true); });
}
(function () {
  var inBrowser = typeof window !== 'undefined';

  // The command line of a page: only the options a link may choose, each checked by the game's own
  // command line as any other value is. `script` is the text of a script (the scripted-input
  // format), written to a file the game reads; `screenshot` keeps the last frame.
  var kValueOptions = ['lang', 'scene', 'level', 'mode', 'seed', 'frames', 'script-wait'];
  var kFlags = ['viewer', 'auto', 'fixed-step'];
  function argumentsOf(search) {
    var params = new URLSearchParams(search);
    var args = [];
    kValueOptions.forEach(function (name) {
      if (params.has(name)) args.push('--' + name, params.get(name));
    });
    kFlags.forEach(function (name) {
      var v = params.get(name);
      if (v !== null && v !== '0' && v !== 'false') args.push('--' + name);
    });
    if (params.has('script')) args.push('--script', '/tmp/page-script.txt');
    // The last frame as a PNG in the page's memory (tests read it with FS.readFile).
    if (params.has('screenshot')) args.push('--screenshot', '/tmp/screenshot.png');
    return { args: args, script: params.get('script') };
  }

  // The data folder lives in IndexedDB: loaded before the game starts, pushed back after every
  // completed write (AtomicFile calls storeChanged). A store that cannot be read is never written
  // over: the game then plays with what it saves kept in memory, and the page says so.
  var store = { syncing: false, pending: false, broken: null, waiters: [] };
  function push() {
    if (store.broken) return;
    if (store.syncing) { store.pending = true; return; }
    store.syncing = true;
    store.pending = false;
    FS.syncfs(false, function (err) {
      store.syncing = false;
      if (err) notice(PageTexts.text('storeNotWritten', String(err)));
      if (store.pending) { push(); return; }
      var w = store.waiters; store.waiters = [];
      w.forEach(function (f) { f(); });
    });
  }
  Module.storeChanged = push;
  // Resolves once every write so far is in the store (tests wait on it before a reload).
  Module.storeIdle = function () {
    return new Promise(function (resolve) {
      if (!store.syncing && !store.pending) resolve(); else store.waiters.push(resolve);
    });
  };

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    ENV.XDG_CACHE_HOME = '/tmp/cache';
    if (!inBrowser) return; // node: the data folder is where its arguments say
    ENV.XDG_DATA_HOME = '/persistent';
    FS.mkdir('/persistent');
    FS.mount(IDBFS, {}, '/persistent');
    addRunDependency('store');
    FS.syncfs(true, function (err) {
      if (err) {
        store.broken = String(err);
        notice(PageTexts.text('storeNotRead', String(err)));
      } else {
        settingsText = readSettings();
        showTexts();
      }
      removeRunDependency('store');
    });
    var page = argumentsOf(window.location.search);
    if (page.script !== null) FS.writeFile('/tmp/page-script.txt', page.script);
    Module.pageArguments = page.args;
  });

  if (!inBrowser) {
    // This emscripten would fetch() the wasm by its path, which node's fetch refuses: read it here.
    Module.wasmBinary = require('fs').readFileSync(require('path').join(__dirname, 'index.wasm'));
    Module.onRuntimeInitialized = function () { callMain(process.argv.slice(2)); };
    return;
  }

  function $(id) { return document.getElementById(id); }
  // The page's texts in the player's language (web/page-texts.js), once more when the store has
  // given the game's settings.
  var settingsText = null;
  function showTexts() {
    PageTexts.choose(new URLSearchParams(window.location.search).get('lang'), settingsText);
    PageTexts.apply(document);
  }
  function readSettings() {
    try { return FS.readFile('/persistent/waymark/Settings.csv', { encoding: 'utf8' }); } catch (e) { return null; }
  }
  function notice(text) {
    var n = $('notice');
    if (!n) return;
    n.textContent = text;
    n.hidden = false;
  }

  // The download, as a bar: emscripten reports "Downloading data... (done/total)".
  Module.setStatus = function (text) {
    var m = /\((\d+(\.\d+)?)\/(\d+)\)/.exec(text || '');
    if (m) {
      $('progress').max = Number(m[3]);
      $('progress').value = Number(m[1]);
    }
  };
  Module.canvas = (function () {
    var c = $('canvas');
    c.addEventListener('webglcontextlost', function (e) {
      notice(PageTexts.text('contextLost'));
      e.preventDefault();
    });
    return c;
  })();
  // A download or compile that fails ends the runtime: the page says so instead of loading forever.
  Module.onAbort = function (what) {
    $('loading').hidden = true;
    notice(PageTexts.text('loadFailed', String(what)));
  };
  Module.print = function (text) { console.log(text); };
  // The game's log goes to stderr, each line marked with its level.
  Module.printErr = function (text) {
    (/^\[E\]/.test(text) ? console.error : /^\[W\]/.test(text) ? console.warn : console.log)(text);
  };
  // Where a tap reaches the game's control named `name` (engine: waymark_find_control): in the
  // page's CSS pixels, or null while the control is missing, covered or not pressable.
  Module.findControl = function (name) {
    var xy = Module._malloc(8);
    try {
      var reach = Module.ccall('waymark_find_control', 'number', ['string', 'number'], [name, xy]);
      if (reach !== 0) return null;
      var rect = Module.canvas.getBoundingClientRect();
      return { x: rect.left + HEAPF32[xy >> 2] * rect.width, y: rect.top + HEAPF32[(xy >> 2) + 1] * rect.height };
    } finally {
      Module._free(xy);
    }
  };
  Module.onGameExit = function (code) {
    document.body.dataset.exitStatus = String(code);
    console.log('waymark: the game ended with status ' + code);
  };

  // The device's attitude: the screen's own frame, so a phone turned to landscape looks the same way.
  var orientationListening = false;
  function listenToOrientation() {
    if (orientationListening) return;
    orientationListening = true;
    window.addEventListener('deviceorientation', function (e) {
      if (e.alpha === null || e.beta === null || e.gamma === null || !Module._waymark_device_orientation) return;
      var angle = (screen.orientation && screen.orientation.angle) || window.orientation || 0;
      Module._waymark_device_orientation(e.alpha, e.beta, e.gamma, angle);
    });
  }

  // A throwaway context, given back at once: without WebGL 2 the game has nothing to draw with.
  function hasWebGL2() {
    var gl = document.createElement('canvas').getContext('webgl2');
    var lose = gl && gl.getExtension('WEBGL_lose_context');
    if (lose) lose.loseContext();
    return !!gl;
  }

  // The first tap starts the game: browsers let sound start only from a tap or a click, and ask
  // for the motion sensors there (iOS).
  Module.onRuntimeInitialized = function () {
    $('loading').hidden = true;
    if (!hasWebGL2()) { notice(PageTexts.text('noWebGL2')); return; }
    var start = $('start');
    start.hidden = false;
    start.addEventListener('click', function () {
      start.hidden = true;
      if (typeof DeviceOrientationEvent !== 'undefined' && DeviceOrientationEvent.requestPermission) {
        DeviceOrientationEvent.requestPermission().then(function (state) {
          if (state === 'granted') listenToOrientation();
        }).catch(function () {});
      } else {
        listenToOrientation();
      }
      // (a headset's session, web/xr.js, takes the screen itself)
      if (document.body.dataset.viewer === '1' && document.body.dataset.headset !== 'wanted') enterViewer();
      $('canvas').focus();
      callMain(Module.pageArguments);
    }, { once: true });
  };

  // The viewer: fullscreen, landscape where the browser can hold it, side-by-side stereo (the
  // page is opened again with viewer=1, as --viewer starts the game).
  function enterViewer() {
    var el = document.documentElement;
    var full = el.requestFullscreen ? el.requestFullscreen() : Promise.resolve();
    Promise.resolve(full).then(function () {
      if (screen.orientation && screen.orientation.lock) return screen.orientation.lock('landscape');
    }).catch(function () {});
  }
  window.addEventListener('DOMContentLoaded', function () {
    showTexts();
    var params = new URLSearchParams(window.location.search);
    var viewer = params.get('viewer');
    document.body.dataset.viewer = viewer !== null && viewer !== '0' && viewer !== 'false' ? '1' : '0';
    $('fullscreen').addEventListener('click', function () {
      if (document.fullscreenElement) document.exitFullscreen(); else document.documentElement.requestFullscreen();
    });
    $('viewer').addEventListener('click', function () {
      params.set('viewer', document.body.dataset.viewer === '1' ? '0' : '1');
      window.location.search = params.toString();
    });
  });
  // Closing the tab: anything still waiting for the store goes now.
  window.addEventListener('pagehide', function () { if (store.pending) push(); });
})();

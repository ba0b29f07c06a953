// The headset (emscripten's --pre-js, after page.js): an immersive WebXR session where the browser
// offers one, else the phone viewer of webxr-polyfill (lens-corrected side-by-side with the phone's
// motion sensors). The page's "VR headset" button shows only when such a session is offered.
// While the session lasts the page's main loop is paused and each of the session's own animation
// frames drives one game frame (waymark_headset_frame) with the head's pose and the two eyes'
// views, drawn into the session's layer. Ending the session gives the page its picture back.
var Headset = (function () {
  if (typeof window === 'undefined') return null; // node: no page
  var params = new URLSearchParams(window.location.search);
  var flag = function (name) {
    var v = params.get(name);
    return v !== null && v !== '0' && v !== 'false';
  };
  var state = { offered: null, polyfill: null, session: null, space: null, frames: 0, head: 0, eyes: 0 };

  // Without its own immersive session the browser's WebXR is set aside, so the polyfill's whole
  // API (its session, its layer) takes its place. `headset-desktop` lets a desktop browser have
  // the phone viewer too (the browser test asks for it: headless Chromium has no headset).
  function setNativeAside() {
    try { delete Navigator.prototype.xr; } catch (e) {}
    Object.getOwnPropertyNames(window).forEach(function (name) {
      if (/^XR[A-Z]/.test(name)) try { delete window[name]; } catch (e) {}
    });
  }
  function offered() {
    if (state.offered) return state.offered;
    var native = navigator.xr && navigator.xr.isSessionSupported
      ? navigator.xr.isSessionSupported('immersive-vr').catch(function () { return false; })
      : Promise.resolve(false);
    state.offered = native.then(function (yes) {
      if (yes) return 'native';
      if (typeof WebXRPolyfill === 'undefined') return null;
      setNativeAside();
      // Its lens and phone tables are the ones it carries: no fetch from a server of its makers.
      state.polyfill = new WebXRPolyfill({ allowCardboardOnDesktop: flag('headset-desktop'),
                                           cardboardConfig: { DPDB_URL: null } });
      return navigator.xr.isSessionSupported('immersive-vr').then(function (ok) { return ok ? 'viewer' : null; });
    }).catch(function (e) {
      console.warn('waymark: no headset (' + e + ')');
      return null;
    });
    return state.offered;
  }

  // emscripten names GL objects by number: the layer's framebuffer gets one in its table (the
  // polyfill's layer draws into the page's own framebuffer, 0).
  function framebufferName(fb) {
    if (!fb) return 0;
    if (!fb.name || GL.framebuffers[fb.name] !== fb) {
      fb.name = GL.getNewId(GL.framebuffers);
      GL.framebuffers[fb.name] = fb;
    }
    return fb.name;
  }

  function onFrame(time, frame) {
    var session = frame.session;
    if (session !== state.session) return;
    session.requestAnimationFrame(onFrame);
    var pose = frame.getViewerPose(state.space);
    if (!pose || pose.views.length < 2) return; // tracking lost for a moment: the last frame stays
    var layer = session.renderState.baseLayer;
    HEAPF32.set(pose.transform.matrix, state.head >> 2);
    for (var i = 0; i < 2; ++i) {
      var view = pose.views[i], vp = layer.getViewport(view), at = (state.eyes >> 2) + 36 * i;
      HEAPF32.set([vp.x, vp.y, vp.width, vp.height], at);
      HEAPF32.set(view.projectionMatrix, at + 4);
      HEAPF32.set(view.transform.matrix, at + 20);
    }
    var going = Module._waymark_headset_frame(framebufferName(layer.framebuffer), layer.framebufferWidth,
                                              layer.framebufferHeight, state.head, state.eyes);
    ++state.frames;
    if (!going) session.end();
  }

  function started(session) {
    state.session = session;
    state.frames = 0;
    if (!state.head) {
      state.head = Module._malloc(16 * 4);
      state.eyes = Module._malloc(2 * 36 * 4);
    }
    document.body.dataset.headset = 'on';
    Module._waymark_headset_session(1);
    session.addEventListener('end', function () {
      state.session = null;
      // The polyfill's viewer draws into the page's canvas at a size of its own: the window's
      // resize has SDL size it for the page again.
      window.dispatchEvent(new Event('resize'));
      Module._waymark_headset_session(0);
      document.body.dataset.headset = 'off';
      document.getElementById('tools').hidden = false;
    });
    document.getElementById('tools').hidden = true;
    session.requestAnimationFrame(onFrame);
  }

  // Asks for the session (from a tap: browsers allow it only there); the game must be running
  // (its main loop set) before the session pauses it.
  function enter(kind) {
    return navigator.xr.requestSession('immersive-vr').then(function (session) {
      var gl = GL.currentContext && GL.currentContext.GLctx;
      if (!gl) { session.end(); throw new Error('the game has no picture yet'); }
      var ready = kind === 'native' && gl.makeXRCompatible ? gl.makeXRCompatible() : Promise.resolve();
      return ready.then(function () {
        session.updateRenderState({ baseLayer: new XRWebGLLayer(session, gl) });
        return session.requestReferenceSpace('local');
      }).then(function (space) {
        state.space = space;
        return new Promise(function (resolve) { setTimeout(resolve, 0); }); // after the tap's own handlers
      }).then(function () { started(session); }, function (e) { session.end(); throw e; });
    }).catch(function (e) {
      console.warn('waymark: the headset could not start (' + e + ')');
      var n = document.getElementById('notice');
      n.textContent = PageTexts.text('headsetFailed', String(e && e.message || e));
      n.hidden = false;
    });
  }

  window.addEventListener('DOMContentLoaded', function () {
    var button = document.getElementById('headset');
    var start = document.getElementById('start');
    var wanted = flag('headset') && flag('viewer');
    if (wanted) document.body.dataset.headset = 'wanted'; // the start tap enters the session
    offered().then(function (kind) {
      if (!kind) return;
      button.hidden = false;
      // One way into VR on the flat page: the session (lens-corrected on a phone, the headset's
      // own display on a headset) rather than the plain side-by-side viewer beside it. In the
      // viewer the Viewer button stays, the way back to the flat page.
      if (document.body.dataset.viewer !== '1') document.getElementById('viewer').hidden = true;
      // The game runs in the viewer (its gaze, its menus for a headset) whenever a session is
      // entered: from the flat page the button opens the page again in the viewer, whose start
      // tap enters the session; in the viewer, once playing, the button enters it at once.
      button.addEventListener('click', function () {
        if (document.body.dataset.viewer === '1' && start.hidden) { enter(kind); return; }
        params.set('viewer', '1');
        params.set('headset', '1');
        window.location.search = params.toString();
      });
      if (wanted) start.addEventListener('click', function () { enter(kind); }, { once: true });
    });
  });

  return {
    // How many frames the session has driven; whether one is running; ending it (tests, the page).
    frames: function () { return state.frames; },
    active: function () { return state.session !== null; },
    end: function () { return state.session ? state.session.end() : Promise.resolve(); },
  };
})();

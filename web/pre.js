// The page side of the game: its command line, stored settings, audio, screen and progress lines.
// The threaded variant's workers load this file too; they have no page, and nothing here is theirs.
if (typeof document !== 'undefined') {
  (function () {
    // The address's query is the command line: ?scene=1&touch runs `--scene 1 --touch`.
    var args = [];
    new URLSearchParams(location.search).forEach(function (value, key) {
      if (!/^[a-z][a-z-]*$/.test(key)) return;
      args.push('--' + key);
      if (value) args.push(value);
    });
    // A touch screen plays with the on-screen controls.
    var touchScreen = navigator.maxTouchPoints > 0 || matchMedia('(pointer: coarse)').matches;
    if (touchScreen && args.indexOf('--touch') < 0) args.push('--touch');
    // The window starts at the page's size; SDL follows the page's later resizes.
    if (args.indexOf('--width') < 0) args.push('--width', String(Math.max(160, innerWidth)));
    if (args.indexOf('--height') < 0) args.push('--height', String(Math.max(120, innerHeight)));
    Module.arguments = args;
  })();

  // The settings folder lives in IndexedDB: read in before the game starts, written back after each save.
  Module.preRun = (Module.preRun || []).concat(function () {
    ENV.XDG_CONFIG_HOME = '/config';
    ENV.CRONEHOUSE_FONT = '/fonts/cronehouse.ttf';
    FS.mkdir('/config');
    FS.mount(IDBFS, {}, '/config');
    addRunDependency('settings');
    FS.syncfs(true, function (err) {
      if (err) console.warn('stored settings could not be read: ' + err);
      removeRunDependency('settings');
    });
  });
  Module.persistSettings = function () {
    FS.syncfs(false, function (err) {
      if (err) console.warn('stored settings could not be written: ' + err);
    });
  };

  // SDL resumes its audio context on touchstart, which is no user activation, so a touch-only phone would stay
  // silent; these events are, and the first one starts the sound.
  (function () {
    var events = ['touchend', 'pointerup', 'click', 'keydown'];
    function resume() {
      var audio = Module.SDL2 && Module.SDL2.audioContext;
      if (!audio) return;
      audio.resume().then(function () { console.log('audio running'); });
      events.forEach(function (e) { document.removeEventListener(e, resume, true); });
    }
    events.forEach(function (e) { document.addEventListener(e, resume, true); });
  })();

  // A phone plays in landscape and full screen; browsers allow both only from a user's touch.
  (function () {
    function landscape() {
      document.removeEventListener('touchend', landscape, true);
      var root = document.documentElement;
      var full = root.requestFullscreen ? root.requestFullscreen({ navigationUI: 'hide' }) : null;
      Promise.resolve(full).then(function () {
        if (screen.orientation && screen.orientation.lock) return screen.orientation.lock('landscape');
      }).catch(function () {});
    }
    document.addEventListener('touchend', landscape, true);
  })();

  // Progress lines in the console: when the game's code was ready to start, when the first frame was drawn
  // and how many have been since.
  Module.onRuntimeInitialized = function () {
    console.log('code ready at ' + Math.round(performance.now()) + ' ms');
  };
  (function () {
    var frames = 0;
    Module.postMainLoop = function () {
      frames++;
      if (frames === 1) {
        Module.setStatus('');
        requestAnimationFrame(function () {
          console.log('first frame drawn at ' + Math.round(performance.now()) + ' ms');
        });
      }
      if (frames === 60 || frames % 600 === 0) console.log('frames drawn: ' + frames);
    };
  })();
}

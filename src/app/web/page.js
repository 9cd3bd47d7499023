// The page around the game: the module's set-up (arguments, the record on the browser's storage),
// the console entry for tests and tools, and what a phone's browser grants only on a tap.
'use strict';

(function () {
  const canvas = document.getElementById('canvas');
  const status = document.getElementById('status');
  const recordFolder = '/record';

  // Copies the record's files into IndexedDB; a sync asked while one runs is done after it.
  let syncing = false;
  let syncAgain = false;
  function syncRecord() {
    if (syncing) {
      syncAgain = true;
      return;
    }
    syncing = true;
    FS.syncfs(false, (error) => {
      syncing = false;
      if (error) {
        console.error('strike30: record: cannot save into the browser storage:', error);
      }
      if (syncAgain) {
        syncAgain = false;
        syncRecord();
      }
    });
  }

  // The canvas's drawing buffer follows its size on screen, in device pixels.
  function fitCanvas() {
    const ratio = window.devicePixelRatio || 1;
    canvas.width = Math.round(canvas.clientWidth * ratio);
    canvas.height = Math.round(canvas.clientHeight * ratio);
  }

  window.Module = {
    canvas: canvas,
    arguments: ['--touch', '--data', recordFolder],
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    preRun: [() => {
      // The record is read from the browser's storage before the game opens it.
      FS.mkdir(recordFolder);
      FS.mount(IDBFS, {}, recordFolder);
      Module.addRunDependency('record');
      FS.syncfs(true, (error) => {
        if (error) {
          console.error('strike30: record: cannot read the browser storage:', error);
        }
        Module.removeRunDependency('record');
      });
    }],
    onRuntimeInitialized: () => {
      status.remove();
      Module.startedAt = performance.now();
    },
    setStatus: (text) => { if (status.isConnected) status.textContent = text || 'Loading…'; },
    s30SyncRecord: syncRecord,
    // Runs one console line and returns what it printed (its standard output, then its errors).
    s30Console: (line) => Module.ccall('s30_console_run', 'string', ['string'], [line]),
  };

  fitCanvas();
  window.addEventListener('resize', fitCanvas);

  // The service worker keeps the game for offline play (browsers run it on https and localhost).
  if ('serviceWorker' in navigator) {
    navigator.serviceWorker.register('sw.js').catch((error) => console.log('strike30: no offline copy:', error.message));
  }

  // A page put away may never come back: the game pauses as on a lost focus, which brings the
  // record to a safe point and so into the browser's storage.
  function pageHidden() {
    if (Module.calledRun) {
      Module.ccall('s30_page_hidden', null, [], []);
    }
  }
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden') pageHidden();
  });
  window.addEventListener('pagehide', pageHidden);

  // Full screen, landscape, the screen kept on and sound: a browser grants them on a tap only.
  let wakeLock = null;
  async function keepScreenOn() {
    if (!('wakeLock' in navigator) || (wakeLock && !wakeLock.released)) return;
    try {
      wakeLock = await navigator.wakeLock.request('screen');
    } catch (error) {
      console.log('strike30: the screen may dim:', error.message);
    }
  }
  function resumeAudio() {
    const contexts = (window.AL && AL.contexts) ? Object.values(AL.contexts) : [];
    for (const context of contexts) {
      if (context && context.audioCtx && context.audioCtx.state === 'suspended') {
        context.audioCtx.resume();
      }
    }
  }
  async function onFirstTap() {
    resumeAudio();
    keepScreenOn();
    const root = document.documentElement;
    if (!document.fullscreenElement && root.requestFullscreen) {
      try {
        await root.requestFullscreen({ navigationUI: 'hide' });
      } catch (error) {
        console.log('strike30: no full screen:', error.message);
      }
    }
    if (screen.orientation && screen.orientation.lock) {
      screen.orientation.lock('landscape').catch((error) => console.log('strike30: orientation kept:', error.message));
    }
  }
  // Audio may be suspended again (a call, another tab); every touch resumes it.
  canvas.addEventListener('touchend', resumeAudio, { passive: true });
  canvas.addEventListener('touchend', onFirstTap, { once: true, passive: true });
  canvas.addEventListener('mouseup', onFirstTap, { once: true });
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'visible' && wakeLock) keepScreenOn();
  });
})();

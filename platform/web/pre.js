// Runs before the game starts: the working database and the consent answers live in
// /data, an IndexedDB-backed folder, loaded before main and written back after every change
// so that closing the tab loses nothing.
Module['arguments'] = Module['arguments'] || ['--data-dir', '/data', '--content', '/content'];
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('tinker-anvil-data');
  FS.syncfs(true, function (error) {
    if (error) console.error('tinker-anvil: stored progress could not be loaded', error);
    // Watched only from here: loading the stored files writes them too.
    watch('write', function (stream) { return stream.path; });
    watch('rename', function (from, to) { return to; });
    watch('unlink', function (path) { return path; });
    watch('mkdir', function (path) { return path; });
    removeRunDependency('tinker-anvil-data');
  });

  // SQLite commits by writing and renaming files below /data; each such change schedules
  // one write-back, and changes during a write-back schedule the next.
  var syncing = false, again = false;
  function writeBack() {
    if (syncing) { again = true; return; }
    syncing = true;
    FS.syncfs(false, function (error) {
      if (error) console.error('tinker-anvil: progress could not be stored', error);
      syncing = false;
      Module['storedWrites'] = (Module['storedWrites'] || 0) + 1;
      if (again) { again = false; writeBack(); }
    });
  }
  var pending = null;
  function changed(path) {
    if (path.indexOf('/data/') !== 0 || pending !== null) return;
    pending = setTimeout(function () { pending = null; writeBack(); }, 0);
  }
  // For tests: true once every change has been written back.
  Module['storageIdle'] = function () { return !syncing && pending === null; };

  // A hidden tab gets no frames, so the game stands still; its sound stops with it, and a
  // write-back still waiting goes out before the page may be closed.
  document.addEventListener('visibilitychange', function () {
    var audio = gameAudio();
    if (document.hidden) {
      if (pending !== null) { clearTimeout(pending); pending = null; writeBack(); }
      if (audio && audio.state === 'running') audio.suspend();
    } else {
      resumeAudio();
    }
  });
  function watch(name, pathOf) {
    var original = FS[name];
    FS[name] = function () {
      var result = original.apply(FS, arguments);
      changed(pathOf.apply(null, arguments) || '');
      return result;
    };
  }
});

// Browsers let sound start only from a gesture they count as one: the end of a touch, a click,
// a key. SDL asks once, on touchstart, which a phone's browser does not count, so the sound
// would never start there; the page asks again on every such gesture while it is off.
function gameAudio() { return Module['SDL2'] && Module['SDL2'].audioContext; }
function resumeAudio() {
  var audio = gameAudio();
  if (audio && audio.state === 'suspended' && !document.hidden) audio.resume().catch(function () {});
}
['touchend', 'pointerup', 'click', 'keydown'].forEach(function (name) {
  document.addEventListener(name, resumeAudio, true);
});

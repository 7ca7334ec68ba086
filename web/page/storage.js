// The game's data folder in the browser: IDBFS, a folder in memory whose contents IndexedDB keeps. It is
// mounted and loaded from IndexedDB before main runs (the game reads its store at start), and the game asks
// for it to be saved back after each complete write (LastingStorage::AfterWrite). A save asked for while
// one runs follows it, so the last write always reaches IndexedDB.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('stored data');
  FS.syncfs(true, function (error) {
    if (error) console.error('The stored data could not be read from IndexedDB: ' + error);
    removeRunDependency('stored data');
  });
});

Module['dataSaves'] = 0; // saves finished; the browser tests wait on it before a reload
Module['dataSaving'] = false;
Module['saveDataFolder'] = (function () {
  var again = false;
  return function save() {
    if (Module['dataSaving']) {
      again = true;
      return;
    }
    Module['dataSaving'] = true;
    FS.syncfs(false, function (error) {
      Module['dataSaving'] = false;
      if (error) console.error('The stored data could not be saved to IndexedDB: ' + error);
      else Module['dataSaves']++;
      if (again) {
        again = false;
        save();
      }
    });
  };
})();

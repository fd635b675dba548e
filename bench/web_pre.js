// The benchmarks of the browser build run under node, with no page: the calls the program makes
// into the page (platform/browser/hooks.js) are answered here by doing nothing.
Module.morvane = {
  present() {},
  sound() {},
  saved() {},
  textInput() {},
  quit() {},
  focus() {},
  hush() {},
  say() {},
  tell() {},
  speech() {},
  loadSetting: () => null,
  saveSetting: () => false,
};

// The packed data files are written into the file system as the program starts, and the game
// reads a file that young again at each open, in case it changes again within the same tick of
// the clock. An installed data folder is older than that: its files are dated an hour back, so
// that the benchmarks measure the game as it runs after its first seconds.
Module.onRuntimeInitialized = () => {
  const past = Date.now() - 3600 * 1000;
  const dateBack = (dir) => {
    for (const name of FS.readdir(dir)) {
      if (name === '.' || name === '..') continue;
      const path = `${dir}/${name}`;
      if (FS.isDir(FS.stat(path).mode)) dateBack(path);
      else FS.utime(path, past, past);
    }
  };
  dateBack('/data');
};

// The calls the wasm program makes into the page (an emscripten --js-library, declared to the
// program in page_hooks.h). Each forwards to Module.morvane, the object page.js installs; the
// script player (tests/browser/play.mjs) drives that same page, and the benchmarks under node
// install an object that does nothing (bench/web_pre.js).
mergeInto(LibraryManager.library, {
  // A finished frame: 240 × 320 pixels of 0x00RRGGBB, rows top to bottom, at `pixels`.
  morvane_page_present: function (pixels) {
    Module.morvane.present(pixels);
  },
  // The program asked for a sound; `path` names the WAV file in the program's file system,
  // `volume` how loud it plays in percent.
  morvane_page_sound: function (path, volume) {
    Module.morvane.sound(UTF8ToString(path), volume);
  },
  // The program finished writing or removing a file: a saved mission or the resume slot, the
  // only files it writes in the browser. The page keeps those of /saves in the browser's storage.
  morvane_page_saved: function (path) {
    Module.morvane.saved(UTF8ToString(path));
  },
  // The program wants typed text (a file dialog is open) or no longer does, and where its name
  // field lies in game pixels: on a phone a tap there brings up the on-screen keyboard.
  morvane_page_text_input: function (on, x, y, width, height) {
    Module.morvane.textInput(on !== 0, x, y, width, height);
  },
  // The program ended through its own Exit.
  morvane_page_quit: function (code) {
    Module.morvane.quit(code);
  },
  // Where the keyboard's and the pad's focus is, in game pixels; a width of 0 hides the ring.
  morvane_page_focus: function (x, y, width, height) {
    Module.morvane.focus(x, y, width, height);
  },
  // The words of one input follow: what is still being said stops.
  morvane_page_hush: function () {
    Module.morvane.hush();
  },
  // Words of the game to say, UTF-8.
  morvane_page_say: function (text) {
    Module.morvane.say(UTF8ToString(text));
  },
  // Something went wrong that the player must know of and the game's picture may not show
  // (the mission could not be kept as the page went away, the game could not start): a sentence
  // for the page's notice, UTF-8.
  morvane_page_tell: function (text) {
    Module.morvane.tell(UTF8ToString(text));
  },
  // Whether the page speaks the words as well as showing them: the player's speech setting.
  morvane_page_speech: function (on) {
    Module.morvane.speech(on !== 0);
  },
  // A setting kept in the browser's storage (or given in the page's address), as a string the
  // program frees, or 0 for none.
  morvane_page_load_setting__deps: ['$stringToNewUTF8'],
  morvane_page_load_setting: function (key) {
    const value = Module.morvane.loadSetting(UTF8ToString(key));
    return value === null ? 0 : stringToNewUTF8(value);
  },
  // Keeps a setting in the browser's storage: 1 when it was, 0 when the storage refused it.
  morvane_page_save_setting: function (key, value) {
    return Module.morvane.saveSetting(UTF8ToString(key), UTF8ToString(value)) ? 1 : 0;
  },
});

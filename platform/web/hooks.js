// The calls the wasm program makes into the page (an emscripten --js-library). Each forwards to
// Module.morvane, the object the page (page.js) or the script player (web/play.mjs) installs, so
// that the program never depends on which of the two is listening.
mergeInto(LibraryManager.library, {
  // A finished frame: 240 × 320 pixels of 0x00RRGGBB, rows top to bottom, at `pixels`.
  morvane_host_present: function (pixels) {
    Module.morvane.present(pixels);
  },
  // The program asked for a sound; `path` names the WAV file in the program's file system.
  morvane_host_sound: function (path) {
    Module.morvane.sound(UTF8ToString(path));
  },
  // The program wrote a file completely (a save or the resume slot).
  morvane_host_saved: function (path) {
    Module.morvane.saved(UTF8ToString(path));
  },
  // The program wants typed text (a file name field has the focus) or no longer does; on a
  // phone this brings up the on-screen keyboard.
  morvane_host_text_input: function (on) {
    Module.morvane.textInput(on !== 0);
  },
  // The program ended through its own Exit.
  morvane_host_quit: function (code) {
    Module.morvane.quit(code);
  },
});

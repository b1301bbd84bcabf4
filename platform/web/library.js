// Emscripten helpers SDL's browser code calls from inline JavaScript, which the linker cannot
// see: pulled in through one named entry.
mergeInto(LibraryManager.library, {
  tinker_anvil_sdl_helpers__deps: ['$autoResumeAudioContext', '$dynCall'],
  tinker_anvil_sdl_helpers: function () {},
});

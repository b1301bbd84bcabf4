/*
 * Saves and picks files through the browser in Emscripten builds, while other builds get a null
 * backend. Saving offers the bytes as a download. Picking is asynchronous: Pick stores the
 * callback and opens the dialog, then the page asks for a buffer, copies the file into it and
 * reports the outcome. The bytes and the callback wait in two file-wide variables between those
 * calls, so only one pick is tracked at a time.
 */
#include "app/WebFileExchange.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <string>

namespace {

// The bytes as a file the browser downloads under `name`.
EM_JS(void, ta_download_file, (const char* name, const char* bytes, int length), {
  var blob = new Blob([HEAPU8.slice(bytes, bytes + length)], {type : 'text/plain'});
  var url = URL.createObjectURL(blob);
  var link = document.createElement('a');
  link.href = url;
  link.download = UTF8ToString(name);
  link.style.display = 'none';
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(function() { URL.revokeObjectURL(url); }, 60000);
});

// Opens the browser's file dialog; the answer comes back through tinker_anvil_file_picked
// (0 cancelled, 1 picked, 2 unreadable) with the bytes in the buffer tinker_anvil_file_buffer
// handed out.
EM_JS(void, ta_pick_file, (), {
  var input = document.createElement('input');
  input.type = 'file';
  input.accept = '.txt,text/plain';
  input.style.display = 'none';
  var answered = false;
  function answer(status, bytes, name) {
    // Several events can lead here, but each dialog answers only once.
    if (answered) return;
    answered = true;
    input.remove();
    if (bytes) {
      var at = Module.ccall('tinker_anvil_file_buffer', 'number', ['number'], [bytes.length]);
      // HEAPU8 is looked up after the call because allocating the buffer may grow the memory,
      // which replaces that view.
      HEAPU8.set(bytes, at);
    }
    Module.ccall('tinker_anvil_file_picked', null, [ 'number', 'string' ], [ status, name ]);
  }
  input.addEventListener('change', function() {
    var file = input.files && input.files[0];
    if (!file) return answer(0, null, '');
    file.arrayBuffer().then(function(buffer) { answer(1, new Uint8Array(buffer), file.name); },
                            function() { answer(2, null, file.name); });
  });
  input.addEventListener('cancel', function() { answer(0, null, ''); });
  document.body.appendChild(input);
  input.click();
});

using engine::services::FileExchange;
using engine::services::FilePicked;

std::string pickedBytes;
FileExchange::PickDone pickDone;  // the one pick the page waits on

class WebFileExchange : public FileExchange::Backend {
 public:
  void Save(const std::string& name, const std::string& bytes, FileExchange::SaveDone done) override {
    ta_download_file(name.c_str(), bytes.data(), static_cast<int>(bytes.size()));
    // Success here means that the download was handed to the browser. The page does not learn
    // whether the file was stored.
    done({true, name});
  }
  void Pick(const std::string&, FileExchange::PickDone done) override {
    // A dialog the player left without an answer is replaced by the new one.
    pickDone = std::move(done);
    ta_pick_file();
  }
};

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE char* tinker_anvil_file_buffer(int length) {
  // A zero or negative length gives an empty buffer. The pointer holds only until pickedBytes is
  // next changed.
  pickedBytes.assign(static_cast<size_t>(length > 0 ? length : 0), '\0');
  return pickedBytes.data();
}

extern "C" EMSCRIPTEN_KEEPALIVE void tinker_anvil_file_picked(int status, const char* name) {
  // With no pick waiting, the answer is dropped.
  if (!pickDone) return;
  FilePicked picked;
  picked.outcome = status == 1   ? FilePicked::Outcome::Picked
                   : status == 2 ? FilePicked::Outcome::Unreadable
                                 : FilePicked::Outcome::Cancelled;
  picked.where = name ? name : "";
  if (status == 1) picked.bytes = std::move(pickedBytes);
  // A moved-from string has unspecified content, so it is emptied explicitly. This also drops any
  // bytes left over when the pick did not succeed.
  pickedBytes.clear();
  // The callback is taken out of the shared variable before it runs, so it can start another pick
  // without having the new callback wiped afterwards.
  auto done = std::move(pickDone);
  pickDone = nullptr;
  done(picked);
}

namespace app {
std::unique_ptr<engine::services::FileExchange::Backend> MakeWebFileExchange() {
  return std::make_unique<WebFileExchange>();
}
}  // namespace app

#else

namespace app {
std::unique_ptr<engine::services::FileExchange::Backend> MakeWebFileExchange() { return nullptr; }
}  // namespace app

#endif

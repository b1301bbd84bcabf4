#pragma once
// What the game asks of the application: quit, open a link, who and where it runs.
#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class Platform { Android, Desktop };

class Application {
 public:
  std::string identifier = "com.tinkeranvil.game";
  Platform platform = Platform::Android;
  std::string systemLanguage = "en";  // ISO code of the device language ("pl", "de", ...)
  bool systemReducedMotion = false;   // the device asks apps for less motion

  void Quit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }
  // Ends the run with a failure status (a command-line request the game cannot carry out).
  void Quit(int status) {
    exitStatus_ = status;
    quitRequested_ = true;
  }
  // The status the process should end with: 0, or what the game reported as failing.
  int ExitStatus() const { return exitStatus_; }
  // Records a failure (no usable database) without ending the run: a window keeps showing it.
  void SetExitStatus(int status) { exitStatus_ = status; }

  // Opens a store link or web page with the system's opener when one is installed (a run
  // with a window); every link is logged either way.
  void OpenURL(const std::string& url);
  // The system's opener: true when it took the link.
  void SetUrlOpener(std::function<bool(const std::string&)> opener) { opener_ = std::move(opener); }
  const std::vector<std::string>& OpenedUrls() const { return opened_; }

 private:
  bool quitRequested_ = false;
  int exitStatus_ = 0;
  std::vector<std::string> opened_;
  std::function<bool(const std::string&)> opener_;
};

}  // namespace engine

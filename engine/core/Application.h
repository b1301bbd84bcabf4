#pragma once
// What the game asks of the application: quit, open a link, who and where it runs.
#include <string>
#include <vector>

namespace engine {

enum class Platform { Android, Desktop };

class Application {
 public:
  std::string identifier = "com.tinkeranvil.game";
  Platform platform = Platform::Android;
  std::string systemLanguage = "en";  // ISO code of the device language ("pl", "de", ...)

  void Quit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }

  // Opens a store link or web page; a desktop run only logs it.
  void OpenURL(const std::string& url);
  const std::vector<std::string>& OpenedUrls() const { return opened_; }

 private:
  bool quitRequested_ = false;
  std::vector<std::string> opened_;
};

}  // namespace engine

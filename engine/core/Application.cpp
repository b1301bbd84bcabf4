/*
 * Records and logs each link before trying the opener, so refused ones are kept too.
 */
#include "engine/core/Application.h"

#include "engine/core/Log.h"

namespace engine {

void Application::OpenURL(const std::string& url) {
  opened_.push_back(url);
  LogInfo("open url: " + url);
  if (opener_ && !opener_(url)) LogError("cannot open url: " + url);
}

}  // namespace engine

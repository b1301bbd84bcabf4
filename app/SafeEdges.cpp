#include "app/SafeEdges.h"

#include <mutex>

#ifdef __ANDROID__
#include <jni.h>
#endif

namespace app {
namespace {
std::mutex safeMutex;
engine::Insets platformFractions;
}  // namespace

void SetPlatformSafeFractions(engine::Insets fractions) {
  std::lock_guard lock(safeMutex);
  platformFractions = fractions;
}

engine::Insets PlatformSafeFractions() {
  std::lock_guard lock(safeMutex);
  return platformFractions;
}

engine::Insets SafeInsetsInPixels(const std::optional<engine::Insets>& flagUnits, int width, int height) {
  if (flagUnits) return *flagUnits * engine::CanvasPixelsPerUnit(width, height);
  engine::Insets f = PlatformSafeFractions();
  float w = static_cast<float>(width), h = static_cast<float>(height);
  return {f.top * h, f.right * w, f.bottom * h, f.left * w};
}

}  // namespace app

#ifdef __ANDROID__
// Called by the activity (docs/android.md) from onApplyWindowInsets with the display cutout's
// and system bars' insets in window pixels, and the window's size.
extern "C" JNIEXPORT void JNICALL Java_com_tinkeranvil_game_GameActivity_nativeSetSafeInsets(
    JNIEnv*, jclass, jint top, jint right, jint bottom, jint left, jint width, jint height) {
  if (width <= 0 || height <= 0) return;
  float w = static_cast<float>(width), h = static_cast<float>(height);
  app::SetPlatformSafeFractions({top / h, right / w, bottom / h, left / w});
}
#endif

#pragma once
// Renders item pictures from a colour emoji font: one emoji, or a main emoji with a second
// one in its lower right corner, scaled into a square PNG with a transparent background.
#include <string>
#include <vector>

struct _TTF_Font;

class EmojiRenderer {
 public:
  EmojiRenderer() = default;
  ~EmojiRenderer();
  EmojiRenderer(const EmojiRenderer&) = delete;
  EmojiRenderer& operator=(const EmojiRenderer&) = delete;

  // Opens the font at its bitmap strike size. False with `error` when it cannot be used.
  bool Open(const std::string& fontPath, int strikeSize, std::string& error);
  // Writes a `size` x `size` PNG of the emoji to `path`.
  bool Render(const std::vector<std::string>& emoji, int size, const std::string& path, std::string& error);

 private:
  _TTF_Font* font_ = nullptr;
};

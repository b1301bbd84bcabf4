#pragma once
// Where a picture is fully transparent, fully opaque or in between, as runs along each row,
// so a blit can skip the transparent parts without reading them and copy the opaque ones.
#include <cstdint>
#include <vector>

struct SDL_Surface;

namespace engine::render {

class AlphaRuns {
 public:
  enum class Kind : uint8_t { Clear, Solid, Mixed };
  struct Run {
    int begin, end;  // pixel columns [begin, end)
    Kind kind;
  };
  // Reads an ARGB8888 surface.
  explicit AlphaRuns(const SDL_Surface* surface);

  const Run* RowBegin(int y) const { return runs_.data() + rowStart_[y]; }
  const Run* RowEnd(int y) const { return runs_.data() + rowStart_[y + 1]; }
  int height() const { return static_cast<int>(rowStart_.size()) - 1; }
  bool AllSolid() const { return allSolid_; }  // every pixel fully opaque

 private:
  std::vector<Run> runs_;
  std::vector<uint32_t> rowStart_;  // runs of row y: [rowStart_[y], rowStart_[y + 1])
  bool allSolid_ = true;
};

}  // namespace engine::render

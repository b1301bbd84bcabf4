#include "engine/render/Backdrop.h"

#include <algorithm>
#include <cstring>

#include "engine/render/SoftBlit.h"

namespace engine::render {
namespace {

constexpr size_t kLongestChain = 8;  // blits looked at after the covering one
constexpr int kFramesToGrow = 3;

void CopyPixels(SDL_Surface* to, const SDL_Surface* from) {
  for (int row = 0; row < to->h; ++row)
    std::memcpy(static_cast<uint8_t*>(to->pixels) + row * to->pitch,
                static_cast<const uint8_t*>(from->pixels) + row * from->pitch,
                static_cast<size_t>(to->w) * 4);
}

}  // namespace

Backdrop::Backdrop(SDL_Surface* target) : target_(target) {}

Backdrop::~Backdrop() {
  Release();
  if (kept_) SDL_FreeSurface(kept_);
}

SDL_Rect Backdrop::ClipOf(const std::optional<SDL_Rect>& wanted) const {
  SDL_Rect whole{0, 0, target_->w, target_->h};
  if (!wanted) return whole;
  SDL_Rect clip{};
  if (!SDL_IntersectRect(&whole, &*wanted, &clip)) return {0, 0, 0, 0};
  return clip;
}

Backdrop::Key Backdrop::KeyOf(const BlitOp& op) const {
  uint32_t mod = static_cast<uint32_t>(op.mod.a) << 24 | op.mod.r << 16 | op.mod.g << 8 | op.mod.b;
  SDL_Rect c = ClipOf(op.clip);
  Key key{op.picture, op.from.x, op.from.y, op.from.w, op.from.h, op.x, op.y, mod, op.blend};
  key.cx = c.x;
  key.cy = c.y;
  key.cw = c.w;
  key.ch = c.h;
  return key;
}

bool Backdrop::Covers(const BlitOp& op) const {
  if (op.picture.empty()) return false;
  SDL_Rect clip = ClipOf(op.clip);
  if (clip.x != 0 || clip.y != 0 || clip.w != target_->w || clip.h != target_->h) return false;
  // The placed part, once the source part is clipped to its picture (as SoftBlit does).
  int sx = std::max(op.from.x, 0), sy = std::max(op.from.y, 0);
  int sx1 = std::min(op.from.x + op.from.w, op.src->w), sy1 = std::min(op.from.y + op.from.h, op.src->h);
  int x = op.x + sx - op.from.x, y = op.y + sy - op.from.y;
  if (x > 0 || y > 0 || x + sx1 - sx < target_->w || y + sy1 - sy < target_->h) return false;
  return !op.blend || (op.mod.a == 255 && op.runs && op.runs->AllSolid());
}

bool Backdrop::Large(const BlitOp& op) const {
  // Small pictures cost little to draw and are the ones that move; keeping them would only
  // make the kept start miss more often.
  SDL_Rect clip = ClipOf(op.clip);
  int x0 = std::max(op.x, clip.x), y0 = std::max(op.y, clip.y);
  int x1 = std::min(op.x + op.from.w, clip.x + clip.w), y1 = std::min(op.y + op.from.h, clip.y + clip.h);
  return x1 > x0 && y1 > y0 && 4 * (x1 - x0) * (y1 - y0) >= target_->w * target_->h;
}

void Backdrop::BeginFrame() {
  Settle();
  clearPending_ = true;
}

void Backdrop::Blit(const BlitOp& op) {
  Key key = KeyOf(op);
  if (Covers(op)) {
    // Whatever was drawn or held back before is hidden under it.
    Release();
    clearPending_ = false;
    if (!chain_.empty()) {
      // The previous frame's start is known now: keep as much as the last two shared.
      size_t same = 0;
      while (same < chain_.size() && same < lastChain_.size() && chain_[same] == lastChain_[same]) ++same;
      // A longer start is trusted after a few frames in a row: a moment of stillness in an
      // animation would otherwise be kept only to miss in the next frame.
      size_t length = same >= 2 ? same : 0;
      if (length <= keepLength_) {
        keepLength_ = length;
        growSeen_ = 0;
      } else if (length == growTo_ && ++growSeen_ >= kFramesToGrow) {
        keepLength_ = length;
      } else if (length != growTo_) {
        growTo_ = length;
        growSeen_ = 1;
      }
      lastChain_ = std::move(chain_);
    }
    chain_.assign(1, key);
    chainOpen_ = true;
    if (kept_ && keptKeys_.front() == key) {
      held_.push_back(op);
      ++op.src->refcount;
      return;
    }
    Draw(op);
    return;
  }
  if (chainOpen_) {
    if (op.picture.empty() || chain_.size() >= kLongestChain || !Large(op))
      chainOpen_ = false;
    else
      chain_.push_back(key);
  }
  if (!held_.empty()) {
    if (chainOpen_ && held_.size() < keptKeys_.size() && keptKeys_[held_.size()] == key) {
      held_.push_back(op);
      ++op.src->refcount;
      if (held_.size() == keptKeys_.size()) {
        CopyPixels(target_, kept_);
        Release();
      }
      return;
    }
    DrawHeld();
  }
  if (clearPending_) Clear();
  Draw(op);
  if (chainOpen_) MaybeKeep(chain_.size());
}

void Backdrop::MaybeKeep(size_t drawn) {
  // Right after the start frames share has been drawn (and it is not the kept one yet).
  if (keepLength_ < 2 || drawn != keepLength_ || chain_.size() < drawn || lastChain_.size() < drawn) return;
  if (!std::equal(chain_.begin(), chain_.begin() + drawn, lastChain_.begin())) return;
  if (keptKeys_.size() == drawn && std::equal(keptKeys_.begin(), keptKeys_.end(), chain_.begin())) return;
  if (!kept_) kept_ = SDL_CreateRGBSurfaceWithFormat(0, target_->w, target_->h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!kept_) return;
  CopyPixels(kept_, target_);
  keptKeys_.assign(chain_.begin(), chain_.begin() + drawn);
}

void Backdrop::Settle() {
  if (!held_.empty()) DrawHeld();
  if (clearPending_) Clear();
  chainOpen_ = false;
}

void Backdrop::Fill(const SDL_Rect& rect, SDL_Color colour, const std::optional<SDL_Rect>& clip) {
  Settle();
  SDL_Rect area = ClipOf(clip);
  if (area.w <= 0 || area.h <= 0) return;
  SDL_SetClipRect(target_, &area);
  SoftFill(target_, rect, colour);
}

void Backdrop::Draw(const BlitOp& op) {
  // The surface's clip is this blit's alone: SDL sets its own before each of its draws.
  SDL_Rect clip = ClipOf(op.clip);
  if (clip.w <= 0 || clip.h <= 0) return;
  SDL_SetClipRect(target_, &clip);
  SoftBlit(op.src, op.from, target_, op.x, op.y, op.mod, op.blend, op.runs.get());
}

void Backdrop::DrawHeld() {
  // The held blits are the start of this frame's chain; a shorter start may be worth keeping.
  for (size_t i = 0; i < held_.size(); ++i) {
    Draw(held_[i]);
    MaybeKeep(i + 1);
  }
  Release();
}

void Backdrop::Release() {
  for (BlitOp& op : held_) SDL_FreeSurface(op.src);  // drops the reference taken when held
  held_.clear();
}

void Backdrop::Clear() {
  SDL_SetClipRect(target_, nullptr);
  SDL_FillRect(target_, nullptr, SDL_MapRGBA(target_->format, 0, 0, 0, 255));
  clearPending_ = false;
}

}  // namespace engine::render

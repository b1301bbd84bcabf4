#include "engine/render/Backdrop.h"

#include <algorithm>
#include <cstring>

#include "engine/render/DamageTiles.h"
#include "engine/render/SoftBlit.h"

namespace engine::render {
namespace {

constexpr size_t kLongestChain = 8;  // blits looked at after the covering one
constexpr int kFramesToGrow = 3;
constexpr int kTile = 16;
// Past this share of the surface, drawing the changed tiles costs about what drawing the
// whole frame (with its kept start) does.
constexpr double kMostChanged = 0.7;

void CopyPixels(SDL_Surface* to, const SDL_Surface* from, const SDL_Rect& area) {
  for (int row = area.y; row < area.y + area.h; ++row)
    std::memcpy(static_cast<uint8_t*>(to->pixels) + row * to->pitch + area.x * 4,
                static_cast<const uint8_t*>(from->pixels) + row * from->pitch + area.x * 4,
                static_cast<size_t>(area.w) * 4);
}

bool Meet(const SDL_Rect& a, const SDL_Rect& b, SDL_Rect& both) { return SDL_IntersectRect(&a, &b, &both); }

void DrawOp(SDL_Surface* to, const BlitOp& op, const SDL_Rect& clip) {
  SDL_SetClipRect(to, &clip);
  if (op.src)
    SoftBlit(op.src, op.from, to, op.x, op.y, op.mod, op.blend, op.runs.get());
  else
    SoftFill(to, op.from, op.mod);
}

}  // namespace

Backdrop::Backdrop(SDL_Surface* target) : target_(target) {}

Backdrop::~Backdrop() {
  Release(held_);
  Release(ops_);
  Release(lastOps_);
  if (kept_) SDL_FreeSurface(kept_);
}

SDL_Rect Backdrop::ClipOf(const std::optional<SDL_Rect>& wanted) const {
  SDL_Rect whole{0, 0, target_->w, target_->h};
  if (!wanted) return whole;
  SDL_Rect clip{};
  if (!SDL_IntersectRect(&whole, &*wanted, &clip)) return {0, 0, 0, 0};
  return clip;
}

SDL_Rect Backdrop::AreaOf(const BlitOp& op) const {
  SDL_Rect placed = op.src ? PlacedArea(op.src, op.from, op.x, op.y) : op.from, area{};
  if (!Meet(placed, ClipOf(op.clip), area)) return {0, 0, 0, 0};
  return area;
}

bool Backdrop::SameDrawing(const BlitOp& a, const BlitOp& b) const {
  // Pictures are told apart by their surfaces: both frames hold theirs, so no other picture
  // can take the same address meanwhile.
  auto mod = [](SDL_Color c) { return static_cast<uint32_t>(c.a) << 24 | c.r << 16 | c.g << 8 | c.b; };
  SDL_Rect ca = ClipOf(a.clip), cb = ClipOf(b.clip);
  return a.src == b.src && a.runs == b.runs && SDL_RectEquals(&a.from, &b.from) && a.x == b.x && a.y == b.y &&
         mod(a.mod) == mod(b.mod) && a.blend == b.blend && SDL_RectEquals(&ca, &cb);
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
  if (op.picture.empty() || !op.src) return false;
  SDL_Rect clip = ClipOf(op.clip);
  if (clip.x != 0 || clip.y != 0 || clip.w != target_->w || clip.h != target_->h) return false;
  SDL_Rect placed = PlacedArea(op.src, op.from, op.x, op.y);
  if (placed.x > 0 || placed.y > 0 || placed.x + placed.w < target_->w || placed.y + placed.h < target_->h)
    return false;
  return !op.blend || (op.mod.a == 255 && op.runs && op.runs->AllSolid());
}

bool Backdrop::Large(const BlitOp& op) const {
  // Small pictures cost little to draw and are the ones that move; keeping them would only
  // make the kept start miss more often.
  SDL_Rect area = AreaOf(op);
  return 4 * area.w * area.h >= target_->w * target_->h;
}

void Backdrop::BeginFrame() {
  Settle();
  Release(lastOps_);
  lastOps_ = std::move(ops_);
  ops_.clear();
  lastShown_ = frameAlone_;
  frameAlone_ = true;
  compared_ = false;
  drawn_ = 0;
  clearPending_ = true;
}

void Backdrop::Blit(const BlitOp& op) {
  ops_.push_back(op);
  ++op.src->refcount;
}

void Backdrop::Fill(const SDL_Rect& rect, SDL_Color colour, const std::optional<SDL_Rect>& clip) {
  ops_.push_back({std::string(), nullptr, rect, 0, 0, colour, true, nullptr, clip});
}

void Backdrop::Settle() {
  if (!compared_) {
    compared_ = true;
    if (frameAlone_ && lastShown_ && DrawChanges()) {
      drawn_ = ops_.size();
      clearPending_ = false;
    }
  }
  for (; drawn_ < ops_.size(); ++drawn_) Immediately(ops_[drawn_]);
  if (!held_.empty()) DrawHeld();
  if (clearPending_) Clear();
  chainOpen_ = false;
}

void Backdrop::SettleForSdl() {
  frameAlone_ = false;
  Settle();
}

bool Backdrop::DrawChanges() {
  DamageTiles tiles(target_->w, target_->h, kTile);
  auto mark = [&](const std::vector<BlitOp>& ops, size_t from, size_t to) {
    for (size_t i = from; i < to; ++i) tiles.Mark(AreaOf(ops[i]));
  };
  size_t now = ops_.size(), before = lastOps_.size();
  if (now == before) {
    // Draw by draw: where a pixel lies under none of the differing ones, it sees the same
    // draws in the same order as last time.
    for (size_t i = 0; i < now; ++i)
      if (!SameDrawing(ops_[i], lastOps_[i])) {
        tiles.Mark(AreaOf(ops_[i]));
        tiles.Mark(AreaOf(lastOps_[i]));
      }
  } else {
    // Some draws came or went: alike from the start and from the end, changed between.
    size_t head = 0, tail = 0, shorter = std::min(now, before);
    while (head < shorter && SameDrawing(ops_[head], lastOps_[head])) ++head;
    while (tail < shorter - head && SameDrawing(ops_[now - 1 - tail], lastOps_[before - 1 - tail])) ++tail;
    mark(ops_, head, now - tail);
    mark(lastOps_, head, before - tail);
  }
  std::vector<SDL_Rect> areas = tiles.Rects();
  long changed = 0;
  for (const SDL_Rect& a : areas) changed += static_cast<long>(a.w) * a.h;
  if (changed > kMostChanged * target_->w * target_->h) return false;
  KeepStillStart();
  size_t first = KeptStart();
  for (const SDL_Rect& area : areas) DrawInside(area, first);
  return true;
}

size_t Backdrop::KeptStart() const {
  if (!kept_ || keptKeys_.empty() || keptKeys_.size() > ops_.size()) return 0;
  for (size_t i = 0; i < keptKeys_.size(); ++i)
    if (!(keptKeys_[i] == KeyOf(ops_[i]))) return 0;
  return keptKeys_.size();
}

void Backdrop::KeepStillStart() {
  // The frame's covering picture and the large ones right after it, when the last frame drew
  // them alike too, are drawn once onto the kept surface; the changed tiles copy them from there.
  size_t length = 0;
  while (length < ops_.size() && length < lastOps_.size() && length <= kLongestChain) {
    const BlitOp& op = ops_[length];
    bool start = length == 0 ? Covers(op) : !op.picture.empty() && op.src && Large(op);
    if (!start || !SameDrawing(op, lastOps_[length])) break;
    ++length;
  }
  if (length < 2) return;
  if (KeptStart() > 0) return;  // what is kept is this frame's start already
  if (!kept_) kept_ = SDL_CreateRGBSurfaceWithFormat(0, target_->w, target_->h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!kept_) return;
  keptKeys_.clear();
  for (size_t i = 0; i < length; ++i) {
    DrawOp(kept_, ops_[i], ClipOf(ops_[i].clip));
    keptKeys_.push_back(KeyOf(ops_[i]));
  }
}

void Backdrop::DrawInside(const SDL_Rect& area, size_t first) {
  if (first > 0)
    CopyPixels(target_, kept_, area);
  else if (ops_.empty() || !Covers(ops_.front())) {
    SDL_SetClipRect(target_, &area);
    SDL_FillRect(target_, nullptr, SDL_MapRGBA(target_->format, 0, 0, 0, 255));
  }
  for (size_t i = first; i < ops_.size(); ++i) {
    SDL_Rect clip{}, drawn{};
    if (Meet(ClipOf(ops_[i].clip), area, clip) && Meet(AreaOf(ops_[i]), clip, drawn))
      DrawOp(target_, ops_[i], clip);
  }
}

void Backdrop::Immediately(const BlitOp& op) {
  if (!op.src) {
    // A fill ends the frame's start like any unnamed draw.
    if (!held_.empty()) DrawHeld();
    if (clearPending_) Clear();
    chainOpen_ = false;
    Draw(op);
    return;
  }
  Key key = KeyOf(op);
  if (Covers(op)) {
    // Whatever was drawn or held back before is hidden under it.
    Release(held_);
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
        CopyPixels(target_, kept_, {0, 0, target_->w, target_->h});
        Release(held_);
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
  CopyPixels(kept_, target_, {0, 0, target_->w, target_->h});
  keptKeys_.assign(chain_.begin(), chain_.begin() + drawn);
}

void Backdrop::Draw(const BlitOp& op) {
  // The surface's clip is this draw's alone: SDL sets its own before each of its draws.
  SDL_Rect clip = ClipOf(op.clip);
  if (clip.w > 0 && clip.h > 0) DrawOp(target_, op, clip);
}

void Backdrop::DrawHeld() {
  // The held blits are the start of this frame's chain; a shorter start may be worth keeping.
  for (size_t i = 0; i < held_.size(); ++i) {
    Draw(held_[i]);
    MaybeKeep(i + 1);
  }
  Release(held_);
}

void Backdrop::Release(std::vector<BlitOp>& ops) {
  for (BlitOp& op : ops)
    if (op.src) SDL_FreeSurface(op.src);  // drops the reference taken when recorded
  ops.clear();
}

void Backdrop::Clear() {
  SDL_SetClipRect(target_, nullptr);
  SDL_FillRect(target_, nullptr, SDL_MapRGBA(target_->format, 0, 0, 0, 255));
  clearPending_ = false;
}

}  // namespace engine::render

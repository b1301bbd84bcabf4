#include "engine/render/SdlPainter.h"

#include <SDL.h>

#include <cmath>

#include "engine/core/Resources.h"
#include "engine/render/Screen.h"
#include "engine/render/SoftBlit.h"
#include "engine/ui/RectLayout.h"

namespace engine::render {
namespace {

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255)); }
SDL_Color ToSdl(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

// True when the map keeps right angles (rotation, per-axis scale, mirroring): the cheap
// rotated-copy path can draw it; shears need triangles.
bool KeepsRightAngles(Vec2 u, Vec2 v) {
  float dot = u.x * v.x + u.y * v.y;
  return std::fabs(dot) <= 1e-4f * (u.Length() * v.Length() + 1e-12f);
}

bool IsSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

void Modulate(SDL_Texture* texture, SDL_Color c, SDL_BlendMode blend) {
  SDL_SetTextureBlendMode(texture, blend);
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
}

}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer, Resources& resources)
    : renderer_(renderer),
      offscreen_(OffscreenScreen::SurfaceOf(renderer)),
      resources_(resources),
      textures_(renderer, IsSoftware(renderer)),
      texts_(renderer, 4u << 20, 48, offscreen_ != nullptr) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  resources_.SetImageSizeReader([this](const std::string& file) { return textures_.Size(file); });
  if (offscreen_) {
    backdrop_ = std::make_unique<Backdrop>(offscreen_);
    OffscreenScreen::Hook(
        renderer_,
        [this] {
          SDL_RenderFlush(renderer_);
          backdrop_->BeginFrame();
        },
        [this] {
          SDL_RenderFlush(renderer_);
          backdrop_->Settle();
        });
  }
}

SdlPainter::~SdlPainter() {
  resources_.SetImageSizeReader(nullptr);
  if (backdrop_ && OffscreenScreen::SurfaceOf(renderer_) == offscreen_) {
    OffscreenScreen::Hook(renderer_, nullptr, nullptr);
    backdrop_->Settle();
  }
}

bool SdlPainter::CanBlit() const {
  // The renderer's clip is ours (ApplyClip) and goes with every blit, so it allows blits.
  if (!offscreen_ || SDL_GetRenderTarget(renderer_)) return false;
  float sx = 1, sy = 1;
  SDL_RenderGetScale(renderer_, &sx, &sy);
  SDL_Rect view{};
  SDL_RenderGetViewport(renderer_, &view);
  if (sx != 1 || sy != 1 || view.x != 0 || view.y != 0) return false;
  // What SDL still has queued must land first.
  SDL_RenderFlush(renderer_);
  return true;
}

void SdlPainter::BeforeSdl() {
  if (backdrop_) backdrop_->SettleForSdl();
}

void SdlPainter::PushClip(const Rect& rect, const DrawState& state) {
  clips_.Push(rect, state.toScreen);
  ApplyClip();
}

void SdlPainter::PopClip() {
  clips_.Pop();
  ApplyClip();
}

void SdlPainter::ApplyClip() {
  std::optional<SDL_Rect> wanted;
  if (clips_.active()) {
    const Rect& c = clips_.top();
    clip_ = {static_cast<int>(c.x), static_cast<int>(c.y), static_cast<int>(c.w), static_cast<int>(c.h)};
    // Nothing is drawn under an empty clip, so SDL keeps the one it has.
    if (clip_.w <= 0 || clip_.h <= 0) return;
    wanted = clip_;
  }
  if (wanted.has_value() == sdlClip_.has_value() && (!wanted || SDL_RectEquals(&*wanted, &*sdlClip_))) return;
  SDL_RenderSetClipRect(renderer_, wanted ? &*wanted : nullptr);
  sdlClip_ = wanted;
}

void SdlPainter::DrawPiece(const Source& source, const Piece& p, const Affine& m, Color mod) {
  if (p.dst.w <= 0 || p.dst.h <= 0 || p.sw <= 0 || p.sh <= 0) return;
  if (clips_.active() && !clips_.Shows(MapRect(m, p.dst))) return;
  SDL_Texture* texture = source.texture;
  Vec2 u = m.ApplyVector({1, 0}), v = m.ApplyVector({0, 1});
  SDL_Color c = ToSdl(mod);
  // Opaque pictures drawn fully opaque are copied, which is much cheaper than blending.
  SDL_BlendMode blend = source.opaque && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  if (KeepsRightAngles(u, v)) {
    float w = u.Length() * p.dst.w, h = v.Length() * p.dst.h;
    Vec2 centre = m.Apply(p.dst.Center());
    SDL_FRect dst{centre.x - w / 2, centre.y - h / 2, w, h};
    SDL_Rect src{static_cast<int>(std::lround(p.sx)), static_cast<int>(std::lround(p.sy)),
                 std::max(1, static_cast<int>(std::lround(p.sw))),
                 std::max(1, static_cast<int>(std::lround(p.sh)))};
    double angle = std::atan2(u.y, u.x) * 180.0 / kPi;
    // Object y runs up and screen y down, so the usual map has a negative cross product;
    // a positive one means the picture is mirrored.
    bool mirrored = u.x * v.y - u.y * v.x > 0;
    bool upright = !mirrored && std::fabs(angle) < 1e-3;
    bool whole = p.sx == 0 && p.sy == 0 && p.sw == source.width && p.sh == source.height;
    bool direct = upright && CanBlit();
    auto blit = [&](std::string picture, SDL_Surface* pixels, std::shared_ptr<const AlphaRuns> runs,
                    SDL_Rect from, int x, int y) {
      BlitOp op{std::move(picture), pixels, from, x, y, c, blend != SDL_BLENDMODE_NONE, std::move(runs), {}};
      if (clips_.active()) op.clip = clip_;
      backdrop_->Blit(op);
    };
    // A size the cache keeps no copy of (a frame of an animation) is stretched for this draw
    // alone, which costs far less than SDL's scaled blend.
    auto blitOnce = [&](const SDL_Rect* part, int width, int height, int x, int y) {
      SDL_Surface* once = textures_.StretchedCopy(*source.file, width, height, part);
      if (!once) return false;
      blit(std::string(), once, nullptr, {0, 0, width, height}, x, y);
      SDL_FreeSurface(once);  // the backdrop holds it while it needs it
      return true;
    };
    if (upright && whole && source.file) {
      int sw = static_cast<int>(std::lround(w)), sh = static_cast<int>(std::lround(h));
      if (sw != source.width || sh != source.height) {
        TextureCache::Pixels copy =
            direct ? textures_.ScaledSurface(*source.file, sw, sh) : TextureCache::Pixels{};
        if (copy.surface) {
          blit(*source.file + "@" + std::to_string(sw) + "x" + std::to_string(sh), copy.surface,
               std::move(copy.runs), {0, 0, sw, sh}, static_cast<int>(std::lround(dst.x)),
               static_cast<int>(std::lround(dst.y)));
          return;
        }
        if (direct && blitOnce(nullptr, sw, sh, static_cast<int>(std::lround(dst.x)),
                               static_cast<int>(std::lround(dst.y))))
          return;
        if (SDL_Texture* copy = direct ? nullptr : textures_.ScaledCopy(*source.file, sw, sh)) {
          BeforeSdl();
          Modulate(copy, c, blend);
          SDL_Rect at{static_cast<int>(std::lround(dst.x)), static_cast<int>(std::lround(dst.y)), sw, sh};
          SDL_RenderCopy(renderer_, copy, nullptr, &at);
          return;
        }
      }
    }
    // Whole pixels from rounded edges: the pieces of a nine-slice share their edges, so
    // rounding each edge once leaves no gap between neighbours at any scale.
    int ix = static_cast<int>(std::lround(dst.x)), iy = static_cast<int>(std::lround(dst.y));
    int iw = static_cast<int>(std::lround(dst.x + dst.w)) - ix,
        ih = static_cast<int>(std::lround(dst.y + dst.h)) - iy;
    if (iw <= 0 || ih <= 0) return;
    if (direct && source.pixels && std::fabs(dst.w - src.w) < 1e-3f && std::fabs(dst.h - src.h) < 1e-3f) {
      blit(source.file ? *source.file : std::string(), source.pixels, source.runs, src, ix, iy);
      return;
    }
    if (direct && source.file && !whole) {
      // A stretched part (a nine-slice middle, a filled bar) drawn at one size again and
      // again: scaled once, as SDL would at each draw.
      TextureCache::Pixels copy = textures_.ScaledSurface(*source.file, iw, ih, &src);
      if (copy.surface) {
        blit(*source.file + "|" + std::to_string(src.x) + "," + std::to_string(src.y) + "," +
                 std::to_string(src.w) + "," + std::to_string(src.h) + "@" + std::to_string(iw) + "x" +
                 std::to_string(ih),
             copy.surface, std::move(copy.runs), {0, 0, iw, ih}, ix, iy);
        return;
      }
      if (blitOnce(&src, iw, ih, ix, iy)) return;
    }
    BeforeSdl();
    Modulate(texture, c, blend);
    if (upright) {
      SDL_Rect at{ix, iy, iw, ih};
      SDL_RenderCopy(renderer_, texture, &src, &at);
    } else
      SDL_RenderCopyExF(renderer_, texture, &src, &dst, angle, nullptr,
                        mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    return;
  }
  int tw = 0, th = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
  if (tw <= 0 || th <= 0) return;
  float u0 = p.sx / tw, u1 = (p.sx + p.sw) / tw, v0 = p.sy / th, v1 = (p.sy + p.sh) / th;
  const Rect& r = p.dst;
  Vec2 corners[4] = {m.Apply({r.x, r.y + r.h}), m.Apply({r.x + r.w, r.y + r.h}), m.Apply({r.x + r.w, r.y}),
                     m.Apply({r.x, r.y})};
  float uvs[4][2] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
  SDL_Vertex vertices[4];
  for (int i = 0; i < 4; ++i) vertices[i] = {{corners[i].x, corners[i].y}, c, {uvs[i][0], uvs[i][1]}};
  static const int indices[6] = {0, 1, 2, 0, 2, 3};
  BeforeSdl();
  Modulate(texture, {255, 255, 255, 255}, SDL_BLENDMODE_BLEND);  // the vertices carry the colour
  SDL_RenderGeometry(renderer_, texture, vertices, 4, indices, 6);
}

void SdlPainter::DrawImage(const std::string& path, const Rect& rect, const ImageStyle& style,
                           const DrawState& state) {
  // Pieces stay inside the rectangle, so one outside the clip (a scrolled-away row) costs
  // nothing more.
  if (clips_.active() && !clips_.Shows(MapRect(state.toScreen, rect))) return;
  const std::string& file = resources_.ImageFile(path);
  if (file.empty()) return;
  const TextureCache::Entry& tex = textures_.Get(file);
  if (!tex.texture || rect.w <= 0 || rect.h <= 0) return;
  Color mod = style.tint;
  mod.a *= state.opacity;
  if (mod.a <= 0.002f) return;
  float iw = static_cast<float>(tex.width), ih = static_cast<float>(tex.height);
  Piece pieces[9];
  int count = 0;
  bool sliced = style.sliceLeft > 0 || style.sliceRight > 0 || style.sliceTop > 0 || style.sliceBottom > 0;
  if (sliced) {
    // Borders keep their size in object units (one source pixel each) and shrink together
    // when the rectangle is smaller than the two borders.
    float sl = style.sliceLeft, sr = style.sliceRight, st = style.sliceTop, sb = style.sliceBottom;
    float fx = sl + sr > rect.w ? rect.w / (sl + sr) : 1, fy = st + sb > rect.h ? rect.h / (st + sb) : 1;
    float dx[4] = {rect.x, rect.x + sl * fx, rect.x + rect.w - sr * fx, rect.x + rect.w};
    float dy[4] = {rect.y + rect.h, rect.y + rect.h - st * fy, rect.y + sb * fy, rect.y};  // top down
    float sx[4] = {0, sl, iw - sr, iw}, sy[4] = {0, st, ih - sb, ih};
    for (int row = 0; row < 3; ++row)
      for (int col = 0; col < 3; ++col)
        pieces[count++] = {{dx[col], dy[row + 1], dx[col + 1] - dx[col], dy[row] - dy[row + 1]},
                           sx[col],
                           sy[row],
                           sx[col + 1] - sx[col],
                           sy[row + 1] - sy[row]};
  } else {
    Rect dst = rect;
    if (style.preserveAspect && iw > 0 && ih > 0) {
      float s = std::min(rect.w / iw, rect.h / ih);
      dst = {rect.x + (rect.w - iw * s) / 2, rect.y + (rect.h - ih * s) / 2, iw * s, ih * s};
    }
    pieces[count++] = {dst, 0, 0, iw, ih};
  }
  if (style.fillAmount < 1) {
    float fill = Clamp01(style.fillAmount);
    if (fill <= 0) return;
    float limit = rect.x + rect.w * fill;
    if (!sliced && style.preserveAspect) limit = pieces[0].dst.x + pieces[0].dst.w * fill;
    for (int i = 0; i < count; ++i) {
      Piece& p = pieces[i];
      if (p.dst.x >= limit) {
        p.dst.w = 0;
      } else if (p.dst.x + p.dst.w > limit) {
        float keep = (limit - p.dst.x) / p.dst.w;
        p.dst.w *= keep;
        p.sw *= keep;
      }
    }
  }
  Source source{tex.texture, tex.width, tex.height, tex.opaque, &file, tex.surface, tex.runs};
  for (int i = 0; i < count; ++i) DrawPiece(source, pieces[i], state.toScreen, mod);
}

void SdlPainter::FillRect(const Rect& rect, Color color, const DrawState& state) {
  color.a *= state.opacity;
  if (color.a <= 0.002f || rect.w <= 0 || rect.h <= 0) return;
  if (clips_.active() && !clips_.Shows(MapRect(state.toScreen, rect))) return;
  const Affine& m = state.toScreen;
  SDL_Color c = ToSdl(color);
  Vec2 u = m.ApplyVector({1, 0}), v = m.ApplyVector({0, 1});
  if (std::fabs(u.y) < 1e-4f && std::fabs(v.x) < 1e-4f) {
    Vec2 a = m.Apply({rect.x, rect.y}), b = m.Apply({rect.x + rect.w, rect.y + rect.h});
    SDL_FRect r{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    if (CanBlit()) {
      // Dimmed layers cover the whole screen: SDL's own blended fill would cost several blends.
      backdrop_->Fill(FillArea(r), c, clips_.active() ? std::optional<SDL_Rect>(clip_) : std::nullopt);
      return;
    }
    BeforeSdl();
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer_, &r);
    return;
  }
  Vec2 corners[4] = {m.Apply({rect.x, rect.y}), m.Apply({rect.x + rect.w, rect.y}),
                     m.Apply({rect.x + rect.w, rect.y + rect.h}), m.Apply({rect.x, rect.y + rect.h})};
  BeforeSdl();
  SDL_Vertex vertices[4];
  for (int i = 0; i < 4; ++i) vertices[i] = {{corners[i].x, corners[i].y}, c, {0, 0}};
  static const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, nullptr, vertices, 4, indices, 6);
}

void SdlPainter::DrawText(const std::string& utf8, const Rect& rect, const TextStyle& style,
                          const DrawState& state) {
  float scale = state.toScreen.ScaleFactor();
  Color color = style.color;
  color.a *= state.opacity;
  if (utf8.empty() || scale <= 1e-6f || color.a <= 0.002f) return;
  // A fitted text stays in its box (one too tall even shrunk runs on below it), so a box far
  // outside the clip needs no layout: a long masked list would otherwise lay out every row.
  if (clips_.active() && style.overflow != TextOverflow::Overflow &&
      !clips_.Shows(MapRect(state.toScreen, {rect.x - rect.w, rect.y - 2 * rect.h, 3 * rect.w, 3 * rect.h})))
    return;
  const TextImage* image = texts_.Get(RequestOf(utf8, {rect.w, rect.h}, style, scale));
  if (!image) return;
  // The block is laid out in pixels; back in object units it is placed by the alignment,
  // its outline inside the rectangle. One that cannot fit even shrunk keeps its first line
  // inside, at the top.
  float w = image->width / scale, h = image->height / scale;
  float x = style.hAlign == HAlign::Left     ? rect.x
            : style.hAlign == HAlign::Center ? rect.x + (rect.w - w) / 2
                                             : rect.x + rect.w - w;
  float y = style.vAlign == VAlign::Bottom   ? rect.y
            : style.vAlign == VAlign::Middle ? rect.y + (rect.h - h) / 2
                                             : rect.y + rect.h - h;
  if (style.overflow != TextOverflow::Overflow && h > rect.h) y = rect.y + rect.h - h;
  Piece piece{{x, y, w, h}, 0, 0, static_cast<float>(image->width), static_cast<float>(image->height)};
  // The colours are in the texture already; only the opacity is applied here.
  DrawPiece({image->texture, image->width, image->height, false, nullptr, image->surface, image->runs}, piece,
            state.toScreen, Color{1, 1, 1, color.a});
}

Vec2 SdlPainter::MeasureText(const std::string& utf8, const TextStyle& style) {
  int px = static_cast<int>(std::lround(style.size));
  return texts_.Measure(resources_.FontFile(style.font), px, utf8);
}

Vec2 SdlPainter::MeasureWrappedText(const std::string& utf8, float width, const TextStyle& style) {
  // Measured at one pixel per unit, as MeasureText is.
  return texts_.MeasureBlock(RequestOf(utf8, {width, 0}, style, 1));
}

SdlPainter::FittedText SdlPainter::FitText(const std::string& utf8, Vec2 box, const TextStyle& style,
                                           float scale) {
  const TextImage* image = scale > 1e-6f ? texts_.Get(RequestOf(utf8, box, style, scale)) : nullptr;
  if (!image) return {};
  return {image->pixelSize / scale, {image->width / scale, image->height / scale}};
}

TextRequest SdlPainter::RequestOf(const std::string& utf8, Vec2 box, const TextStyle& style, float scale) {
  // Whole pixels rounded down, so a block that fits the pixel box fits the rectangle too.
  auto pixels = [scale](float units) {
    return std::max(0, static_cast<int>(std::floor(units * scale + 1e-3f)));
  };
  TextRequest request;
  request.text = utf8;
  request.fontFile = resources_.FontFile(style.font);
  request.pixelSize = static_cast<int>(std::lround(style.size * scale));
  request.color = style.color;
  request.outline =
      style.outlineWidth > 0 ? std::max(1, static_cast<int>(std::lround(style.outlineWidth * scale))) : 0;
  request.outlineColor = style.outlineColor;
  request.wrap = style.wrap;
  request.boxWidth = pixels(box.x);
  request.boxHeight = pixels(box.y);
  request.align = style.hAlign;
  request.overflow = style.overflow;
  request.lineSpacing = style.lineSpacing;
  request.minPixelSize = static_cast<int>(std::ceil(style.minSize * scale - 1e-3f));
  return request;
}

}  // namespace engine::render

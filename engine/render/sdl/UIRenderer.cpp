#include "engine/render/sdl/UIRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstring>
#include <numbers>
#include <span>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/sdl/Offscreen.h"
#include "engine/render/sdl/TextureCache.h"
#include "engine/render/sdl/TurnedBlit.h"
#include "engine/ui/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/core/ComponentCast.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/SpriteCatalog.h"
#include "engine/ui/Text.h"

namespace Engine {

namespace {

constexpr Color kNoCameraBackground = Color::FromBytes(15, 23, 31);

Uint8 Byte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

SDL_Color ToSdl(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

bool SameColor(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

Color Times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// The local rect mapped to the screen (screenHeight pixels high, y down) as two triangles, with the texture
// coordinates of its top-left, top-right, bottom-right and bottom-left corners.
void Quad(SDL_Renderer* renderer, float screenHeight, SDL_Texture* texture, Rect local, const Affine2& m, SDL_Color color,
          const std::array<SDL_FPoint, 4>& uv) {
  const Vector2 corners[4] = {{local.xMin(), local.yMax()}, {local.xMax(), local.yMax()}, {local.xMax(), local.yMin()}, {local.xMin(), local.yMin()}};
  SDL_Vertex v[4];
  for (size_t i = 0; i < 4; ++i) {
    const Vector2 p = m.Apply(corners[i]);
    v[i] = {{p.x, screenHeight - p.y}, color, uv[i]};
  }
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer, texture, v, 4, indices, 6);
}

}  // namespace

namespace {
// The graphics of a frame lie apart in memory and, after the sleep between frames, in none of the caches: the item
// loops ask for each graphic (the component's base and its own fields) this many items ahead of its turn.
constexpr size_t kGraphicsAhead = 8;
void PrefetchGraphic(const DrawItem& item) {
  const char* graphic = reinterpret_cast<const char*>(item.graphic);
  for (int line = 0; line < 4; ++line) __builtin_prefetch(graphic + 64 * line);
}
}  // namespace

UIRenderer::UIRenderer(SDL_Renderer* renderer, TextureCache& textures) : renderer_(renderer), textures_(textures) {}

void UIRenderer::Draw() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  width_ = w;
  height_ = h;
  SDL_RenderSetClipRect(renderer_, nullptr);
  clipped_ = false;
  Camera* cam = Camera::main();
  const Color bg = cam ? cam->backgroundColor : kNoCameraBackground;
  clearOwed_ = !cam || cam->clearFlags == Camera::ClearFlags::SolidColor;
  clearColor_ = ToSdl(bg);
  target_ = StraightTarget();
  focusedField_ = nullptr;
  if (GameObject* selected = EventSystem::currentSelectedGameObject())
    if (const InputField* field = selected->GetComponent<InputField>(); field && field->isFocused()) focusedField_ = field;
  const auto started = std::chrono::steady_clock::now();
  UIDrawList::Collect(items_);
  if (leaveOutTexts_) std::erase_if(items_, [](const DrawItem& item) { return ComponentAs<Text>(item.graphic) != nullptr; });
  const std::optional<PaintPool::Clock::time_point> until = PaintDeadline(started);
  const auto hold = [this] {
    // Held: the target keeps the last frame, and what this frame asked for goes on being made. The next frame is
    // compared with the last one drawn, not with this one: its front is drawn anew.
    counts_ = {0, 0, 0, 0, true};
    ++heldFrames_;
    Input::NotePictureHeld();
    keys_.clear();
    frontAt_ = touchedAt_ = 0;
    target_ = nullptr;
    textures_.EndFrame();
  };
  const std::optional<size_t> cover = LastCover(until);
  if (!cover) return hold();
  const bool keepable = keepFront_ && target_ != nullptr && *cover == 0 && clearOwed_;
  const size_t unchanged = UnchangedFront();
  if (!keepable || frontOf_ != target_ || frontAt_ > unchanged || !SameColor(frontClear_, clearColor_) ||
      front_.size() != static_cast<size_t>(target_->pitch) * static_cast<size_t>(target_->h))
    frontAt_ = 0;
  // Drawing starts over the cover or past the kept front: only what is drawn from there is made.
  const size_t start = frontAt_ > 0 ? frontAt_ : *cover;
  AskPictures(start, *cover);
  if (!Ready(start, until)) return hold();
  heldFrames_ = 0;
  // This frame shows: presses held for a loaded scene's first picture may act on it now.
  Input::NotePictureShown();
  if (*cover > 0) clearOwed_ = false;   // the cover paints every pixel
  counts_ = {items_.size() - *cover, *cover, 0, 0};
  if (frontAt_ > 0) {
    // A frame in which nothing changed finds the target as the last one left it: the saved front itself. Else
    // only what the last frame drew past that same front differs from it.
    if (!(targetIsFront_ && frontAt_ == items_.size())) RestoreFront();
    clearOwed_ = false;
    counts_.kept = frontAt_;
  }
  touched_ = {};
  targetIsFront_ = frontAt_ > 0 && frontAt_ == items_.size();
  // The unchanged front is worth keeping when it is long, or when it paints much of the target (a translucent
  // cover over the whole screen is blended pixel by pixel, a saved front only copied).
  bool worthKeeping = keepable && unchanged > start && unchanged >= kMinFrontItems;
  if (keepable && unchanged > start && !worthKeeping) {
    double pixels = 0;
    for (size_t i = 0; i < unchanged; ++i) pixels += PixelsOf(items_[i]);
    worthKeeping = pixels >= kMinFrontScreens * static_cast<double>(width_) * static_cast<double>(height_);
  }
  for (size_t i = start; i < items_.size(); ++i) {
    if (worthKeeping && i == unchanged) SaveFront(i);
    DrawItemNow(items_[i]);
  }
  if (worthKeeping && unchanged == items_.size()) {
    SaveFront(unchanged);
    targetIsFront_ = true;
  }
  FlushClear();   // a frame with nothing drawn still shows the background
  // The target is now the saved front with touched_ drawn over it (SaveFront starts touched_ afresh).
  touchedAt_ = frontAt_;
  // The covered items, in their order, for as long as the frame has time to spare: what they need is started on
  // the workers, never made here.
  warming_ = true;
  textures_.SetAsking(true);
  for (size_t i = 0; i < *cover; ++i, ++counts_.warmed) {
    if (std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count() > warmMilliseconds_) break;
    DrawItemNow(items_[i]);
  }
  textures_.SetAsking(false);
  warming_ = false;
  SDL_RenderSetClipRect(renderer_, nullptr);
  target_ = nullptr;
  textures_.EndFrame();
  std::erase_if(layouts_, [this](const auto& kept) { return kept.second.frame != frame_; });
  ++frame_;
}

void UIRenderer::SpritePixels(const DrawItem& item, const Image& image, Rect& local, int& width, int& height) const {
  const Sprite& sprite = image.activeSprite();
  local = item.localRect;
  if (image.preserveAspect && sprite && sprite.size.x > 0) local = local.FitAspect(sprite.size);
  width = static_cast<int>(std::lround(local.width * item.toScreen.ScaleX()));
  height = static_cast<int>(std::lround(local.height * item.toScreen.ScaleY()));
}

uint64_t UIRenderer::AskPicture(const DrawItem& item) {
  if (!item.visible || item.graphic->DrawColor(item.alpha).a <= 0.001f) return 0;
  if (item.clipped && !item.clip.Overlaps(item.toScreen.MapBounds(item.localRect))) return 0;
  const auto* image = ComponentAs<Image>(item.graphic);
  if (image == nullptr || !image->activeSprite()) return 0;
  const std::string& name = image->activeSprite().name;
  const bool linear = image->type == Image::Type::Simple ||
                      (image->type == Image::Type::Filled && (image->fillMethod == Image::FillMethod::Horizontal ||
                                                              image->fillMethod == Image::FillMethod::Vertical));
  if (linear && textures_.PlainWhite(name)) return 0;
  Rect local;
  int w = 0, h = 0;
  SpritePixels(item, *image, local, w, h);
  return textures_.Ask(name, w, h);
}

void UIRenderer::AskPictures(size_t start, size_t cover) {
  // In the order the frame draws them, then those under the cover: a sprite drawn at nearby sizes is painted at
  // the size asked for first and scaled for the others, so this order keeps every picture the one it always was.
  tickets_.assign(items_.size(), 0);
  for (size_t i = start; i < items_.size(); ++i) tickets_[i] = AskPicture(items_[i]);
  for (size_t i = 0; i < cover; ++i) tickets_[i] = AskPicture(items_[i]);
}

std::optional<PaintPool::Clock::time_point> UIRenderer::PaintDeadline(PaintPool::Clock::time_point started) const {
  if (!paintWait_ || heldFrames_ >= kMaxHeldFrames) return std::nullopt;
  // Reckoned from the frame's start, its updates included; a frame whose updates took it all still gets a few
  // milliseconds, so that what it asks for is started and the next frame gets further.
  const auto wait = std::chrono::duration_cast<PaintPool::Clock::duration>(std::chrono::duration<double, std::milli>(*paintWait_));
  const auto least = std::chrono::duration_cast<PaintPool::Clock::duration>(std::chrono::duration<double, std::milli>(kLeastPaintMilliseconds));
  const PaintPool::Clock::time_point frame = Runtime::FrameStart();
  return std::max(frame.time_since_epoch().count() > 0 && frame <= started ? frame + wait : started + wait, started + least);
}

bool UIRenderer::Ready(size_t start, std::optional<PaintPool::Clock::time_point> until) {
  waiting_.clear();
  for (size_t i = start; i < items_.size(); ++i)
    if (tickets_[i] != 0) waiting_.push_back(tickets_[i]);
  if (!textures_.Await(waiting_, until)) return false;
  // Then what is made from the pictures (tinted copies at their drawn size, text runs, then the texts' copies):
  // the drawn items are walked without drawing, asking for what they miss, until nothing is missing.
  constexpr int kRounds = 3;
  for (int round = 0; round < kRounds; ++round) {
    warming_ = true;
    textures_.SetAsking(true);
    bool late = false;
    // A first frame lays out every text it shows: that too is spread over frames (the layouts are kept).
    for (size_t i = start; i < items_.size() && !late; ++i) {
      DrawItemNow(items_[i]);
      late = until && PaintPool::Clock::now() >= *until;
    }
    textures_.SetAsking(false);
    warming_ = false;
    if (late) return false;
    if (textures_.asked().empty()) return true;
    waiting_.assign(textures_.asked().begin(), textures_.asked().end());
    if (!textures_.Await(waiting_, until)) return false;
  }
  return true;
}

double UIRenderer::PixelsOf(const DrawItem& item) const {
  Rect bounds = item.toScreen.MapBounds(item.localRect);
  const auto cut = [&bounds](float x0, float y0, float x1, float y1) {
    bounds = Rect::MinMax(std::max(bounds.xMin(), x0), std::max(bounds.yMin(), y0), std::min(bounds.xMax(), x1), std::min(bounds.yMax(), y1));
  };
  cut(0, 0, static_cast<float>(width_), static_cast<float>(height_));
  if (item.clipped) cut(item.clip.xMin(), item.clip.yMin(), item.clip.xMax(), item.clip.yMax());
  return bounds.width > 0 && bounds.height > 0 ? static_cast<double>(bounds.width) * static_cast<double>(bounds.height) : 0;
}

void UIRenderer::DrawItemNow(const DrawItem& item) {
  if (!item.visible || item.graphic->DrawColor(item.alpha).a <= 0.001f) return;
  // Wholly outside its mask (a long list's rows scrolled away): nothing of it shows, so its text is not laid out
  // or rasterised either.
  if (item.clipped && !item.clip.Overlaps(item.toScreen.MapBounds(item.localRect))) return;
  if (!warming_) Clip(item);
  if (const auto* image = ComponentAs<Image>(item.graphic)) DrawImage(item, *image);
  else if (const auto* text = ComponentAs<Text>(item.graphic)) DrawText(item, *text);
}

namespace {
// Brings a key's field to this frame's value; whether it already held it.
template <class T, class U>
bool Keep(T& field, const U& value) {
  if (field == value) return true;
  field = value;
  return false;
}

bool SameMap(const Affine2& a, const Affine2& b) {
  return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}

const TextSettings kNoTextSettings{};
}  // namespace

bool UIRenderer::UpdateKey(const DrawItem& item, DrawKey& key, bool fresh) {
  const Color color = item.graphic->DrawColor(item.alpha);
  // As DrawItemNow skips them.
  const bool nothing = !item.visible || color.a <= 0.001f ||
                       (item.clipped && !item.clip.Overlaps(item.toScreen.MapBounds(item.localRect)));
  // Two items that both draw nothing leave the same pixels, whatever else about them changed (a hidden object's
  // tween): the key keeps what it holds.
  if (nothing && key.drawsNothing && !fresh) return true;
  bool same = !fresh && !key.volatile_ && nothing == key.drawsNothing;
  key.drawsNothing = nothing;
  key.volatile_ = false;
  if (nothing) return false;
  // Compared where it stands and written only where it changed: an idle frame copies nothing.
  same &= Keep(key.graphic, item.graphic);
  if (!SameMap(key.toScreen, item.toScreen)) {
    key.toScreen = item.toScreen;
    same = false;
  }
  same &= Keep(key.localRect, item.localRect);
  same &= Keep(key.clipped, item.clipped);
  if (item.clipped) same &= Keep(key.clip, item.clip);
  same &= Keep(key.color, color);
  same &= Keep(key.tint, item.graphic->tint());
  if (const auto* image = ComponentAs<Image>(item.graphic)) {
    const Sprite& sprite = image->activeSprite();
    const bool wasImage = key.type >= 0;
    const bool sameName = Keep(key.name, sprite.name);
    same &= sameName;
    // Looked up again only when the name or the catalogue's pictures moved on.
    const uint64_t pictures = SpriteCatalog::PicturesVersion();
    const void* picture = nullptr;
    if (sprite) picture = sameName && wasImage && key.pictures == pictures ? key.picture : SpriteCatalog::MadePictureOf(sprite.name).get();
    same &= Keep(key.picture, picture);
    key.pictures = pictures;
    same &= Keep(key.border, sprite.border);
    same &= Keep(key.size, sprite.size);
    same &= Keep(key.type, static_cast<int>(image->type));
    same &= Keep(key.fillMethod, static_cast<int>(image->fillMethod));
    same &= Keep(key.fillOrigin, image->fillOrigin);
    same &= Keep(key.fillClockwise, image->fillClockwise);
    same &= Keep(key.fillAmount, image->fillAmount);
    same &= Keep(key.preserveAspect, image->preserveAspect);
    same &= Keep(key.settings, kNoTextSettings);
    same &= Keep(key.metrics, nullptr);
    if (!key.effects.empty()) {
      key.effects.clear();
      same = false;
    }
    return same;
  }
  const auto* text = ComponentAs<Text>(item.graphic);
  if (text == nullptr) {
    key.volatile_ = true;   // nothing this renderer knows how it draws
    return false;
  }
  same &= Keep(key.name, text->text);
  same &= Keep(key.picture, nullptr);
  same &= Keep(key.border, SpriteBorder{});
  same &= Keep(key.type, -1);
  same &= Keep(key.fillMethod, 0);
  same &= Keep(key.fillOrigin, 0);
  same &= Keep(key.fillClockwise, false);
  same &= Keep(key.fillAmount, 1.0f);
  same &= Keep(key.preserveAspect, false);
  text->WriteSettings(scratchSettings_);
  same &= Keep(key.settings, scratchSettings_);
  // The rect the walk found for it this frame (its RectTransform's rect): asking the transform walks up to the
  // canvas again, for every text of every frame.
  same &= Keep(key.size, item.localRect.size());
  same &= Keep(key.metrics, &FontMetrics::Current());
  if (focusedField_ != nullptr && focusedField_->textComponent.Get() == text) {
    key.volatile_ = true;
    same = false;
  }
  // The object's shadows, looked for among its components again only when they change (GetComponents would make
  // a list; this runs for every text of every frame).
  const GameObject& owner = *text->gameObject();
  if (key.shadowsOf != item.graphic->id() || key.components != owner.componentsVersion()) {
    key.shadowsOf = item.graphic->id();
    key.components = owner.componentsVersion();
    key.shadowList.clear();
    for (const auto& component : owner.components())
      if (const auto* shadow = ComponentAs<Shadow>(component.get())) key.shadowList.push_back(shadow);
  }
  scratchEffects_.clear();
  for (const Shadow* s : key.shadowList)
    if (s->enabled())
      scratchEffects_.insert(scratchEffects_.end(), {s->effectColor.r, s->effectColor.g, s->effectColor.b, s->effectColor.a,
                                                     s->effectDistance.x, s->effectDistance.y, s->useGraphicAlpha ? 1.0f : 0.0f,
                                                     s->isOutline() ? 1.0f : 0.0f});
  same &= Keep(key.effects, scratchEffects_);
  return same;
}

size_t UIRenderer::UnchangedFront() {
  const size_t before = keys_.size();
  keys_.resize(items_.size());
  size_t same = 0;
  bool broken = false;
  for (size_t i = 0; i < items_.size(); ++i) {
    if (i + kGraphicsAhead < items_.size()) PrefetchGraphic(items_[i + kGraphicsAhead]);
    const bool kept = UpdateKey(items_[i], keys_[i], i >= before);
    if (!broken && kept) ++same;
    else broken = true;
  }
  return same;
}

void UIRenderer::SaveFront(size_t at) {
  FlushClear();
  SDL_RenderFlush(renderer_);
  front_.resize(static_cast<size_t>(target_->pitch) * static_cast<size_t>(target_->h));
  std::memcpy(front_.data(), target_->pixels, front_.size());
  frontAt_ = at;
  frontOf_ = target_;
  frontClear_ = clearColor_;
  touched_ = {};
}

void UIRenderer::RestoreFront() {
  SDL_RenderFlush(renderer_);
  if (touchedAt_ != frontAt_) {
    std::memcpy(target_->pixels, front_.data(), front_.size());
    return;
  }
  const SDL_Rect& r = touched_;
  const size_t pitch = static_cast<size_t>(target_->pitch);
  for (int y = r.y; y < r.y + r.h; ++y) {
    const size_t at = static_cast<size_t>(y) * pitch + static_cast<size_t>(r.x) * 4;
    std::memcpy(static_cast<uint8_t*>(target_->pixels) + at, front_.data() + at, static_cast<size_t>(r.w) * 4);
  }
}

void UIRenderer::Touch(Rect local, const Affine2& m) {
  if (warming_ || target_ == nullptr) return;
  const Rect b = m.MapBounds(local);
  const float H = static_cast<float>(height_);
  // A pixel of margin round the bounds: scaled and turned pictures round their edges outwards.
  const int x0 = static_cast<int>(std::floor(b.xMin())) - 1, x1 = static_cast<int>(std::ceil(b.xMax())) + 1;
  const int y0 = static_cast<int>(std::floor(H - b.yMax())) - 1, y1 = static_cast<int>(std::ceil(H - b.yMin())) + 1;
  SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
  const SDL_Rect whole{0, 0, width_, height_};
  if (!SDL_IntersectRect(&r, &whole, &r)) return;
  if (clipped_ && !SDL_IntersectRect(&r, &clip_, &r)) return;
  if (SDL_RectEmpty(&touched_)) touched_ = r;
  else SDL_UnionRect(&touched_, &r, &touched_);
}

std::optional<size_t> UIRenderer::LastCover(std::optional<PaintPool::Clock::time_point> until) {
  // The candidates' pictures are all started before any is waited for.
  covering_.clear();
  for (size_t i = items_.size(); i-- > 0;) {
    if (i >= kGraphicsAhead) PrefetchGraphic(items_[i - kGraphicsAhead]);
    if (SpansTarget(items_[i])) covering_.push_back(i);
  }
  for (size_t i : covering_)
    if (const auto* image = ComponentAs<Image>(items_[i].graphic); image->activeSprite()) StartCoverPicture(items_[i], *image);
  for (size_t i : covering_) {
    const std::optional<bool> covers = Covers(items_[i], until);
    if (!covers) return std::nullopt;
    if (*covers) return i;
  }
  return 0;
}

bool UIRenderer::SpansTarget(const DrawItem& item) const {
  const auto* image = ComponentAs<Image>(item.graphic);
  if (image == nullptr || !item.visible || item.graphic->DrawColor(item.alpha).a < 1) return false;
  if (image->type == Image::Type::Filled && image->clampedFillAmount() < 1) return false;
  if (image->preserveAspect && image->activeSprite()) return false;
  const Affine2& m = item.toScreen;
  if (!m.IsAxisAligned() || m.a <= 0 || m.d <= 0) return false;
  const Rect& r = item.localRect;
  const Vector2 low = m.Apply({r.xMin(), r.yMin()}), high = m.Apply({r.xMax(), r.yMax()});
  const float W = static_cast<float>(width_), H = static_cast<float>(height_);
  if (low.x > 0 || low.y > 0 || high.x < W || high.y < H) return false;
  return !(item.clipped && (item.clip.xMin() > 0 || item.clip.yMin() > 0 || item.clip.xMax() < W || item.clip.yMax() < H));
}

uint64_t UIRenderer::StartCoverPicture(const DrawItem& item, const Image& image) {
  const Rect& r = item.localRect;
  return textures_.Ask(image.activeSprite().name, static_cast<int>(std::lround(r.width * item.toScreen.ScaleX())),
                       static_cast<int>(std::lround(r.height * item.toScreen.ScaleY())));
}

std::optional<bool> UIRenderer::Covers(const DrawItem& item, std::optional<PaintPool::Clock::time_point> until) {
  const auto* image = ComponentAs<Image>(item.graphic);
  const Sprite& sprite = image->activeSprite();
  if (!sprite) return true;   // a plain quad of an opaque colour
  // Whether it hides what lies under it depends on its picture: one still being painted is waited for.
  if (const uint64_t ticket = StartCoverPicture(item, *image); ticket != 0 && !textures_.Await(std::span(&ticket, 1), until))
    return std::nullopt;
  const Rect& r = item.localRect;
  const auto* tex = textures_.Sprite(sprite.name, static_cast<int>(std::lround(r.width * item.toScreen.ScaleX())),
                                     static_cast<int>(std::lround(r.height * item.toScreen.ScaleY())));
  return tex != nullptr && tex->opaque && !(image->type == Image::Type::Sliced && tex->fromFile && !sprite.border.empty());
}

const LaidOutText& UIRenderer::LayoutOf(const Text& text) {
  const Vector2 size = text.rectTransform()->rect().size();
  const TextSettings settings = text.Settings();
  const FontMetrics* metrics = &FontMetrics::Current();
  KeptLayout& kept = layouts_[&text];
  kept.frame = frame_;
  if (kept.metrics == metrics && kept.size == size && kept.text == text.text && kept.settings == settings) return kept.laid;
  kept.text = text.text;
  kept.settings = settings;
  kept.size = size;
  kept.metrics = metrics;
  kept.laid = TextLayout::Layout(kept.text, settings, size, *metrics);
  return kept.laid;
}

void UIRenderer::FlushClear() {
  if (!clearOwed_) return;
  clearOwed_ = false;
  SDL_SetRenderDrawColor(renderer_, clearColor_.r, clearColor_.g, clearColor_.b, 255);
  SDL_RenderClear(renderer_);   // the whole target, whatever the clip rect
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// SDL is told only when the clip changes: most items in a row share theirs (none, or one mask's).
void UIRenderer::Clip(const DrawItem& item) {
  if (!item.clipped) {
    if (clipped_) SDL_RenderSetClipRect(renderer_, nullptr);
    clipped_ = false;
    return;
  }
  const Rect c = item.clip;
  SDL_Rect r{static_cast<int>(std::floor(c.x)), static_cast<int>(std::floor(static_cast<float>(height_) - c.yMax())),
             static_cast<int>(std::ceil(c.width)), static_cast<int>(std::ceil(c.height))};
  if (r.w <= 0 || r.h <= 0) r = {0, 0, 0, 0};
  if (clipped_ && r.x == clip_.x && r.y == clip_.y && r.w == clip_.w && r.h == clip_.h) return;
  clipped_ = true;
  clip_ = r;
  SDL_RenderSetClipRect(renderer_, &r);
}

SDL_Surface* UIRenderer::StraightTarget() const {
  if (!textures_.software() || SDL_GetRenderTarget(renderer_)) return nullptr;
  SDL_Surface* surface = Offscreen::SurfaceOf(renderer_);
  if (!surface || surface->format->format != SDL_PIXELFORMAT_RGBA32 || SDL_MUSTLOCK(surface)) return nullptr;
  // Drawn as SDL would draw: the whole surface at a scale of 1.
  SDL_Rect view{};
  SDL_RenderGetViewport(renderer_, &view);
  float sx = 1, sy = 1;
  SDL_RenderGetScale(renderer_, &sx, &sy);
  if (view.x != 0 || view.y != 0 || view.w != surface->w || view.h != surface->h || sx != 1 || sy != 1) return nullptr;
  return surface;
}

void UIRenderer::BlitStraight(const TextureCache::Texture& tex, const SDL_Rect& at) {
  SDL_Rect bounds{0, 0, target_->w, target_->h};
  if (clipped_ && !SDL_IntersectRect(&bounds, &clip_, &bounds)) return;
  tex.runs->Blit(tex.pixels->pixels().data(), StraightBounds(bounds), at.x, at.y);
}

Affine2 UIRenderer::TexelToTarget(Rect source, Rect local, const Affine2& m) const {
  // The texel's place in the local rect, then the item's map, then the flip to rows running down.
  const float kx = local.width / source.width, ky = local.height / source.height;
  const float lx = local.xMin() - source.x * kx, ly = local.yMax() + source.y * ky;
  const float H = static_cast<float>(height_);
  return {m.a * kx, -m.b * kx, -m.c * ky, m.d * ky, m.a * lx + m.c * ly + m.tx, H - (m.b * lx + m.d * ly + m.ty)};
}

BlitRuns::Target UIRenderer::StraightBounds(const SDL_Rect& clip) const {
  return {static_cast<uint8_t*>(target_->pixels), target_->pitch, clip.x, clip.y, clip.w, clip.h};
}

void UIRenderer::BlitTurned(const TextureCache::Texture& tex, Rect source, Rect local, const Affine2& m, SDL_Color color) {
  SDL_Rect bounds{0, 0, target_->w, target_->h};
  if (clipped_ && !SDL_IntersectRect(&bounds, &clip_, &bounds)) return;
  const TurnedBlit::Source part{tex.pixels->pixels().data(), tex.pixels->width(), tex.pixels->height(),
                                source.x, source.y, source.xMax(), source.yMax(), tex.runs ? tex.runs->oneColour() : nullptr};
  const uint8_t mod[4] = {color.r, color.g, color.b, color.a};
  TurnedBlit::Draw(part, TexelToTarget(source, local, m).Inverse(), StraightBounds(bounds), mod);
}

// One textured quad: the local rect mapped to the screen, showing `source` of the texture.
void UIRenderer::Copy(const TextureCache::Texture& tex, Rect source, Rect local, const Affine2& m, Color color) {
  if (local.width <= 0 || local.height <= 0 || source.width <= 0 || source.height <= 0) return;
  Touch(local, m);
  SDL_Texture* texture = tex.texture;
  const int tw = tex.width, th = tex.height;
  const SDL_Color c = ToSdl(color);
  const float H = static_cast<float>(height_);
  if (m.IsAxisAligned() && m.a > 0 && m.d > 0) {
    const Vector2 topLeft = m.Apply({local.xMin(), local.yMax()});
    const SDL_FRect dst{topLeft.x, H - topLeft.y, local.width * m.a, local.height * m.d};
    const bool whole = source.x == 0 && source.y == 0 && source.width == static_cast<float>(tw) && source.height == static_cast<float>(th);
    if (textures_.software() && whole) {
      // The pixels the software renderer fills: it truncates a float rect to whole pixels.
      const SDL_Rect at{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w), static_cast<int>(dst.h)};
      if (at.w <= 0 || at.h <= 0) return;
      const auto* ready = textures_.Prepared(tex, at.w, at.h, {c.r, c.g, c.b, c.a});
      if (warming_) return;
      if (ready) {
        const bool coversAll = ready->opaque && !clipped_ && at.x <= 0 && at.y <= 0 && at.x + at.w >= width_ && at.y + at.h >= height_;
        if (coversAll) clearOwed_ = false;
        else FlushClear();
        if (target_ && ready->runs && ready->runs->width() == at.w && ready->runs->height() == at.h) {
          BlitStraight(*ready, at);
          return;
        }
        SDL_SetTextureColorMod(ready->texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(ready->texture, 255);
        SDL_SetTextureBlendMode(ready->texture, ready->opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_RenderCopy(renderer_, ready->texture, nullptr, &at);
        return;
      }
    }
    if (warming_) return;
    FlushClear();
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    const SDL_Rect src{static_cast<int>(std::lround(source.x)), static_cast<int>(std::lround(source.y)),
                       std::max(1, static_cast<int>(std::lround(source.width))), std::max(1, static_cast<int>(std::lround(source.height)))};
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    SDL_RenderCopyF(renderer_, texture, &src, &dst);
    return;
  }
  // Turned, flipped or sheared: two triangles with their texture coordinates.
  const float u0 = source.x / static_cast<float>(tw), u1 = source.xMax() / static_cast<float>(tw);
  const float v0 = source.y / static_cast<float>(th), v1 = source.yMax() / static_cast<float>(th);
  const std::array<SDL_FPoint, 4> uv = {{{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}}};
  if (warming_) return;
  FlushClear();
  if (target_ && tex.pixels) {
    BlitTurned(tex, source, local, m, c);
    return;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  Quad(renderer_, H, texture, local, m, c, uv);
}

void UIRenderer::FillRect(Rect local, const Affine2& m, Color color) {
  if (warming_) return;
  Touch(local, m);
  const SDL_Color c = ToSdl(color);
  if (m.IsAxisAligned() && m.a > 0 && m.d > 0) {
    // The pixels the software renderer fills (it truncates a float rect to whole pixels): a rect over the whole
    // target in an opaque colour is the clear itself.
    const Vector2 topLeft = m.Apply({local.xMin(), local.yMax()});
    const SDL_FRect dst{topLeft.x, static_cast<float>(height_) - topLeft.y, local.width * m.a, local.height * m.d};
    if (c.a == 255 && !clipped_ && dst.x <= 0 && dst.y <= 0 && dst.x + dst.w >= static_cast<float>(width_) &&
        dst.y + dst.h >= static_cast<float>(height_)) {
      clearOwed_ = false;
      SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
      SDL_RenderClear(renderer_);
      return;
    }
    FlushClear();
    // Cut to the target in whole pixels, truncated as the software renderer truncates: a band or a backdrop
    // laid out far wider than any screen fills only what shows.
    SDL_Rect at{static_cast<int>(dst.x), static_cast<int>(dst.y), std::max(1, static_cast<int>(dst.w)), std::max(1, static_cast<int>(dst.h))};
    const SDL_Rect whole{0, 0, width_, height_};
    if (!SDL_IntersectRect(&at, &whole, &at)) return;
    SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    if (textures_.software()) SDL_RenderFillRect(renderer_, &at);
    else SDL_RenderFillRectF(renderer_, &dst);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    return;
  }
  FlushClear();
  if (target_) {
    // A turned box of one colour: a one-texel white picture, tinted.
    static constexpr uint8_t kWhite[4] = {255, 255, 255, 255};
    SDL_Rect bounds{0, 0, target_->w, target_->h};
    if (clipped_ && !SDL_IntersectRect(&bounds, &clip_, &bounds)) return;
    const TurnedBlit::Source part{kWhite, 1, 1, 0, 0, 1, 1, kWhite};
    const uint8_t mod[4] = {c.r, c.g, c.b, c.a};
    TurnedBlit::Draw(part, TexelToTarget(Rect(0, 0, 1, 1), local, m).Inverse(), StraightBounds(bounds), mod);
    return;
  }
  Quad(renderer_, static_cast<float>(height_), nullptr, local, m, c, {});
}

void UIRenderer::DrawImage(const DrawItem& item, const Image& image) {
  const Color color = item.graphic->DrawColor(item.alpha);
  const Sprite& sprite = image.activeSprite();
  Rect local;
  int pixelWidth = 0, pixelHeight = 0;
  SpritePixels(item, image, local, pixelWidth, pixelHeight);
  const bool linear = image.type == Image::Type::Simple ||
                      (image.type == Image::Type::Filled && (image.fillMethod == Image::FillMethod::Horizontal ||
                                                             image.fillMethod == Image::FillMethod::Vertical));
  if (!sprite || (linear && textures_.PlainWhite(sprite.name))) {
    // No sprite, or the plain white box: a quad of the colour (filled images fill it partly).
    if (image.type == Image::Type::Filled && image.fillMethod == Image::FillMethod::Horizontal) local.width *= image.clampedFillAmount();
    if (image.type == Image::Type::Filled && image.fillMethod == Image::FillMethod::Vertical) local.height *= image.clampedFillAmount();
    FillRect(local, item.toScreen, color);
    return;
  }
  const auto* tex = textures_.Sprite(sprite.name, pixelWidth, pixelHeight);
  if (!tex) {
    // A picture nobody has: a muted box, so the layout still shows.
    FillRect(local, item.toScreen, Times(color, {0.45f, 0.45f, 0.5f, 0.9f}));
    return;
  }
  const Rect full(0, 0, static_cast<float>(tex->width), static_cast<float>(tex->height));
  if (image.type == Image::Type::Filled && image.clampedFillAmount() < 1) {
    const float fill = image.clampedFillAmount();
    if (fill <= 0) return;
    if (image.fillMethod == Image::FillMethod::Horizontal || image.fillMethod == Image::FillMethod::Vertical) {
      Rect src = full, dst = local;
      if (image.fillMethod == Image::FillMethod::Horizontal) {
        src.width *= fill;
        dst.width *= fill;
        if (image.fillOrigin == 1) {
          src.x = full.width - src.width;
          dst.x = local.xMax() - dst.width;
        }
      } else {
        src.height *= fill;
        dst.height *= fill;
        if (image.fillOrigin == 1) dst.y = local.yMax() - dst.height;   // from the top
        else src.y = full.height - src.height;                          // from the bottom (texture rows run down)
      }
      Copy(*tex, src, dst, item.toScreen, color);
      return;
    }
    DrawRadial(tex->texture, local, item.toScreen, color, image);
    return;
  }
  if (image.type == Image::Type::Sliced && tex->fromFile && !sprite.border.empty()) {
    DrawSliced(*tex, local, item.toScreen, color, image);
    return;
  }
  Copy(*tex, full, local, item.toScreen, color);
}

void UIRenderer::DrawSliced(const TextureCache::Texture& texture, Rect local, const Affine2& m, Color color, const Image& image) {
  const SpriteBorder b = image.activeSprite().border;
  const float W = static_cast<float>(texture.width), H = static_cast<float>(texture.height);
  // Borders never take more than half the rect.
  const float l = std::min(b.left, local.width / 2), r = std::min(b.right, local.width / 2);
  const float bo = std::min(b.bottom, local.height / 2), t = std::min(b.top, local.height / 2);
  const float sx[4] = {0, b.left, W - b.right, W}, sy[4] = {0, b.top, H - b.bottom, H};   // texture rows run down
  const float dx[4] = {local.xMin(), local.xMin() + l, local.xMax() - r, local.xMax()};
  const float dy[4] = {local.yMax(), local.yMax() - t, local.yMin() + bo, local.yMin()};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      const Rect src = Rect::MinMax(sx[col], sy[row], sx[col + 1], sy[row + 1]);
      const Rect dst = Rect::MinMax(dx[col], dy[row + 1], dx[col + 1], dy[row]);
      Copy(texture, src, dst, m, color);
    }
}

void UIRenderer::DrawRadial(SDL_Texture* texture, Rect local, const Affine2& m, Color color, const Image& image) {
  // The wedge from the fill's centre, swept by the fill amount, cut to the rect; drawn as a triangle fan.
  const float pi = std::numbers::pi_v<float>;
  Vector2 center = local.center();
  float start = 0, sweep = 2 * pi;
  const int origin = image.fillOrigin;
  switch (image.fillMethod) {
    case Image::FillMethod::Radial90: {
      const Vector2 corners[4] = {local.min(), {local.xMin(), local.yMax()}, local.max(), {local.xMax(), local.yMin()}};
      center = corners[origin & 3];
      start = pi / 2 * static_cast<float>(origin & 3);
      sweep = pi / 2;
      break;
    }
    case Image::FillMethod::Radial180: {
      const Vector2 mids[4] = {{local.center().x, local.yMin()}, {local.xMin(), local.center().y}, {local.center().x, local.yMax()}, {local.xMax(), local.center().y}};
      center = mids[origin & 3];
      start = pi / 2 * static_cast<float>(origin & 3);
      sweep = pi;
      break;
    }
    default: start = -pi / 2 + pi / 2 * static_cast<float>(origin & 3); break;
  }
  if (warming_) return;
  Touch(local, m);
  const float amount = sweep * image.clampedFillAmount();
  const float dir = image.fillClockwise ? -1.0f : 1.0f;
  if (image.fillMethod == Image::FillMethod::Radial90 || image.fillMethod == Image::FillMethod::Radial180) start = image.fillClockwise ? start + sweep : start;
  const int steps = std::max(2, static_cast<int>(std::ceil(amount / (pi / 36))));
  const float reach = local.width + local.height;
  auto boundary = [&](float angle) {
    const Vector2 d{std::cos(angle), std::sin(angle)};
    float t = reach;
    if (d.x > 1e-6f) t = std::min(t, (local.xMax() - center.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, (local.xMin() - center.x) / d.x);
    if (d.y > 1e-6f) t = std::min(t, (local.yMax() - center.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, (local.yMin() - center.y) / d.y);
    return center + d * std::max(0.0f, t);
  };
  const SDL_Color c = ToSdl(color);
  const float H = static_cast<float>(height_);
  auto vertex = [&](Vector2 p) {
    const Vector2 s = m.Apply(p);
    return SDL_Vertex{{s.x, H - s.y}, c, {(p.x - local.xMin()) / local.width, (local.yMax() - p.y) / local.height}};
  };
  FlushClear();
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  std::vector<SDL_Vertex> v{vertex(center)};
  for (int i = 0; i <= steps; ++i) v.push_back(vertex(boundary(start + dir * amount * static_cast<float>(i) / static_cast<float>(steps))));
  std::vector<int> indices;
  for (int i = 1; i + 1 < static_cast<int>(v.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
  SDL_RenderGeometry(renderer_, texture, v.data(), static_cast<int>(v.size()), indices.data(), static_cast<int>(indices.size()));
}

void UIRenderer::DrawText(const DrawItem& item, const Text& text) {
  const LaidOutText& laid = LayoutOf(text);
  const Affine2& m = item.toScreen;
  const float scale = std::max(0.01f, m.ScaleY());
  const Color tint = text.tint();
  const float groupAlpha = item.alpha;
  const Rect rect = item.localRect;
  std::vector<const Shadow*> effects;
  for (const Shadow* s : text.gameObject()->GetComponents<Shadow>())
    if (s->enabled()) effects.push_back(s);

  const auto pixelSize = [scale](const GlyphRun& run) {
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(run.font.size) * scale)));
  };
  // The runs of a line (a rich text's colours) follow each other as they are drawn, from where the layout starts
  // the line, as the glyphs of one run do: each run is drawn at a whole pixel size, which hinting makes wider or
  // narrower than the layout measured it, so a run placed where the layout put it ran into the one before
  // ("HelloAnn,", the comma over the name's last letter) or stood off it ("Ann ,").
  for (const TextLine& line : laid.lines) {
    bool follow = line.runs.size() > 1;
    for (size_t k = 1; follow && k < line.runs.size(); ++k)   // only runs that touch in the layout
      follow = std::abs(line.runs[k].x - (line.runs[k - 1].x + line.runs[k - 1].width)) < 0.5f;
    float x = line.runs.empty() ? 0 : line.runs.front().x;
    for (const GlyphRun& run : line.runs) {
      const auto* tex = textures_.Text(run.text, run.font, pixelSize(run));
      if (!tex) continue;
      const float w = static_cast<float>(tex->width) / scale, h = static_cast<float>(tex->height) / scale;
      const float top = rect.yMax() - line.y - (line.ascent - run.ascent);
      const Rect local(rect.xMin() + (follow ? x : run.x), top - h, w, h);
      x += w;
      const Rect src(0, 0, static_cast<float>(tex->width), static_cast<float>(tex->height));
      const Color color = Times(run.color, tint).WithAlpha(run.color.a * tint.a * groupAlpha);
      for (const Shadow* s : effects) {
        Color ec = s->effectColor;
        if (s->useGraphicAlpha) ec.a *= color.a;
        const Vector2 d = s->effectDistance;
        const Vector2 offsets[4] = {d, {-d.x, d.y}, {d.x, -d.y}, -d};
        for (int k = 0; k < (s->isOutline() ? 4 : 1); ++k)
          Copy(*tex, src, {local.x + offsets[k].x, local.y + offsets[k].y, w, h}, m, ec);
      }
      Copy(*tex, src, local, m, color);
    }
  }
  if (!warming_) DrawCaret(item, text, laid);
}

void UIRenderer::DrawCaret(const DrawItem& item, const Text& text, const LaidOutText& laid) {
  // A focused field is always the selected object, so the frame's one candidate is found once in Draw, not by
  // a walk up from every text.
  const InputField* field = focusedField_;
  if (!field || field->textComponent.Get() != &text) return;
  const Rect rect = item.localRect;
  const float height = static_cast<float>(text.fontSize) * 1.1f;
  if (field->allSelected()) {
    // The selection's mark lies over each line's runs, steady (it does not blink), in a see-through blue.
    constexpr Color kSelection{0.25f, 0.5f, 1.0f, 0.4f};
    for (const TextLine& line : laid.lines) {
      if (line.runs.empty()) continue;
      const float from = line.runs.front().x, to = line.runs.back().x + line.runs.back().width;
      FillRect({rect.xMin() + from, rect.yMax() - line.y - height, to - from, height}, item.toScreen,
               kSelection.WithAlpha(kSelection.a * item.alpha));
    }
    return;
  }
  if (std::fmod(Time::unscaledTime(), 1.0f) >= 0.5f) return;   // blinks once a second
  float x = rect.xMin(), top = rect.center().y + height / 2;
  if (!laid.lines.empty()) {
    const TextLine& last = laid.lines.back();
    x = rect.xMin() + (last.runs.empty() ? 0 : last.runs.back().x + last.runs.back().width);
    top = rect.yMax() - last.y;
  }
  FillRect({x + 1, top - height, 2, height}, item.toScreen, text.DrawColor(item.alpha));
}

}  // namespace Engine

#include "engine/testing/LayoutCheck.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/io/Texture2D.h"
#include "engine/platform/Screen.h"
#include "engine/render/paint/PixelCanvas.h"
#include "engine/render/paint/ProceduralSprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CardSpriteName.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/SpriteCatalog.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UiSpriteName.h"

namespace Engine::Testing {

namespace {

// DejaVu's capitals stand 0.73 em over the baseline and its descenders reach 0.24 em under it; the glyph box
// keeps a little of the descent only, so that a line set tight in its box is not called cut.
constexpr float kCapHeight = 0.73f, kDescent = 0.2f;
// Glyphs may stand this far (in units of the text) past their box or the screen: rounding of sizes, hinting.
constexpr float kSlack = 1.5f;
// A vertical overflow of a few hundredths of an em is the font's own line gap, not a line past the box.
constexpr float kVerticalSlackEm = 0.12f;
// Samples of a glyph box per screen pixel side when a cover is looked for.
constexpr float kSampleStep = 2;
// An image this opaque hides what lies under it; a shade laid over an idle board to dim it (about 0.6) does not.
constexpr float kOpaque = 0.7f;
// A card is read by its small corner index and suit: a plate this opaque over it (a translucent badge, a tinted
// band) already muddies them, so over content it counts as a cover.
constexpr float kClouds = 0.4f;
// A translucent image over this share of a card dims the card as a whole rather than lying across it.
constexpr float kDimmedShare = 0.9f;
// A window that takes the input must span the screen (or its canvas's stage) to this many pixels.
constexpr float kSpanSlack = 2;
// A text this much under wanted overlays waits unread until they go.
constexpr float kWaitsShare = 0.5f;
// A plate is an image at least this opaque; its picture holds the text where it is at least this share of it.
constexpr float kPlateLeast = 0.3f, kPlatePicture = 0.5f;
// Two copies of the same words count as one label, and two pictures of a card as one card, when they lie over
// each other this far.
constexpr float kSamePlaceShare = 0.8f;
// Two texts whose glyph boxes share this much of their height stand on one line, and they need this much of an
// em between them, or a count runs into the name beside it ("12Jacks or Better").
constexpr float kSameLine = 0.3f, kWordSpace = 0.25f;

// Dots that lead a name to its pay run on under the pays and are cut there on purpose: they are no part of what
// must fit.
std::string_view WithoutLeaders(std::string_view s) {
  const size_t end = s.find_last_not_of(". ");
  return end == std::string_view::npos ? std::string_view{} : s.substr(0, end + 1);
}

struct Glyphs {
  Rect local;    // in the text's local space
  int size = 0;  // font size of the run
  float leaders = 0;  // width of the leader dots at its end
  Color color;   // the run's own colour (rich-text tags)
};

// The glyph boxes of every run of a laid-out text, in the text's local space (y up, as its rect).
std::vector<Glyphs> GlyphBoxes(const LaidOutText& laid, const Rect& rect) {
  std::vector<Glyphs> boxes;
  const FontMetrics& metrics = FontMetrics::Current();
  for (const TextLine& line : laid.lines)
    for (const GlyphRun& run : line.runs) {
      if (run.width <= 0 || run.text.find_first_not_of(" \t") == std::string::npos) continue;
      const float top = rect.yMax() - line.y - (line.ascent - run.ascent);
      const float baseline = top - run.ascent;
      const float em = static_cast<float>(run.font.size);
      boxes.push_back({Rect::MinMax(rect.xMin() + run.x, baseline - kDescent * em, rect.xMin() + run.x + run.width,
                                    baseline + kCapHeight * em),
                       run.font.size,
                       &run == &line.runs.back() ? run.width - metrics.Advance(WithoutLeaders(run.text), run.font) : 0,
                       run.color});
    }
  return boxes;
}

// The box of each letter of a laid-out text (blanks and leader dots left out), in the text's local space: the
// run's glyph box cut at the letters' advances.
struct Letter {
  Rect local;
  std::string letter;
};
std::vector<Letter> LetterBoxes(const LaidOutText& laid, const Rect& rect) {
  std::vector<Letter> letters;
  const FontMetrics& metrics = FontMetrics::Current();
  for (const TextLine& line : laid.lines)
    for (const GlyphRun& run : line.runs) {
      if (run.width <= 0) continue;
      const float top = rect.yMax() - line.y - (line.ascent - run.ascent);
      const float baseline = top - run.ascent;
      const float em = static_cast<float>(run.font.size);
      const std::string_view text = &run == &line.runs.back() ? WithoutLeaders(run.text) : std::string_view(run.text);
      float from = 0;
      for (size_t k = 0; k < text.size();) {
        size_t next = k + 1;
        while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80) ++next;   // UTF-8 tail
        const float to = metrics.Advance(text.substr(0, next), run.font);
        if (text[k] != ' ' && text[k] != '\t' && to > from)
          letters.push_back({Rect::MinMax(rect.xMin() + run.x + from, baseline - kDescent * em, rect.xMin() + run.x + to,
                                          baseline + kCapHeight * em),
                             std::string(text.substr(k, next - k))});
        from = to;
        k = next;
      }
    }
  return letters;
}

std::vector<Rect> BoxesOf(const std::vector<Letter>& letters) {
  std::vector<Rect> boxes;
  boxes.reserve(letters.size());
  for (const Letter& l : letters) boxes.push_back(l.local);
  return boxes;
}

size_t CountVisible(std::string_view s) {
  return static_cast<size_t>(std::count_if(s.begin(), s.end(), [](char c) { return c != ' ' && c != '\t' && c != '\n' && c != '\r'; }));
}

bool Blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The first place where the layout split a word: the text of the two halves, or "" when no word is split.
std::string SplitWord(const std::string& plain, const LaidOutText& laid) {
  std::vector<size_t> at;   // plain index of each non-blank byte
  for (size_t i = 0; i < plain.size(); ++i)
    if (!Blank(plain[i])) at.push_back(i);
  size_t seen = 0;
  for (size_t k = 0; k < laid.lines.size(); ++k) {
    std::string line;
    for (const GlyphRun& run : laid.lines[k].runs) line += run.text;
    const size_t count = CountVisible(line);
    seen += count;
    if (count == 0 || k + 1 >= laid.lines.size() || seen == 0 || seen >= at.size()) continue;
    const size_t last = at[seen - 1];
    if (last + 1 < plain.size() && !Blank(plain[last + 1])) {
      const size_t from = plain.find_last_of(" \t\n", last);
      const size_t to = plain.find_first_of(" \t\n", last + 1);
      const size_t start = from == std::string::npos ? 0 : from + 1;
      return plain.substr(start, last + 1 - start) + "|" + plain.substr(last + 1, (to == std::string::npos ? plain.size() : to) - last - 1);
    }
  }
  return "";
}

// Whether an image shows the same words itself (a lit rung over the rung's place, a pick badge over its number):
// what it covers is not lost.
bool CarriesText(const GameObject& cover, const std::string& plain) {
  for (const Text* text : cover.GetComponentsInChildren<Text>())
    if (text->enabled() && text->gameObject()->activeInHierarchy() && text->PlainText() == plain) return true;
  return false;
}

// Whether the text is the label of a control (the nearest one above it) that takes no press now.
bool SwitchedOff(const GameObject& text) {
  for (const GameObject* part = &text; part != nullptr; part = part->parent())
    if (const auto* control = part->GetComponent<Selectable>()) return !control->IsInteractable();
  return false;
}

// The sRGB channel as light (the relative luminance's transfer).
float Linear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }

float Luminance(Color c) { return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b); }

Color Times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// `over` laid at its alpha over an opaque `under`.
Color Over(Color over, Color under) {
  const float a = std::clamp(over.a, 0.0f, 1.0f);
  return {over.r * a + under.r * (1 - a), over.g * a + under.g * (1 - a), over.b * a + under.b * (1 - a), 1};
}

std::string Fixed(float v) {
  std::ostringstream s;
  s.precision(1);
  s << std::fixed << v;
  return s.str();
}

bool Spans(const Rect& region, const Rect& whole) {
  return region.xMin() <= whole.xMin() + kSpanSlack && region.yMin() <= whole.yMin() + kSpanSlack &&
         region.xMax() >= whole.xMax() - kSpanSlack && region.yMax() >= whole.yMax() - kSpanSlack;
}

// Whether an image shows a card: a face, a joker, a blank or a back (not the glow laid under a held card).
bool IsCard(const Image& image) {
  const Sprite& sprite = image.activeSprite();
  if (!sprite) return false;
  const auto card = CardSpriteName::Parse(SpriteCatalog::Resolve(sprite.name));
  return card && card->kind != CardSpriteName::Kind::Glow;
}

float Area(const Rect& r) { return r.empty() ? 0 : r.width * r.height; }

// A text as the frame shows it (in sight, not put away): its glyph boxes on the screen, inside its masks.
struct Shown {
  size_t item = 0;
  std::string plain;
  std::vector<Rect> boxes;   // on the screen, leader dots left out
  std::vector<float> ems;    // the pixel size of each box's run
  bool upright = true;       // drawn unturned: its boxes are its glyphs' own, not a turned line's bounds
  Rect onScreen;             // the bounds of its glyphs
  float area = 0;
  std::vector<const GameObject*> covers;   // images over it, wanted or not
};

}  // namespace

std::string LayoutFault::Describe() const {
  static constexpr const char* kNames[] = {"dropped characters", "a word split", "past its box", "off screen", "covered",
                                           "too small", "too faint", "runs into another text",
                                           "past its plate"};
  std::string shown;   // on one line, as a report lists it
  for (const char c : text) shown += c == '\n' ? std::string("\\n") : std::string(1, c);
  std::string s = textPath + " \"" + shown + "\": " + kNames[static_cast<int>(kind)];
  if (!coverPath.empty()) s += (kind == Kind::Overlaps || kind == Kind::PastPlate ? " " : " by ") + coverPath;
  if (!detail.empty()) s += " (" + detail + ")";
  return s;
}

float LayoutCheck::Contrast(Color a, Color b) {
  const float la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

LayoutCheck::LayoutCheck() = default;
LayoutCheck::~LayoutCheck() = default;

float LayoutCheck::PictureAlpha(const std::string& sprite, int width, int height, float u, float v) {
  const std::string name = SpriteCatalog::Resolve(sprite);
  if (const auto picture = SpriteCatalog::PictureOf(name); picture && !picture->empty()) {
    const int x = std::clamp(static_cast<int>(u * static_cast<float>(picture->width())), 0, picture->width() - 1);
    const int y = std::clamp(static_cast<int>((1 - v) * static_cast<float>(picture->height())), 0, picture->height() - 1);
    return picture->GetPixel(x, y).a;
  }
  if (!ProceduralSprites::IsProcedural(name)) return 0.9f;   // the renderer's muted box for a picture nobody has
  // Painted at the drawn size, as the renderer paints it, but no larger than a side the shapes are known by.
  const int w = std::clamp(width, 1, 512), h = std::clamp(height, 1, 512);
  auto& canvas = painted_[{name, w, h}];
  if (!canvas) {
    auto made = ProceduralSprites::Paint(name, w, h);
    canvas = made ? std::make_unique<PixelCanvas>(std::move(*made)) : std::make_unique<PixelCanvas>(1, 1, Color::white());
  }
  const int x = std::clamp(static_cast<int>(u * static_cast<float>(canvas->width())), 0, canvas->width() - 1);
  const int y = std::clamp(static_cast<int>((1 - v) * static_cast<float>(canvas->height())), 0, canvas->height() - 1);
  return canvas->Get(x, y).a;
}

float LayoutCheck::HiddenArea(const DrawItem& item, const std::vector<Rect>& glyphs, const Rect& onScreen,
                              const DrawItem& over, float least) {
  float hidden = 0;
  for (const Sample& s : Sampled(item, glyphs, onScreen, over, least, false)) hidden += s.hidden;
  return hidden;
}

std::vector<float> LayoutCheck::HiddenShares(const DrawItem& item, const std::vector<Rect>& boxes, const Rect& onScreen,
                                             const DrawItem& over, float least) {
  std::vector<float> shares;
  for (const Sample& s : Sampled(item, boxes, onScreen, over, least, true)) shares.push_back(s.seen > 0 ? s.hidden / s.seen : 0);
  return shares;
}

std::vector<LayoutCheck::Sample> LayoutCheck::Sampled(const DrawItem& item, const std::vector<Rect>& glyphs,
                                                      const Rect& onScreen, const DrawItem& over, float least, bool whole) {
  std::vector<Sample> samples(glyphs.size());
  const auto* image = dynamic_cast<const Image*>(over.graphic);
  if (!image || !over.visible) return samples;
  const float alpha = image->DrawColor(over.alpha).a;
  if (alpha < least) return samples;
  const Sprite& sprite = image->activeSprite();
  Rect local = over.localRect;
  if (image->preserveAspect && sprite && sprite.size.x > 0) local = local.FitAspect(sprite.size);
  if (image->type == Image::Type::Filled && image->fillMethod == Image::FillMethod::Horizontal) {
    const float w = local.width * image->clampedFillAmount();
    local = {image->fillOrigin == 1 ? local.xMax() - w : local.x, local.y, w, local.height};
  }
  if (image->type == Image::Type::Filled && image->fillMethod == Image::FillMethod::Vertical) {
    const float h = local.height * image->clampedFillAmount();
    local = {local.x, image->fillOrigin == 1 ? local.yMax() - h : local.y, local.width, h};
  }
  if (local.empty()) return samples;
  Rect region = over.toScreen.MapBounds(local);
  if (over.clipped) region = Rect::Intersect(region, over.clip);
  if (!whole && !region.Overlaps(onScreen)) return samples;
  const Affine2 toLocal = over.toScreen.Inverse();
  const int pw = static_cast<int>(std::lround(local.width * over.toScreen.ScaleX()));
  const int ph = static_cast<int>(std::lround(local.height * over.toScreen.ScaleY()));
  for (size_t k = 0; k < glyphs.size(); ++k) {
    // Only what is in sight can be hidden: a card's part outside its mask is no part of it on the screen.
    const Rect box = Rect::Intersect(item.toScreen.MapBounds(glyphs[k]), onScreen);
    const Rect s = whole ? box : Rect::Intersect(box, region);
    if (s.empty()) continue;
    // A share of one small box (a narrow letter) is sampled finer than an area.
    const float step = whole ? std::clamp(std::min(s.width, s.height) / 6, 0.5f, kSampleStep) : kSampleStep;
    for (float y = s.yMin() + step / 2; y < s.yMax(); y += step)
      for (float x = s.xMin() + step / 2; x < s.xMax(); x += step) {
        samples[k].seen += step * step;
        const Vector2 p = toLocal.Apply({x, y});
        if (!local.Contains(p) || (over.clipped && !over.clip.Contains({x, y}))) continue;
        const float u = (p.x - local.x) / local.width, v = (p.y - local.y) / local.height;
        const float a = sprite ? PictureAlpha(sprite.name, pw, ph, u, v) : 1.0f;
        if (a * alpha >= least) samples[k].hidden += step * step;
      }
  }
  return samples;
}

std::vector<LayoutFault> LayoutCheck::Run(const Wanted& wanted, const Texture2D* behind, const Content& content) {
  std::vector<LayoutFault> faults;
  const std::vector<DrawItem> items = UIDrawList::Collect();
  const Rect screen(0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));

  // Every item's place on the screen, and the windows that take the input over the whole screen or over the
  // whole stage of their canvas (a table fitted into part of a wider screen or into a frame): what lies under such
  // a window is put away on purpose, and only that.
  std::vector<Rect> regions(items.size());
  std::vector<size_t> windows;
  std::map<const Canvas*, Rect> stages;
  std::map<const GameObject*, size_t> imageAt;   // an object's image in the list
  for (size_t i = 0; i < items.size(); ++i) {
    const DrawItem& item = items[i];
    regions[i] = item.toScreen.MapBounds(item.localRect);
    if (item.clipped) regions[i] = Rect::Intersect(regions[i], item.clip);
    const auto* image = dynamic_cast<const Image*>(item.graphic);
    if (image != nullptr) imageAt.emplace(item.object, i);
    if (image == nullptr || !item.raycastable || !image->raycastTarget) continue;
    bool window = Spans(regions[i], screen);
    if (!window && item.canvas != nullptr) {
      const Canvas* root = item.canvas->rootCanvas();
      auto [at, fresh] = stages.try_emplace(root);
      if (fresh && root != nullptr) at->second = RectTransform::On(*root->gameObject()).ScreenRect();
      const Rect& stage = at->second;
      // A table's stage inside a frame, or fitted to a wider screen, holds most of the screen; a small canvas of
      // its own (a badge, a strip) is no window.
      window = stage.width >= screen.width / 2 && stage.height >= screen.height / 2 && Spans(regions[i], stage);
    }
    if (window) windows.push_back(i);
  }
  const auto putAway = [&](size_t index, Vector2 point) {
    return std::any_of(windows.begin(), windows.end(), [&](size_t w) { return w > index && regions[w].Contains(point); });
  };

  std::vector<Shown> shown;
  std::map<size_t, size_t> shownAt;   // item index to its place in `shown`
  for (size_t i = 0; i < items.size(); ++i) {
    const DrawItem& item = items[i];
    const auto* text = dynamic_cast<const Text*>(item.graphic);
    if (!text || !item.visible || text->DrawColor(item.alpha).a < 0.05f) continue;
    const std::string plain = text->PlainText();
    if (CountVisible(plain) == 0) continue;
    const Rect rect = item.localRect;
    const LaidOutText laid = text->Layout();
    const std::vector<Glyphs> glyphs = GlyphBoxes(laid, rect);

    // Where a player sees it: on screen, inside its masks. A text wholly out of sight is not read at all.
    Rect onScreen;
    bool any = false;
    for (const Glyphs& g : glyphs) {
      const Rect s = item.toScreen.MapBounds(g.local);
      onScreen = any ? Rect::MinMax(std::min(onScreen.xMin(), s.xMin()), std::min(onScreen.yMin(), s.yMin()),
                                    std::max(onScreen.xMax(), s.xMax()), std::max(onScreen.yMax(), s.yMax()))
                     : s;
      any = true;
    }
    const Rect sight = item.clipped ? Rect::Intersect(item.clip, screen) : screen;
    if (any && !onScreen.Overlaps(sight)) continue;
    // Under a window that takes the input, with all the window carries: not read, not cut. (A text that lays out
    // no glyph at all is placed by its rect, and read for what it dropped.)
    if (putAway(i, any ? onScreen.center() : item.toScreen.Apply(rect.center()))) continue;

    const size_t firstOfText = faults.size();
    Shown me;
    me.item = i;
    me.plain = plain;
    if (any) me.onScreen = Rect::Intersect(onScreen, sight);
    me.upright = item.toScreen.b == 0 && item.toScreen.c == 0;

    LayoutFault base;
    base.textPath = item.object->Path();
    base.text = plain;
    auto report = [&](LayoutFault::Kind kind, std::string detail, std::string cover = {}) {
      LayoutFault f = base;
      f.kind = kind;
      f.detail = std::move(detail);
      f.coverPath = std::move(cover);
      faults.push_back(std::move(f));
    };

    size_t count = 0;
    for (const TextLine& line : laid.lines)
      for (const GlyphRun& run : line.runs) count += CountVisible(run.text);
    if (count < CountVisible(plain)) {
      std::string read;
      for (const TextLine& line : laid.lines) {
        if (!read.empty()) read += " / ";
        for (const GlyphRun& run : line.runs) read += run.text;
      }
      report(LayoutFault::Kind::Dropped, "reads \"" + read + "\" in a box of " + Fixed(rect.width) + " x " +
                                             Fixed(rect.height) + " at size " + std::to_string(laid.fontSize));
    }
    if (text->horizontalOverflow == HorizontalWrapMode::Wrap)
      if (const std::string split = SplitWord(plain, laid); !split.empty())
        report(LayoutFault::Kind::BrokenWord, "\"" + split + "\" in a box " + Fixed(rect.width) + " wide at size " +
                                                  std::to_string(laid.fontSize));
    for (const Glyphs& g : glyphs) {
      const float vertical = kVerticalSlackEm * static_cast<float>(g.size) + kSlack;
      const float left = rect.xMin() - g.local.xMin(), right = g.local.xMax() - g.leaders - rect.xMax();
      const float below = rect.yMin() - g.local.yMin(), above = g.local.yMax() - rect.yMax();
      if (left > kSlack || right > kSlack || below > vertical || above > vertical) {
        report(LayoutFault::Kind::PastBox, "glyphs " + Fixed(g.local.width) + " x " + Fixed(g.local.height) +
                                               " past a box of " + Fixed(rect.width) + " x " + Fixed(rect.height) +
                                               " by " + Fixed(std::max({left, right, below - vertical + kSlack,
                                                                        above - vertical + kSlack})));
        break;
      }
    }
    if (!item.clipped && any &&
        (onScreen.xMin() < -kSlack || onScreen.yMin() < -kSlack || onScreen.xMax() > screen.xMax() + kSlack ||
         onScreen.yMax() > screen.yMax() + kSlack))
      report(LayoutFault::Kind::OffScreen, "glyphs at " + Fixed(onScreen.xMin()) + "," + Fixed(onScreen.yMin()) +
                                               " to " + Fixed(onScreen.xMax()) + "," + Fixed(onScreen.yMax()));

    // The plate it is written on: the image of the nearest object above it that draws one under its glyphs. A
    // letter that stands off the plate's picture (past a pill's round end) runs past it.
    for (const GameObject* part = item.object->parent(); any && part != nullptr; part = part->parent()) {
      const auto at = imageAt.find(part);
      if (at == imageAt.end() || at->second > i) continue;
      const DrawItem& plate = items[at->second];
      const float alpha = static_cast<const Image*>(plate.graphic)->DrawColor(plate.alpha).a;
      if (!plate.visible || alpha < kPlateLeast) continue;
      const Rect on = regions[at->second];
      if (!on.Contains(me.onScreen.center())) continue;
      // Inside the plate's rect short of a round end (a radius of half its short side) at both sides: on it.
      const float round = std::min(on.width, on.height) / 2;
      if (me.onScreen.xMin() >= on.xMin() + round - kSlack && me.onScreen.xMax() <= on.xMax() - round + kSlack &&
          me.onScreen.yMin() >= on.yMin() - kSlack && me.onScreen.yMax() <= on.yMax() + kSlack)
        break;
      const std::vector<Letter> all = LetterBoxes(laid, rect);
      const std::vector<Rect> boxes = BoxesOf(all);
      const std::vector<float> onPlate = HiddenShares(item, boxes, me.onScreen, plate, alpha * kPlatePicture);
      for (size_t k = 0; k < boxes.size(); ++k)
        if (1 - onPlate[k] > kOffPlateShare) {
          report(LayoutFault::Kind::PastPlate, "its letter \"" + all[k].letter + "\" " + Fixed(100 * (1 - onPlate[k])) + "% off it",
                 part->Path());
          break;
        }
      break;
    }

    // Capitals a player can read on this screen: at the pixel size the renderer draws each run in.
    const float scale = std::max(0.01f, item.toScreen.ScaleY());
    const auto pixels = [scale](int size) { return std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * scale))); };
    int smallest = 0;
    for (const Glyphs& g : glyphs)
      if (smallest == 0 || pixels(g.size) < smallest) smallest = pixels(g.size);
    const float least = kLeastCapShare * screen.height;
    if (smallest > 0 && kCapHeight * static_cast<float>(smallest) < least - 0.01f)
      report(LayoutFault::Kind::Small, "capitals " + Fixed(kCapHeight * static_cast<float>(smallest)) + " px tall, under " +
                                           Fixed(least) + " (size " + std::to_string(laid.fontSize) + " drawn at " +
                                           std::to_string(smallest) + " px)");

    // Covers: images drawn after the text whose opaque part lies over its glyphs, whatever their size.
    std::vector<Rect> local;
    for (const Glyphs& g : glyphs) {
      const Rect s = Rect::Intersect(item.toScreen.MapBounds(g.local), sight);
      me.area += Area(s);
      // Leader dots are cut by the pay columns on purpose: only the name must show.
      local.push_back({g.local.x, g.local.y, g.local.width - g.leaders, g.local.height});
      const Rect name = Rect::Intersect(item.toScreen.MapBounds(local.back()), sight);
      if (!name.empty()) {
        me.boxes.push_back(name);
        me.ems.push_back(static_cast<float>(pixels(g.size)));
      }
    }
    // Where wanted overlays lie over it: what they hide waits unread until they go, and only the rest is read.
    std::vector<Rect> excused;
    float excusedArea = 0;   // of its glyphs the wanted overlays hide
    std::optional<std::vector<Letter>> letters;   // laid out when a cover nicks the text
    for (size_t j = i + 1; j < items.size() && me.area > 0; ++j) {
      const DrawItem& over = items[j];
      if (!regions[j].Overlaps(me.onScreen) || over.object == item.object || over.object->IsChildOf(item.object)) continue;
      const float hidden = HiddenArea(item, local, me.onScreen, over, kOpaque);
      if (hidden <= 0) continue;
      std::string gone;   // a letter the cover hides most of
      if (hidden < kCoveredShare * me.area) {
        if (!letters) letters = LetterBoxes(laid, rect);
        const std::vector<float> each = HiddenShares(item, BoxesOf(*letters), me.onScreen, over, kOpaque);
        for (size_t k = 0; k < each.size() && gone.empty(); ++k)
          if (each[k] >= kLetterShare) gone = (*letters)[k].letter;
        if (gone.empty()) continue;
      }
      // The parts of a cover already named are that cover.
      const bool part = std::any_of(me.covers.begin(), me.covers.end(), [&](const GameObject* c) { return over.object->IsChildOf(c); });
      me.covers.push_back(over.object);
      if (part || CarriesText(*over.object, plain)) continue;
      if (wanted && wanted(*item.object, *over.object)) {
        excusedArea += hidden;
        // With its soft edge: what lies a hair beside it is read against its rim.
        const Rect& r = regions[j];
        excused.push_back(Rect::MinMax(r.xMin() - 2 * kSlack, r.yMin() - 2 * kSlack, r.xMax() + 2 * kSlack, r.yMax() + 2 * kSlack));
        continue;
      }
      report(LayoutFault::Kind::Covered,
             gone.empty() ? Fixed(100 * std::min(1.0f, hidden / me.area)) + "% of its glyphs hidden"
                          : "its letter \"" + gone + "\" hidden, " + Fixed(100 * hidden / me.area) + "% of its glyphs",
             over.object->Path());
    }
    // Contrast of the fill with the picture behind the glyphs, sampled over each run's glyph box on screen. A
    // control that is switched off (a bet button during the draw) is dimmed on purpose: its label says only that
    // it waits.
    // A text mostly under wanted overlays waits unread until they go: its size and contrast then are not what a
    // player reads it at.
    const bool waits = excusedArea >= kWaitsShare * me.area;
    if (waits)
      faults.erase(std::remove_if(faults.begin() + static_cast<std::ptrdiff_t>(firstOfText), faults.end(),
                                  [](const LayoutFault& f) { return f.kind == LayoutFault::Kind::Small; }),
                   faults.end());
    if (behind != nullptr && !behind->empty() && !SwitchedOff(*item.object) && !waits) {
      const Color tint = text->tint();
      // Only an outline that rings the glyphs by a whole pixel on the screen is read against; a shadow lies off
      // to one side.
      std::vector<Color> outlines;
      for (const Shadow* s : item.object->GetComponents<Shadow>())
        if (s->enabled() && s->isOutline() && std::lround(std::abs(s->effectDistance.x) * item.toScreen.ScaleX()) >= 1 &&
            std::lround(std::abs(s->effectDistance.y) * scale) >= 1)
          outlines.push_back(s->effectColor);
      float worst = 0, median = 0;
      int worstPixels = 0;
      for (const Glyphs& g : glyphs) {
        const Color color = Times(g.color, tint).WithAlpha(g.color.a * tint.a * item.alpha);
        const float need = pixels(g.size) < kSmallTextPixels ? kLeastSmallContrast : kLeastContrast;
        Rect s = Rect::Intersect(item.toScreen.MapBounds({g.local.x, g.local.y, g.local.width - g.leaders, g.local.height}), sight);
        if (s.empty()) continue;
        const float step = std::max(1.0f, std::min(s.width, s.height) / 12);
        std::vector<float> seen;
        for (float y = s.yMin() + step / 2; y < s.yMax(); y += step)
          for (float x = s.xMin() + step / 2; x < s.xMax(); x += step) {
            if (std::any_of(excused.begin(), excused.end(), [x, y](const Rect& r) { return r.Contains({x, y}); })) continue;
            const Color under = behind->GetPixel(static_cast<int>(x), behind->height() - 1 - static_cast<int>(y));
            float best = Contrast(Over(color, under), under);
            for (Color e : outlines) {
              const Color edge = Over(e.WithAlpha(e.a * color.a), under);
              best = std::max(best, Contrast(Over(color, edge), edge));
            }
            seen.push_back(best);
          }
        if (seen.empty()) continue;
        const auto cut = seen.begin() + static_cast<std::ptrdiff_t>(kFaintShare * static_cast<float>(seen.size()));
        std::nth_element(seen.begin(), cut, seen.end());
        const float share = *cut;
        if (share < need && (worst == 0 || share / need < worst)) {
          worst = share / need;
          worstPixels = pixels(g.size);
          std::nth_element(seen.begin(), seen.begin() + static_cast<std::ptrdiff_t>(seen.size() / 2), seen.end());
          median = seen[seen.size() / 2];
        }
      }
      if (worst > 0)
        report(LayoutFault::Kind::Faint, "contrast " + Fixed(median) + ":1 over most of it, under " +
                                             Fixed(worstPixels < kSmallTextPixels ? kLeastSmallContrast : kLeastContrast) +
                                             ":1 over " + Fixed(100 * kFaintShare) + "% (drawn at " +
                                             std::to_string(worstPixels) + " px)");
    }

    // Only a text with some of its name in sight can run into another (a row of leader dots alone has none).
    if (!me.boxes.empty()) {
      shownAt[i] = shown.size();
      shown.push_back(std::move(me));
    }
  }

  // Texts into texts: every pair whose glyph boxes run into each other, named by the one drawn first.
  for (size_t a = 0; a < shown.size(); ++a) {
    const Shown& under = shown[a];
    // As far as a word's space of its largest run reaches on either side.
    const float space = kWordSpace * *std::max_element(under.ems.begin(), under.ems.end());
    const Rect reach = Rect::MinMax(under.onScreen.xMin() - space, under.onScreen.yMin(), under.onScreen.xMax() + space,
                                    under.onScreen.yMax());
    const GameObject* lower = items[under.item].object;
    for (size_t b = a + 1; b < shown.size(); ++b) {
      const Shown& over = shown[b];
      if (!over.onScreen.Overlaps(reach)) continue;
      const GameObject* upper = items[over.item].object;
      if (upper->IsChildOf(lower) || lower->IsChildOf(upper)) continue;
      // A text on an image that already covers this one: the image is the fault, or a wanted overlay.
      if (std::any_of(under.covers.begin(), under.covers.end(),
                      [upper](const GameObject* c) { return upper == c || upper->IsChildOf(c); }))
        continue;
      float shared = 0;
      Rect widest;
      bool close = false;
      // A meter drawn a digit to a text reads as one number on purpose; a turned line's bounds say nothing of its
      // spacing.
      const bool byWords = under.upright && over.upright && !(CountVisible(under.plain) == 1 && CountVisible(over.plain) == 1);
      for (size_t p = 0; p < under.boxes.size(); ++p)
        for (size_t q = 0; q < over.boxes.size(); ++q) {
          const Rect &x = under.boxes[p], &y = over.boxes[q];
          const Rect both = Rect::Intersect(x, y);
          // Side by side on one line with less than a word's space between them, two texts read as one word.
          const float level = std::min(x.yMax(), y.yMax()) - std::max(x.yMin(), y.yMin());
          const float gap = std::max(x.xMin(), y.xMin()) - std::min(x.xMax(), y.xMax());
          if (level >= kSameLine * std::min(x.height, y.height) && gap < kWordSpace * std::min(under.ems[p], over.ems[q]) &&
              gap > -kSlack && byWords)
            close = true;
          if (both.width <= kSlack || both.height <= kSlack) continue;
          shared += Area(both);
          if (Area(both) > Area(widest)) widest = both;
        }
      if (shared <= 0 && !close) continue;
      if (under.plain == over.plain && shared >= kSamePlaceShare * std::min(under.area, over.area)) continue;
      if (wanted && wanted(*lower, *upper)) continue;
      LayoutFault f;
      f.kind = LayoutFault::Kind::Overlaps;
      f.textPath = lower->Path();
      f.text = under.plain;
      f.coverPath = upper->Path();
      std::string words;
      for (const char c : over.plain) words += c == '\n' ? std::string(" ") : std::string(1, c);
      f.detail = shared > 0 ? "\"" + words + "\" over " + Fixed(widest.width) + " x " + Fixed(widest.height) + " px of its glyphs"
                            : "\"" + words + "\" beside it with no word's space between them";
      faults.push_back(std::move(f));
    }
  }

  // Cards and other content: no drawing but their own lies over them.
  for (size_t c = 0; c < items.size(); ++c) {
    const DrawItem& card = items[c];
    const auto* image = dynamic_cast<const Image*>(card.graphic);
    if (image == nullptr || !card.visible || image->DrawColor(card.alpha).a < kOpaque) continue;
    if (!IsCard(*image) && !(content && content(*card.object))) continue;
    const Rect region = Rect::Intersect(regions[c], screen);
    const float area = Area(region);
    if (area <= 0 || putAway(c, region.center())) continue;
    // A face's corner index, where the painter puts it (a mini card shows its rank at its middle instead).
    const auto name = image->activeSprite() ? CardSpriteName::Parse(SpriteCatalog::Resolve(image->activeSprite().name))
                                            : std::nullopt;
    const bool indexed = name && name->kind == CardSpriteName::Kind::Face && !name->mini;
    const Rect& r = card.localRect;
    const Rect index{r.xMin() + r.width * kIndexLeft / 100, r.yMax() - r.height * (kIndexTop + kIndexHeight) / 140,
                     r.width * kIndexWidth / 100, r.height * kIndexHeight / 140};
    const float indexArea = indexed ? Area(Rect::Intersect(card.toScreen.MapBounds(index), region)) : 0;
    std::vector<const GameObject*> covers;
    for (size_t j = c + 1; j < items.size(); ++j) {
      const DrawItem& over = items[j];
      if (!regions[j].Overlaps(region) || over.object == card.object || over.object->IsChildOf(card.object)) continue;
      float hidden = 0, indexShare = 0;
      if (const auto at = shownAt.find(j); at != shownAt.end()) {
        const Rect indexOnScreen = Rect::Intersect(card.toScreen.MapBounds(index), region);
        for (const Rect& box : shown[at->second].boxes) {
          hidden += Area(Rect::Intersect(box, region));
          if (indexArea > 0) indexShare += Area(Rect::Intersect(box, indexOnScreen)) / indexArea;
        }
      } else if (const auto* picture = dynamic_cast<const Image*>(over.graphic)) {
        // A card's picture laid over the card's own place is that card, turned or dealt into its slot, and what
        // is drawn on it (a face-down joker's word) is that card's too.
        const float both = Area(Rect::Intersect(regions[j], region));
        if (IsCard(*picture) && both >= kSamePlaceShare * std::max(area, Area(regions[j]))) {
          covers.push_back(over.object);
          continue;
        }
        hidden = HiddenArea(card, {card.localRect}, region, over, kClouds);
        // A shade over the whole card dims it (an idle hand, a game not bet): only what it hides outright counts.
        const bool dims = hidden >= kDimmedShare * area;
        if (dims) hidden = HiddenArea(card, {card.localRect}, region, over, kOpaque);
        if (indexArea > 0 && hidden > 0) indexShare = HiddenShares(card, {index}, region, over, dims ? kOpaque : kClouds)[0];
      }
      const bool onIndex = indexShare >= kIndexShare;
      if (hidden < kCoveredShare * area && !onIndex) continue;
      // A part of a cover already met (a plate's label, a banner's win) is that cover.
      const bool part = std::any_of(covers.begin(), covers.end(), [&](const GameObject* o) { return over.object->IsChildOf(o); });
      covers.push_back(over.object);
      // The design may lay a screen over the cards; what it lays on a card (a tag, a badge, a mark no larger than
      // the card) leaves the index a player reads the card by in view.
      const bool onCard = Area(regions[j]) <= Area(regions[c]);
      if (part || (wanted && wanted(*card.object, *over.object) && !(onIndex && onCard))) continue;
      LayoutFault f;
      f.kind = LayoutFault::Kind::Covered;
      f.textPath = card.object->Path();
      f.text = image->activeSprite() ? SpriteCatalog::Resolve(image->activeSprite().name) : std::string("content");
      f.coverPath = over.object->Path();
      f.detail = onIndex ? "its corner index " + Fixed(100 * std::min(1.0f, indexShare)) + "% hidden"
                       : Fixed(100 * std::min(1.0f, hidden / area)) + "% of it hidden";
      faults.push_back(std::move(f));
    }
  }
  return faults;
}

}  // namespace Engine::Testing

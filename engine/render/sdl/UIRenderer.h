#pragma once
// Draws the frame's UI draw list (engine/ui/UIDrawList.h) with an SDL renderer: the camera's background, then
// every image and text back to front, clipped by their masks, tinted by their colours and canvas groups,
// turned and scaled as their transforms say. Texts are rendered at their on-screen pixel size so that scaled
// canvases stay sharp; shadows and outlines are drawn under them and the focused input field shows its caret.
// On a software renderer an unturned draw of a whole texture uses the cache's prepared copy (exact pixel size,
// colour multiplied in) and a plain copy instead of a blend when that copy is opaque: the same picture, without
// SDL's per-draw scaling and modulation. The clear waits for the first draw: when that is an opaque copy over
// the whole target (a table's felt), the clear would only be painted over and is left out. Each text's layout is
// kept while its string, settings, rect size and font metrics stay the same, so an unchanged label is not laid
// out again on every frame. When the target is an Offscreen's surface, prepared copies are blitted into it by
// their runs (BlitRuns: opaque runs copied, clear pixels skipped, edges blended as SDL blends them) instead of
// through SDL, which tests each pixel's alpha on every draw; turned pictures (a spinning wheel) are drawn into it
// by TurnedBlit, a span walk in texel space, instead of as SDL's two textured triangles.
//
// Nothing is drawn under an opaque cover: when an unturned, unclipped, fully opaque image (a plain colour or an
// opaque picture) covers the whole target, the frame is drawn from that image on. What it covers is not thrown
// away, though: while a cover stands (the loading screen over a scene that is being built), the frame's spare time,
// up to kWarmMilliseconds, readies what the covered items will need (pictures painted, copies prepared, texts
// rendered), so that the frame in which the cover goes does not pay for the whole scene at once.
//
// Pictures still to be made (painted sprites, tinted copies, text runs) are asked for all at once at the start of
// the frame, in the order it draws them and those under a cover after them (a sprite drawn at nearby sizes is
// painted at the size asked for first, so the order keeps every picture the one it always was), and made side by
// side by the texture cache's workers; the frame's text layouts are made meanwhile. By default a frame waits for
// everything it shows. With a paint wait (the app's window), a frame whose pictures are not all in by then is
// held: nothing is drawn, the target keeps the last frame, and the next frame asks again (the work went on
// meanwhile), so a scene's first frame never stalls the loop; after kMaxHeldFrames held frames in a row a frame
// waits for everything, so a picture made anew every frame (a tween that keeps changing its size) cannot hold the
// screen. Each frame tells the input whether it was drawn (Input::NotePictureShown, NotePictureHeld): presses wait
// while the screen is behind the scene, after a load or while frames are held, and go on once it shows.
//
// Nor is an unchanged front of the list drawn again. Straight into an Offscreen's surface, the renderer keeps,
// for every item, what its drawing depends on (its graphic, map, rect, clip, colour, sprite or string, fill,
// text settings and shadows); the pixels as they stood before the first item that changed since the last frame
// are saved, and a later frame whose items up to there are all unchanged starts from a copy of them. A table of a
// hundred hands under a spinning wheel draws only the wheel and what lies over it. A front is kept from
// kMinFrontItems items on, or sooner when its items paint kMinFrontScreens of the target (a translucent backdrop
// over the whole screen costs more to blend than the front to copy, however short the list). A frame in which
// nothing changed at all leaves the target as it stands (it holds the saved front already). Two items that both
// draw nothing (hidden, clear, outside their masks) count as unchanged whatever else about them moved. A focused
// field's text (its caret blinks) always counts as changed; a picture is assumed not to change under the same
// sprite name.
#include <SDL_pixels.h>
#include <SDL_rect.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/render/sdl/TextureCache.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UIDrawList.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace Engine {

class FontLibrary;
class Image;
class InputField;
class Shadow;
class Text;

class UIRenderer {
 public:
  static constexpr double kWarmMilliseconds = 20;
  // The fewest items worth keeping the pixels of: below that, drawing them costs less than the two copies.
  static constexpr size_t kMinFrontItems = 32;
  // Or this many times the target's pixels drawn by those items (a translucent cover over the whole screen is
  // dearer than a copy of the screen, however short the list).
  static constexpr double kMinFrontScreens = 0.5;
  // How long the app's frame waits for pictures being painted before it holds (see above), and how many frames
  // in a row may be held.
  static constexpr double kPaintWaitMilliseconds = 25;   // from the frame's start
  static constexpr double kLeastPaintMilliseconds = 3;   // from the draw's start, however late that is
  static constexpr int kMaxHeldFrames = 12;

  UIRenderer(SDL_Renderer* renderer, TextureCache& textures);
  // Clears to the background and draws every canvas; the caller presents.
  void Draw();

  // What the last frame did with its draw list.
  struct FrameCounts {
    size_t drawn = 0;    // items drawn: the cover and everything over it
    size_t covered = 0;  // items under the cover, not drawn
    size_t warmed = 0;   // of those, the ones readied within the frame's spare time
    size_t kept = 0;     // of the drawn, the unchanged front copied from an earlier frame rather than drawn
    bool held = false;   // nothing drawn: pictures it shows were still being painted (the last frame stands)
  };
  const FrameCounts& lastFrame() const { return counts_; }
  // How long a frame may spend readying covered items (a test that counts them gives it room on a loaded machine).
  void SetWarmBudget(double milliseconds) { warmMilliseconds_ = milliseconds; }
  // Whether a frame may start from the kept pixels of its unchanged front (on in the app). A benchmark that draws
  // one still frame over and over turns it off, so it times a whole draw rather than the copy.
  void SetKeepFront(bool on) { keepFront_ = on; }
  // Frames wait at most this long for pictures being painted and are held when they are not in (see above);
  // nothing (the default): a frame waits for every picture it shows.
  void SetPaintWait(std::optional<double> milliseconds) { paintWait_ = milliseconds; }
  // Whether frames are drawn without their texts (off in the app): the picture behind the texts, which the layout
  // check measures each text's contrast against. Shadows and outlines go with their texts.
  void SetLeaveOutTexts(bool on) { leaveOutTexts_ = on; }

 private:
  void Clip(const DrawItem& item);
  // The index of the last item that covers the whole target opaquely (0 when none does); nothing when a
  // candidate's picture was not painted by `until`.
  std::optional<size_t> LastCover(std::optional<PaintPool::Clock::time_point> until);
  // Whether an item that spans the target (SpansTarget) covers it opaquely; nothing when its picture is not in by
  // `until`.
  std::optional<bool> Covers(const DrawItem& item, std::optional<PaintPool::Clock::time_point> until);
  // An opaque image over the whole target, unturned and unclipped: a cover if its picture is opaque.
  bool SpansTarget(const DrawItem& item) const;
  // Starts the paint of a spanning image's picture at its full size; its ticket, 0 when ready.
  uint64_t StartCoverPicture(const DrawItem& item, const Image& image);
  // The pixel size the image's sprite is drawn at, and the rect it is drawn over (`local`, kept to its aspect).
  void SpritePixels(const DrawItem& item, const Image& image, Rect& local, int& width, int& height) const;
  // Starts the paints of the pictures the frame draws (from `start` on) and of those under its cover (before
  // `cover`) into tickets_; the ticket of an item's picture, 0 when ready.
  void AskPictures(size_t start, size_t cover);
  uint64_t AskPicture(const DrawItem& item);
  // Until when this frame may wait for pictures being made (nothing: for as long as they take).
  std::optional<PaintPool::Clock::time_point> PaintDeadline(PaintPool::Clock::time_point started) const;
  // Whether everything the items drawn (from `start` on) need is in, waiting until `until`.
  bool Ready(size_t start, std::optional<PaintPool::Clock::time_point> until);
  // The pixels an item may change: its bounds on the target, cut to its clip and the target.
  double PixelsOf(const DrawItem& item) const;
  // Draws the item, or, warming, only readies its textures.
  void DrawItemNow(const DrawItem& item);
  // Clears now if the frame's clear is still owed.
  void FlushClear();
  void DrawImage(const DrawItem& item, const Image& image);
  void DrawText(const DrawItem& item, const Text& text);
  const LaidOutText& LayoutOf(const Text& text);
  void DrawCaret(const DrawItem& item, const Text& text, const LaidOutText& laid);
  void Copy(const TextureCache::Texture& texture, Rect source, Rect local, const Affine2& toScreen, Color color);
  // The surface this frame may blit into itself (see above), else nullptr.
  SDL_Surface* StraightTarget() const;
  // Blits a picture with runs at `at` (screen pixels) into target_, cut to the clip.
  void BlitStraight(const TextureCache::Texture& texture, const SDL_Rect& at);
  // Draws `source` of a picture through a turned, flipped or sheared map straight into target_ (TurnedBlit),
  // cut to the clip.
  void BlitTurned(const TextureCache::Texture& texture, Rect source, Rect local, const Affine2& toScreen, SDL_Color color);
  // Texel coordinates of `source` (rows down) to target pixels, for a picture drawn over `local` by the item's map.
  Affine2 TexelToTarget(Rect source, Rect local, const Affine2& toScreen) const;
  // target_ as a blit target cut to `clip` (already inside it).
  BlitRuns::Target StraightBounds(const SDL_Rect& clip) const;
  void FillRect(Rect local, const Affine2& toScreen, Color color);
  void DrawRadial(SDL_Texture* texture, Rect local, const Affine2& toScreen, Color color, const Image& image);
  void DrawSliced(const TextureCache::Texture& texture, Rect local, const Affine2& toScreen, Color color, const Image& image);

  // What an item's drawing depends on, kept from the last frame so that an unchanged front of the list is seen.
  struct DrawKey {
    const Graphic* graphic = nullptr;
    Affine2 toScreen;
    Rect localRect, clip;
    bool clipped = false, volatile_ = false;
    bool drawsNothing = false;   // invisible, clear or wholly outside its mask: nothing else about it matters
    Color color, tint;
    std::string name;   // the sprite's, or the text's string
    const void* picture = nullptr;   // the picture registered under the sprite's name (a replaced one is new)
    uint64_t pictures = 0;           // the catalogue's PicturesVersion when `picture` was looked up
    SpriteBorder border;
    int type = 0, fillMethod = 0, fillOrigin = 0;
    bool fillClockwise = false, preserveAspect = false;
    float fillAmount = 1;
    TextSettings settings;
    Vector2 size;
    const FontMetrics* metrics = nullptr;
    std::vector<float> effects;   // each enabled shadow's colour, distance and kind
    // Of a text: the Shadow components of its object, found when its components were last looked through (the
    // graphic then, by id: a pointer may be a new graphic's, whose shadows these are not, and its object's
    // components version).
    ObjectId shadowsOf;
    uint32_t components = 0;
    std::vector<const Shadow*> shadowList;
  };
  // Brings the item's key (`fresh`: a new one, of no earlier frame) to this frame; whether it draws as it did.
  bool UpdateKey(const DrawItem& item, DrawKey& key, bool fresh);
  // How many items at the front of this frame's list draw as they did in the last frame.
  size_t UnchangedFront();
  // The target's pixels as they stood before item `at` was drawn, for a later frame whose front is unchanged.
  void SaveFront(size_t at);
  // Makes the target the saved front again: only the part the last frame drew over it when that frame ended on
  // the same front (touchedAt_), else all of it.
  void RestoreFront();
  // Notes the target pixels a draw of `local` through `m` may change (cut to the clip and the target).
  void Touch(Rect local, const Affine2& m);

  std::vector<DrawKey> keys_;
  TextSettings scratchSettings_;      // a text's settings this frame, compared with its key's
  std::vector<float> scratchEffects_;
  std::vector<uint8_t> front_;      // the saved pixels (pitch x rows of target_)
  size_t frontAt_ = 0;              // items drawn into front_; 0: nothing saved
  bool targetIsFront_ = false;      // the target's pixels are front_'s (the last frame drew nothing past it)
  SDL_Rect touched_{};              // the pixels drawn since the front was copied or saved (empty: none)
  size_t touchedAt_ = 0;            // the front the last frame ended on, with touched_ drawn over it; 0: none
  bool keepFront_ = true;
  bool leaveOutTexts_ = false;
  const SDL_Surface* frontOf_ = nullptr;
  SDL_Color frontClear_{};

  SDL_Renderer* renderer_;
  TextureCache& textures_;
  int width_ = 0, height_ = 0;
  bool clearOwed_ = false;
  bool warming_ = false;            // readying textures for covered items: nothing reaches the target
  FrameCounts counts_;
  SDL_Color clearColor_{};
  bool clipped_ = false;
  SDL_Rect clip_{};                 // the clip rect SDL was given while clipped_
  SDL_Surface* target_ = nullptr;   // this frame's surface for straight blits, or nullptr
  const InputField* focusedField_ = nullptr;   // this frame's focused input field, whose text shows the caret
  std::vector<DrawItem> items_;   // the frame's draw list, its capacity kept from frame to frame
  std::vector<uint64_t> tickets_;   // per item: the paint its picture waits for, 0 when none
  std::vector<uint64_t> waiting_;   // the tickets of the drawn items
  std::vector<size_t> covering_;    // the items that span the target, from the top down
  std::optional<double> paintWait_;
  int heldFrames_ = 0;
  struct KeptLayout {
    std::string text;
    TextSettings settings;
    Vector2 size;
    const FontMetrics* metrics = nullptr;
    LaidOutText laid;
    uint64_t frame = 0;
  };
  std::unordered_map<const Text*, KeptLayout> layouts_;   // by text; dropped when not drawn in a frame
  uint64_t frame_ = 0;
  double warmMilliseconds_ = kWarmMilliseconds;
};

}  // namespace Engine

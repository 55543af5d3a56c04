#pragma once
// The textures the renderer draws: sprites (a run-time picture of the sprite catalogue, else a picture file
// <name>.png from the sprite folders when there is one, else the procedural picture painted at the drawn size)
// and rendered text runs. Entries unused for a while are dropped once the cache is full, so tweens that scale
// cards never fill memory.
//
// On a software renderer (the offscreen picture, a window without a GPU) SDL blends every draw on the CPU, and a
// draw that is scaled or colour-modulated takes its slowest path: a full-screen tinted felt costs more than the
// rest of the frame together. There the cache keeps each texture's pixels and hands out prepared copies: the
// texture at exactly the drawn pixel size with the colour already multiplied in, so SDL only copies or blends.
// A copy is keyed by its source texture's id (never reused), size and colour, so a changed tint, size or picture
// simply asks for another copy; copies not drawn in the last frame go once their pixel budget is full. With the
// pixels go their runs (BlitRuns), so a renderer that can reach its target surface blits them itself.
//
// What a software renderer makes before it draws (procedural pictures, prepared copies, text runs) is made by a
// pool of worker threads (PaintPool). Ask starts a sprite's paint and says whether it can be drawn yet; in asking
// mode Sprite, Prepared and Text start what is missing instead of making it and answer nullptr, noting the
// tickets; Await takes the finished pictures in. A renderer can so ask for a whole frame's pictures at once and
// have them made side by side. Outside asking mode every call answers with its picture, waiting for it if it is
// being made.
#include <cstdint>
#include <chrono>
#include <list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/render/sdl/BlitRuns.h"
#include "engine/render/sdl/FontLibrary.h"
#include "engine/render/sdl/PaintPool.h"
#include "engine/ui/Sprite.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {

class Texture2D;

class TextureCache {
 public:
  struct Texture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    bool fromFile = false;
    bool opaque = false;   // every pixel at full alpha (known for every uploaded picture)
    uint64_t id = 0;       // unique for the cache's life: prepared copies are keyed by it
    std::shared_ptr<const Texture2D> pixels;   // kept on software renderers only
    std::shared_ptr<const BlitRuns> runs;      // of `pixels`, where they are kept
  };
  // A colour modulation in bytes, as SDL applies it (channel * mod / 255).
  struct Mod {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    bool white() const { return r == 255 && g == 255 && b == 255 && a == 255; }
  };

  TextureCache(SDL_Renderer* renderer, FontLibrary& fonts, std::vector<std::string> spriteFolders);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The sprite's texture for drawing at about wanted pixels (procedural pictures are painted near that size);
  // nullptr for a name that is neither a file nor procedural (logged once).
  const Texture* Sprite(std::string_view name, int wantedWidth, int wantedHeight);
  // What Sprite would draw, without waiting: 0 when it can be drawn now (or never will be: no such sprite), else
  // the ticket of the paint it waits for (started now if it had not been).
  uint64_t Ask(std::string_view name, int wantedWidth, int wantedHeight);
  // Takes finished paints into the cache until every one of `tickets` is in or `until` has passed (nothing: for
  // as long as it takes); whether they all are in.
  bool Await(std::span<const uint64_t> tickets, std::optional<PaintPool::Clock::time_point> until);
  // Asking mode (see above); turning it on forgets the tickets noted before.
  void SetAsking(bool on);
  std::span<const uint64_t> asked() const { return asked_; }
  // The sprite is the procedural plain white box (no picture of that name replaces it): drawn, it is a rect of
  // the image's colour, which needs no texture at all.
  bool PlainWhite(std::string_view name);
  // White text (colour-modulated when drawn); nullptr for empty text or no font.
  const Texture* Text(const std::string& text, const FontFace& font, int pixelSize);
  // Whether the renderer blends on the CPU, where drawing prepared copies pays.
  bool software() const { return software_; }
  // `base` at exactly width x height pixels with `mod` multiplied in (scaled as SDL's linear blit scales, so the
  // picture is the one SDL would have drawn); `base` itself when it is already that; nullptr when the cache
  // keeps no pixels of `base` (hardware renderers) or the size is empty.
  const Texture* Prepared(const Texture& base, int width, int height, Mod mod);
  // Frame bookkeeping: drops what has not been used for a while when over budget.
  void EndFrame();

 private:
  struct Entry {
    Texture texture;
    uint64_t lastUsed = 0;
  };
  struct PreparedKey {
    uint64_t id;
    int width, height;
    uint32_t mod;
    bool operator==(const PreparedKey&) const = default;
  };
  struct PreparedKeyHash {
    size_t operator()(const PreparedKey& k) const;
  };
  // `runs`, when found already, are the picture's.
  Texture Upload(std::shared_ptr<const Texture2D> picture, std::shared_ptr<const BlitRuns> runs = nullptr);
  void TrimPrepared();
  const Texture* RuntimeSprite(const std::string& name);
  const Texture* FileSprite(const std::string& name);
  void Trim(std::unordered_map<std::string, Entry>& map, size_t budget);

  SDL_Renderer* renderer_;
  FontLibrary& fonts_;
  TtfGlyphPainter glyphs_;
  std::vector<std::string> folders_;
  uint64_t frame_ = 0;
  uint64_t nextId_ = 1;
  bool software_ = false;
  std::unordered_map<PreparedKey, Entry, PreparedKeyHash> prepared_;
  int64_t preparedPixels_ = 0;
  std::unordered_map<std::string, Entry> sprites_;        // "name@WxH" and "file:name"
  struct Painted {
    int width, height;
    Entry* entry;      // its entry in sprites_ (nodes stay put; Trim drops both together); nullptr while painted
    uint64_t ticket;   // the paint it waits for, while entry is nullptr
  };
  // The painted size of the sprite (resolved name) that serves wanted pixels, started if there was none; nullptr
  // for a name that is not procedural.
  Painted* PaintedFor(const std::string& name, int wantedWidth, int wantedHeight);
  void TakePaints(std::optional<PaintPool::Clock::time_point> until);
  // The ticket of the job making the run-time picture of that (drawn) name, started if need be; 0 when the name
  // has no picture still to be made.
  uint64_t MakingTicket(const std::string& name);
  // Waits for the one ticket (outside asking mode), or notes it (in it).
  void WaitOrNote(uint64_t ticket);
  static uint32_t PackMod(Mod mod);
  std::unordered_map<std::string, std::vector<Painted>> sizes_;   // painted sizes per name
  std::unordered_set<std::string> missingFiles_;
  std::unordered_set<std::string> warned_;
  std::unordered_map<std::string, bool> plainWhite_;   // by name as asked
  std::unordered_map<std::string, Entry> texts_;
  // What is being made, by ticket: a sprite's name (painted), a prepared copy's key or a text's key.
  struct Making {
    enum class Kind { Paint, Prepare, Text, Make } kind;
    std::string name;
    PreparedKey key{};
    uint64_t maker = 0;   // Make: the catalogue's maker
  };
  std::unordered_map<uint64_t, Making> making_;
  std::unordered_map<PreparedKey, uint64_t, PreparedKeyHash> preparing_;
  std::unordered_map<std::string, uint64_t> texting_;
  std::unordered_map<std::string, uint64_t> makingPictures_;   // drawn name -> ticket of its maker's job
  bool asking_ = false;
  std::vector<uint64_t> asked_;
  PaintPool pool_;   // last: it goes first, before the entries its paints would fill
};

}  // namespace Engine

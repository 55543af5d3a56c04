#pragma once
// PaintPool: the pictures a software renderer makes before it can draw, made on worker threads. A scene's first
// frame asks for every card, button and panel it shows at once, each at its drawn size, most of them tinted and
// its labels rendered, and making them one after another on the main thread held that frame for a tenth of a
// second or more; the pool makes them side by side while the main thread goes on, and the texture cache takes
// the pictures in as they come (TextureCache::Await).
//
// Three kinds of job, each a pure function of what it is given, so its picture is byte for byte the one the main
// thread would have made:
// - Paint: a procedural sprite, by its already resolved name (aliases are resolved by the owner, whose catalogue
//   may change while a worker paints), at exactly the size asked;
// - Prepare: a picture scaled to a size as SDL's linear blit scales and colour-modulated as SDL modulates;
// - Text: a run of white text rendered by SDL_ttf, as RGBA;
// - Make: a run-time picture registered with its maker (SpriteCatalog::RegisterPictureMaker).
// Each worker renders words with fonts of its own (SDL_ttf fonts are not shared between threads), opened from the
// same files as the owner's.
//
// Contract: Submit and Take are for the owner's thread (the renderer's, the main thread); the workers only make
// pictures. With `runs` a job also finds its picture's blit runs. Jobs start in the order submitted. The
// destructor lets running jobs finish, drops the queued ones and joins.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/io/Texture2D.h"
#include "engine/render/sdl/BlitRuns.h"
#include "engine/ui/FontMetrics.h"

namespace Engine {

class FontLibrary;

class PaintPool {
 public:
  struct Job {
    enum class Kind { Paint, Prepare, Text, Make } kind = Kind::Paint;
    std::string name;                         // Paint: the sprite; Text: the text
    int width = 0, height = 0;                // Paint, Prepare: the picture's size; Text: the font's pixel size
    std::shared_ptr<const Texture2D> source;  // Prepare: the picture scaled and modulated
    uint8_t mod[4] = {255, 255, 255, 255};    // Prepare: the colour modulation (r, g, b, a)
    FontFace font;                            // Text
    std::function<Texture2D()> make;          // Make: a run-time picture's maker (SpriteCatalog)
    bool runs = false;
  };
  struct Done {
    uint64_t ticket = 0;
    std::shared_ptr<const Texture2D> picture;   // empty: nothing to make (not procedural, no font)
    std::shared_ptr<const BlitRuns> runs;       // when asked for
  };
  using Clock = std::chrono::steady_clock;
  static constexpr int kMaxWorkers = 6;

  // Workers: at most `workers`, started as jobs come (0: one per spare core of those the process may use, at
  // least one and at most kMaxWorkers).
  explicit PaintPool(int workers = 0);
  ~PaintPool();
  PaintPool(const PaintPool&) = delete;
  PaintPool& operator=(const PaintPool&) = delete;

  uint64_t Submit(Job job);
  // The jobs finished since the last call, in no particular order. With nothing finished and jobs still out,
  // waits for the next one until `until` (nothing: for as long as it takes).
  std::vector<Done> Take(std::optional<Clock::time_point> until);
  // Jobs submitted and not yet taken.
  size_t outstanding() const { return outstanding_; }
  // The most workers the pool starts.
  int maxWorkers() const { return maxWorkers_; }

  // The picture scaled as SDL's linear blit scales it and modulated as SDL modulates a blit (channel * mod / 255,
  // truncated): what a Prepare job makes, for the owner's own thread too.
  static Texture2D Prepared(const Texture2D& source, int width, int height, const uint8_t mod[4]);
  // A run of white text in the font at the pixel size, as RGBA (what a Text job makes); nothing for empty text or
  // no font.
  static std::shared_ptr<const Texture2D> RenderText(FontLibrary& fonts, const std::string& text, const FontFace& font,
                                                     int pixelSize);

 private:
  struct Queued {
    uint64_t ticket;
    Job job;
  };
  void Work();

  int maxWorkers_;
  std::vector<std::thread> workers_;
  std::mutex mutex_;
  std::condition_variable wake_;       // a job was queued, or the pool is closing
  std::condition_variable finished_;   // a job was done
  std::deque<Queued> queue_;
  std::vector<Done> done_;
  int idle_ = 0;   // workers waiting for a job
  bool closing_ = false;
  uint64_t nextTicket_ = 1;
  size_t outstanding_ = 0;   // owner's thread only
};

}  // namespace Engine

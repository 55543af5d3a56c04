/*
 * Makes pictures on worker threads and hands them back by ticket. Submit queues a job under mutex_
 * and may start a worker; Work takes jobs from the front of the queue, makes the picture with the
 * lock released and puts the result in done_; Take swaps done_ out for the owner. mutex_ guards
 * the queue, the results, idle_ and closing_, while outstanding_ is touched by the owner's calls
 * alone and needs no lock. Prepared and RenderText use no pool state, so the owner can call them
 * directly too.
 */
#include "engine/render/sdl/PaintPool.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Processors.h"
#include "engine/render/paint/ProceduralSprites.h"
#include "engine/render/sdl/FontLibrary.h"

namespace Engine {

namespace {

// SDL's linear scaling (the one its scaled blits use), into a new picture.
Texture2D Stretched(const Texture2D& source, int width, int height) {
  Texture2D out(width, height);
  // Both surfaces borrow the pictures' memory: the stretch writes straight into out, source is
  // only read despite the const_cast, and freeing a surface leaves the pixels alone.
  SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(source.pixels().data()), source.width(),
                                                         source.height(), 32, source.width() * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_Surface* to = SDL_CreateRGBSurfaceWithFormatFrom(out.pixels().data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
  if (from && to) SDL_SoftStretchLinear(from, nullptr, to, nullptr);
  SDL_FreeSurface(from);
  SDL_FreeSurface(to);
  return out;
}

}  // namespace

std::shared_ptr<const Texture2D> PaintPool::RenderText(FontLibrary& fonts, const std::string& text, const FontFace& font, int pixelSize) {
  TTF_Font* ttf = fonts.Get(font, pixelSize);
  if (!ttf || text.empty()) return nullptr;
  SDL_Surface* surface = TTF_RenderUTF8_Blended(ttf, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!surface) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(surface);
  if (!rgba) return nullptr;
  auto picture = std::make_shared<Texture2D>(rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  // Row by row, because a surface's pitch may be wider than w * 4 while the picture's rows are
  // packed.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(picture->pixels().data() + static_cast<size_t>(y) * rgba->w * 4,
                static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch, static_cast<size_t>(rgba->w) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return picture;
}

Texture2D PaintPool::Prepared(const Texture2D& source, int width, int height, const uint8_t mod[4]) {
  Texture2D out = width == source.width() && height == source.height() ? source : Stretched(source, width, height);
  if (mod[0] == 255 && mod[1] == 255 && mod[2] == 255 && mod[3] == 255) return out;
  // As SDL modulates a blit: each channel times the mod, divided by 255 and truncated (a table per channel).
  uint8_t table[4][256];
  // For example 200 under a mod of 128 gives 200 * 128 / 255 = 100; a mod of 255 leaves the value
  // as it is.
  for (int c = 0; c < 4; ++c)
    for (uint32_t v = 0; v < 256; ++v) table[c][v] = static_cast<uint8_t>(v * mod[c] / 255);
  std::vector<uint8_t>& px = out.pixels();
  for (size_t i = 0; i + 3 < px.size(); i += 4) {
    px[i] = table[0][px[i]];
    px[i + 1] = table[1][px[i + 1]];
    px[i + 2] = table[2][px[i + 2]];
    px[i + 3] = table[3][px[i + 3]];
  }
  return out;
}

PaintPool::PaintPool(int workers) {
  // The CPUs this process may use, not the machine's: pinned to one, the pool keeps to one worker.
  const int spare = UsableProcessorCount() - 1;
  // With 8 usable processors spare is 7 and the clamp gives 6; with 1 it is 0 and gives 1. An
  // explicit count is taken as it is, above kMaxWorkers too.
  maxWorkers_ = workers > 0 ? workers : std::clamp(spare, 1, kMaxWorkers);
}

PaintPool::~PaintPool() {
  {
    std::lock_guard lock(mutex_);
    // Set under the lock, so a worker can't test it, miss the change and then sleep through the
    // notify.
    closing_ = true;
    queue_.clear();
  }
  wake_.notify_all();
  for (std::thread& worker : workers_) worker.join();
}

uint64_t PaintPool::Submit(Job job) {
  uint64_t ticket = 0;
  {
    std::lock_guard lock(mutex_);
    ticket = nextTicket_++;
    queue_.push_back({ticket, std::move(job)});
    // Another worker while more is queued than the waiting ones can take.
    if (static_cast<int>(queue_.size()) > idle_ && static_cast<int>(workers_.size()) < maxWorkers_)
      workers_.emplace_back([this] { Work(); });
  }
  ++outstanding_;
  wake_.notify_one();
  return ticket;
}

std::vector<PaintPool::Done> PaintPool::Take(std::optional<Clock::time_point> until) {
  std::vector<Done> taken;
  std::unique_lock lock(mutex_);
  // With nothing outstanding no result can come, so the call returns empty at once instead of
  // waiting forever.
  if (done_.empty() && outstanding_ > 0) {
    const auto ready = [this] { return !done_.empty(); };
    if (until) finished_.wait_until(lock, *until, ready);
    else finished_.wait(lock, ready);
  }
  taken.swap(done_);
  lock.unlock();
  outstanding_ -= taken.size();
  return taken;
}

void PaintPool::Work() {
  // Fonts of this thread's own: SDL_ttf's fonts may not be used by two threads at once.
  FontLibrary fonts;
  TtfGlyphPainter glyphs(fonts);
  std::unique_lock lock(mutex_);
  while (true) {
    ++idle_;
    wake_.wait(lock, [this] { return closing_ || !queue_.empty(); });
    --idle_;
    // Tested before the queue is read: closing empties the queue, and the wait ends for either
    // reason.
    if (closing_) return;
    Queued next = std::move(queue_.front());
    queue_.pop_front();
    lock.unlock();
    const Job& job = next.job;
    // A job that makes no picture is still reported, so its ticket comes back and outstanding_
    // goes down.
    Done done{next.ticket, nullptr, nullptr};
    switch (job.kind) {
      case Job::Kind::Paint:
        if (auto painted = ProceduralSprites::PaintDrawn(job.name, job.width, job.height, &glyphs))
          done.picture = std::make_shared<const Texture2D>(painted->picture());
        break;
      case Job::Kind::Prepare:
        if (job.source) done.picture = std::make_shared<const Texture2D>(Prepared(*job.source, job.width, job.height, job.mod));
        break;
      case Job::Kind::Text: done.picture = RenderText(fonts, job.name, job.font, job.width); break;
      case Job::Kind::Make:
        if (job.make) done.picture = std::make_shared<const Texture2D>(job.make());
        break;
    }
    if (done.picture && job.runs)
      done.runs = std::make_shared<const BlitRuns>(done.picture->pixels().data(), done.picture->width(), done.picture->height());
    lock.lock();
    done_.push_back(std::move(done));
    finished_.notify_all();
  }
}

}  // namespace Engine

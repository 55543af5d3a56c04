/*
 * Keeps the textures a renderer draws, by name, text or prepared size and colour, and makes the
 * missing ones. Slow pictures are PaintPool jobs: a ticket in making_ says what a job is for, and
 * TakePaints uploads the results into sprites_, prepared_ or texts_, or hands a maker's picture to
 * SpriteCatalog. While asking_ is on, a lookup that misses submits its job, notes the ticket in
 * asked_ and returns null; with it off, the lookup waits for a job already out. A hit stamps its
 * entry with frame_, and EndFrame uses the stamps to drop old entries.
 */
#include "engine/render/sdl/TextureCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Texture2D.h"
#include "engine/render/paint/ProceduralSprites.h"
#include "engine/render/sdl/NamedFiles.h"
#include "engine/ui/SpriteCatalog.h"
#include "engine/ui/UiSpriteName.h"

namespace Engine {

namespace {
constexpr size_t kSpriteBudget = 600;
constexpr size_t kTextBudget = 1500;
constexpr int kMaxPaintSide = 2048;
// A painted size within this ratio of the wanted one is reused (scaled), so animations do not repaint each frame.
constexpr float kReuseRatio = 1.12f;
// Prepared copies may hold this many pixels (16 MB) before those not drawn in the last frame are dropped.
constexpr int64_t kPreparedPixelBudget = 4 * 1024 * 1024;

std::string SizeKey(const std::string& name, int w, int h) { return name + "@" + std::to_string(w) + "x" + std::to_string(h); }
}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, FontLibrary& fonts, std::vector<std::string> spriteFolders)
    : renderer_(renderer), fonts_(fonts), glyphs_(fonts), folders_(std::move(spriteFolders)) {
  // A null renderer or a failed query counts as not software. The flag decides whether pixels and
  // runs are kept, and so whether Prepared can work.
  SDL_RendererInfo info{};
  software_ = renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// The renderer has to outlive the cache, since SDL frees a renderer's textures along with it.
TextureCache::~TextureCache() {
  for (auto& [key, e] : sprites_)
    if (e.texture.texture) SDL_DestroyTexture(e.texture.texture);
  for (auto& [key, e] : texts_)
    if (e.texture.texture) SDL_DestroyTexture(e.texture.texture);
  for (auto& [key, e] : prepared_)
    if (e.texture.texture) SDL_DestroyTexture(e.texture.texture);
}

size_t TextureCache::PreparedKeyHash::operator()(const PreparedKey& k) const {
  // Width and height sit in separate halves of one word, so 10x20 and 20x10 mix in different
  // values. A collision costs only time, as keys are still compared.
  uint64_t h = k.id * 0x9E3779B97F4A7C15ull;
  h ^= (static_cast<uint64_t>(static_cast<uint32_t>(k.width)) << 32 | static_cast<uint32_t>(k.height)) + 0x632BE59BD9B4E019ull + (h << 6) + (h >> 2);
  h ^= k.mod + 0x94D049BB133111EBull + (h << 6) + (h >> 2);
  return static_cast<size_t>(h);
}

TextureCache::Texture TextureCache::Upload(std::shared_ptr<const Texture2D> picture, std::shared_ptr<const BlitRuns> runs) {
  Texture t;
  SDL_Texture* tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, picture->width(), picture->height());
  if (!tex) return t;
  SDL_UpdateTexture(tex, nullptr, picture->pixels().data(), picture->width() * 4);
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
  t.texture = tex;
  t.width = picture->width();
  t.height = picture->height();
  // Ids only count up, so prepared copies keyed by an id can't be matched to a texture uploaded
  // later.
  t.id = nextId_++;
  if (software_) {
    // Runs made by a worker are taken over; otherwise they are found here. The picture is moved
    // last, because this line reads it.
    t.runs = runs ? std::move(runs) : std::make_shared<const BlitRuns>(picture->pixels().data(), picture->width(), picture->height());
    t.opaque = t.runs->opaque();
    t.pixels = std::move(picture);
  } else {
    // Known here too, so that an opaque cover hides what lies under it on any renderer.
    const std::vector<uint8_t>& px = picture->pixels();
    t.opaque = true;
    for (size_t i = 3; i < px.size() && t.opaque; i += 4) t.opaque = px[i] == 255;
  }
  return t;
}

// One byte each from r at the top to a at the bottom: (255, 128, 0, 255) packs to 0xFF8000FF.
uint32_t TextureCache::PackMod(Mod mod) {
  return static_cast<uint32_t>(mod.r) << 24 | static_cast<uint32_t>(mod.g) << 16 | static_cast<uint32_t>(mod.b) << 8 | mod.a;
}

// Returns base at the given size and colour, or null where the caller gets no copy: an empty size,
// no pixels kept (any renderer but software), over budget, failed, or not made yet while asking.
const TextureCache::Texture* TextureCache::Prepared(const Texture& base, int width, int height, Mod mod) {
  if (width <= 0 || height <= 0 || !base.pixels) return nullptr;
  if (width == base.width && height == base.height && mod.white()) return &base;
  const PreparedKey key{base.id, width, height, PackMod(mod)};
  if (auto it = prepared_.find(key); it != prepared_.end()) {
    it->second.lastUsed = frame_;
    return &it->second.texture;
  }
  // A single copy may fill the budget but not pass it: 2048 x 2048 is exactly 4194304 pixels and
  // is allowed.
  if (static_cast<int64_t>(width) * height > kPreparedPixelBudget) return nullptr;
  const uint8_t modBytes[4] = {mod.r, mod.g, mod.b, mod.a};
  auto making = preparing_.find(key);
  if (making == preparing_.end() && asking_) {
    PaintPool::Job job;
    job.kind = PaintPool::Job::Kind::Prepare;
    job.width = width;
    job.height = height;
    // The job shares base's pixels, so they stay alive even if base is trimmed before the worker
    // gets to them.
    job.source = base.pixels;
    std::copy(modBytes, modBytes + 4, job.mod);
    job.runs = true;
    const uint64_t ticket = pool_.Submit(std::move(job));
    making_.emplace(ticket, Making{Making::Kind::Prepare, {}, key});
    making = preparing_.emplace(key, ticket).first;
  }
  if (making != preparing_.end()) {
    WaitOrNote(making->second);
    if (asking_) return nullptr;
    // Waiting runs TakePaints, which erases this key from preparing_, so making is dead by now and
    // the result is looked up by key.
    auto it = prepared_.find(key);
    return it == prepared_.end() ? nullptr : &it->second.texture;
  }
  Texture t = Upload(std::make_shared<Texture2D>(PaintPool::Prepared(*base.pixels, width, height, modBytes)));
  if (!t.texture) return nullptr;
  preparedPixels_ += static_cast<int64_t>(width) * height;
  return &(prepared_[key] = Entry{std::move(t), frame_}).texture;
}

void TextureCache::WaitOrNote(uint64_t ticket) {
  if (asking_) asked_.push_back(ticket);
  else Await(std::span(&ticket, 1), std::nullopt);
}

// Turning it on starts a fresh list; turning it off keeps the noted tickets for reading.
void TextureCache::SetAsking(bool on) {
  asking_ = on;
  if (on) asked_.clear();
}

void TextureCache::TrimPrepared() {
  if (preparedPixels_ <= kPreparedPixelBudget) return;
  std::vector<std::pair<uint64_t, PreparedKey>> byAge;
  // EndFrame has already counted frame_ up, so this spares just the copies used in the frame that
  // ended.
  for (const auto& [key, e] : prepared_)
    if (e.lastUsed + 1 < frame_) byAge.emplace_back(e.lastUsed, key);
  std::sort(byAge.begin(), byAge.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [age, key] : byAge) {
    // Stops at three quarters, 3145728 pixels, so that the next few copies don't trigger another
    // trim at once.
    if (preparedPixels_ <= kPreparedPixelBudget * 3 / 4) break;
    auto it = prepared_.find(key);
    preparedPixels_ -= static_cast<int64_t>(it->second.texture.width) * it->second.texture.height;
    SDL_DestroyTexture(it->second.texture.texture);
    prepared_.erase(it);
  }
}

// Keyed by the picture too, so a replaced picture is uploaded anew (the old entry ages out of the cache).
const TextureCache::Texture* TextureCache::RuntimeSprite(const std::string& name) {
  const std::shared_ptr<const Texture2D> picture = SpriteCatalog::PictureOf(name);
  if (!picture || picture->empty()) return nullptr;
  const std::string key = "made:" + name + "@" + std::to_string(reinterpret_cast<uintptr_t>(picture.get()));
  if (auto it = sprites_.find(key); it != sprites_.end()) {
    it->second.lastUsed = frame_;
    return &it->second.texture;
  }
  Entry e{Upload(picture), frame_};
  e.texture.fromFile = true;  // drawn as the picture is, not repainted per size
  return &(sprites_[key] = e).texture;
}

const TextureCache::Texture* TextureCache::FileSprite(const std::string& name) {
  if (missingFiles_.contains(name)) return nullptr;   // first: most sprites are painted, and have no file
  const std::string key = "file:" + name;
  if (auto it = sprites_.find(key); it != sprites_.end()) {
    it->second.lastUsed = frame_;
    return &it->second.texture;
  }
  for (const std::filesystem::path& path : NamedFiles::Existing(folders_, name, {".png"})) {
    const auto bytes = Files::ReadAll(path);
    auto picture = bytes ? Texture2D::Decode(*bytes) : std::nullopt;
    if (!picture) {
      Log::Warning("Sprite file ", path.string(), " is not a picture");
      // Another file of the same name may still decode; if none does, the name joins missingFiles_
      // and the warning isn't repeated.
      continue;
    }
    const Vector2 size{static_cast<float>(picture->width()), static_cast<float>(picture->height())};
    Entry e{Upload(std::make_shared<const Texture2D>(std::move(*picture))), frame_};
    e.texture.fromFile = true;
    // A size already in the catalogue is kept; the file's own is used only for a name it doesn't
    // know.
    if (!SpriteCatalog::Find(name)) SpriteCatalog::Register(name, size);
    return &(sprites_[key] = e).texture;
  }
  missingFiles_.insert(name);
  return nullptr;
}

// Returns the slot for a size, submitting a paint when none is near enough; null if the name is
// not procedural. A slot without an entry is still being painted, and handing it out again keeps
// the same size from being submitted twice. The pointer is good until the list next changes.
TextureCache::Painted* TextureCache::PaintedFor(const std::string& name, int wantedWidth, int wantedHeight) {
  // A name painted before is procedural: the parse is only needed for a name seen the first time.
  auto known = sizes_.find(name);
  if (known == sizes_.end() || known->second.empty()) {
    if (!ProceduralSprites::IsProcedural(name)) {
      if (warned_.insert(name).second) Log::Warning("Sprite not found: '", name, "'");
      return nullptr;
    }
    known = sizes_.try_emplace(name).first;
  }
  const int w = std::clamp(wantedWidth, 1, kMaxPaintSide), h = std::clamp(wantedHeight, 1, kMaxPaintSide);
  auto& painted = known->second;
  for (Painted& p : painted) {
    // Larger over smaller, so growth and shrinkage count alike: for 100 wanted, 110 (1.10) and 90
    // (1.11) are reused, 120 is not.
    const float rw = static_cast<float>(std::max(p.width, w)) / static_cast<float>(std::min(p.width, w));
    const float rh = static_cast<float>(std::max(p.height, h)) / static_cast<float>(std::min(p.height, h));
    if (rw > kReuseRatio || rh > kReuseRatio) continue;
    if (p.entry) p.entry->lastUsed = frame_;
    return &p;
  }
  PaintPool::Job job;
  job.name = name;
  job.width = w;
  job.height = h;
  job.runs = software_;
  const uint64_t ticket = pool_.Submit(std::move(job));
  making_.emplace(ticket, Making{Making::Kind::Paint, name, {}});
  return &painted.emplace_back(Painted{w, h, nullptr, ticket});
}

void TextureCache::TakePaints(std::optional<PaintPool::Clock::time_point> until) {
  for (PaintPool::Done& done : pool_.Take(until)) {
    auto found = making_.find(done.ticket);
    if (found == making_.end()) continue;
    // Taken out before the upload: a ticket no longer in making_ is what Await counts as in,
    // whether or not a picture came of it.
    const Making made = std::move(found->second);
    making_.erase(found);
    switch (made.kind) {
      case Making::Kind::Paint: {
        auto& painted = sizes_[made.name];
        auto slot = std::find_if(painted.begin(), painted.end(), [&](const Painted& p) { return !p.entry && p.ticket == done.ticket; });
        if (slot == painted.end()) break;
        if (!done.picture) {
          painted.erase(slot);
          break;
        }
        Entry& entry = sprites_[SizeKey(made.name, slot->width, slot->height)] = Entry{Upload(std::move(done.picture), std::move(done.runs)), frame_};
        // The pointer survives rehashing, as unordered_map elements don't move; Trim removes the
        // slot before the entry goes.
        slot->entry = &entry;
        break;
      }
      case Making::Kind::Prepare: {
        preparing_.erase(made.key);
        if (!done.picture) break;
        Texture t = Upload(std::move(done.picture), std::move(done.runs));
        if (!t.texture) break;
        // Counted here and in Prepared, and taken off in TrimPrepared; the sum has to match what
        // prepared_ holds.
        preparedPixels_ += static_cast<int64_t>(t.width) * t.height;
        prepared_[made.key] = Entry{std::move(t), frame_};
        break;
      }
      case Making::Kind::Make: {
        makingPictures_.erase(made.name);
        SpriteCatalog::TakeMadePicture(made.name, made.maker, std::move(done.picture));
        break;
      }
      case Making::Kind::Text: {
        texting_.erase(made.name);
        if (!done.picture) break;
        Texture t = Upload(std::move(done.picture), std::move(done.runs));
        if (t.texture) texts_[made.name] = Entry{std::move(t), frame_};
        break;
      }
    }
  }
}

// Returns the ticket of the job making this picture, or 0 if the name has no maker. A job under
// way is reused only if it came from the present maker; after a new registration another job is
// submitted.
uint64_t TextureCache::MakingTicket(const std::string& name) {
  const SpriteCatalog::PictureMaker* maker = SpriteCatalog::MakerOf(name);
  if (maker == nullptr) return 0;
  if (auto it = makingPictures_.find(name); it != makingPictures_.end()) {
    if (const auto job = making_.find(it->second); job != making_.end() && job->second.maker == maker->id) return it->second;
  }
  PaintPool::Job job;
  job.kind = PaintPool::Job::Kind::Make;
  job.make = maker->make;
  job.runs = false;   // found when it is uploaded
  const uint64_t ticket = pool_.Submit(std::move(job));
  making_.emplace(ticket, Making{Making::Kind::Make, name, {}, maker->id});
  makingPictures_[name] = ticket;
  return ticket;
}

// Starts whatever the sprite needs and returns its ticket, without waiting. 0 means there is
// nothing to wait for: it is here already or can't be made.
uint64_t TextureCache::Ask(std::string_view spriteName, int wantedWidth, int wantedHeight) {
  const std::string name = SpriteCatalog::Resolve(spriteName);
  if (const uint64_t ticket = MakingTicket(name)) return ticket;
  if (RuntimeSprite(name) || FileSprite(name)) return 0;
  const Painted* p = PaintedFor(name, wantedWidth, wantedHeight);
  return p && !p->entry ? p->ticket : 0;
}

// True once every ticket is in, false if the time runs out first. Ticket 0, as Ask returns it,
// counts as in.
bool TextureCache::Await(std::span<const uint64_t> tickets, std::optional<PaintPool::Clock::time_point> until) {
  const auto allIn = [&] {
    return std::none_of(tickets.begin(), tickets.end(), [this](uint64_t t) { return t != 0 && making_.contains(t); });
  };
  // The clock's epoch is long past, so Take's wait ends at once.
  TakePaints(PaintPool::Clock::time_point{});   // whatever is in already, waiting for nothing
  while (!allIn()) {
    if (pool_.outstanding() == 0) return true;   // (never: every ticket out is the pool's)
    if (until && PaintPool::Clock::now() >= *until) return false;
    TakePaints(until);
  }
  return true;
}

// Looks in a fixed order: a maker's picture, a run-time picture, a file, then painting, so a file
// replaces a procedural sprite of the same name.
const TextureCache::Texture* TextureCache::Sprite(std::string_view spriteName, int wantedWidth, int wantedHeight) {
  const std::string name = SpriteCatalog::Resolve(spriteName);
  if (const uint64_t ticket = MakingTicket(name)) {
    WaitOrNote(ticket);
    if (asking_) return nullptr;
  }
  if (const Texture* made = RuntimeSprite(name)) return made;
  if (const Texture* file = FileSprite(name)) return file;
  Painted* p = PaintedFor(name, wantedWidth, wantedHeight);
  if (!p) return nullptr;
  if (!p->entry) {
    WaitOrNote(p->ticket);
    if (asking_) return nullptr;
    // Taking paints may have grown the list the slot was in: find it again.
    p = PaintedFor(name, wantedWidth, wantedHeight);
    if (!p || !p->entry) return nullptr;
  }
  p->entry->lastUsed = frame_;
  return &p->entry->texture;
}

bool TextureCache::PlainWhite(std::string_view spriteName) {
  const std::string asked(spriteName);
  if (auto known = plainWhite_.find(asked); known != plainWhite_.end() && !SpriteCatalog::HasPicture(known->first)) return known->second;
  const std::string name = SpriteCatalog::Resolve(spriteName);
  const auto ui = UiSpriteName::Parse(name);
  const bool white = ui && ui->kind == UiSpriteName::Kind::White && !SpriteCatalog::HasPicture(name) && !FileSprite(name);
  // A picture made at run time may take the name later; that is asked each time (a cheap lookup).
  if (!SpriteCatalog::HasPicture(name)) plainWhite_[asked] = white;
  return white;
}

const TextureCache::Texture* TextureCache::Text(const std::string& text, const FontFace& font, int pixelSize) {
  if (text.empty()) return nullptr;
  // For family Sans, bold, size 18 and text OK the key is SansB18|OK.
  const std::string key = font.family + (font.bold ? "B" : "") + (font.italic ? "I" : "") + std::to_string(pixelSize) + "|" + text;
  if (auto it = texts_.find(key); it != texts_.end()) {
    it->second.lastUsed = frame_;
    return &it->second.texture;
  }
  if (software_) {
    // Kept as pixels for the prepared copies (the run's colour multiplied in); made by a worker when asking.
    auto making = texting_.find(key);
    if (making == texting_.end() && asking_) {
      PaintPool::Job job;
      job.kind = PaintPool::Job::Kind::Text;
      job.name = text;
      job.width = pixelSize;
      job.font = font;
      job.runs = true;
      const uint64_t ticket = pool_.Submit(std::move(job));
      making_.emplace(ticket, Making{Making::Kind::Text, key, {}});
      making = texting_.emplace(key, ticket).first;
    }
    if (making != texting_.end()) {
      WaitOrNote(making->second);
      if (asking_) return nullptr;
      auto it = texts_.find(key);
      return it == texts_.end() ? nullptr : &it->second.texture;
    }
    auto picture = PaintPool::RenderText(fonts_, text, font, pixelSize);
    if (!picture) return nullptr;
    Texture made = Upload(std::move(picture));
    if (!made.texture) return nullptr;
    return &(texts_[key] = Entry{std::move(made), frame_}).texture;
  }
  // Other renderers get the texture straight from the surface; no pixels are kept, so Prepared
  // returns null for it.
  TTF_Font* ttf = fonts_.Get(font, pixelSize);
  if (!ttf) return nullptr;
  SDL_Surface* surface = TTF_RenderUTF8_Blended(ttf, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!surface) return nullptr;
  Texture t;
  t.texture = SDL_CreateTextureFromSurface(renderer_, surface);
  t.id = nextId_++;
  t.width = surface->w;
  t.height = surface->h;
  SDL_FreeSurface(surface);
  if (!t.texture) return nullptr;
  SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t.texture, SDL_ScaleModeLinear);
  return &(texts_[key] = Entry{t, frame_}).texture;
}

void TextureCache::Trim(std::unordered_map<std::string, Entry>& map, size_t budget) {
  if (map.size() <= budget) return;
  std::vector<std::pair<uint64_t, std::string>> byAge;
  // After EndFrame's count, entries used in the last two frames are spared whatever the budget.
  for (const auto& [key, e] : map)
    if (e.lastUsed + 2 < frame_) byAge.emplace_back(e.lastUsed, key);
  std::sort(byAge.begin(), byAge.end());
  // 601 sprites against a budget of 600 give at most 601 - 450 = 151 to drop.
  const size_t drop = std::min(byAge.size(), map.size() - budget * 3 / 4);
  for (size_t i = 0; i < drop; ++i) {
    auto it = map.find(byAge[i].second);
    if (it->second.texture.texture) SDL_DestroyTexture(it->second.texture.texture);
    const std::string& key = it->first;
    // Painted keys end in @ and the size, as SizeKey writes them. The slot pointing at this entry
    // has to go before the entry is erased, or sizes_ would keep a dangling pointer.
    if (const size_t at = key.rfind('@'); &map == &sprites_ && at != std::string::npos) {
      if (auto painted = sizes_.find(key.substr(0, at)); painted != sizes_.end())
        std::erase_if(painted->second, [&](const Painted& p) { return p.entry == &it->second; });
    }
    map.erase(it);
  }
}

void TextureCache::EndFrame() {
  // Counted before the trims, whose age tests rely on it.
  ++frame_;
  Trim(sprites_, kSpriteBudget);
  Trim(texts_, kTextBudget);
  TrimPrepared();
}

}  // namespace Engine

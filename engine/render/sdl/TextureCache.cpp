#include "engine/render/sdl/TextureCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Texture2D.h"
#include "engine/render/paint/ProceduralSprites.h"
#include "engine/render/sdl/NamedFiles.h"
#include "engine/ui/SpriteCatalog.h"

namespace Engine {

namespace {
constexpr size_t kSpriteBudget = 600;
constexpr size_t kTextBudget = 1500;
constexpr int kMaxPaintSide = 2048;
// A painted size within this ratio of the wanted one is reused (scaled), so animations do not repaint each frame.
constexpr float kReuseRatio = 1.12f;

std::string SizeKey(const std::string& name, int w, int h) { return name + "@" + std::to_string(w) + "x" + std::to_string(h); }
}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, FontLibrary& fonts, std::vector<std::string> spriteFolders)
    : renderer_(renderer), fonts_(fonts), glyphs_(fonts), folders_(std::move(spriteFolders)) {}

TextureCache::~TextureCache() {
  for (auto* map : {&sprites_, &texts_})
    for (auto& [key, e] : *map)
      if (e.texture.texture) SDL_DestroyTexture(e.texture.texture);
}

TextureCache::Texture TextureCache::Upload(const Texture2D& picture) const {
  Texture t;
  SDL_Texture* tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, picture.width(), picture.height());
  if (!tex) return t;
  SDL_UpdateTexture(tex, nullptr, picture.pixels().data(), picture.width() * 4);
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
  t.texture = tex;
  t.width = picture.width();
  t.height = picture.height();
  return t;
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
  Entry e{Upload(*picture), frame_};
  e.texture.fromFile = true;  // drawn as the picture is, not repainted per size
  return &(sprites_[key] = e).texture;
}

const TextureCache::Texture* TextureCache::FileSprite(const std::string& name) {
  const std::string key = "file:" + name;
  if (auto it = sprites_.find(key); it != sprites_.end()) {
    it->second.lastUsed = frame_;
    return &it->second.texture;
  }
  if (missingFiles_.contains(name)) return nullptr;
  for (const std::filesystem::path& path : NamedFiles::Existing(folders_, name, {".png"})) {
    const auto bytes = Files::ReadAll(path);
    auto picture = bytes ? Texture2D::Decode(*bytes) : std::nullopt;
    if (!picture) {
      Log::Warning("Sprite file ", path.string(), " is not a picture");
      continue;
    }
    Entry e{Upload(*picture), frame_};
    e.texture.fromFile = true;
    if (!SpriteCatalog::Find(name)) SpriteCatalog::Register(name, {static_cast<float>(picture->width()), static_cast<float>(picture->height())});
    return &(sprites_[key] = e).texture;
  }
  missingFiles_.insert(name);
  return nullptr;
}

const TextureCache::Texture* TextureCache::Sprite(std::string_view spriteName, int wantedWidth, int wantedHeight) {
  const std::string name = SpriteCatalog::Resolve(spriteName);
  if (const Texture* made = RuntimeSprite(name)) return made;
  if (const Texture* file = FileSprite(name)) return file;
  if (!ProceduralSprites::IsProcedural(name)) {
    if (warned_.insert(name).second) Log::Warning("Sprite not found: '", name, "'");
    return nullptr;
  }
  const int w = std::clamp(wantedWidth, 1, kMaxPaintSide), h = std::clamp(wantedHeight, 1, kMaxPaintSide);
  auto& painted = sizes_[name];
  for (const auto& [pw, ph] : painted) {
    const float rw = static_cast<float>(std::max(pw, w)) / static_cast<float>(std::min(pw, w));
    const float rh = static_cast<float>(std::max(ph, h)) / static_cast<float>(std::min(ph, h));
    if (rw > kReuseRatio || rh > kReuseRatio) continue;
    if (auto it = sprites_.find(SizeKey(name, pw, ph)); it != sprites_.end()) {
      it->second.lastUsed = frame_;
      return &it->second.texture;
    }
  }
  auto picture = ProceduralSprites::Paint(name, w, h, &glyphs_);
  if (!picture) return nullptr;
  painted.emplace_back(w, h);
  return &(sprites_[SizeKey(name, w, h)] = Entry{Upload(picture->picture()), frame_}).texture;
}

const TextureCache::Texture* TextureCache::Text(const std::string& text, const FontFace& font, int pixelSize) {
  if (text.empty()) return nullptr;
  const std::string key = font.family + (font.bold ? "B" : "") + (font.italic ? "I" : "") + std::to_string(pixelSize) + "|" + text;
  if (auto it = texts_.find(key); it != texts_.end()) {
    it->second.lastUsed = frame_;
    return &it->second.texture;
  }
  TTF_Font* ttf = fonts_.Get(font, pixelSize);
  if (!ttf) return nullptr;
  SDL_Surface* surface = TTF_RenderUTF8_Blended(ttf, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!surface) return nullptr;
  Texture t;
  t.texture = SDL_CreateTextureFromSurface(renderer_, surface);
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
  for (const auto& [key, e] : map)
    if (e.lastUsed + 2 < frame_) byAge.emplace_back(e.lastUsed, key);
  std::sort(byAge.begin(), byAge.end());
  const size_t drop = std::min(byAge.size(), map.size() - budget * 3 / 4);
  for (size_t i = 0; i < drop; ++i) {
    auto it = map.find(byAge[i].second);
    if (it->second.texture.texture) SDL_DestroyTexture(it->second.texture.texture);
    const std::string& key = it->first;
    if (const size_t at = key.rfind('@'); &map == &sprites_ && at != std::string::npos) {
      auto& painted = sizes_[key.substr(0, at)];
      std::erase_if(painted, [&](const std::pair<int, int>& s) { return SizeKey(key.substr(0, at), s.first, s.second) == key; });
    }
    map.erase(it);
  }
}

void TextureCache::EndFrame() {
  ++frame_;
  Trim(sprites_, kSpriteBudget);
  Trim(texts_, kTextBudget);
}

}  // namespace Engine

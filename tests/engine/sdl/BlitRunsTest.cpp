// BlitRuns must draw what SDL's own alpha blit draws, byte for byte: every alpha from clear to opaque, runs of
// every length (the four-pixel steps and their tails), placed partly off the target and cut by clips. The UI
// renderer's straight blits into an Offscreen must show the same frame as SDL drawing the same UI itself.
#include "engine/render/sdl/BlitRuns.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/Texture2D.h"
#include "engine/render/sdl/FontLibrary.h"
#include "engine/render/sdl/Offscreen.h"
#include "engine/render/sdl/TextureCache.h"
#include "engine/render/sdl/TurnedBlit.h"
#include "engine/render/sdl/UIRenderer.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/SpriteCatalog.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"

namespace Engine {
namespace {

struct Surface {
  Surface(int w, int h) : s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32)) {}
  ~Surface() { SDL_FreeSurface(s); }
  uint8_t* at(int x, int y) const { return static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4; }
  SDL_Surface* s;
};

// 260 x 7: row 0 runs through every alpha from 0 to 255; the other rows mix clear, translucent and opaque runs
// of lengths 1 to 9, so each kind of run starts and ends at every position of a four-pixel step.
std::vector<uint8_t> Source(int w, int h) {
  std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
  const uint8_t alphas[] = {0, 255, 1, 254, 128, 0, 255, 77};
  for (int y = 0; y < h; ++y) {
    int x = 0;
    for (int k = 0; x < w; ++k) {
      const int length = 1 + (k * 5 + y * 3) % 9;
      for (int i = 0; i < length && x < w; ++i, ++x) {
        uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
        p[0] = static_cast<uint8_t>(x * 7 + y * 31);
        p[1] = static_cast<uint8_t>(255 - x * 3);
        p[2] = static_cast<uint8_t>(x * y);
        const int base = alphas[(k + y) % 8];
        const int varied = base == 0 || base == 255 ? base : std::min(254, base + i * 3);   // translucent runs vary
        p[3] = static_cast<uint8_t>(y == 0 ? std::min(x, 255) : varied);
      }
    }
  }
  return px;
}

// Blits the picture both ways at each placement and clip and compares every byte of the target.
void ExpectSameAsSdl(const std::vector<uint8_t>& picture, int w, int h) {
  const BlitRuns runs(picture.data(), w, h);
  Surface src(w, h);
  for (int y = 0; y < h; ++y) std::memcpy(src.at(0, y), &picture[static_cast<size_t>(y) * w * 4], static_cast<size_t>(w) * 4);
  SDL_SetSurfaceBlendMode(src.s, SDL_BLENDMODE_BLEND);

  struct Case {
    const char* what;
    int x, y;
    SDL_Rect clip;   // w = 0: the whole target
  };
  const Case cases[] = {
      {"inside", 10, 3, {0, 0, 0, 0}},
      {"off the left and top", -37, -2, {0, 0, 0, 0}},
      {"off the right and bottom", 120, 10, {0, 0, 0, 0}},
      {"cut by a clip", 5, 2, {9, 3, 101, 4}},
      {"clip of one pixel", 5, 2, {20, 4, 1, 1}},
      {"wholly outside", 300, 0, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Surface bySdl(280, 14), byRuns(280, 14);
    for (int y = 0; y < 14; ++y)
      for (int x = 0; x < 280; ++x) {
        const uint8_t d[4] = {static_cast<uint8_t>(x * 13 + y), static_cast<uint8_t>(y * 19), static_cast<uint8_t>(255 - x), static_cast<uint8_t>(x * 5 + y * 40)};
        std::memcpy(bySdl.at(x, y), d, 4);
        std::memcpy(byRuns.at(x, y), d, 4);
      }
    SDL_Rect clip = c.clip.w ? c.clip : SDL_Rect{0, 0, 280, 14};
    SDL_SetClipRect(bySdl.s, &clip);
    SDL_Rect at{c.x, c.y, w, h};
    SDL_BlitSurface(src.s, nullptr, bySdl.s, &at);
    runs.Blit(picture.data(), {static_cast<uint8_t*>(byRuns.s->pixels), byRuns.s->pitch, clip.x, clip.y, clip.w, clip.h}, c.x, c.y);
    for (int y = 0; y < 14; ++y)
      ASSERT_EQ(std::memcmp(bySdl.at(0, y), byRuns.at(0, y), 280 * 4), 0) << "row " << y;
  }
}

TEST(BlitRuns, BlendsAsSdlBlendsCutToTheClip) {
  {
    SCOPED_TRACE("clear, translucent and opaque runs");
    ExpectSameAsSdl(Source(260, 7), 260, 7);
  }
  for (const uint8_t alpha : {1, 77, 128, 254}) {
    SCOPED_TRACE("one translucent colour (a tinted bar), alpha " + std::to_string(alpha));
    std::vector<uint8_t> bar;
    for (int i = 0; i < 131 * 5; ++i) bar.insert(bar.end(), {200, 99, 3, alpha});
    ExpectSameAsSdl(bar, 131, 5);
  }
}

// A turned picture's walk blends as the runs do, byte for byte, eight pixels a step or one: unturned (each
// pixel's centre on its own texel) and turned half a round (walking each row backwards, against the picture
// turned by hand), placed inside, partly off the target and cut by a clip.
TEST(BlitRuns, ATurnedWalkBlendsAsTheRunsBlend) {
  constexpr int kW = 260, kH = 7, kTargetW = 280, kTargetH = 14;
  const std::vector<uint8_t> picture = Source(kW, kH);
  std::vector<uint8_t> halfRound(picture.size());
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x)
      std::memcpy(&halfRound[(static_cast<size_t>(kH - 1 - y) * kW + static_cast<size_t>(kW - 1 - x)) * 4], &picture[(static_cast<size_t>(y) * kW + static_cast<size_t>(x)) * 4], 4);
  const uint8_t white[4] = {255, 255, 255, 255};
  struct Case {
    const char* what;
    int x, y;
    SDL_Rect clip;
  };
  const Case cases[] = {{"inside", 10, 3, {0, 0, kTargetW, kTargetH}},
                        {"off the left and top", -37, -2, {0, 0, kTargetW, kTargetH}},
                        {"cut by a clip", 5, 2, {9, 3, 101, 4}}};
  for (const bool turned : {false, true}) {
    const BlitRuns runs(turned ? halfRound.data() : picture.data(), kW, kH);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (turned ? ", turned" : ""));
      std::vector<uint8_t> byRuns(static_cast<size_t>(kTargetW) * kTargetH * 4), walked;
      for (size_t i = 0; i < byRuns.size(); ++i) byRuns[i] = static_cast<uint8_t>(i * 13 + i / 97);
      walked = byRuns;
      const BlitRuns::Target runsTarget{byRuns.data(), kTargetW * 4, c.clip.x, c.clip.y, c.clip.w, c.clip.h};
      const BlitRuns::Target walkTarget{walked.data(), kTargetW * 4, c.clip.x, c.clip.y, c.clip.w, c.clip.h};
      runs.Blit(turned ? halfRound.data() : picture.data(), runsTarget, c.x, c.y);
      // Target to texel: moved by the placement, and for the half round mirrored in both axes.
      const Affine2 toSource = turned ? Affine2{-1, 0, 0, -1, static_cast<float>(c.x + kW), static_cast<float>(c.y + kH)}
                                      : Affine2{1, 0, 0, 1, static_cast<float>(-c.x), static_cast<float>(-c.y)};
      TurnedBlit::Draw({picture.data(), kW, kH, 0, 0, kW, kH}, toSource, walkTarget, white);
      for (int y = 0; y < kTargetH; ++y)
        ASSERT_EQ(std::memcmp(&byRuns[static_cast<size_t>(y) * kTargetW * 4], &walked[static_cast<size_t>(y) * kTargetW * 4], kTargetW * 4), 0) << "row " << y;
    }
  }
}

// An opaque run whose target lies just past its source modulo 4 KB is copied from its end (the forward copy ran
// ten times slower there): every byte still lands where it belongs, for runs longer and shorter than a block and
// with a tail, wherever the run starts in the target's row.
TEST(BlitRuns, CopiesOpaqueRunsExactlyWhateverTheirPlacement) {
  constexpr int kWidth = 301, kHeight = 3;  // 1204 bytes a row: blocks and a tail
  std::vector<uint8_t> memory(3 * 8192);
  uint8_t* page = memory.data() + (4096 - reinterpret_cast<uintptr_t>(memory.data()) % 4096);
  uint8_t* picture = page;
  for (int i = 0; i < kWidth * kHeight * 4; ++i) picture[i] = i % 4 == 3 ? 255 : static_cast<uint8_t>(i * 13 + 5);
  const BlitRuns runs(picture, kWidth, kHeight);
  constexpr int kPitch = 2 * kWidth * 4;
  for (const int lead : {0, 4, 16, 60, 64, 2048, 4092}) {
    for (const int x : {0, 3}) {
      SCOPED_TRACE(std::to_string(lead) + " bytes ahead, at x " + std::to_string(x));
      uint8_t* target = page + 8192 + lead - x * 4;  // the run's first byte lies `lead` past the picture's
      std::memset(target, 0, static_cast<size_t>(kPitch) * kHeight);
      runs.Blit(picture, {target, kPitch, 0, 0, 2 * kWidth, kHeight}, x, 0);
      for (int y = 0; y < kHeight; ++y) {
        ASSERT_EQ(std::memcmp(target + y * kPitch + x * 4, picture + y * kWidth * 4, kWidth * 4), 0) << "row " << y;
        ASSERT_EQ(target[y * kPitch + (x + kWidth) * 4], 0) << "past the run, row " << y;
      }
    }
  }
}

TEST(BlitRuns, TellsOpaquePictures) {
  struct Case {
    const char* what;
    int width, height;
    int changed;   // index of a pixel given `alpha`, or -1
    uint8_t alpha;
    bool opaque;
  };
  const Case cases[] = {
      {"all at 255", 5, 3, -1, 0, true},
      {"one at 254", 5, 3, 7, 254, false},
      {"one clear", 5, 3, 14, 0, false},
      {"empty", 0, 0, -1, 0, false},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> px(static_cast<size_t>(c.width) * c.height * 4, 255);
    if (c.changed >= 0) px[static_cast<size_t>(c.changed) * 4 + 3] = c.alpha;
    EXPECT_EQ(BlitRuns(px.data(), c.width, c.height).opaque(), c.opaque) << c.what;
  }
}

// The same UI (put on a canvas over kBackground, with "half", a translucent picture of one colour) drawn into an
// Offscreen (straight blits) and by SDL into a surface of our own: the two frames (SDL's made opaque, as Capture
// shows a frame), or nothing when there is no software renderer.
constexpr Color kBackground = Color::FromBytes(40, 10, 90);
struct TwoFrames {
  std::vector<uint8_t> straight, bySdl;
};
std::optional<TwoFrames> DrawnBothWays(const std::function<void(GameObject* canvas)>& build) {
  Testing::Harness engine;
  SpriteCatalog::RegisterPicture("half", std::make_shared<const Texture2D>(8, 8, Color(0.2f, 0.6f, 1.0f, 0.5f)));
  Offscreen straight(1280, 720);
  if (!straight.ready()) return std::nullopt;
  Surface plain(1280, 720);
  SDL_Renderer* bySdl = SDL_CreateSoftwareRenderer(plain.s);
  EXPECT_NE(bySdl, nullptr);
  if (!bySdl) return std::nullopt;
  EXPECT_EQ(Offscreen::SurfaceOf(bySdl), nullptr);
  SDL_SetRenderDrawBlendMode(bySdl, SDL_BLENDMODE_BLEND);
  FontLibrary fonts;
  TextureCache straightTextures(straight.renderer(), fonts, {}), sdlTextures(bySdl, fonts, {});
  UIRenderer straightUi(straight.renderer(), straightTextures), sdlUi(bySdl, sdlTextures);
  engine.LoadScene("Draw", [&](Scene& scene) {
    UI::NewCamera(scene, kBackground);
    build(UI::NewCanvas(scene, "Canvas"));
  });
  engine.Step();
  straightUi.Draw();
  sdlUi.Draw();
  TwoFrames frames{straight.Capture().pixels(), std::vector<uint8_t>(static_cast<size_t>(1280) * 720 * 4)};
  for (int y = 0; y < 720; ++y) std::memcpy(&frames.bySdl[static_cast<size_t>(y) * 1280 * 4], plain.at(0, y), 1280 * 4);
  for (size_t i = 3; i < frames.bySdl.size(); i += 4) frames.bySdl[i] = 255;
  SDL_DestroyRenderer(bySdl);
  return frames;
}

// Pixels not of the background colour.
size_t Inked(const std::vector<uint8_t>& frame, Color background) {
  const uint8_t r = static_cast<uint8_t>(background.r * 255 + 0.5f), g = static_cast<uint8_t>(background.g * 255 + 0.5f),
                b = static_cast<uint8_t>(background.b * 255 + 0.5f);
  size_t inked = 0;
  for (size_t i = 0; i < frame.size(); i += 4) inked += frame[i] != r || frame[i + 1] != g || frame[i + 2] != b;
  return inked;
}

TEST(BlitRuns, AnOffscreenShowsTheFrameSdlDraws) {
  const auto frames = DrawnBothWays([](GameObject* canvas) {
    UI::NewImage(canvas, "Card", "card_AS", UI::At(-100, 0, 50, 70));
    UI::NewImage(canvas, "Bar", "half", UI::At(0, -60, 300, 30));
    Image* window = UI::NewImage(canvas, "Window", "ui_round", UI::At(40, 10, 120, 60));
    window->gameObject()->AddComponent<Mask>();
    UI::NewImage(window->gameObject(), "Cut", "ui_button_gold", UI::At(50, 20, 100, 50));
    UI::NewText(canvas, "Label", "Drawn 12", UI::At(0, 70, 200, 30), {.size = 20});
  });
  if (!frames) GTEST_SKIP() << "no software renderer";
  EXPECT_GT(Inked(frames->bySdl, kBackground), 5000u);   // the UI was drawn, not only the background
  EXPECT_TRUE(frames->straight == frames->bySdl);
}

// Turned, flipped and tinted pictures are drawn straight too (a span walk rather than SDL's triangles): the same
// picture but where a pixel's centre and SDL's fixed-point walk fall on either side of an edge or a texel border.
// A card turned a little and a lot, one flipped, a translucent one-colour bar turned and tinted, plain boxes
// turned (opaque and translucent), a turned label, and a turned picture cut by a mask.
TEST(BlitRuns, ATurnedPictureShowsWhatSdlDrawsButForItsEdges) {
  const auto frames = DrawnBothWays([](GameObject* canvas) {
    UI::NewImage(canvas, "Little", "card_AS", UI::At(-400, 0, 100, 140))->gameObject()->transform.localEulerAngles.z = 7;
    UI::NewImage(canvas, "Lot", "card_KH", UI::At(-200, 0, 100, 140))->gameObject()->transform.localEulerAngles.z = 123;
    UI::NewImage(canvas, "Flipped", "card_QD", UI::At(0, 0, 100, 140))->gameObject()->transform.localScale = {-1, 1, 1};
    Image* bar = UI::NewImage(canvas, "Bar", "half", UI::At(200, 0, 300, 40), Color(1, 0.8f, 0.3f, 0.9f));
    bar->gameObject()->transform.localEulerAngles.z = -35;
    UI::NewImage(canvas, "Box", "ui_white", UI::At(-400, -250, 200, 60), Color(0.3f, 0.9f, 0.4f))->gameObject()->transform.localEulerAngles.z = 25;
    UI::NewImage(canvas, "Glass", "ui_white", UI::At(-150, -250, 200, 60), Color(0.9f, 0.9f, 1, 0.4f))->gameObject()->transform.localEulerAngles.z = -60;
    UI::NewText(canvas, "Label", "Turned 1234", UI::At(0, 200, 300, 40), {.size = 28})->gameObject()->transform.localEulerAngles.z = 15;
    Image* window = UI::NewImage(canvas, "Window", "ui_round", UI::At(400, -200, 120, 80));
    window->gameObject()->AddComponent<Mask>();
    UI::NewImage(window->gameObject(), "Cut", "ui_button_gold", UI::At(30, 20, 160, 90))->gameObject()->transform.localEulerAngles.z = 20;
  });
  if (!frames) GTEST_SKIP() << "no software renderer";
  const size_t inked = Inked(frames->bySdl, kBackground);
  EXPECT_GT(inked, 60000u);
  EXPECT_NEAR(static_cast<double>(Inked(frames->straight, kBackground)), static_cast<double>(inked), inked * 0.01);
  // A pixel that differs from SDL's should show a colour SDL shows within one pixel of it: an edge or a texel
  // border one pixel over. The few that do not are a picture's soft rim, where the other of two neighbouring
  // translucent texels was picked; a picture misplaced or mis-tinted would fail by thousands.
  const auto near = [](const uint8_t* p, const uint8_t* q) {
    for (int c = 0; c < 3; ++c)
      if (std::abs(p[c] - q[c]) > 2) return false;
    return true;
  };
  size_t apart = 0, misplaced = 0;
  for (int y = 1; y + 1 < 720; ++y)
    for (int x = 1; x + 1 < 1280; ++x) {
      const size_t i = (static_cast<size_t>(y) * 1280 + static_cast<size_t>(x)) * 4;
      if (near(&frames->straight[i], &frames->bySdl[i])) continue;
      ++apart;
      bool found = false;
      for (int dy = -1; dy <= 1 && !found; ++dy)
        for (int dx = -1; dx <= 1 && !found; ++dx)
          found = near(&frames->straight[i], &frames->bySdl[(static_cast<size_t>(y + dy) * 1280 + static_cast<size_t>(x + dx)) * 4]);
      misplaced += !found;
    }
  EXPECT_LT(apart, inked / 5);
  EXPECT_LT(misplaced, inked / 40);
  // edges and texel borders only
}

}  // namespace
}  // namespace Engine

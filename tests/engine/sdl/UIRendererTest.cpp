// The offscreen renderer's ready-made copies (a texture at its drawn pixel size with its colour multiplied in,
// drawn as a plain copy when opaque): every change of colour, size or picture must show in the next frame, and a
// texture once drawn as a plain copy must still blend where it is faded or turned. The clear is left out only
// under an opaque picture over the whole screen, and a kept text layout follows each change of string or rect.
// Nothing under an opaque cover is drawn, but what it covers is readied while it stands; an unchanged front of the
// list is copied from the frame before, and any change in it shows as a fresh draw would show it. Pictures are made
// by worker threads: a frame held while they are made keeps the one before, and what they make is what the main
// thread would have made.
#include "engine/render/sdl/UIRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Color.h"
#include "engine/io/Texture2D.h"
#include "engine/render/paint/ProceduralSprites.h"
#include "engine/render/sdl/FontLibrary.h"
#include "engine/render/sdl/PaintPool.h"
#include "engine/render/sdl/Offscreen.h"
#include "engine/render/sdl/TextureCache.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Camera.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteCatalog.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"

namespace Engine {
namespace {

constexpr Color kBackground = Color::FromBytes(0, 0, 0);

struct Rgb {
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};

void PrintTo(const Rgb& c, std::ostream* os) { *os << "(" << c.r << ", " << c.g << ", " << c.b << ")"; }

// One image on a black screen, drawn by the offscreen renderer at 1:1 (the canvas is 1280x720 like the target).
class OffscreenDraw : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!target_.ready()) GTEST_SKIP() << "no software renderer";
    Paint("tile", Color::white());
    engine_.LoadScene("Draw", [this](Scene& scene) {
      camera_ = UI::NewCamera(scene, kBackground);
      GameObject* canvas = UI::NewCanvas(scene, "Canvas");
      image_ = UI::NewImage(canvas, "Box", "tile", UI::At(0, 0, 200, 100));
    });
  }

  static void Paint(const std::string& name, Color fill, int width = 4, int height = 4) {
    SpriteCatalog::RegisterPicture(name, std::make_shared<const Texture2D>(width, height, fill));
  }

  // Draws a frame; the leftmost and rightmost inked columns of row y (from the centre, y down), or {0, 0}.
  std::pair<int, int> InkedColumns(int y) {
    engine_.Step();
    ui_.Draw();
    const Texture2D picture = target_.Capture();
    int first = 0, last = 0;
    for (int x = 0; x < 1280; ++x) {
      if (picture.GetPixel(x, 360 + y).r < 0.5f) continue;
      if (!first) first = x - 640;
      last = x - 640;
    }
    return {first, last};
  }

  // Draws a frame and reads the pixel at (x, y) from the screen's centre, y down.
  Rgb Frame(int x, int y) {
    engine_.Step();
    ui_.Draw();
    const Texture2D picture = target_.Capture();
    const Color c = picture.GetPixel(640 + x, 360 + y);
    return {static_cast<int>(c.r * 255 + 0.5f), static_cast<int>(c.g * 255 + 0.5f), static_cast<int>(c.b * 255 + 0.5f)};
  }

  Testing::Harness engine_;
  Offscreen target_{1280, 720};
  FontLibrary fonts_;
  TextureCache textures_{target_.renderer(), fonts_, {}};
  UIRenderer ui_{target_.renderer(), textures_};
  Camera* camera_ = nullptr;
  Image* image_ = nullptr;
};

TEST_F(OffscreenDraw, EachChangeOfColourSizeOrPictureShowsInTheNextFrame) {
  ASSERT_TRUE(textures_.software());
  image_->color = Color::FromBytes(255, 0, 0);
  EXPECT_EQ(Frame(0, 0), (Rgb{255, 0, 0}));
  EXPECT_EQ(Frame(130, 0), (Rgb{0, 0, 0}));   // outside the 200-wide box

  image_->color = Color::FromBytes(0, 0, 255);   // same picture and size, another colour
  EXPECT_EQ(Frame(0, 0), (Rgb{0, 0, 255}));

  image_->rectTransform()->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);   // same colour, wider
  EXPECT_EQ(Frame(130, 0), (Rgb{0, 0, 255}));
  EXPECT_EQ(Frame(160, 0), (Rgb{0, 0, 0}));

  Paint("tile", Color::FromBytes(0, 255, 0));   // same name, size and colour, a new picture
  image_->color = Color::white();
  EXPECT_EQ(Frame(0, 0), (Rgb{0, 255, 0}));

  image_->color = Color::white().WithAlpha(0.5f);   // translucent: blended over the black background
  const Rgb half = Frame(0, 0);
  EXPECT_EQ(half.r, 0);
  EXPECT_NEAR(half.g, 128, 2);
}

TEST_F(OffscreenDraw, AnOpaquePictureDrawnAsACopyStillBlendsWhenTurnedOrCut) {
  Paint("tile", Color::white(), 200, 100);
  image_->color = Color::white();
  EXPECT_EQ(Frame(0, 0), (Rgb{255, 255, 255}));   // opaque, unscaled, untinted: the texture itself, copied

  // Turned a quarter: drawn as two triangles, which must blend the half-alpha colour, not copy it.
  image_->color = Color::white().WithAlpha(0.5f);
  image_->gameObject()->transform.localEulerAngles.z = 90;
  EXPECT_NEAR(Frame(0, 0).r, 128, 2);

  // Filled halfway: a part of the texture, drawn by SDL from the texture itself, blended too.
  image_->gameObject()->transform.localEulerAngles.z = 0;
  image_->type = Image::Type::Filled;
  image_->fillMethod = Image::FillMethod::Horizontal;
  image_->fillAmount = 0.5f;
  EXPECT_NEAR(Frame(-50, 0).r, 128, 2);
  EXPECT_EQ(Frame(50, 0), (Rgb{0, 0, 0}));
}

TEST_F(OffscreenDraw, NothingUnderAnOpaqueCoverIsDrawnAndWhatItCoversIsReadiedMeanwhile) {
  // Under the cover: the box and a painted panel; over it, a badge.
  UI::NewImage(image_->gameObject()->parent(), "Panel", "ui_panel", UI::At(-300, 0, 400, 300));
  Image* cover = UI::NewImage(image_->gameObject()->parent(), "Cover", "ui_white", UI::Fill(), Color::FromBytes(10, 16, 26));
  UI::NewImage(image_->gameObject()->parent(), "Badge", "tile", UI::At(0, 0, 40, 40), Color::FromBytes(255, 0, 0));
  ui_.SetWarmBudget(60'000);   // the count below is of what fits the budget: give it all on a loaded machine
  EXPECT_EQ(Frame(0, 0), (Rgb{255, 0, 0}));
  EXPECT_EQ(Frame(-300, 0), (Rgb{10, 16, 26}));
  EXPECT_EQ(ui_.lastFrame().drawn, 2u);
  EXPECT_EQ(ui_.lastFrame().covered, 2u);
  EXPECT_EQ(ui_.lastFrame().warmed, 2u);

  // A cover that lets anything through is none: faded, cut short, turned.
  cover->color = Color::FromBytes(10, 16, 26, 250);
  Frame(0, 0);
  EXPECT_EQ(ui_.lastFrame().covered, 0u);
  cover->color = Color::FromBytes(10, 16, 26);
  cover->rectTransform()->SetOffsetMax({0, -1});
  Frame(0, 0);
  EXPECT_EQ(ui_.lastFrame().covered, 0u);
  cover->rectTransform()->SetOffsetMax({0, 0});
  cover->gameObject()->transform.localEulerAngles.z = 180;
  Frame(0, 0);
  EXPECT_EQ(ui_.lastFrame().covered, 0u);

  // Gone, it shows what it covered as it would have been drawn.
  cover->gameObject()->SetActive(false);
  EXPECT_EQ(Frame(130, 0), (Rgb{0, 0, 0}));
  EXPECT_EQ(ui_.lastFrame().covered, 0u);
  EXPECT_NE(Frame(-300, 0), (Rgb{10, 16, 26}));
}

TEST_F(OffscreenDraw, TheClearIsLeftOutOnlyUnderAnOpaquePictureOverTheWholeScreen) {
  camera_->backgroundColor = Color::FromBytes(255, 0, 0);
  image_->color = Color::FromBytes(0, 255, 0);
  image_->rectTransform()->sizeDelta = {1280, 720};
  EXPECT_EQ(Frame(-600, -300), (Rgb{0, 255, 0}));   // opaque and whole: the clear would be painted over

  // Each case below would show the last frame's pixels if its clear were left out.
  image_->color = Color::white().WithAlpha(0.5f);   // whole but translucent: over the red background
  const Rgb mixed = Frame(-600, -300);
  EXPECT_NEAR(mixed.r, 255, 3);
  EXPECT_NEAR(mixed.g, 128, 2);

  image_->color = Color::FromBytes(0, 255, 0);
  image_->rectTransform()->sizeDelta = {1000, 720};   // opaque but not whole: red at the sides
  EXPECT_EQ(Frame(-600, -300), (Rgb{255, 0, 0}));
  EXPECT_EQ(Frame(0, 0), (Rgb{0, 255, 0}));

  image_->rectTransform()->sizeDelta = {1280, 720};
  image_->gameObject()->SetActive(false);   // nothing drawn: the background alone
  EXPECT_EQ(Frame(0, 0), (Rgb{255, 0, 0}));
}

TEST_F(OffscreenDraw, AKeptTextLayoutFollowsItsStringAndRect) {
  image_->gameObject()->SetActive(false);
  Text* label = UI::NewText(image_->gameObject()->parent(), "Label", "I", UI::At(0, 0, 400, 80),
                            {.size = 40, .align = TextAnchor::MiddleRight});
  const auto one = InkedColumns(0);
  EXPECT_NEAR(one.second, 200, 6);   // against the rect's right edge
  EXPECT_GT(one.first, 180);

  label->text = "IIIIIIIIII";
  const auto ten = InkedColumns(0);
  EXPECT_LT(ten.first, one.first - 60);   // the new string, not the kept one

  label->rectTransform()->sizeDelta = {600, 80};   // the right edge 100 further right
  EXPECT_NEAR(InkedColumns(0).second, ten.second + 100, 2);
}

// The runs of a line (a rich text's colours) follow each other as drawn, so the line reads as the same words in one
// colour would: each run is drawn at a whole pixel size, whose hinted width is not the layout's, and placed where
// the layout put it the hub's greeting read "HelloAnn," (the comma over the name's last letter) at 900 x 700 and
// stood a space before its comma at 1024 x 768.
TEST_F(OffscreenDraw, TheRunsOfALineFollowEachOtherAsDrawn) {
  // Laid out with the fonts' own metrics, as the app lays out.
  FontMetrics::Install(std::make_shared<TtfFontMetrics>(fonts_));
  struct Uninstall {
    ~Uninstall() { FontMetrics::Install(nullptr); }
  } uninstall;
  image_->gameObject()->SetActive(false);
  // The greeting as the hub sets it (right-aligned, fitted to its field), and the same words in one run.
  const UI::TextStyle style{.size = 15, .align = TextAnchor::MiddleRight, .bestFit = true};
  Text* rich = UI::NewText(image_->gameObject()->parent(), "Greeting", "Hello <color=yellow>Ann</color>,\nyou have 0 players club points.",
                           UI::At(0, 0, 215, 56), style);
  Text* plain = UI::NewText(image_->gameObject()->parent(), "Plain", "Hello Ann,\nyou have 0 players club points.", UI::At(0, 0, 215, 56), style);
  // The inked columns of the first line of the one text shown.
  const auto inked = [&](Text* shown, float scale) {
    rich->gameObject()->SetActive(shown == rich);
    plain->gameObject()->SetActive(shown == plain);
    shown->gameObject()->transform.localScale = {scale, scale, 1};
    engine_.Step();
    ui_.Draw();
    const Texture2D picture = target_.Capture();
    const LaidOutText laid = shown->Layout();
    const Rect onScreen = RectTransform::On(*shown->gameObject()).ScreenRect();
    const int top = 720 - static_cast<int>(onScreen.yMax()) + static_cast<int>(laid.lines.at(0).y * scale);
    const int bottom = top + static_cast<int>(std::ceil(laid.lines.at(0).height * scale));
    std::vector<bool> columns(1280, false);
    for (int x = 0; x < 1280; ++x)
      for (int y = top; y < bottom && !columns[static_cast<size_t>(x)]; ++y) columns[static_cast<size_t>(x)] = picture.GetPixel(x, y).r > 0.45f;
    return columns;
  };
  for (const float scale : {0.703f, 0.8f, 1.0f, 1.5f}) {
    const std::vector<bool> coloured = inked(rich, scale), one = inked(plain, scale);
    int differ = 0;
    for (size_t x = 0; x < coloured.size(); ++x) differ += coloured[x] != one[x] ? 1 : 0;
    EXPECT_LE(differ, 2) << "the coloured line's letters stand elsewhere than the plain line's at " << scale;
  }
}

// The picture behind the texts, which the layout check measures contrast against: the white box under a black
// label with its shadow, and the label again once texts are drawn.
TEST_F(OffscreenDraw, TextsLeftOutLeaveThePictureBehindThem) {
  UI::NewText(image_->gameObject(), "Label", "IIIIIIIIII", UI::Fill(), {.size = 60, .color = Color::black(), .shadow = true});
  const auto darkInTheBox = [this] {
    engine_.Step();
    ui_.Draw();
    const Texture2D picture = target_.Capture();
    int dark = 0;
    for (int x = -90; x < 90; ++x) dark += picture.GetPixel(640 + x, 360).r < 0.5f ? 1 : 0;
    return dark;
  };
  ui_.SetLeaveOutTexts(true);
  EXPECT_EQ(darkInTheBox(), 0);
  ui_.SetLeaveOutTexts(false);
  EXPECT_GT(darkInTheBox(), 20);   // ten strokes
}

// SDL is told the clip only when it changes: a second mask must still cut its own child, and a picture drawn
// after a masked one must not be cut by that mask. B's child and the last picture are turned half a turn, so SDL
// draws them (as triangles) under the clip it was given; the others are blitted straight.
TEST_F(OffscreenDraw, EachItemIsCutByItsOwnMaskOrNone) {
  image_->gameObject()->SetActive(false);
  GameObject* canvas = image_->gameObject()->parent();
  for (const auto& [name, x, colour] : {std::tuple{"A", -300.0f, Color::FromBytes(255, 0, 0)}, std::tuple{"B", 300.0f, Color::FromBytes(0, 255, 0)}}) {
    Image* window = UI::NewImage(canvas, std::string("Mask") + name, "tile", UI::At(x, 0, 100, 100));
    window->gameObject()->AddComponent<Mask>();
    window->color = Color::clear();   // not drawn: the two children's clips follow one another
    Image* inside = UI::NewImage(window->gameObject(), "Inside", "tile", UI::At(0, 0, 300, 300));
    inside->color = colour;
    if (x > 0) inside->gameObject()->transform.localEulerAngles.z = 180;
  }
  Image* after = UI::NewImage(canvas, "After", "tile", UI::At(0, -200, 1200, 40));
  after->color = Color::FromBytes(0, 0, 255);
  after->gameObject()->transform.localEulerAngles.z = 180;
  EXPECT_EQ(Frame(-300, 0), (Rgb{255, 0, 0}));
  EXPECT_EQ(Frame(-300, 80), (Rgb{0, 0, 0}));   // the child reaches here, its mask does not
  EXPECT_EQ(Frame(300, 0), (Rgb{0, 255, 0}));
  EXPECT_EQ(Frame(300, -80), (Rgb{0, 0, 0}));
  EXPECT_EQ(Frame(-300, 200), (Rgb{0, 0, 255}));   // after the masks: cut by none of them
}

// The caret shows, blinking, in the focused field's own text only: not in another field's, nor once the field
// is left.
TEST_F(OffscreenDraw, TheCaretBlinksInTheFocusedFieldOnly) {
  image_->gameObject()->SetActive(false);
  GameObject* canvas = image_->gameObject()->parent();
  InputField* field = UI::NewInputField(canvas, "Field", UI::At(0, 100, 300, 60), "");
  UI::NewInputField(canvas, "Other", UI::At(0, -100, 300, 60), "");
  // An empty field's caret stands at its text's left edge (14 in from the field's), 1 to 3 further right.
  const auto caretShown = [&](int y) { return Frame(-134, y).r < 100; };
  const auto blinks = [&](int y) {
    const bool now = caretShown(y);
    engine_.Advance(0.5);
    return now != caretShown(y);
  };
  EXPECT_FALSE(caretShown(-100) || caretShown(100));
  field->ActivateInputField();
  ASSERT_TRUE(field->isFocused());
  EXPECT_TRUE(blinks(-100));
  for (int k = 0; k < 2; ++k, engine_.Advance(0.5)) EXPECT_FALSE(caretShown(100)) << "the other field, frame " << k;
  field->DeactivateInputField();
  for (int k = 0; k < 2; ++k, engine_.Advance(0.5)) EXPECT_FALSE(caretShown(-100)) << "left, frame " << k;
}


// A table of many pictures under one that moves every frame: the unchanged front is copied from the frame before,
// and every change to an item in it (its colour, picture, place, presence or string, the background) must show
// exactly as a renderer that draws everything anew would show it.
TEST_F(OffscreenDraw, AKeptFrontShowsEveryChangeUnderIt) {
  GameObject* canvas = image_->gameObject()->parent();
  std::vector<Image*> boxes;
  for (int i = 0; i < 48; ++i)
    boxes.push_back(UI::NewImage(canvas, "Cell" + std::to_string(i), "tile", UI::At(-600 + 25 * i, -200 + 8 * i, 20, 20),
                                 Color::FromBytes(40 + 4 * i, 200 - 3 * i, 90)));
  Text* label = UI::NewText(canvas, "Label", "HELD", UI::At(0, 250, 300, 60), {.size = 40});
  Image* mover = UI::NewImage(canvas, "Mover", "tile", UI::At(0, 0, 120, 120), Color::FromBytes(250, 250, 0));
  int frame = 0;
  auto drawn = [&] {
    mover->rectTransform()->SetAnchoredPosition({static_cast<float>(3 * ++frame), 0});
    engine_.Step();
    ui_.Draw();
    return target_.Capture().pixels();
  };
  auto anew = [&] {
    TextureCache textures{target_.renderer(), fonts_, {}};
    UIRenderer fresh{target_.renderer(), textures};
    fresh.Draw();
    return target_.Capture().pixels();
  };
  const std::vector<std::pair<std::string, std::function<void()>>> changes = {
      {"nothing", [] {}},
      {"a colour", [&] { boxes[3]->color = Color::FromBytes(255, 0, 255); }},
      {"a picture under the same name", [&] { Paint("tile", Color::FromBytes(128, 255, 128)); }},
      {"a place", [&] { boxes[10]->rectTransform()->SetAnchoredPosition({5, 5}); }},
      {"a box gone", [&] { boxes[20]->gameObject()->SetActive(false); }},
      {"a box back", [&] { boxes[20]->gameObject()->SetActive(true); }},
      {"a string", [&] { label->text = "WON"; }},
      {"the background", [&] { camera_->backgroundColor = Color::FromBytes(0, 40, 0); }},
      {"the last of the front", [&] { boxes.back()->color = Color::FromBytes(1, 2, 3); }},
  };
  drawn();   // no earlier frame to compare with
  for (const auto& [what, change] : changes) {
    drawn();
    drawn();   // the front under the mover saved, then copied
    EXPECT_GE(ui_.lastFrame().kept, 49u) << what;   // all but the mover (and the box gone, when it is)
    change();
    const std::vector<uint8_t> shown = drawn();
    EXPECT_TRUE(shown == anew()) << what;
  }
}

// A short list under a translucent backdrop over the whole screen (a cabinet's strip over its table): the front is
// kept however few its items, a hidden object moving in it keeps it, a frame with nothing changed leaves the
// target as it stands, and each change still shows as a fresh draw would show it.
TEST_F(OffscreenDraw, ATranslucentBackdropIsKeptWithTheFrontHoweverShortTheList) {
  GameObject* canvas = image_->gameObject()->parent();
  Image* hidden = UI::NewImage(canvas, "Hidden", "tile", UI::At(0, 200, 50, 50), Color::white().WithAlpha(0));
  Image* backdrop = UI::NewImage(canvas, "Backdrop", "ui_white", UI::At(0, 0, 8192, 8192), Color(0.01f, 0.02f, 0.07f, 0.72f));
  Image* mover = UI::NewImage(canvas, "Mover", "ui_panel", UI::At(0, 0, 300, 120));
  auto drawn = [&] {
    engine_.Step();
    ui_.Draw();
    return target_.Capture().pixels();
  };
  auto anew = [&] {
    TextureCache textures{target_.renderer(), fonts_, {}};
    UIRenderer fresh{target_.renderer(), textures};
    fresh.Draw();
    return target_.Capture().pixels();
  };
  int step = 0;
  const std::vector<std::tuple<std::string, std::function<void()>, size_t>> changes = {
      // what changes, and how many items are kept in the frame after it (a shorter front is saved in that frame)
      {"the item over the backdrop", [&] { mover->rectTransform()->SetAnchoredPosition({static_cast<float>(++step), 0}); }, 0},
      {"a hidden item", [&] { hidden->rectTransform()->SetAnchoredPosition({static_cast<float>(++step), 200}); }, 4},
      {"nothing", [] {}, 4},
      {"a colour under the backdrop", [&] { image_->color = Color::FromBytes(255, 0, 0); }, 0},
      {"the backdrop's alpha", [&] { backdrop->color = Color(0.01f, 0.02f, 0.07f, 0.5f); }, 0},
      {"the hidden item shown", [&] { hidden->color = Color::white(); }, 0},
  };
  drawn();
  for (const auto& [what, change, kept] : changes) {
    drawn();
    drawn();   // the front saved, then kept
    EXPECT_EQ(ui_.lastFrame().kept, 4u) << what;
    change();
    const std::vector<uint8_t> shown = drawn();
    EXPECT_EQ(ui_.lastFrame().kept, kept) << what;
    EXPECT_TRUE(shown == anew()) << what;
  }
  // Moving on every frame (and turning, so its bounds are not its rect), only the item over the backdrop is drawn,
  // and only where it was is the front put back.
  for (int frame = 0; frame < 4; ++frame) {
    mover->rectTransform()->SetAnchoredPosition({static_cast<float>(step += 37), 0});
    mover->gameObject()->transform.localEulerAngles.z = static_cast<float>(20 * frame);
    const std::vector<uint8_t> shown = drawn();
    if (frame > 0) {
      EXPECT_EQ(ui_.lastFrame().kept, 3u);
    }
    EXPECT_TRUE(shown == anew()) << "frame " << frame;
  }
}

// The window's frames do not wait for pictures being painted: a frame whose pictures are not in is held (the
// target keeps the frame before), later frames show them, and the picture is then the one a renderer that
// waits for everything draws.
TEST_F(OffscreenDraw, AFrameHeldForItsPicturesKeepsTheLastOneAndTheirsComesOutTheSame) {
  ui_.SetPaintWait(0);
  engine_.Step();
  ui_.Draw();
  const std::vector<uint8_t> before = target_.Capture().pixels();
  // Big enough that painting them takes longer than the few milliseconds a late frame still waits.
  GameObject* canvas = image_->gameObject()->parent();
  UI::NewImage(canvas, "Felt", "ui_felt", UI::At(0, 0, 1900, 1900));
  UI::NewImage(canvas, "Glow", "ui_glow", UI::At(0, 0, 1600, 1600), Color::FromBytes(255, 220, 120, 128));
  UI::NewText(canvas, "Label", "HELD", UI::At(0, 250, 300, 60), {.size = 40});
  int frames = 0;
  do {
    engine_.Step();
    ui_.Draw();
    ++frames;
    if (ui_.lastFrame().held) {
      EXPECT_TRUE(target_.Capture().pixels() == before) << "held frame " << frames;
    }
  } while (ui_.lastFrame().held && frames <= UIRenderer::kMaxHeldFrames + 1);
  EXPECT_FALSE(ui_.lastFrame().held);
  const std::vector<uint8_t> shown = target_.Capture().pixels();
  TextureCache textures{target_.renderer(), fonts_, {}};
  UIRenderer waits{target_.renderer(), textures};
  waits.Draw();
  EXPECT_TRUE(shown == target_.Capture().pixels());
}

// A press made while a loaded scene's first frames are held for their pictures waits for the scene to show: the
// button is pressed only after a frame of it has been drawn, never while the screen still shows the scene before.
TEST_F(OffscreenDraw, APressWhileAScenesFirstFramesAreHeldWaitsForItsPicture) {
  ui_.SetPaintWait(0);
  Input::HoldForPictures(true);
  int pressed = 0;
  engine_.LoadScene("Table", [&](Scene& scene) {
    UI::NewCamera(scene, kBackground);
    GameObject* canvas = UI::NewCanvas(scene, "Canvas");
    UI::NewImage(canvas, "Felt", "ui_felt", UI::At(0, 0, 1900, 1900));
    UI::NewImage(canvas, "Glow", "ui_glow", UI::At(0, 0, 1600, 1600), Color::FromBytes(255, 220, 120, 128));
    UI::NewButton(canvas, "Games", "ui_button_teal", "GAMES", UI::At(0, 0, 300, 100), [&] { ++pressed; });
  });
  Input::QueuePointerDown(0, {640, 360});
  Input::QueuePointerUp(0, {640, 360});
  int frames = 0;
  do {
    engine_.Step();
    EXPECT_EQ(pressed, 0) << "frame " << frames;
    EXPECT_FALSE(Input::GetMouseButton(0)) << "frame " << frames;
    ui_.Draw();
    ++frames;
  } while (ui_.lastFrame().held && frames <= UIRenderer::kMaxHeldFrames + 1);
  ASSERT_FALSE(ui_.lastFrame().held);
  engine_.Step(2);
  EXPECT_EQ(pressed, 1);

  // Frames held later, with no load (what a loading screen uncovers, say), hold presses the same way.
  GameObject* canvas = engine_.Find("Canvas");
  UI::NewImage(canvas, "Felt2", "ui_felt", UI::At(0, 0, 1800, 1800));
  UI::NewImage(canvas, "Glow2", "ui_glow", UI::At(0, 0, 1500, 1500), Color::FromBytes(120, 220, 255, 128));
  canvas->Find("Games")->SetAsLastSibling();
  ui_.Draw();
  if (ui_.lastFrame().held) {
    Input::QueuePointerDown(0, {640, 360});
    Input::QueuePointerUp(0, {640, 360});
    frames = 0;
    do {
      engine_.Step();
      EXPECT_EQ(pressed, 1) << "held frame " << frames;
      ui_.Draw();
      ++frames;
    } while (ui_.lastFrame().held && frames <= UIRenderer::kMaxHeldFrames + 1);
    engine_.Step(2);
    EXPECT_EQ(pressed, 2);
  }
  Input::HoldForPictures(false);
}

// The workers paint with fonts of their own and make tinted copies and text runs: each picture must be, byte for
// byte, the one the main thread would have made.
TEST_F(OffscreenDraw, PicturesMadeByTheWorkersAreThoseOfTheMainThread) {
  TtfGlyphPainter glyphs(fonts_);
  for (const auto& [name, width, height] : std::vector<std::tuple<std::string, int, int>>{
           {"card_AS", 150, 210}, {"card_10H_wild", 99, 139}, {"mini_QD", 50, 70}, {"ui_button_gold", 164, 64}, {"ui_felt", 640, 360}}) {
    const TextureCache::Texture* painted = textures_.Sprite(name, width, height);
    ASSERT_TRUE(painted && painted->pixels) << name;
    const auto here = ProceduralSprites::Paint(name, width, height, &glyphs);
    ASSERT_TRUE(here) << name;
    EXPECT_TRUE(painted->pixels->pixels() == here->picture().pixels()) << name;
    // Asked for while the renderer asks for a whole frame: started on a worker, then the same copy.
    textures_.SetAsking(true);
    const TextureCache::Texture* asked = textures_.Prepared(*painted, width + 7, height + 3, {200, 120, 40, 180});
    textures_.SetAsking(false);
    EXPECT_EQ(asked, nullptr) << name;
    ASSERT_TRUE(textures_.Await(textures_.asked(), std::nullopt));
    const TextureCache::Texture* copy = textures_.Prepared(*painted, width + 7, height + 3, {200, 120, 40, 180});
    ASSERT_TRUE(copy && copy->pixels) << name;
    const uint8_t mod[4] = {200, 120, 40, 180};
    EXPECT_TRUE(copy->pixels->pixels() == PaintPool::Prepared(here->picture(), width + 7, height + 3, mod).pixels()) << name;
  }
  FontFace face;
  face.size = 30;
  face.bold = true;
  textures_.SetAsking(true);
  EXPECT_EQ(textures_.Text("BET MAX", face, 30), nullptr);
  textures_.SetAsking(false);
  ASSERT_TRUE(textures_.Await(textures_.asked(), std::nullopt));
  const TextureCache::Texture* run = textures_.Text("BET MAX", face, 30);
  const auto here = PaintPool::RenderText(fonts_, "BET MAX", face, 30);
  ASSERT_TRUE(run && run->pixels && here);
  EXPECT_TRUE(run->pixels->pixels() == here->pixels());
}

// A run-time picture registered with its maker is known by its size at once, made only when first needed (once),
// by a worker when the renderer draws it, and drawn exactly as the same picture registered ready-made; a picture
// registered later under the name replaces the maker, and a maker's result that comes back after that is dropped.
TEST_F(OffscreenDraw, APictureRegisteredWithItsMakerIsMadeOnceWhenFirstDrawn) {
  int made = 0;
  const auto plate = [](int width, int height) {
    Texture2D picture(width, height, Color::FromBytes(40, 12, 60));
    for (int x = 0; x < width; ++x) picture.SetPixel(x, height / 2, Color::FromBytes(255, 205, 70));
    return picture;
  };
  SpriteCatalog::RegisterPictureMaker("plate", 120, 48, [&made, plate] { return ++made, plate(120, 48); });
  ASSERT_TRUE(SpriteCatalog::Find("plate"));
  EXPECT_EQ(SpriteCatalog::Find("plate")->size, (Vector2{120, 48}));
  EXPECT_TRUE(SpriteCatalog::HasPicture("plate"));
  EXPECT_EQ(SpriteCatalog::MadePictureOf("plate"), nullptr);
  EXPECT_EQ(made, 0);

  image_->sprite = Sprite::Named("plate");
  image_->rectTransform()->sizeDelta = {240, 96};
  engine_.Step();
  ui_.Draw();
  const std::vector<uint8_t> shown = target_.Capture().pixels();
  EXPECT_EQ(made, 1);
  ASSERT_NE(SpriteCatalog::MadePictureOf("plate"), nullptr);
  engine_.Step();
  ui_.Draw();
  EXPECT_EQ(made, 1);

  SpriteCatalog::RegisterPicture("plate", std::make_shared<const Texture2D>(plate(120, 48)));
  TextureCache textures{target_.renderer(), fonts_, {}};
  UIRenderer fresh{target_.renderer(), textures};
  fresh.Draw();
  EXPECT_TRUE(shown == target_.Capture().pixels());

  // Asked for without a renderer, it is made there and then; a picture registered over a maker replaces it.
  SpriteCatalog::RegisterPictureMaker("badge", 8, 8, [plate] { return plate(8, 8); });
  ASSERT_NE(SpriteCatalog::PictureOf("badge"), nullptr);
  EXPECT_EQ(SpriteCatalog::PictureOf("badge")->width(), 8);
  SpriteCatalog::RegisterPictureMaker("seal", 8, 8, [plate] { return plate(8, 8); });
  const uint64_t maker = SpriteCatalog::MakerOf("seal")->id;
  SpriteCatalog::RegisterPicture("seal", std::make_shared<const Texture2D>(4, 4, Color::white()));
  EXPECT_FALSE(SpriteCatalog::TakeMadePicture("seal", maker, std::make_shared<const Texture2D>(plate(8, 8))));
  EXPECT_EQ(SpriteCatalog::PictureOf("seal")->width(), 4);
}

}  // namespace
}  // namespace Engine

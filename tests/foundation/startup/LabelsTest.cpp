// The start-up components that work on text labels: the copyright notice and the font replacement.
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "engine/core/Str.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Text.h"
#include "foundation/startup/AndroidFontFix.h"
#include "foundation/startup/CopyrightText.h"

using Common::Core::Loading::CopyrightText;
using Common::Init::AndroidFontFix;

namespace {

TEST(LabelsTest, TheCopyrightNoticeCarriesTheCurrentYear) {
  Engine::Testing::Harness engine;
  EXPECT_EQ(CopyrightText::Notice(2031), "\u00a9 2031 Orvix. All rights reserved.");
  Engine::Scene& scene = engine.LoadScene("Notice", [](Engine::Scene& s) {
    Engine::GameObject* label = s.CreateRoot("Notice");
    label->AddComponent<Engine::Text>();
    label->AddComponent<CopyrightText>();
    // This object has no Text, so the component has nothing to fill and must log that instead of
    // failing.
    s.CreateRoot("Bare")->AddComponent<CopyrightText>();
  });
  engine.Step();
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_year counts from 1900, so 2031 is held as 131 and needs the 1900 added back.
  EXPECT_EQ(scene.Find("Notice")->GetComponent<Engine::Text>()->text, CopyrightText::Notice(local.tm_year + 1900));
  EXPECT_TRUE(engine.log().Contains("CopyrightText: no text label on Bare"));
}

TEST(LabelsTest, FontsTheDeviceMayLackAreReplacedOnEverySceneLoad) {
  Engine::Testing::Harness engine;
  struct Case {
    const char* font;
    Engine::FontStyle style;
    const char* becomes;
  };
  // An empty name counts as Arial. Arial has a replacement of its own only for Bold, and its other
  // styles here become Sans. Trebuchet MS is replaced for Bold and for Italic alone, so Normal and
  // BoldAndItalic keep it. A font outside these families stays as it is.
  const Case cases[] = {
      {"", Engine::FontStyle::Normal, "Sans"},
      {"Arial", Engine::FontStyle::Italic, "Sans"},
      {"Arial", Engine::FontStyle::Normal, "Sans"},
      {"Arial", Engine::FontStyle::Bold, "SansBold"},
      {"Trebuchet MS", Engine::FontStyle::Normal, "Trebuchet MS"},
      {"Trebuchet MS", Engine::FontStyle::BoldAndItalic, "Trebuchet MS"},
      {"Trebuchet MS", Engine::FontStyle::Bold, "CondensedBold"},
      {"Trebuchet MS", Engine::FontStyle::Italic, "CondensedItalic"},
      {"DejaVuSerif", Engine::FontStyle::Bold, "DejaVuSerif"},
  };
  engine.LoadScene("Fonts", [](Engine::Scene& s) {
    auto* fix = s.CreateRoot("FontFix")->AddComponent<AndroidFontFix>();
    fix->arialFont = "Sans";
    fix->arialBoldFont = "SansBold";
    fix->trebuchetBoldFont = "CondensedBold";
    fix->trebuchetItalicFont = "CondensedItalic";
  });
  // The labels first exist in this second load, so the replacement has to come from the scene load
  // and not from the component's own start.
  engine.LoadScene("Labels", [&](Engine::Scene& s) {
    for (size_t i = 0; i < std::size(cases); ++i) {
      Engine::GameObject* object = s.CreateRoot(Engine::Str("Label", i));
      auto* label = object->AddComponent<Engine::Text>();
      label->font = cases[i].font;
      label->fontStyle = cases[i].style;
      object->SetActive(i % 2 == 0);  // inactive labels are fixed as well
    }
  });
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Engine::Text* label = engine.Find(Engine::Str("Label", i))->GetComponent<Engine::Text>();
    EXPECT_EQ(label->font, cases[i].becomes) << cases[i].font << " " << static_cast<int>(cases[i].style);
  }
}

}  // namespace

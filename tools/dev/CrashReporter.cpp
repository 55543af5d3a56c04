/*
 * Logs the stored crash reports once at start and, in a second behaviour, lists them with buttons
 * to log or delete each one. The list works on a snapshot of the store, taken on waking and again
 * after a removal. Update compares the snapshot's time stamps with those last drawn and rebuilds
 * the rows only when they differ, so a removal reaches the screen through the next Update.
 */
#include "tools/dev/CrashReporter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuild.h"

namespace Common::Testing {

using namespace Engine;

void CrashReporter::Start() {
  for (const CrashReport& report : CrashReports::List()) Log::Info("CRASH: ", report.text);
}

void Crashes::Awake() {
  DontDestroyOnLoad(gameObject());
  reports_ = CrashReports::List();
}

void Crashes::Remove(const CrashReport& report) {
  CrashReports::Remove(report);
  reports_ = CrashReports::List();
}

void Crashes::Update() {
  std::vector<int64_t> stamps;
  for (const CrashReport& report : reports_) stamps.push_back(report.unixMilliseconds);
  // With no reports both stamp lists are empty and equal; built_ still forces the first build,
  // which draws the heading.
  if (built_ && stamps == shown_) return;
  shown_ = std::move(stamps);
  Rebuild();
}

void Crashes::Rebuild() {
  built_ = true;
  GameObject* root = gameObject();
  for (const auto& child : root->children()) Destroy(child.get());
  UI::NewText(root, "Heading", "Crash reports:", UI::At(UI::Anchor::TopLeft, 10, -10, 400, 30),
              {.size = 18, .align = TextAnchor::MiddleLeft});
  float y = -44;
  for (size_t i = 0; i < reports_.size(); ++i, y -= 34) {
    // A copy, because the button callbacks outlive this loop and Remove replaces reports_.
    const CrashReport report = reports_[i];
    GameObject* row = UI::NewRect(root, "Crash " + std::to_string(i), UI::At(UI::Anchor::TopLeft, 10, y, 520, 30))
                          ->gameObject();
    UI::NewText(row, "Time", "Crash: " + report.time, UI::At(UI::Anchor::Left, 0, 0, 300, 30),
                {.size = 16, .align = TextAnchor::MiddleLeft});
    UI::NewButton(row, "Log", "ui_button_gray", "Log", UI::At(UI::Anchor::Right, -110, 0, 100, 28),
                  [report] { Log::Info(report.text); }, {.size = 16});
    Ref<Crashes> self(this);
    UI::NewButton(row, "Remove", "ui_button_gray", "Remove", UI::At(UI::Anchor::Right, 0, 0, 100, 28),
                  [self, report] {
                    if (Crashes* crashes = self.Get()) crashes->Remove(report);
                  },
                  {.size = 16});
  }
}

}  // namespace Common::Testing

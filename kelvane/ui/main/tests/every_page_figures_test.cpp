// Every page and sub-tab of the program with the template and with each
// shipped example: the pictures the engineer sees (figshots
// every-page-<project>-<page>-<sub-tab>.png), no text of any figure drawn
// over another text still visible on the same picture, and every control
// legible: inside its frame, its caption whole, off the figures.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <algorithm>
#include <map>
#include <memory>
#include <sstream>

#include "kelvane/ui/common/application_setup.h"
#include "kelvane/ui/common/picture_box.h"
#include "kelvane/ui/common/recording_canvas.h"
#include "kelvane/ui/common/testkit/figshot.h"
#include "kelvane/ui/common/testkit/legibility.h"
#include "kelvane/ui/common/twips.h"
#include "kelvane/ui/main/tests/main_window_fixture.h"

namespace dravik::kelvane::ui::testing {
namespace {

// The glyphs' rectangle of a recorded text, from the metrics the canvases use.
QRectF InkOf(const DrawRecord& r) {
  QFont font = JapaneseFont(r.fontSize);
  font.setBold(r.bold);
  const QString trimmed = r.text.trimmed();
  const qsizetype lead = trimmed.isEmpty() ? 0 : r.text.indexOf(trimmed);
  return TextInk(r.a, r.text, TextHeightTwips(font), TextWidthTwips(font, r.text),
                 TextWidthTwips(font, r.text.left(lead)), TextWidthTwips(font, r.text.mid(lead + trimmed.size())));
}

// Replays a picture's drawing: a clear or a filled box removes the texts it
// paints over; a text that covers one still visible is reported, unless it
// is the same text at the same place (the figure drawn again).
std::vector<std::string> CoveredTexts(const std::vector<DrawRecord>& records) {
  struct Visible {
    QRectF ink;
    const DrawRecord* record;
  };
  std::vector<Visible> visible;
  std::vector<std::string> found;
  for (const DrawRecord& r : records) {
    switch (r.kind) {
      case DrawRecord::Kind::Clear:
        visible.clear();
        break;
      case DrawRecord::Kind::Box:
        if (r.fill.isValid()) {
          const QRectF area = QRectF(r.a, r.b).adjusted(-1.5, -1.5, 1.5, 1.5);
          std::erase_if(visible, [&](const Visible& v) { return area.contains(v.ink); });
        }
        break;
      case DrawRecord::Kind::Text: {
        const QRectF ink = InkOf(r);
        if (ink.isEmpty()) break;
        bool again = false;
        for (const Visible& v : visible) {
          if (v.record->text == r.text && v.record->a == r.a) {
            again = true;
            continue;
          }
          if (TextsCover(v.ink, ink))
            found.push_back("\"" + r.text.toStdString() + "\" at (" + std::to_string(r.a.x()) + ", " +
                            std::to_string(r.a.y()) + ") covers \"" + v.record->text.toStdString() + "\" at (" +
                            std::to_string(v.record->a.x()) + ", " + std::to_string(v.record->a.y()) + ")");
        }
        if (!again) visible.push_back({ink, &r});
        break;
      }
      default:
        break;
    }
  }
  return found;
}

struct Project {
  const char* name;     // in the pictures' names
  const char* example;  // "" for the template of File New
};

class EveryPageFigures : public MainWindowFixture, public ::testing::WithParamInterface<Project> {};

TEST_P(EveryPageFigures, FiguresAndControlsAreLegible) {
  const Project project = GetParam();
  ASSERT_NO_FATAL_FAILURE(StartProgramWindow());
  if (*project.example) {
    dialogs.results = {CopyExample(project.example).string()};
    window->FileOpen();
    ASSERT_TRUE(messages.shown.empty()) << messages.shown.front().text;
  }

  std::map<PictureBox*, std::unique_ptr<RecordingCanvas>> recorders;
  std::vector<QPointer<PictureBox>> boxes;
  auto record = [&] {
    for (PictureBox* box : window->findChildren<PictureBox*>()) {
      if (recorders.count(box)) continue;
      auto& recorder = recorders[box] = std::make_unique<RecordingCanvas>(1, 1);
      recorder->Log().Reset();
      box->SetRecorder(recorder.get());
      boxes.emplace_back(box);
    }
  };
  record();
  std::map<PictureBox*, std::string> shownOn;
  for (int page = 1; page <= 6; ++page) {
    window->PageSelector(page);
    QApplication::processEvents();
    for (int tab = 0; tab < kSubTabCounts[static_cast<std::size_t>(page - 1)]; ++tab) {
      if (!window->Container(page)->isTabVisible(tab) || !window->Container(page)->isTabEnabled(tab)) continue;
      record();
      window->Container(page)->SetTab(tab);
      QApplication::processEvents();
      const std::string where = "page " + std::to_string(page) + " sub-tab " + std::to_string(tab + 1);
      for (PictureBox* box : window->findChildren<PictureBox*>())
        if (box->isVisible()) shownOn.emplace(box, where);
      const std::vector<std::string> illegible = testkit::IllegibleControls(window->SubTabFrame(page, tab));
      std::ostringstream list;
      for (const std::string& c : illegible) list << "\n  " << c;
      EXPECT_TRUE(illegible.empty()) << where << ":" << list.str();
      testkit::Figshot(window.get(),
                       QString("every-page-%1-%2-%3").arg(project.name).arg(page).arg(tab + 1));
    }
  }

  for (auto& [box, recorder] : recorders) {
    const std::vector<std::string> covered = CoveredTexts(recorder->Records());
    std::ostringstream list;
    for (const std::string& c : covered) list << "\n  " << c;
    EXPECT_TRUE(covered.empty()) << box->objectName().toStdString() << " ("
                                 << (shownOn.count(box) ? shownOn[box] : "not shown") << "):" << list.str();
  }
  for (const QPointer<PictureBox>& box : boxes)
    if (box) box->SetRecorder(nullptr);
}

INSTANTIATE_TEST_SUITE_P(TemplateAndExamples, EveryPageFigures,
                         ::testing::Values(Project{"template", ""},
                                           Project{"allowable-stress-parallel", "allowable_stress_parallel.qdm"},
                                           Project{"inclined-piles-crane", "inclined_piles_crane.qdm"},
                                           Project{"two-vehicles-influence", "two_vehicles_influence.qdm"}),
                         [](const ::testing::TestParamInfo<Project>& info) {
                           std::string name = info.param.name;
                           std::erase(name, '-');
                           return name;
                         });

}  // namespace
}  // namespace dravik::kelvane::ui::testing

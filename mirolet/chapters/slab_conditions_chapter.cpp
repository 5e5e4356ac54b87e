// WDX_01FBK.PDT "床版の設計条件": the structure summary of the deck slab, one
// row per panel, and the slab plan on a page of its own.

#include <string>

#include "common/cp932_text.h"
#include "mirolet/report_generator.h"
#include "mirolet/report_text.h"

namespace dravik::mirolet {

using batch::Sj;

namespace {

// The support shapes by SupportType; a type outside 0..2 prints an empty
// cell rather than a shape the data do not name.
std::string SlabShapeName(int supportType) {
  static const char* const kSlabShapeNames[] = {"四  辺  固  定  版", "三辺固定一辺自由版", "二辺固定二辺自由版"};
  if (supportType < 0 || supportType > 2) return "";
  return Sj(kSlabShapeNames[supportType]);
}

// WDX_FBK02, a panel's row of the structure summary: the panel, lx, ly,
// λ = lx/ly and the support shape.
constexpr int kConditionsPanelName = 0;
constexpr int kSpanX = 10;
constexpr int kSpanY = 11;
constexpr int kSpanRatio = 12;
constexpr int kShape = 13;

}  // namespace

Status ReportGenerator::WriteSlabConditionsChapter() {
  if (auto s = WriteSlabConditionsTemplates(); !s) return s;
  if (auto s = WriteSlabPlanFigure(); !s) return s;
  return WriteChapterFile("WDX_01FBK.PDT", Sj("床版の設計条件"), [this](printdata::ChapterFile& c) -> Status {
    WriteSlabConditionsData(c);
    c.Heading("N1", Sj("床版形状図"));
    c.PlaceFigure(true, "ZK_FSGN.PZK");
    return {};
  });
}

Status ReportGenerator::WriteSlabConditionsTemplates() {
  const auto& folder = ProgramFolder();
  if (auto s = WriteTextTemplateUtf8(folder, "WDX_FBK00.PFM", {""}); !s) return s;
  if (auto s = WriteTableTemplateUtf8(
          folder, "WDX_FBK01.PFM", "3,5,1,0", "12,14,14,14,20",
          {{"3,3,3,3,3", ",法線平行方向,法線直角方向,,", "0013,1013,1013,1013,1003"},
           {"3,3,3,3,3", "床 版 名,スパン長,スパン長,辺 長 比,版  形  状", "0010,1010,1010,1010,1000"},
           {"3,3,3,3,3", ",l$Sx$Z,l$Sy$Z,λ = l$Sx$Z/l$Sy$Z,", "0310,1310,1310,1310,1300"}});
      !s)
    return s;
  // The span cells keep three blanks after their marks.
  return WriteTableTemplateUtf8(folder, "WDX_FBK02.PFM", "1,5,1,0", "12,14,14,14,20",
                                {{"3,1,1,1,3",
                                  FieldMark(kConditionsPanelName) + "," + FieldMark(kSpanX) + "   ," + FieldMark(kSpanY) +
                                      "   ," + FieldMark(kSpanRatio) + "   ," + FieldMark(kShape),
                                  "0111,1111,1111,1111,1101"}},
                                "0311,1311,1311,1311,1301");
}

void ReportGenerator::WriteSlabConditionsData(printdata::ChapterFile& c) {
  c.Heading("M0", Sj("床版の設計条件"));
  c.Place("WDX_FBK00.PFM");
  c.Heading("M1", Sj("構造概要"));
  c.Place("WDX_FBK00.PFM");
  c.Place("WDX_FBK01.PFM");
  c.PageHeader("WDX_FBK01.PFM");
  int n = 0;
  for (SlabPanelRecord& panel : SlabPanels) {
    CurrentSlab = &panel;
    c.Place("WDX_FBK02.PFM");
    c.Field(kConditionsPanelName, SlabLabel(++n));
    c.Field(kSpanX, Real("%6.3f", panel.SpanX));
    c.Field(kSpanY, Real("%6.3f", panel.SpanY));
    c.Field(kSpanRatio, Real("%6.3f", panel.SpanRatio));
    c.Field(kShape, SlabShapeName(panel.SupportType));
  }
  c.PageHeader("");
  c.Place("WDX_FBK00.PFM");
}

}  // namespace dravik::mirolet

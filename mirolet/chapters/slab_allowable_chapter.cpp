// WDX_04KYK.PDT "床版－許容応力度法": bending and support-shear checks of
// every panel and side against the allowable stresses.

#include <string>

#include "common/cp932_text.h"
#include "mirolet/chapters/slab_tables.h"
#include "mirolet/report_generator.h"
#include "mirolet/report_text.h"

namespace dravik::mirolet {

using batch::Sj;

namespace {

// The shear table prints this width as bw. The bending table gets its width row from
// SlabBendingHeadFields, which is not handed this constant, so a change here alone reaches one
// table only.
constexpr double kMemberWidth = 1000.0;  // mm, the slab is checked per metre

// The comparison gets the stored doubles, not the printed text. The blanks around both texts
// belong to the cell content.
std::string_view AllowableVerdict(double computed, double allowable) {
  return Verdict(WithinLimit(computed, allowable), " O.K. ", " N.G. ");
}

// The table of a panel side: each later panel starts a page with its upper
// side, the lower side follows on the same page.
void PlaceSideTable(printdata::ChapterFile& c, const char* name, std::size_t i, int r) {
  // The first table of a section asks for no page, because the caller has already opened the place
  // it goes to. With two panels the calls (0,0), (0,1), (1,0), (1,1) for (i, r) start a new page
  // once, at (1,0).
  if (r == 0 && i != 0) {
    c.PlaceOnNewPage(name);
  } else {
    c.Place(name);
  }
}

}  // namespace

// The rows of the chapter's tables: offsets in a column (slab_tables.h),
// shared by the templates and their fills.
namespace slab_allowable {
// WDX_KYF02, bending by direction and place, after the head rows
// (slab_tables.h).
constexpr int kNeutralAxis = 8;
// Offsets 9 to 11 hold the concrete check and 12 to 14 the steel check, both in the order stress,
// limit, verdict. The head rows come before them in the same column, so a head row added in
// slab_tables.h must stay below 8.
constexpr int kSigmaC = 9;
constexpr int kSigmaCa = 10;
constexpr int kConcreteVerdict = 11;
constexpr int kSigmaS = 12;
constexpr int kSigmaSa = 13;
constexpr int kSteelVerdict = 14;
// WDX_KYF04, the support shear by direction.
constexpr int kShearWidth = 0;
constexpr int kShearDepth = 1;
constexpr int kShearForce = 2;
constexpr int kShearSteel = 3;
constexpr int kShearSteelRatio = 4;
constexpr int kLeverArm = 5;
constexpr int kTau = 6;
constexpr int kTauA = 7;
constexpr int kShearVerdict = 8;
}  // namespace slab_allowable

// The templates are written first because the chapter places them by file name; if one fails, the
// chapter file is not started. The lambda then fills the chapter through WriteSlabAllowableData.
Status ReportGenerator::WriteSlabAllowableChapter() {
  if (auto s = WriteSlabAllowableTemplates(); !s) return s;
  return WriteChapterFile("WDX_04KYK.PDT", Sj("床版－許容応力度法"), [this](printdata::ChapterFile& c) -> Status {
    c.Heading("M0", Sj("床版の検討－許容応力度法"));
    c.PlaceOnNewPage("WDX_KYF00.PFM");
    WriteSlabAllowableData(c);
    return {};
  });
}

Status ReportGenerator::WriteSlabAllowableTemplates() {
  using namespace slab_allowable;
  const auto& d = ProgramFolder();
  // Each step returns at once on failure, so later templates are not attempted.
  if (auto s = WriteTextTemplateUtf8(d, "WDX_KYF00.PFM", {""}); !s) return s;
  const std::string tableName = FieldMark(kSlabTableName) + ",@,@,@,@";
  // The first number of the size string is the row count, here 17: one title row, two head rows
  // and fourteen SlabPlaceRow lines. Adding a row means raising it. Commas separate cells, so a
  // label cannot contain one, and $S or $U up to $Z sets a subscript or superscript, as in
  // mm$U2$Z.
  if (auto s = WriteTableTemplateUtf8(
          d, "WDX_KYF02.PFM", "17,5,1,0", "22,15,15,15,15",
          {{"2,@,@,@,@", tableName, "0200,@,@,@,@"},
           {"3,3,@,3,@", ",法線平行方向,@,法線直角方向,@", "0013,1013,@,1003,@"},
           {"3,3,3,3,3", ",支　点　部,支　間　部,支　点　部,支　間　部", "0310,1311,1311,1311,1301"},
           SlabPlaceRow("部 材 幅　  bw(mm)", kSlabBendWidth), SlabPlaceRow("有効高さ　   d(mm)", kSlabBendDepth),
           SlabPlaceRow("モーメントM$Sd$Z(kN・m)", kSlabBendMoment),
           SlabPlaceRow("必要鉄筋量A$Ssn$Z(mm$U2$Z)", kSlabBendSteelRequired),
           SlabPlaceRow("配筋 (鉄筋径と間隔)", kSlabBendBars),
           SlabPlaceRow("使用鉄筋量 A$Ss$Z(mm$U2$Z)", kSlabBendSteelUsed),
           SlabPlaceRow("鉄 筋 比　pw", kSlabBendSteelRatio), SlabPlaceRow("中立軸比　 k", kNeutralAxis),
           SlabPlaceRow("応  力  度　σ$Sc$Z", kSigmaC), SlabPlaceRow("許容応力度  σ$Sca$Z", kSigmaCa),
           SlabPlaceRow("検討結果の照査", kConcreteVerdict), SlabPlaceRow("応  力  度　σ$Ss$Z", kSigmaS),
           SlabPlaceRow("許容応力度  σ$Ssa$Z", kSigmaSa), SlabPlaceRow("検討結果の照査", kSteelVerdict)},
          "0310,1311,1311,1311,1301");
      !s)
    return s;
  // Shear has one value per direction, so SlabDirectionRow replaces SlabPlaceRow and the rows come
  // to 11: title, head and nine lines.
  return WriteTableTemplateUtf8(d, "WDX_KYF04.PFM", "11,5,1,0", "22,15,15,15,15",
                                {{"2,@,@,@,@", tableName, "0200,@,@,@,@"},
                                 {"3,3,@,3,@", ",法線平行方向,@,法線直角方向,@", "0212,1212,@,1202,@"},
                                 SlabDirectionRow("部 材 幅　  bw(mm)", kShearWidth),
                                 SlabDirectionRow("有効高さ　   d(mm)", kShearDepth),
                                 SlabDirectionRow("せん断力    S$Sd$Z(kN)", kShearForce),
                                 SlabDirectionRow("使用鉄筋量 A$Ss$Z(mm$U2$Z)", kShearSteel),
                                 SlabDirectionRow("鉄 筋 比　pw", kShearSteelRatio),
                                 SlabDirectionRow("中立軸比　 j", kLeverArm),
                                 SlabDirectionRow("応  力  度　τ", kTau),
                                 SlabDirectionRow("許容応力度  τ$Sa$Z", kTauA),
                                 SlabDirectionRow("検討結果の照査", kShearVerdict)},
                                "0310,1311,@,1301,@");
}

// Runs over the panels twice, once per section, so the bending tables of the whole slab come
// before the shear tables. It only prints results stored in the panel records and judges them
// against the three limits from Conditions. Without panels, just the headings and blank templates
// remain.
void ReportGenerator::WriteSlabAllowableData(printdata::ChapterFile& c) {
  using namespace slab_allowable;
  const std::string sides[2] = {Sj("上側"), Sj("下側")};
  const double sigmaCa = Conditions.AllowableConcreteStress, sigmaSa = Conditions.AllowableSteelStress;
  const double tauA = Conditions.AllowableShearStress;

  c.Heading("M1", Sj("曲げに対する検討"));
  c.Place("WDX_KYF00.PFM");
  for (std::size_t i = 0; i < SlabPanels.size(); ++i) {
    SlabPanelRecord& p = SlabPanels[i];
    CurrentSlab = &p;
    for (int r = 0; r < 2; ++r) {
      PlaceSideTable(c, "WDX_KYF02.PFM", i, r);
      c.Field(kSlabTableName, SlabLabel(static_cast<int>(i) + 1) + Sj("床版 - ") + sides[r]);
      for (int s = 0; s < 2; ++s) {
        for (int q = 0; q < 2; ++q) {
          const int f = SlabColumn(s, q);
          // Fills the rows below kNeutralAxis; the lines after it continue in the same column f.
          SlabBendingHeadFields(c, p, s, q, r, "%3.0f mm");
          c.Field(f + kNeutralAxis, Real("%6.4f", p.NeutralAxisRatio[s][q][r]));
          LimitFields(c, f + kSigmaC, "%6.1f", p.ConcreteStress[s][q][r], f + kSigmaCa, "%6.1f", sigmaCa);
          c.Field(f + kConcreteVerdict, AllowableVerdict(p.ConcreteStress[s][q][r], sigmaCa));
          LimitFields(c, f + kSigmaS, "%6.1f", p.SteelStress[s][q][r], f + kSigmaSa, "%6.1f", sigmaSa);
          c.Field(f + kSteelVerdict, AllowableVerdict(p.SteelStress[s][q][r], sigmaSa));
        }
      }
      c.Place("WDX_KYF00.PFM");
    }
  }

  c.Heading("M1", Sj("せん断に対する検討"));
  // This opens the page of the shear section, which is why PlaceSideTable lets the first panel's
  // table follow without another page break.
  c.PlaceOnNewPage("WDX_KYF00.PFM");
  for (std::size_t i = 0; i < SlabPanels.size(); ++i) {
    SlabPanelRecord& p = SlabPanels[i];
    CurrentSlab = &p;
    for (int r = 0; r < 2; ++r) {
      PlaceSideTable(c, "WDX_KYF04.PFM", i, r);
      c.Field(kSlabTableName, SlabLabel(static_cast<int>(i) + 1) + Sj("床版 - ") + sides[r]);
      for (int s = 0; s < 2; ++s) {
        const int f = SlabDirectionColumn(s);
        c.Field(f + kShearWidth, Real("%4.0f", kMemberWidth));
        // Depth, steel, steel ratio and lever arm come from the bending results at place 0, the
        // support, since the shear check is made there.
        c.Field(f + kShearDepth, Real("%4.0f", p.BendDepth[s][0][r]));
        c.Field(f + kShearForce, Real("%8.2f", p.ShearForceS[s][r]));
        c.Field(f + kShearSteel, Real("%6.1f", p.BendSteel[s][0][r]));
        c.Field(f + kShearSteelRatio, Real("%6.4f", p.BendSteelRatio[s][0][r]));
        c.Field(f + kLeverArm, Real("%6.4f", p.LeverArmRatio[s][0][r]));
        LimitFields(c, f + kTau, "%6.1f", p.ShearStressTau[s][r], f + kTauA, "%6.1f", tauA);
        // The verdict must use the same stress and limit as the LimitFields call above it, or the
        // cell would contradict the two numbers printed over it.
        c.Field(f + kShearVerdict, AllowableVerdict(p.ShearStressTau[s][r], tauA));
      }
      c.Place("WDX_KYF00.PFM");
    }
  }
}

}  // namespace dravik::mirolet

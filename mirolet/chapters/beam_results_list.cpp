// The beam results list WDX_91RLT.PDT, the last chapter of the report: for
// the upper and the lower side of every reported table the governing
// stresses (allowable-stress design) or the check ratios and limit
// comparisons (limit-state design), each with its relation sign.
//
// After a normal run the results are by load case (BzhData); after the
// moving-load pass they are by check point of the reported frame
// (PositionMembers), in the base layout or in the extended layout, which
// carries the shear reinforcement and the crack-width limit per member.
//
// Every comparison is made on the stored value; a value or limit that is
// not a finite number fails (report_text.h).

#include <array>
#include <cmath>
#include <string>

#include "common/cp932_text.h"
#include "mirolet/chapters/beam_check_support.h"
#include "mirolet/report_generator.h"
#include "mirolet/report_text.h"

namespace dravik::mirolet {

// The fields the beam results list's templates and its fills share: the
// table's name (a load case or a check point), and each side's column, the
// upper side's from kSideColumn and the lower side's kSideStep further on,
// its rows at the same offsets from the column's first field.
namespace beam_results_list {
constexpr int kListName = 0;
constexpr int kSideColumn = 10;
constexpr int kSideStep = 40;
// The allowable-stress form: σc, σs and τ, each against its allowable
// value, and the shear reinforcement required against the provided.
constexpr int kAllowConcrete = 0;
constexpr int kAllowSteel = 3;
constexpr int kAllowShear = 6;
constexpr int kAllowShearBars = 9;
// WDX_HBR01 of the limit-state form, the ultimate limit state: the ratios
// of bending, shear and the web.
constexpr int kBendRatio = 0;
constexpr int kShearRatio = 3;
constexpr int kWebRatio = 6;
// WDX_HBR02, the serviceability limit state: the crack width against its
// limit and the shear check.
constexpr int kCrackWidth = 0;
constexpr int kServiceShear = 3;
// WDX_HBR03: the chloride ions' ratio.
constexpr int kChloride = 0;
// WDX_HBR04, the fatigue limit state: the ratios of the steel, the concrete
// and the shear.
constexpr int kFatigueSteel = 0;
constexpr int kFatigueConcrete = 3;
constexpr int kFatigueShear = 6;
// WDX_HBR08: a note below a table whose bending check the range of the
// capacity formula decided.
constexpr int kListNote = 0;

// The first field of side s's column (0 upper, 1 lower).
inline int SideColumn(int s) { return kSideColumn + kSideStep * s; }
// The two sides' cells of row `row`.
inline std::string SideCells(int row) { return FieldMark(SideColumn(0) + row) + "," + FieldMark(SideColumn(1) + row); }
}  // namespace beam_results_list

using batch::Sj;
using printdata::Format;

namespace {

constexpr const char* kCaseNames[6] = {"常時", "地震時", "クレーン時", "クレーン + 地震時", "牽引時", "接岸時"};

// The seismic cases raise the allowable stresses of concrete and steel by
// half; the allowable shear stress stands as it is.
constexpr double kSeismicFactor = 1.5;
double CaseFactor(int c) { return c == 1 || c == 3 ? kSeismicFactor : 1.0; }
double CaseCodeFactor(int code) { return code == 5 || code == 6 ? kSeismicFactor : 1.0; }

constexpr const char* kListLimitWidths = "4,16,26,26";

// The sign as the beam list prints it.
std::string Sign(const RelationTexts& t) { return ListSign(t, true); }

// A ratio against 1.0: "%6.3f", the sign, "1.00" (no blank before it).
std::string RatioCell(double ratio) {
  const RelationTexts t = RatioTexts("%6.3f", ratio);
  return t.Value + Sign(t) + t.Limit;
}

// The bending ratio of a side (pw and Mu of the side) in one cell, the
// value and its relation side by side.
std::string BendingCell(const ReportConditions& k, double steelRatio, double capacity, double ratio) {
  const BendingListText cell = BendingListCell(k, steelRatio, capacity, ratio, true);
  return cell.Value + cell.Relation;
}

// The notes below a table: each side's reason once, where the capacity
// formula does not hold.
void PlaceBendingNotes(printdata::ChapterFile& c, const ReportConditions& k, const std::array<double, 2>& steelRatio,
                       const std::array<double, 2>& capacity) {
  std::string shown;
  for (int s = 0; s < 2; ++s) {
    const std::string note = BendingRangeNote(k, steelRatio[s], capacity[s]);
    if (note.empty() || note == shown) continue;
    c.Place("WDX_HBR08.PFM");
    c.Field(beam_results_list::kListNote, Sj(note));
    shown = note;
  }
}

// A value against its limit in one conversion for both.
std::string LimitCell(const char* format, double value, double limit) {
  const bool holds = WithinLimit(value, limit);
  const RelationTexts t = LimitTexts(format, value, holds, format, limit);
  return t.Value + Sign(t) + t.Limit;
}

// The chloride cell: a dash rule where the side has no chloride check.
std::string ChlorideCell(double applies, double ratio) {
  if (applies == 0.0) return Sj("────── ");
  return RatioCell(ratio);
}

// A fatigue cell: the ratio check, or the dash rule where the side has no
// fatigue (its variable load causes no stress), as the fatigue page shows it.
std::string FatigueCell(bool applies, double ratio) { return applies ? RatioCell(ratio) : Sj("────── "); }

// "支点部 1", "支間部 1": the position and the member's number within it.
std::string CheckPointLabel(const ReportGenerator& r, int position, int j) {
  return Format("%-6s %d", r.PositionLabels[position].c_str(), j + 1);
}

// Where the shear-reinforcement data of a table come from.
struct ShearReinforcement {
  bool present = false;  // F
  double provided = 0;   // A, mm² per metre
};

ShearReinforcement FromPosition(const ReportConditions& k, int position) {
  return {k.ShearBar[position][0] != 0.0, k.ShearBar[position][3]};
}

ShearReinforcement FromMember(const BeamMemberResult& m) { return {m.MemberValues[13] != 0.0, m.MemberValues[14]}; }

}  // namespace

// ---------------------------------------------------------------- the chapter

Status ReportGenerator::WriteBeamResultsListChapter() {
  const bool limitState = Conditions.LimitStateDesign != 0;
  if (auto s = limitState ? WriteBeamListLimitTemplates() : WriteBeamListAllowableTemplates(); !s) return s;
  return WriteChapterFile("WDX_91RLT.PDT", Sj("梁 - 検討結果一覧"), [&](printdata::ChapterFile& c) -> Status {
    // With the slab list before it, the beam list continues its chapter.
    if (Conditions.SlabCheckOn == 0) {
      c.Heading("M0", Sj("計算結果一覧"));
      c.PlaceOnNewPage("WDX_KEK00.PFM");
    }
    c.Heading("M1", Sj("梁 - 検討結果一覧"));
    c.Place("WDX_KEK00.PFM");
    if (limitState) {
      WriteBeamListLimitRows(c);
    } else {
      WriteBeamListAllowableRows(c);
    }
    return {};
  });
}

void ReportGenerator::WriteBeamListAllowableRows(printdata::ChapterFile& c) {
  if (PrintFlag == 0) {
    WriteBeamListAllowableByCase(c);
  } else if (BeamResultLayout > 9) {
    WriteBeamListAllowableByCheckPointExt(c);
  } else {
    WriteBeamListAllowableByCheckPoint(c);
  }
}

void ReportGenerator::WriteBeamListLimitRows(printdata::ChapterFile& c) {
  if (PrintFlag == 0) {
    WriteBeamListLimitByCase(c);
  } else if (BeamResultLayout > 9) {
    WriteBeamListLimitByCheckPointExt(c);
  } else {
    WriteBeamListLimitByCheckPoint(c);
  }
}

// ---------------------------------------------------------------- allowable-stress form

Status ReportGenerator::WriteBeamListAllowableTemplates() {
  using namespace beam_results_list;
  const auto& d = ProgramFolder();
  if (auto s = WriteTextTemplateUtf8(d, "WDX_HBR00.PFM", {""}); !s) return s;
  const TableRowText head{"2,@,@", FieldMark(kListName) + ",@,@", "0100,@,@"};
  const TableRowText sides{"3,3,3", ",上      側,下      側", "1011,1111,1111"};
  const TableRowText bending{"3,3,3", "曲げに対する照査," + SideCells(kAllowConcrete), "1010,1111,1111"};
  const TableRowText steel{"3,3,3", "," + SideCells(kAllowSteel), "1110,1111,1111"};
  if (auto s = WriteTableTemplateUtf8(d, "WDX_HBR01.PFM", "5,3,2,0", "20,26,26",
                                      {head, sides, bending, steel,
                                       {"3,3,3", "せん断に対する照査," + SideCells(kAllowShear), "1111,1111,1111"}});
      !s)
    return s;
  return WriteTableTemplateUtf8(d, "WDX_HBR02.PFM", "6,3,2,0", "20,26,26",
                                {head, sides, bending, steel,
                                 {"3,3,3", "せん断に対する照査," + SideCells(kAllowShear), "1011,1111,1111"},
                                 {"3,3,3", "," + SideCells(kAllowShearBars), "1110,1111,1111"}});
}

// One table per load case with results. The value, its sign and its limit
// stand in the one field that the template shows.
void ReportGenerator::WriteBeamListAllowableByCase(printdata::ChapterFile& c) {
  using namespace beam_results_list;
  if (!BzhData) return;
  const BzhDataRecord& b = *BzhData;
  const ShearReinforcement shear = FromPosition(Conditions, 0);
  const double tauA = Conditions.BeamAllowableShearStress[shear.present ? 1 : 0];
  for (int k = 0; k < 6; ++k) {
    if (b.CasePresent[k] == 0) continue;
    const double f = CaseFactor(k);
    c.Place(shear.present ? "WDX_HBR02.PFM" : "WDX_HBR01.PFM");
    c.Field(kListName, Sj(kCaseNames[k]));
    for (int s = 0; s < 2; ++s) {
      const int B = SideColumn(s);
      c.Field(B + kAllowConcrete,
          LimitCell("%6.3f", b.Value(kCaseConcreteStress, k, s), f * Conditions.AllowableConcreteStress));
      c.Field(B + kAllowSteel,
          LimitCell("%6.3f", b.Value(kCaseSteelStress, k, s), f * Conditions.AllowableSteelStress));
      c.Field(B + kAllowShear, LimitCell("%6.3f", b.Value(kCaseShearStressTau, k, s), tauA));
      if (shear.present) c.Field(B + kAllowShearBars,
          LimitCell("%8.1f", b.Value(kCaseShearBarRequired, k, s), shear.provided));
    }
  }
}

namespace {

// The rows of one member by check point, allowable-stress form.
void AllowableMemberRows(ReportGenerator& r, printdata::ChapterFile& c, const BeamMemberResult& m,
                         const std::string& label, ShearReinforcement shear) {
  using namespace beam_results_list;
  const ReportConditions& k = r.Conditions;
  const double tauA = k.BeamAllowableShearStress[shear.present ? 1 : 0];
  c.Place(shear.present ? "WDX_HBR02.PFM" : "WDX_HBR01.PFM");
  c.Field(kListName, label);
  static const std::string sigmaC = Sj("σ$Sc$Z = "), sigmaS = Sj("σ$Ss$Z = "), tau = Sj("τ = ");
  for (int s = 0; s < 2; ++s) {
    const int B = SideColumn(s);
    const double f = CaseCodeFactor(m.CaseCode[s]);
    c.Field(B + kAllowConcrete,
        sigmaC + LimitCell("%6.2f", m.Value(kMemberConcreteStress, s), f * k.AllowableConcreteStress));
    c.Field(B + kAllowSteel, sigmaS + LimitCell("%6.2f", m.Value(kMemberSteelStress, s), f * k.AllowableSteelStress));
    c.Field(B + kAllowShear, tau + LimitCell("%6.2f", m.Value(kMemberShearStressTau, s), tauA));
    if (shear.present) c.Field(B + kAllowShearBars,
        LimitCell("%8.1f", m.Value(kMemberShearBarRequired, s), shear.provided));
  }
  c.Place("WDX_HBR00.PFM");
}

}  // namespace

void ReportGenerator::WriteBeamListAllowableByCheckPoint(printdata::ChapterFile& c) {
  ForEachCheckPoint(*this, [&](const BeamMemberResult& m, int p, int n) {
    AllowableMemberRows(*this, c, m, CheckPointLabel(*this, p, n - 1), FromPosition(Conditions, p));
  });
}

void ReportGenerator::WriteBeamListAllowableByCheckPointExt(printdata::ChapterFile& c) {
  ForEachCheckPoint(*this, [&](const BeamMemberResult& m, int p, int n) {
    AllowableMemberRows(*this, c, m, CheckPointLabel(*this, p, n - 1), FromMember(m));
  });
}

// ---------------------------------------------------------------- limit-state form

Status ReportGenerator::WriteBeamListLimitTemplates() {
  using namespace beam_results_list;
  const auto& d = ProgramFolder();
  const TableRowText sides{"3,@,3,3", "曲げに対する検討,@,上      側,下      側", "1011,@,1111,1111"};
  if (auto s = WriteTableTemplateUtf8(d, "WDX_HBR01.PFM", "6,4,2,0", kListLimitWidths,
                                      {{"2,@,@,@", FieldMark(kListName) + ",@,@,@", "0100,@,@,@"},
                                       {"3,@,@,@", "終 局 限 界 状 態 設 計 法,@,@,@", "1111,@,@,@"},
                                       sides,
                                       {"3,@,3,3", ",@," + SideCells(kBendRatio), "1110,@,1111,1111"},
                                       {"3,@,3,3", "せん断に対する照査,@," + SideCells(kShearRatio), "1011,@,1111,1111"},
                                       {"3,@,3,3", ",@," + SideCells(kWebRatio), "1110,@,1111,1111"}});
      !s)
    return s;
  if (auto s = WriteTableTemplateUtf8(d, "WDX_HBR02.PFM", "4,4,2,0", kListLimitWidths,
                                      {{"3,@,@,@", "使 用 限 界 状 態 設 計 法,@,@,@", "1111,@,@,@"},
                                       sides,
                                       {"3,@,3,3", ",@," + SideCells(kCrackWidth), "1110,@,1111,1111"},
                                       {"3,@,3,3", "せん断に対する照査,@," + SideCells(kServiceShear), "1111,@,1111,1111"}});
      !s)
    return s;
  if (auto s = WriteTableTemplateUtf8(d, "WDX_HBR03.PFM", "1,4,2,0", kListLimitWidths,
                                      {{"3,@,3,3", "塩化物イオンの検討,@," + SideCells(kChloride), "1111,@,1111,1111"}});
      !s)
    return s;
  if (auto s = WriteTableTemplateUtf8(d, "WDX_HBR04.PFM", "5,4,2,0", kListLimitWidths,
                                      {{"3,@,@,@", "疲 労 限 界 状 態 設 計 法,@,@,@", "1111,@,@,@"},
                                       {"3,@,3,3", "曲げに対する照査,@,上      側,下      側", "1011,@,1111,1111"},
                                       {"3,3,3,3", ",鉄筋," + SideCells(kFatigueSteel), "1010,1111,1111,1111"},
                                       {"3,3,3,3", ",コンクリート," + SideCells(kFatigueConcrete), "1010,1111,1111,1111"},
                                       {"3,@,3,3", "せん断に対する照査,@," + SideCells(kFatigueShear), "1111,@,1111,1111"}});
      !s)
    return s;
  if (auto s = WriteTextTemplateUtf8(d, "WDX_HBR08.PFM", {"    ※ " + FieldMark(kListNote, 68)}); !s) return s;
  return WriteTextTemplateUtf8(d, "WDX_HBR99.PFM", {""});
}

// One table per load case with results, every one on a new page. The
// fatigue results exist for the two crane cases only (entry 0 "クレーン時",
// entry 1 "クレーン + 地震時"); the other cases have no fatigue section, and
// none is written when the fatigue check is off.
void ReportGenerator::WriteBeamListLimitByCase(printdata::ChapterFile& c) {
  using namespace beam_results_list;
  if (!BzhData) return;
  const BzhDataRecord& b = *BzhData;
  const ShearReinforcement shear = FromPosition(Conditions, 0);
  BeamSectionData sec;
  sec.SteelRatio = {NAN, NAN};  // no frame, no section: never O.K.
  if (ReportedFrame != nullptr) sec = FrameSection(Conditions, *ReportedFrame, 0, true);
  for (int k = 0; k < 6; ++k) {
    if (b.CasePresent[k] == 0) continue;
    c.PlaceOnNewPage("WDX_HBR01.PFM");
    c.Field(kListName, Sj(kCaseNames[k]));
    for (int s = 0; s < 2; ++s) {
      const int B = SideColumn(s);
      c.Field(B + kBendRatio, BendingCell(Conditions, sec.SteelRatio[s], b.Value(kCaseBendCapacity, k, s),
                                          b.Value(kCaseBendCheckRatio, k, s)));
      c.Field(B + kShearRatio, RatioCell(b.Value(kCaseShearCheckRatio, k, s)));
      c.Field(B + kWebRatio, RatioCell(b.Value(kCaseWebCheckRatio, k, s)));
    }
    c.Place("WDX_HBR02.PFM");
    for (int s = 0; s < 2; ++s) {
      const int B = SideColumn(s);
      const double wlim = ReportedFrame != nullptr ? ReportedFrame->FrameValues[40 + s] : NAN;
      c.Field(B + kCrackWidth, LimitCell("%6.3f", b.Value(kCaseCrackWidth, k, s), wlim));
      if (!shear.present) {
        c.Field(B + kServiceShear,
            LimitCell("%6.1f", b.Value(kCaseSvcShearForce, k, s), 0.7 * b.Value(kCaseSvcShearCapacity, k, s)));
      } else {
        c.Field(B + kServiceShear,
            LimitCell("%6.1f", b.Value(kCaseShearBarStress, k, s), Conditions.ShearCrackParams[4]));
      }
    }
    if (Conditions.ChlorideCheck != 0) {
      c.Place("WDX_HBR03.PFM");
      for (int s = 0; s < 2; ++s)
        c.Field(SideColumn(s) + kChloride,
            ChlorideCell(b.CaseValues[kCaseChlorideApplies - 1 + s], b.Value(kCaseChlorideRatio, k, s)));
    }
    const int crane = k == 2 ? 0 : k == 3 ? 1 : -1;
    if (crane >= 0 && Conditions.FatigueCheckOff == 0) {
      c.Place("WDX_HBR04.PFM");
      for (int s = 0; s < 2; ++s) {
        const int B = SideColumn(s);
        const SideFatigue applies = CaseFatigue(b, crane, s, shear.present);
        c.Field(B + kFatigueSteel, FatigueCell(applies.steel, b.Value(kCaseFatigueSteelRatio, crane, s)));
        c.Field(B + kFatigueConcrete, FatigueCell(applies.concrete, b.Value(kCaseFatigueConcreteRatio, crane, s)));
        c.Field(B + kFatigueShear,
            FatigueCell(applies.shear,
                        b.Value(shear.present ? kCaseFatigueShearBarRatio : kCaseFatigueShearRatio, crane, s)));
      }
    }
    PlaceBendingNotes(c, Conditions, sec.SteelRatio,
                      {b.Value(kCaseBendCapacity, k, 0), b.Value(kCaseBendCapacity, k, 1)});
  }
}

namespace {

// The tables of one member by check point, limit-state form; `wlim` the
// crack-width limit of each side.
void LimitMemberRows(ReportGenerator& r, printdata::ChapterFile& c, const BeamMemberResult& m,
                     const std::string& label, bool newPage, ShearReinforcement shear,
                     const std::array<double, 2>& wlim, const std::array<double, 2>& steelRatio) {
  using namespace beam_results_list;
  const ReportConditions& k = r.Conditions;
  if (newPage) {
    c.PlaceOnNewPage("WDX_HBR01.PFM");
  } else {
    c.Place("WDX_HBR01.PFM");
  }
  c.Field(kListName, label);
  for (int s = 0; s < 2; ++s) {
    const int B = SideColumn(s);
    c.Field(B + kBendRatio, BendingCell(k, steelRatio[s], m.Value(kMemberBendCapacity, s),
                                        m.Value(kMemberBendCheckRatio, s)));
    c.Field(B + kShearRatio, RatioCell(m.Value(kMemberShearCheckRatio, s)));
    c.Field(B + kWebRatio, RatioCell(m.Value(kMemberWebCheckRatio, s)));
  }
  c.Place("WDX_HBR02.PFM");
  for (int s = 0; s < 2; ++s) {
    const int B = SideColumn(s);
    c.Field(B + kCrackWidth, LimitCell("%6.3f", m.Value(kMemberCrackWidth, s), wlim[s]));
    if (!shear.present) {
      c.Field(B + kServiceShear,
          LimitCell("%6.1f", m.Value(kMemberSvcShearForce, s), 0.7 * m.Value(kMemberSvcShearCapacity, s)));
    } else {
      c.Field(B + kServiceShear, LimitCell("%6.1f", m.Value(kMemberShearBarStress, s), k.ShearCrackParams[4]));
    }
  }
  if (k.ChlorideCheck != 0) {
    c.Place("WDX_HBR03.PFM");
    for (int s = 0; s < 2; ++s)
      c.Field(SideColumn(s) + kChloride,
              ChlorideCell(m.MemberValues[kMemberChlorideApplies - 1 + s], m.MemberValues[kMemberChlorideRatio - 1 + s]));
  }
  if (k.FatigueCheckOff == 0) {
    c.Place("WDX_HBR04.PFM");
    for (int s = 0; s < 2; ++s) {
      const int B = SideColumn(s);
      const SideFatigue applies = MemberFatigue(m, s, shear.present);
      c.Field(B + kFatigueSteel, FatigueCell(applies.steel, m.Value(kMemberFatigueSteelRatio, s)));
      c.Field(B + kFatigueConcrete, FatigueCell(applies.concrete, m.Value(kMemberFatigueConcreteRatio, s)));
      c.Field(B + kFatigueShear,
          FatigueCell(applies.shear,
                      m.Value(shear.present ? kMemberFatigueShearBarRatio : kMemberFatigueShearRatio, s)));
    }
  }
  PlaceBendingNotes(c, k, steelRatio, {m.Value(kMemberBendCapacity, 0), m.Value(kMemberBendCapacity, 1)});
  c.Place("WDX_HBR99.PFM");
}

}  // namespace

void ReportGenerator::WriteBeamListLimitByCheckPoint(printdata::ChapterFile& c) {
  const std::array<double, 2> wlim =
      ReportedFrame != nullptr ? std::array<double, 2>{ReportedFrame->FrameValues[40], ReportedFrame->FrameValues[41]}
                               : std::array<double, 2>{NAN, NAN};
  ForEachCheckPoint(*this, [&](const BeamMemberResult& m, int p, int n) {
    const std::array<double, 2> steelRatio = ReportedFrame != nullptr
                                                 ? FrameSection(Conditions, *ReportedFrame, p, true).SteelRatio
                                                 : std::array<double, 2>{NAN, NAN};
    LimitMemberRows(*this, c, m, CheckPointLabel(*this, p, n - 1), p != 0 || n != 1, FromPosition(Conditions, p), wlim,
                    steelRatio);
  });
}

void ReportGenerator::WriteBeamListLimitByCheckPointExt(printdata::ChapterFile& c) {
  ForEachCheckPoint(*this, [&](const BeamMemberResult& m, int p, int n) {
    LimitMemberRows(*this, c, m, CheckPointLabel(*this, p, n - 1), p != 0 || n != 1, FromMember(m),
                    {m.MemberValues[37], m.MemberValues[38]}, MemberSection(Conditions, m, p).SteelRatio);
  });
}

}  // namespace dravik::mirolet

#pragma once
// What the beam check chapters share: the section data of a check point in
// each result layout, the check points of the reported frame, the partial
// factors chosen by the governing load case, the bar texts, and the field
// groups and page steps every chapter writes alike.
//
// Three result layouts reach the chapters: by load case (a normal run, the
// frame record holds the section), by check point (the moving-load pass, the
// frame record holds the section of every check point) and by check point in
// the extended layout (each check point holds its own section). One accessor
// per layout fills BeamSectionData, so that a page sequence is written once.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/print_data.h"
#include "mirolet/beam_records.h"
#include "mirolet/chapters/beam_check_tables.h"
#include "mirolet/report_generator.h"
#include "mirolet/report_text.h"
#include "mirolet/slab_records.h"
#include "platform/result.h"

namespace dravik::mirolet {

struct BeamSectionData {
  std::array<int, 2> Arrangements{};          // bar arrangements per side, at most 3
  Table2<int, 2, 3> BarCounts{};              // [s][r]
  Table2<double, 2, 3> BarSizes{};            // [s][r] designation (25 for D25)
  std::array<double, 2> SteelArea{}, SteelRatio{};  // As (mm²), pw
  std::array<double, 2> BetaD{}, BetaP{}, BetaN{};
  std::array<double, 2> NeutralAxis{}, LeverArm{};  // k, j
  std::array<double, 2> CrackFactor{}, CrackLimit{};  // Cc, wlim (mm)
  double StirrupSize = 0.0;   // 0 = no stirrups
  double StirrupSpacing = 0.0, StirrupAngle = 0.0, StirrupArea = 0.0;

  int LargerArrangementCount() const { return Arrangements[0] > Arrangements[1] ? Arrangements[0] : Arrangements[1]; }
};

// The section of part group `kind` (0 supports, 1 spans) from the frame
// record (load-case and check-point layouts) and from a check point of the
// extended layout; spacing and angle always come from the design conditions.
// The frame record keeps k and j of allowable-stress design apart from those
// of the crack-width check (`limitState`).
BeamSectionData FrameSection(const ReportConditions& c, const BeamFrameResult& frame, int kind, bool limitState);
BeamSectionData MemberSection(const ReportConditions& c, const BeamMemberResult& member, int kind);

// The load cases of the load-case layout: names (CP932) and the governing
// code each stands for (常時 0, 地震時 5, クレーン時 1, クレーン + 地震時 6,
// 牽引時 3, 接岸時 4).
inline constexpr int kBeamCheckCases = 6;
std::string BeamCheckCaseName(int c);
int BeamCheckCaseCode(int c);

// "%-6s %d" of the part-group name and the 1-based position (CP932).
std::string CheckPointLabel(int kind, int n);

// Partial factors chosen by a governing load-case code. The structure
// factor is absent (false) for a code outside 0..6.
bool StructureFactorFor(const ReportConditions& c, int code, double& factor);
double BendingMemberFactor(const ReportConditions& c, int code);
double ShearMemberFactor(const ReportConditions& c, int code);
// The allowable stresses of concrete and steel rise by half for the seismic
// codes 5 and 6.
double AllowableStressFactor(int code);

// The three pieces of a bar cell: "D%2.0f   ", "%4d", " 本 " when the side
// has bars in arrangement r (0-based), else the rule texts (CP932).
std::array<std::string, 3> BarPieces(const BeamSectionData& section, int s, int r);

// ---------------------------------------------------------------- chapter files and pages
// The layouts write a table's fields in their own order, which the print
// data keeps: a check-point page side by side (every upper field, then every
// lower one), a load-case page field by field (upper, lower, next field).

// A beam check chapter in one layout: its templates, then the chapter file
// `fileName` titled `title` (UTF-8) with the pages `data` writes.
Status WriteBeamCheckChapter(ReportGenerator& r, Status (ReportGenerator::*templates)(), std::string_view fileName,
                             const char* title, void (ReportGenerator::*data)(printdata::ChapterFile&));

// Every check point of the reported frame, supports (kind 0) before spans
// (kind 1), as the current member: visit(member, kind, n) with n counted
// from 1 within its kind.
template <class Visit>
void ForEachCheckPoint(ReportGenerator& r, Visit visit) {
  for (int kind = 0; kind < 2; ++kind) {
    int n = 0;
    for (BeamMemberResult* m : r.PositionMembers[kind]) {
      r.CurrentMember = m;
      visit(*m, kind, ++n);
    }
  }
}

// Field `field` of the upper side and field + 20 of the lower, written field
// by field as the load-case pages do: value(s) formatted by `format`.
template <class Value>
void BothSides(printdata::ChapterFile& c, int field, const char* format, Value value) {
  for (int s = 0; s < 2; ++s) c.Field(field + kLowerSide * s, Real(format, value(s)));
}
// The same for a check ratio against 1.0 (RatioText).
template <class Value>
void BothRatios(printdata::ChapterFile& c, int field, const char* format, Value value) {
  for (int s = 0; s < 2; ++s) c.Field(field + kLowerSide * s, RatioText(format, value(s)));
}

// The bar rows of a section: template `name` placed once per arrangement (at
// most three). A load-case page numbers a row "%3d" and gives each side the
// three bar pieces as fields; a check-point page labels it "配筋" with the
// number `labelDigits` wide and gives each side the pieces joined.
void PlaceBarRows(printdata::ChapterFile& c, const char* name, const BeamSectionData& section, bool byCase,
                  int labelDigits = 2);

// The head rows of a bending table, one side of a check point: fields 10 to
// 13 (+20 for the lower side), the member width, the effective depth, the
// moment and the steel area of the table.
void SectionHeadSide(printdata::ChapterFile& c, const ReportConditions& k, int s, double moment, double steelArea);
// The same, both sides field by field (load-case pages).
void SectionHeadByCase(printdata::ChapterFile& c, const ReportConditions& k, const std::array<double, 2>& moment,
                       const std::array<double, 2>& steelArea);

// The section rows of a shear table of the limit-state checks: fields 10 to
// 18, the width, the depth, Vd, As, pw, βd, βp, βn and f'vcd; one side of a
// check point, or both sides field by field.
void ShearSectionSide(printdata::ChapterFile& c, const ReportConditions& k, const BeamSectionData& section, int s,
                      double vd, double fvcd);
void ShearSectionByCase(printdata::ChapterFile& c, const ReportConditions& k, const BeamSectionData& section,
                        const std::array<double, 2>& vd, double fvcd);

// The stirrup rows: the size and spacing, the area Aw (field 13) and the
// angle (field 14). A check-point side joins size and spacing in field 10; a
// load-case page writes them as fields 10 to 12 of each side first.
void StirrupSide(printdata::ChapterFile& c, const BeamSectionData& section, int s);
void StirrupsByCase(printdata::ChapterFile& c, const BeamSectionData& section);

// ---------------------------------------------------------------- fatigue checks that did not run
// A fatigue check runs only where a variable load stresses the side and
// cycles of it are counted (common/fatigue_check_rule.h); without either the
// check stores its strength and ratio as 0, which would read
// 0 / (0 / γb) = 0 ≦ 1.0, O.K. The fatigue page and the results list show
// such a check with the mark of a check that did not run, as the results
// window does, while the stress of a side loaded without cycles stays shown.

// The shear check of a member without stirrups did not run where its
// variable shear, its strength and its ratio are all 0.
bool FatigueApplies(double variableStress, double strength, double ratio);

// Which fatigue checks of one side ran: the steel and the concrete in
// bending, the shear reinforcement (or, without it, the concrete) in shear;
// and whether the side's bending values under the variable load are values
// to show (a check that ran, or a stress that is not 0).
struct SideFatigue {
  bool steel = true, concrete = true, shear = true;
  bool steelLoad = true, concreteLoad = true;
  bool BendingLoad() const { return steelLoad || concreteLoad; }
};
// A check point of the moving-load pass, side s; `stirrups` chooses the
// shear check.
SideFatigue MemberFatigue(const BeamMemberResult& m, int s, bool stirrups);
// A crane case (0 クレーン時, 1 クレーン + 地震時) of a normal run, side s.
SideFatigue CaseFatigue(const BzhDataRecord& b, int crane, int s, bool stirrups);

}  // namespace dravik::mirolet

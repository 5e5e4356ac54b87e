#pragma once
// What the beam check chapters share: the section data of a check point in
// each result layout, the check points of the reported frame, the partial
// factors chosen by the governing load case, the bar texts, and the ruled
// text grid of the load-case templates.
//
// Three result layouts reach the chapters: by load case (a normal run, the
// frame record holds the section), by check point (the moving-load pass, the
// frame record holds the section of every check point) and by check point in
// the extended layout (each check point holds its own section). One accessor
// per layout fills BeamSectionData, so that a page sequence is written once.

#include <array>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "mirolet/beam_records.h"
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

// ---------------------------------------------------------------- ruled text grid
// The text-kind templates of the load-case layout: a label column of 34
// display columns and the upper and lower columns of 22. Texts are UTF-8.

// "$NN" widened by "^" to `width` characters.
std::string FieldMark(int number, int width);
// A row: the label padded to 34 columns, then each cell centred in 22.
std::string RuledRow(std::string_view label, std::string_view upper, std::string_view lower);
// Heavy rules: kind 0 top ("┯"), 1 middle ("┿"), 2 bottom ("┷"); light
// separator "─" with "┼".
std::string HeavyRule(int kind);
std::string LightRule();
// Display columns of a UTF-8 text as the template shows it (markup of sub-
// and superscripts not counted).
int DisplayColumns(std::string_view text);

// A text template of UTF-8 lines (converted to CP932).
Status WriteUtf8Lines(const std::filesystem::path& folder, std::string_view name, const std::vector<std::string>& lines);

// A ruled row of a label and the upper and lower field of `field` (lower =
// field + 20), each `width` characters.
using RuledRowText = std::array<std::string, 3>;
RuledRowText FieldRow(const char* label, int field, int width);
// Rows with a light rule between them; after the last: a light rule, nothing
// or the heavy closing rule.
enum class RowsEnd { kSeparator, kNothing, kHeavyRule };
void AddRuledRows(std::vector<std::string>& lines, std::initializer_list<RuledRowText> rows, RowsEnd end);

}  // namespace dravik::mirolet

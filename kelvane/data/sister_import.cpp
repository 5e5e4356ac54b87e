// The import procedure and the blocks of the sister file from its first line
// to the pile options: head, materials and factors, load situations, pier
// dimensions, pile row positions, rounding and study positions, corrosion,
// seismic coefficients, slab self weight, superstructure and pile options.

#include "kelvane/data/sister_import.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "kelvane/common/str_tool.h"
#include "kelvane/data/input_file.h"
#include "kelvane/data/input_snapshot.h"
#include "kelvane/data/pile_layout.h"
#include "kelvane/data/sister_import_lines.h"
#include "platform/file_numbers.h"
#include "platform/text_file.h"

namespace dravik::kelvane {

namespace qnb {

double Line::Checked(std::string_view field, std::string_view rest, int n, std::string_view what, int width) const {
  if (!file_) return FieldNumber(field).value_or(0.0);
  file_->Took(number_, rest);
  // The sister program writes its numbers out in their fields: one that is
  // missing, no number or wider than its field would import a value the
  // sister file never held.
  const Result<double> value = FieldValue(field, rest, width, number_, what, n);
  if (!value) {
    file_->RefuseField(value.error());
    return 0.0;
  }
  return *value;
}

void Line::Whole(int n, std::int16_t& target) const {
  const double value = Real(n);
  if (!file_ || !file_->ok()) return;
  if (auto v = platform::CInt(value); v && *v == value) {
    target = *v;
  } else {
    file_->RefuseNotAnInteger(number_, FieldText(n));
  }
}

std::string_view Line::FieldText(int n) const {
  std::string_view text = Field(n);
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

void Lines::LeaveLine() {
  const bool taken = taken_;
  taken_ = false;
  if (!taken || !refusal_.empty()) return;
  // The sister layout may carry values the import does not take after the
  // last one it does; they stand in their own fields, one number each. Text
  // that is no number ("abc", "12x") belongs to no field of a number line.
  std::string_view rest = rest_;
  while (true) {
    const std::size_t first = rest.find_first_not_of(" \t");
    if (first == std::string_view::npos || rest[first] == '$') return;
    rest.remove_prefix(first);
    const std::size_t end = std::min(rest.find_first_of(" \t"), rest.size());
    if (!platform::HasOneNumberForm(rest.substr(0, end))) {
      refusal_ = TextAfterFieldsMessage(static_cast<int>(next_), {}, rest);
      return;
    }
    rest.remove_prefix(end);
  }
}

void Lines::Refuse(std::string_view what, std::string_view fault) {
  if (!refusal_.empty()) return;
  refusal_ = "開こうとしているファイルは壊れています（" + std::to_string(next_) + " 行目の" + std::string(what) +
             std::string(fault) + "）。\r読み込みを中止しました";
}

void Lines::NextCount(std::int16_t& target, std::string_view what) {
  const Line line = Next();
  if (!ok()) return;
  if (!line.HoldsNumber(1)) return Refuse(what, "が数値ではありません");
  const double count = line.Real(1);
  if (!ok()) return;
  auto value = platform::CInt(count);
  if (!value || *value != count) {
    std::string fault = " ";
    fault += line.FieldText(1);
    fault += " は扱える範囲を超えています";
    return Refuse(what, fault);
  }
  target = *value;
}

void Lines::RefuseNotAnInteger(int number, std::string_view field) {
  if (refusal_.empty()) refusal_ = NotAnIntegerMessage(number, field);
}

void Lines::RefuseField(std::string message) {
  if (refusal_.empty()) refusal_ = std::move(message);
}

double Lines::NextDimension(std::string_view what) {
  const Line line = Next();
  if (!ok()) return 0.0;
  if (!line.HoldsNumber(1)) {
    Refuse(what, "が数値ではありません");
    return 0.0;
  }
  const double value = line.Real(1);
  const std::string text(line.FieldText(1));
  if (value < 0.0) Refuse(what, " " + text + " が負の値です");
  // The project file holds the dimension in one field: a value wider than
  // that would be refused only when the imported pier is saved.
  else if (!FormatRight(value, kPlanDimensionPattern, kPlanDimensionWidth))
    Refuse(what, " " + text + " は大きすぎます");
  return value;
}

}  // namespace qnb

namespace {

using qnb::Context;
using qnb::Line;
using qnb::Lines;

constexpr const char* kDataErrorTitle = "データエラー";
constexpr const char* kImportCaptionPrefix = "Dravik - ";

constexpr int kMaxCorrosionRanges = 8;
constexpr int kImportMaxChangePoints = 50;
constexpr double kImportVirtualGroundSurfaceLimit = 99909.0;

QnbRefusal PcPierRefusal() { return {"PC桟橋では対応しておりません", kDataErrorTitle}; }
QnbRefusal EndsEarlyRefusal() {
  return {"開こうとしているファイルは途中で終わっています。\r読み込みを中止しました", kDataErrorTitle};
}
// The limit of the pile-row boxes: the grid is sized from the counts, so a
// larger count is refused before anything is sized.
QnbRefusal TooManyRowsRefusal() { return {kPileCountTooLargeMessage, kDataErrorTitle}; }
QnbRefusal NegativeRowsRefusal() {
  return {"開こうとしているファイルは杭の列数が正しくないため読み込めません", kDataErrorTitle};
}

// Lines 1 to 3; the version goes to the context.
void HeadLines(Lines& in, DesignConditions& d, Context& context) {
  in.Next().WholeLine(context.version);
  d.JobTitle = std::string(in.Next().Text());
  // A type that is no number is no RC pier: refused as a PC pier is.
  const Line type = in.Next();
  if (type.HoldsNumber(1)) type.Whole(1, d.PierType);
  else d.PierType = 0;
}

// Lines 4 to 31.
void ConditionLines(Lines& in, DesignConditions& d) {
  in.Next().Whole(1, d.HasInclinedPiles);
  in.Skip();
  in.Next().Whole(1, d.LimitStateDesign);
  in.Next().Whole(1, d.CheckDirection);

  d.ConcreteStrength = in.Next().Real(1);
  d.ConcreteModulus = in.Next().Real(1);
  d.MaterialFactors[0][0] = in.Next().Real(1);
  for (std::size_t n = 0; n < 8; ++n) {
    Line line = in.Next();
    d.LoadFactors[n][0] = line.Real(1);
    d.LoadFactors[n][1] = line.Real(2);
  }
  Line structure = in.Next();
  d.StructureFactors[0] = structure.Real(1);
  d.StructureFactors[1] = structure.Real(2);
  d.StructureFactors[2] = structure.Real(3);
  d.StructureFactors[3] = structure.Real(4);
  d.MemberFactors[0][0] = in.Next().Real(2);
  d.MemberFactors[1][0] = in.Next().Real(2);
  // Lines 22 and 23 have no counterpart among the two member-factor lines of
  // the input data; line 24 is not used.
  in.Skip(3);

  for (std::int16_t& checked : d.SituationChecked) in.Next().Whole(1, checked);
  in.Skip();
}

// Lines 32 to 46.
void ImportPierLines(Lines& in, PierDimensions& p) {
  p.PlanLength = in.NextDimension("平面形状の延長");
  p.PlanWidth = in.NextDimension("平面形状の幅");
  p.TopElevation = in.Next().Real(1);
  p.BottomElevation = in.Next().Real(1);
  p.ConnectingSlabWidth = in.Next().Real(1);
  in.Next().Whole(1, p.ConnectingSlabMethod);
  in.Next().Whole(1, p.JointCondition[0]);
  in.Next().Whole(1, p.JointCondition[1]);
  p.DesignDepthFront = in.Next().Real(1);
  p.DesignDepthBack = in.Next().Real(1);
  p.SlopePosition[0] = in.Next().Real(1);
  p.SlopePosition[1] = in.Next().Real(1);
  p.SeaLevel = in.Next().Real(1);
  in.NextCount(p.PileRowsPar, "法線平行方向の杭の列数");
  in.NextCount(p.PileRowsPerp, "法線直角方向の杭の列数");
}

// The pile row positions and the grid, all zero, for the counts just read.
void CreatePileArrays(InputData& data, const Context& context) {
  PierDimensions& p = data.pier;
  const std::size_t par = static_cast<std::size_t>(context.par) + 2;
  const std::size_t perp = static_cast<std::size_t>(context.perp) + 2;
  p.PileSpacingPar.assign(par, 0.0);
  p.SavedPileSpacingPar.assign(par, 0.0);
  p.PileSpacingPerp.assign(perp, 0.0);
  p.SavedPileSpacingPerp.assign(perp, 0.0);
  ResizePileGrid(data.PileGrid, context.par, context.perp, false);
}

void ImportPositionLines(Lines& in, int count, std::vector<double>& positions, std::vector<double>& saved) {
  if (count <= 0) return;
  for (std::size_t n = 1; n <= static_cast<std::size_t>(count) + 1 && in.ok(); ++n) {
    positions[n] = in.Next().Real(1);
    saved[n] = positions[n];
  }
}

void SpacingLines(Lines& in, InputData& data, const Context& context) {
  PierDimensions& p = data.pier;
  in.Skip();
  ImportPositionLines(in, context.par, p.PileSpacingPar, p.SavedPileSpacingPar);
  in.Skip();
  ImportPositionLines(in, context.perp, p.PileSpacingPerp, p.SavedPileSpacingPerp);
}

void RoundingAndStudyLines(Lines& in, InputData& data, QnbImportValues& values) {
  PierDimensions& p = data.pier;
  std::int16_t rowFlag = static_cast<std::int16_t>(values.ImportedRowFlag);
  in.Next().Whole(1, rowFlag);
  values.ImportedRowFlag = rowFlag;
  Line rounding = in.Next();
  rounding.Whole(1, data.conditions.RoundingMethod);
  rounding.Whole(2, p.UseInputWidth);
  p.LoadingWidth = rounding.Real(3);
  in.Next().Whole(1, p.SelectedCheckPositionPar);
  in.Skip();
  in.Next().Whole(1, p.SelectedCheckPositionPerp);
  in.Skip();
  p.ProtectionRate = in.Next().Real(1);
  p.ServiceLife = in.Next().Real(1);
  p.ProtectionYears = in.Next().Real(1);
  in.Skip();
}

// The corrosion ranges of one perpendicular row. Lines of ranges beyond the
// eighth are read and dropped, and the count says how many are held, so no
// page or writer addresses a range the record does not have.
void CorrosionRow(Lines& in, PileCorrosionGroup& c) {
  in.Skip();
  in.NextCount(c.CorrosionSegmentCount, "杭の腐食設定数");
  for (int m = 1; m <= c.CorrosionSegmentCount && in.ok(); ++m) {
    Line line = in.Next();
    if (m > kMaxCorrosionRanges) continue;
    auto j = static_cast<std::size_t>(m);
    c.CorrosionUpperLimit[j] = line.Real(1);
    c.CorrosionRate[j] = line.Real(2);
    line.Whole(3, c.CorrosionProtection[j]);
    line.Whole(4, c.CorrosionUpperLimitMethod[j]);
    if (c.CorrosionUpperLimit[j] == kImportVirtualGroundSurfaceLimit) {
      c.CorrosionUpperLimitMethod[j] = 1;
      c.CorrosionUpperLimit[j] = 0.0;
    }
  }
  if (c.CorrosionSegmentCount > kMaxCorrosionRanges) c.CorrosionSegmentCount = kMaxCorrosionRanges;
}

void ImportSeismicLines(Lines& in, DesignConditions& d) {
  d.ClayQuDivisor = in.Next().Real(1);
  in.Next().Whole(1, d.SeismicCoefficientMethod);
  auto& k = d.SeismicCoefficients;
  if (d.SeismicCoefficientMethod == 0) {
    k[0] = in.Next().Real(1);
    k[1] = k[2] = k[3] = 0.0;
  } else {
    k[1] = in.Next().Real(1);
    k[2] = in.Next().Real(1);
    k[3] = in.Next().Real(1);
    k[0] = 0.0;
  }
}

// One direction's change points; as with the corrosion ranges, points beyond
// the fiftieth are read and dropped and the count says how many are held.
void SlabWeightLines(Lines& in, SlabWeightProfile& profile) {
  in.Skip();
  in.NextCount(profile.PointCount, "等分布荷重変化点の数");
  for (int j = 1; j <= profile.PointCount && in.ok(); ++j) {
    Line line = in.Next();
    if (j > kImportMaxChangePoints) continue;
    profile.Position[static_cast<std::size_t>(j)] = line.Real(1);
    profile.Load[static_cast<std::size_t>(j)] = line.Real(2);
  }
  if (profile.PointCount > kImportMaxChangePoints) profile.PointCount = kImportMaxChangePoints;
}

void ImportSuperstructureLines(Lines& in, SuperstructureData& s, QnbImportValues& values) {
  values.SectionPointPercent = in.Next().Real(1);
  in.Skip();
  s.PavementThickness = in.Next().Real(1);
  s.ConnectingSlabThickness = in.Next().Real(1);
  s.ConnectingSlabUnitWeight = in.Next().Real(1);
  s.ConnectingSlabPavementThickness = in.Next().Real(1);
  s.ConnectingSlabPavementUnitWeight = in.Next().Real(1);
  s.ConnectingSlabGradient = in.Next().Real(1);
  in.Skip();
}

// The fourth line's second value is taken as read: unlike the input file
// reader, the import puts no 200 in place of a 0.
void PileOptionLines(Lines& in, PileOptions& o, DesignConditions& d) {
  in.Next().Whole(1, o.TipCondition);
  Line cut = in.Next();
  cut.Whole(1, o.HeadCut);
  cut.Whole(2, o.ReservedOption);
  Line buckling = in.Next();
  buckling.Whole(1, o.BucklingLengthMethod);
  buckling.Whole(2, o.StressCheckMethod);
  Line incline = in.Next();
  incline.Whole(1, o.InclinationDirection);
  d.PileValue200 = incline.Real(2);
  Line weight = in.Next();
  weight.Whole(1, o.PileSelfWeight);
  weight.Whole(2, o.RigidZone);
}

QnbReadResult Refused(QnbRefusal refusal, const Lines& in) {
  QnbReadResult result;
  result.refused = true;
  result.refusal = std::move(refusal);
  result.linesRead = in.Read();
  return result;
}

}  // namespace

QnbReadResult ReadQnbLines(const std::vector<std::string>& lines, InputData& data, QnbImportValues& values) {
  Lines in(lines);
  Context context;
  DesignConditions& d = data.conditions;

  HeadLines(in, d, context);
  if (!in.Refusal().empty()) return Refused({in.Refusal(), kDataErrorTitle}, in);
  if (in.Ended()) return Refused(EndsEarlyRefusal(), in);
  if (d.PierType == 0) return Refused(PcPierRefusal(), in);
  d.SlabDesign = 1;
  d.BeamDesign = 1;

  ConditionLines(in, d);
  ImportPierLines(in, data.pier);
  if (!in.Refusal().empty()) return Refused({in.Refusal(), kDataErrorTitle}, in);
  if (in.Ended()) return Refused(EndsEarlyRefusal(), in);
  const PierDimensions& p = data.pier;
  if (p.PileRowsPar > kMaxPileRows || p.PileRowsPerp > kMaxPileRows) return Refused(TooManyRowsRefusal(), in);
  if (p.PileRowsPar < 0 || p.PileRowsPerp < 0) return Refused(NegativeRowsRefusal(), in);
  context.par = p.PileRowsPar;
  context.perp = p.PileRowsPerp;
  CreatePileArrays(data, context);

  SpacingLines(in, data, context);
  RoundingAndStudyLines(in, data, values);
  for (int k = 1; k <= context.perp && in.ok(); ++k) CorrosionRow(in, qnb::Cell(data, 0, k).corrosion);
  ImportSeismicLines(in, d);
  SlabWeightLines(in, data.SlabSelfWeight[1]);
  SlabWeightLines(in, data.SlabSelfWeight[2]);
  ImportSuperstructureLines(in, data.superstructure, values);
  PileOptionLines(in, data.pileOptions, d);
  if (in.ok()) qnb::ReadPileBlocks(in, data, values, context);
  if (in.ok()) qnb::ReadSoilAndLoadBlocks(in, data, context);
  in.LeaveLine();
  if (!in.Refusal().empty()) return Refused({in.Refusal(), kDataErrorTitle}, in);
  if (in.Ended()) return Refused(EndsEarlyRefusal(), in);

  QnbReadResult result;
  result.linesRead = in.Read();
  result.pileLayoutLoaded = true;
  return result;
}

Status ReadQnbFile(ProgramState& state, UserInterface& ui, const std::string& path) {
  int notTextLine = 0;
  auto lines = platform::ReadTextLinesUtf8(path, &notTextLine);
  if (!lines && notTextLine > 0) {
    std::string message = NotTextMessage(path, notTextLine);
    ui.ShowMessage(message, kDataErrorTitle, MessageIcon::Critical);
    return Fail(message);
  }
  if (!lines) {
    std::string message = "ファイルを開けません" + path;
    ui.ShowMessage(message, "", MessageIcon::None);
    return Fail(message);
  }

  // Everything is read into copies: the project changes only when the whole
  // file was read.
  InputData work = state.data;
  QnbImportValues values{state.ImportedRowFlag, state.QnbPileGroupForm, state.SectionPointPercent};
  QnbReadResult read;
  {
    BusyPointer busy(ui);
    read = ReadQnbLines(*lines, work, values);
  }
  if (read.refused) {
    ui.ShowMessage(read.refusal.message, read.refusal.title, MessageIcon::Critical);
    return Fail(read.refusal.message);
  }

  state.data = std::move(work);
  state.ImportedRowFlag = values.ImportedRowFlag;
  state.QnbPileGroupForm = values.QnbPileGroupForm;
  state.SectionPointPercent = values.SectionPointPercent;
  if (read.pileLayoutLoaded) state.PileLayoutLoaded = -1;
  if (auto name = ProjectNameOf(state.ProjectFileName)) {
    ui.SetCaption(kImportCaptionPrefix + *name);
    state.ProjectName = *name;
  }
  state.DataChanged = 0;
  SnapshotInputData(state.data, state.snapshot);
  return {};
}

}  // namespace dravik::kelvane

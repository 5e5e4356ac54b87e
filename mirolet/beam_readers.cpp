// The beam design data of the report: rc_shgn.csv, written by the
// analysis-data builder, and bzhdata.csv, the member forces by load case that
// the frame analysis writes on a normal run.

#include "mirolet/report_readers.h"

#include <cmath>

#include "platform/file_names.h"

namespace dravik::mirolet {
namespace {

// The corrosion items (one per perpendicular pile row) and the piles of a
// frame (one per pile row of the line), and the frames of a study line of
// one row or a pair of rows (pier_limits.h).
constexpr int kMaxItems = kInputPileRows;
constexpr int kMaxFrames = kStudyLineRows;

// Keeps only the plan position and the layer table of one member. The point and row lines are not
// stored, but their counts must still be read, as they tell how many lines to skip before the next
// part.
void ReadShgnMember(ReportLineReader& in, ShgnMember& m) {
  ReportLine head = in.Next();
  m.LayerCount = in.Count(head.Int(), kMaxLayers, "the layer count");
  const int points = in.Count(head.Int(), kMaxPilePoints, "the point count");
  in.SkipLines(1);
  {
    ReportLine line = in.Next();
    line.Skip(1);
    m.PlanPosition[0] = line.Real();
    m.PlanPosition[1] = line.Real();
  }
  in.SkipLines(points);
  const int rows = in.Count(in.Next().Int(), kMaxLayers, "the row count");
  in.SkipLines(rows);
  // The file gives one line per layer, while Layers is indexed by column first.
  for (int layer = 0; layer < m.LayerCount; ++layer) {
    ReportLine line = in.Next();
    for (int col = 0; col < 7; ++col) m.Layers[col][layer] = line.Real();
  }
}

// The layout is fixed, so the loops alone keep the place in the file. Each of the nine cases takes
// 47 lines: one count, then for each of two sides 3 end-force lines and 5 points of 4 lines. Each
// of the six combinations takes 7: one skipped and 6 read. A changed loop bound would shift
// everything after it.
void ReadBzhRecord(ReportLineReader& in, BzhDataRecord& b) {
  in.SkipLines(1);
  for (int c = 0; c < 9; ++c) {
    b.CaseCount[c] = in.Next().Int();
    for (int s = 0; s < 2; ++s) {
      for (int j = 0; j < 3; ++j) {
        ReportLine line = in.Next();
        b.EndForce1[j][c][s] = line.Real();
        b.EndForce2[j][c][s] = line.Real();
      }
      for (int p = 0; p < 5; ++p) {
        // Each point has four lines, and each line fills two arrays four numbers apart: the first
        // goes to PointForce1 and PointForce5, the last to PointForce4 and PointForce8.
        BzhDataRecord::ByPoint* pairs[4][2] = {{&b.PointForce1, &b.PointForce5},
                                               {&b.PointForce2, &b.PointForce6},
                                               {&b.PointForce3, &b.PointForce7},
                                               {&b.PointForce4, &b.PointForce8}};
        for (auto& pair : pairs) {
          ReportLine line = in.Next();
          (*pair[0])[c][s][p] = line.Real();
          (*pair[1])[c][s][p] = line.Real();
        }
      }
    }
  }
  for (int k = 0; k < 6; ++k) {
    in.SkipLines(1);
    for (int s = 0; s < 2; ++s)
      for (int j = 0; j < 3; ++j) {
        ReportLine line = in.Next();
        b.CombForce1[j][k][s] = line.Real();
        b.CombForce2[j][k][s] = line.Real();
      }
  }
}

}  // namespace

// Returns the path to open together with a short name for messages, such as "DATA/X.HTk" for data
// name X and extension HTk. The data name is converted from CP932 first, and a failure there or in
// building the path is returned before any file is opened.
Result<std::pair<std::filesystem::path, std::string>> DataFile(const std::filesystem::path& folder,
                                                               const ReportRunKeys& run, std::string_view extension) {
  auto name = platform::FileNameFromCp932(run.DataName);
  if (!name) return Fail("CAL_FLG: the data name cannot be a file name: " + name.error());
  auto path = platform::DataFilePath(folder, *name, extension);
  if (!path) return Fail(path.error());
  return std::make_pair(*path, "DATA/" + *name + "." + std::string(extension));
}

// Finds the power of ten by counting shifts until x lies from 1 up to 10: 25000 takes four
// divisions and gives 4, 0.004 takes three multiplications and gives -3. Results stay within -20
// to 20.
int DecimalExponent(double x) {
  // Written as a negation so that NaN takes this exit along with zero and negative values.
  if (!(x > 0.0)) return -20;
  int steps = 0;
  while (x >= 10.0) {
    // Ends the loop for huge values; infinity would otherwise never fall below 10.
    if (steps == 19) return 20;
    x /= 10.0;
    ++steps;
  }
  while (x < 1.0) {
    if (steps == -19) return -20;
    x *= 10.0;
    --steps;
  }
  return steps;
}

double AreaPerMetre(double spacing, double area) {
  // Whole bars per metre; without a spacing there is no bar to count.
  if (!(spacing > 0.0)) return 0.0;
  // A spacing of 150 gives 6.67, so 6 bars are counted; a spacing above 1000 gives none and the
  // area becomes 0.
  return std::floor(1000.0 / spacing) * area;
}

// Reads the file strictly in order, so every skipped line or item holds the place of the next one.
// The header and member list start afresh, but Conditions is only overwritten field by field.
// LeftRightLabels is used here without being read, so it must be set before the call.
Status ReadShgnFile(const std::filesystem::path& folder, ReportRecords& r) {
  ReportLineReader in(folder / "rc_shgn.csv", "rc_shgn.csv");
  ShgnHeader& h = r.ShgnHead = ShgnHeader{};
  ReportConditions& c = r.Conditions;
  r.ShgnMembers.clear();
  {
    ReportLine line = in.Next();
    h.BeamWidth = line.Real();
    h.BeamDepth = line.Real();
    h.SmallBeamWidth[0] = line.Real();
    h.SmallBeamWidth[1] = line.Real();
    h.SmallBeamDepth = line.Real();
    h.SmallBeamHaunch = line.Real();
    h.BeamHaunch = line.Real();
  }
  {
    ReportLine line = in.Next();
    h.BeamFormCode[0] = line.Int();
    h.BeamFormCode[1] = line.Int();
    h.AltSmallBeamWidth[0] = line.Real();
    h.AltSmallBeamDepth[0] = line.Real();
    h.AltSmallBeamWidth[1] = line.Real();
    h.AltSmallBeamDepth[1] = line.Real();
    c.HeaderCopy = h.BeamFormCode;
  }
  {
    ReportLine line = in.Next();
    h.SlabLayerThickness = line.Real();
    h.ConcreteUnitWeight = line.Real();
    h.PavementThickness = line.Real();
    h.PavementUnitWeight = line.Real();
    c.SlabThickness = line.Real();
    c.EndSlabThickness = line.Real();
    c.UniformSelfWeight = line.Int();
    h.VariantFlag = line.Int();
    c.ExtraCasesPresent = line.Int();
    // One flag of the file decides both of the last two load cases, stored as 1 or 0 whatever
    // nonzero value it has.
    c.CasePresent[10] = c.CasePresent[11] = c.ExtraCasesPresent != 0 ? 1 : 0;
  }
  {
    ReportLine line = in.Next();
    h.BeamSelfWeight = line.Real();
    h.SmallBeamLoad[0] = line.Real();
    h.SmallBeamLoad[1] = line.Real();
  }
  {
    ReportLine line = in.Next();
    h.SlabDeadLoad = line.Real();
    h.SurchargeNormal = line.Real();
    h.SurchargeSeismic = line.Real();
  }
  {
    ReportLine line = in.Next();
    h.SegmentCount = in.Count(line.Int(), kMaxSegments, "the segment count");
    h.SlabSpan[0] = line.Real();
    h.SlabSpan[1] = line.Real();
  }
  for (int q = 0; q < h.SegmentCount; ++q) {
    ReportLine line = in.Next();
    h.SegmentLength[q] = line.Real();
    line.Skip(1);  // the equivalent width
  }
  for (int s = 0; s < 2; ++s) {
    ReportLine line = in.Next();
    h.SideValues[s][0] = line.Real();
    h.SideValues[s][1] = line.Real();
  }
  in.SkipLines(1);
  {
    ReportLine line = in.Next();
    for (double& v : c.FrameGeometry) v = line.Real();
  }
  {
    ReportLine line = in.Next();
    c.RowCount1 = line.Int();
    c.RowCount2 = line.Int();
    c.SpecValue = line.Real();
    c.GridLineCountA = line.Int();
    c.GridLineCountB = line.Int();
  }
  const int items = in.Count(c.RowCount2, kMaxItems, "the item count");
  // Nothing of these items is kept; each row count is read only to skip the right number of lines.
  for (int k = 0; k < items; ++k) {
    ReportLine line = in.Next();
    const int rows = in.Count(line.Int(), kMaxItemRows, "the item row count");
    line.Skip(2);  // the levels of the pile head and of its first node
    in.SkipLines(rows);
  }
  in.SkipLines(1);
  c.LastFrameIndex = in.Next().Int();
  // The file gives the last index, so 3 means four frames. Adding in long long keeps the largest
  // int from overflowing before the limit is applied.
  const int frames = in.Count(c.LastFrameIndex + 1LL, kMaxFrames, "the frame count");
  // The labelling decides which of the two row counts gives the members of a frame.
  const int members = in.Count(c.LeftRightLabels != 0 ? c.RowCount1 : c.RowCount2, kMaxItems, "the member count");
  // Members are stored frame after frame: with 5 members per frame, member 2 of frame 1 is entry
  // 7. Testing the reader in both loops stops records from being appended after a failed read.
  for (int f = 0; f < frames && in.ok(); ++f)
    for (int j = 0; j < members && in.ok(); ++j) ReadShgnMember(in, r.ShgnMembers.emplace_back());
  in.SkipLines(1);
  {
    ReportLine line = in.Next();
    h.SuperstructureE = line.Real();
    h.SuperstructureA = line.Real();
    h.SuperstructureI = line.Real();
    // The exponents are derived from the values just read, so they must follow them.
    h.ExponentE = DecimalExponent(h.SuperstructureE);
    h.ExponentA = DecimalExponent(h.SuperstructureA);
    h.ExponentI = DecimalExponent(h.SuperstructureI);
  }
  in.SkipLines(1);
  {
    ReportLine line = in.Next();
    line.Skip(1);
    c.GantryCraneTable = line.Int();
  }
  {
    ReportLine line = in.Next();
    c.EffectFigureFlagA = line.Int();
    c.MemberForceFlag = line.Int();
    c.EffectFigureFlagB = line.Int();
  }
  {
    ReportLine line = in.Next();
    c.SlabCheckOn = line.Int();
    c.BeamCheckOn = line.Int();
  }
  // The single reads above are not checked one by one; their outcome reaches the caller through
  // this status.
  return in.Finish(&r.FileEnds);
}

Status ReadBzhData(const std::filesystem::path& folder, const ReportRunKeys& run, ReportRecords& r) {
  // Resetting before the flag is tested leaves no record of an earlier run behind when a
  // moving-load pass returns here without opening the file.
  r.BzhData.reset();
  if (run.PrintFlag != 0) return {};
  ReportLineReader in(folder / "bzhdata.csv", "bzhdata.csv");
  r.BzhData = std::make_unique<BzhDataRecord>();
  ReadBzhRecord(in, *r.BzhData);
  return in.Finish(&r.FileEnds);
}

// The order matters. The grid line counts from rc_shgn.csv size the frame records of a moving-load
// pass. On a normal run the check results are added to the BzhData record that ReadBzhData makes,
// so running that reader last would discard them.
Status ReadBeamData(const std::filesystem::path& folder, const ReportRunKeys& run, ReportRecords& r) {
  if (Status read = ReadShgnFile(folder, r); !read) return read;
  if (Status read = ReadBzhData(folder, run, r); !read) return read;
  return ReadBeamCheckResults(folder, run, r);
}

}  // namespace dravik::mirolet

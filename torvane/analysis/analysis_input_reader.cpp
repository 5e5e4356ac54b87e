// The analysis input WIN_QDM2.CAL: the mode line and the GAIBU block, then the
// model sections (SYUTYU, TOBUNP, ZAISHITSU, DOSO, SETSUTEN, BUZAI, PILE) up
// to the end line 9999. Every reference in the file is a 0-based position in
// a list read before it; a reference outside its list, a damaged line or a
// file that ends early stops the run.

#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>

#include "common/batch_helpers.h"
#include "platform/file_numbers.h"
#include "platform/text_file.h"
#include "torvane/analysis/frame_analysis_doc.h"
#include "torvane/analysis/input_line.h"

namespace dravik::torvane {

namespace {

constexpr const char* kInputName = "WIN_QDM2.CAL";
// The reading of section headers stops after this many, END line or not.
constexpr int kMaxHeaderLines = 2000;
constexpr int kDesignBlockLines = 27;

// Lines of the analysis input, classified, with the line number for messages.
class InputLines {
 public:
  explicit InputLines(platform::TextInFile& in) : in_(in) {}

  // The next line into `line`; `expected` names what the file should still
  // hold when it has ended.
  Status Next(CInputLine& line, const std::string& expected) {
    std::string text;
    if (!in_.ReadLine(text)) return Fail(std::string(kInputName) + " ends before " + expected);
    ++number_;
    if (auto ok = ClassifyInputLine(text, line); !ok) return Damaged(ok.error());
    return {};
  }

  // Whether another line follows; false at the end of the file.
  bool More() { return !in_.AtEnd(); }

  Error Damaged(const std::string& why) const {
    return Fail(std::string(kInputName) + " line " + std::to_string(number_) + ": " + why);
  }

 private:
  platform::TextInFile& in_;
  int number_ = 0;
};

// Value k of a line that holds a count, a code, a flag or a position: a
// whole number within the range of an int, as platform::ReadFileInteger
// takes it ("3", "3.000"). The analysis-data builder writes these with "%d";
// "2.5" truncated to 2 would be a count or a code the file never held.
Result<int> WholeValue(const InputLines& lines, const CInputLine& line, int k) {
  const double value = line.Values[k];
  if (std::trunc(value) == value && value >= std::numeric_limits<int>::min() &&
      value <= std::numeric_limits<int>::max()) {
    return static_cast<int>(value);
  }
  // The shortest text that reads back as the value: "2.5" as written.
  char text[32];
  const auto end = std::to_chars(std::begin(text), std::end(text), value).ptr;
  return lines.Damaged("field " + std::to_string(k + 1) + ": " +
                       platform::WhyNotFileNumber(std::string_view(text, end - text), true));
}

// The whole values of the lines of a block, taken one by one; the first one
// that is not whole is kept, with its line, and read as 0.
class WholeValues {
 public:
  WholeValues(const InputLines& lines, const CInputLine& line) : lines_(lines), line_(line) {}

  int operator()(int k) {
    Result<int> value = WholeValue(lines_, line_, k);
    if (value) return *value;
    if (status_) status_ = Error{value.error()};
    return 0;
  }
  const Status& status() const { return status_; }

 private:
  const InputLines& lines_;
  const CInputLine& line_;
  Status status_;
};

// A position read from value k of a line in a list of `size` records.
Result<int> Position(const InputLines& lines, const CInputLine& line, int k, std::size_t size, const char* what) {
  const Result<int> index = WholeValue(lines, line, k);
  if (!index) return index;
  if (*index < 0 || static_cast<std::size_t>(*index) >= size) {
    return lines.Damaged(std::string(what) + " " + std::to_string(*index) + " is outside the " +
                         std::to_string(size) + " read before it");
  }
  return index;
}

Status ReadDesignBlock(CFrameAnalysisDoc& doc, InputLines& lines, CInputLine& line) {
  CDesignData& d = *doc.Design;
  const auto& t = line.Values;
  WholeValues whole(lines, line);
  for (int n = 1; n <= kDesignBlockLines; ++n) {
    if (auto ok = lines.Next(line, "line " + std::to_string(n) + " of its GAIBU block"); !ok) return ok;
    switch (n) {
      case 1:
        doc.RoundingRule = whole(0);
        doc.CohesiveDivisor = t[1];
        doc.CheckDirection = whole(2);
        d.LimitStateDesign = whole(3);
        doc.SelfWeightFactor = whole(4);
        d.PileRowsPar = whole(5);
        d.PileRowsPerp = whole(6);
        d.StudyCountPar = whole(7);
        d.StudyCountPerp = whole(8);
        doc.MovingLoadVariant = whole(9);
        batch::SetRoundingSwitch(doc.RoundingRule);
        break;
      case 2:
        d.ConcreteStrength = t[0];
        d.RebarYield = t[1];
        d.RebarTensile = t[2];
        d.ConcreteModulus = t[3];
        d.RebarModulus = t[4];
        d.BeamDepth = t[5] * 1000;
        d.BeamWidth = t[6] * 1000;
        // No web width: the beam is as wide as its loading width.
        if (d.BeamWidth == 0) d.BeamWidth = t[7] * 1000;
        break;
      case 3:
        for (int i = 0; i < 9; ++i) d.LoadValues[i] = whole(i);
        d.LoadValue9 = whole(9);
        doc.MultiPileRow = whole(10);
        break;
      case 4:
        for (int i = 0; i < 3; ++i) d.MaterialFactorConcrete[i] = t[i];
        break;
      case 5:
        for (int i = 0; i < 3; ++i) d.MaterialFactorRebar[i] = t[i];
        break;
      case 6:
        for (int i = 0; i < 6; ++i) d.StructureFactor[i] = t[i];
        break;
      case 17:
        for (int i = 0; i < 4; ++i) d.MemberFactorBending[i] = t[i];
        break;
      case 18:
        for (int i = 0; i < 4; ++i) d.MemberFactorShear[i] = t[i];
        break;
      case 19:
      case 20: {
        const int side = n - 19;
        d.BarLayers[side] = whole(0);
        if (d.BarLayers[side] < 0 || d.BarLayers[side] > 3) {
          return lines.Damaged("the number of bar layers " + std::to_string(d.BarLayers[side]) +
                               " is outside 0 to 3");
        }
        for (int j = 0; j < 3; ++j) d.BarCount[side][j] = whole(1 + j);
        break;
      }
      case 21:
        d.ReinforcementDepth0 = t[0];
        d.ReinforcementDepth1 = t[1];
        d.ReinforcementOffset = t[2];
        d.SideCover[0] = t[3];
        d.SideCover[1] = t[4];
        break;
      case 22:
        for (int g = 0; g < 2; ++g) {
          d.StirrupUsed[g] = whole(5 * g);
          d.StirrupDiameter[g] = t[5 * g + 1];
          d.StirrupSpacing[g] = t[5 * g + 2];
          d.StirrupAngle[g] = t[5 * g + 3];
          d.StirrupLegs[g] = whole(5 * g + 4);
        }
        break;
      case 23:
        d.ShearReduction = t[0];
        d.StirrupStressLimit = t[1];
        d.CombineLayers = whole(2);
        d.AllowableConcreteStress = t[3];
        d.AllowableRebarStress = t[4];
        d.AllowableStress3 = t[5];
        d.SmallestBarIndex = whole(6);
        if (d.SmallestBarIndex < 0) {
          return lines.Damaged("the smallest bar index " + std::to_string(d.SmallestBarIndex) + " is negative");
        }
        d.BarSizeChoice = whole(7);
        break;
      case 24:
        d.CoverMode = whole(0);
        d.ShrinkageStrain = t[1];
        d.CrackWidthCoefUpper = t[2];
        d.CrackWidthCoefLower = t[3];
        d.AllowableShear1 = t[4];
        d.AllowableShear2 = t[5];
        break;
      case 25:
        d.ChlorideCheck = whole(0);
        d.ChlorideSafetyFactor = t[1];
        d.ChlorideLimit = t[2];
        d.SurfaceChloride = t[3];
        d.DiffusionCoef = t[4];
        d.DiffusionCrack = t[5];
        d.ServiceLife = t[6];
        break;
      case 26:
        d.CraneTravel = whole(0);
        d.CargoVolume = t[1];
        d.ContainerCount = t[2];
        d.FatigueFlag2 = whole(3);
        d.FatigueCheckOff = whole(4);
        break;
      case 27:
        for (int i = 0; i < 6; ++i) d.SituationChecked[i] = whole(i);
        break;
      default:  // 7 to 16: the load factors of the ten load rows
        for (int i = 0; i < 4; ++i) d.LoadFactor[n - 7][i] = t[i];
        // Allowable-stress design takes every load at its full value.
        if (n == 16 && d.LimitStateDesign == 0) {
          for (auto& row : d.LoadFactor) row.fill(1.0);
        }
        break;
    }
    if (!whole.status()) return whole.status();
  }

  // The situation flags expanded to the combinations of the pass.
  const auto& s = d.SituationChecked;
  if (doc.Mode == 0) {
    d.CombinationChecked = {s[0], s[1], s[1], s[2], s[2], s[3], s[3], s[4], s[5], 0};
    d.FatigueSwitch = {s[2], s[3]};
  } else {
    d.CombinationChecked = {s[0], s[1], s[2], s[2], s[5], s[5], s[3], s[4], s[2], s[2]};
  }
  return {};
}

Status ReadLoads(InputLines& lines, CInputLine& line, int count, std::vector<std::unique_ptr<CFrameLoad>>& list,
                 const char* section) {
  for (int i = 0; i < count; ++i) {
    if (auto ok = lines.Next(line, std::string("the records of its ") + section + " section"); !ok) return ok;
    // Six values and the record's number, its place in the section: a
    // record repeated or left out would give every later node or member
    // the loads of its neighbour.
    if (line.FieldCount != 7) {
      return lines.Damaged("the line holds " + std::to_string(line.FieldCount) + " values where a " + section +
                           " record has 7");
    }
    const Result<int> number = WholeValue(lines, line, 6);
    if (!number) return Error{number.error()};
    if (*number != i) {
      return lines.Damaged("field 7: record " + std::to_string(*number) + " stands where record " +
                           std::to_string(i) + " of its " + section + " section belongs");
    }
    std::array<double, 6> values{};
    for (int k = 0; k < 6; ++k) values[k] = line.Values[k];
    list.push_back(std::make_unique<CFrameLoad>(values));
  }
  return {};
}

// The load-index line of a node or member: one load record per load case.
Result<std::vector<int>> ReadLoadIndexes(InputLines& lines, CInputLine& line, int caseCount, std::size_t loads,
                                         const char* section) {
  if (auto ok = lines.Next(line, std::string("the load indexes of its ") + section + " section"); !ok) {
    return Error{ok.error()};
  }
  if (line.FieldCount < caseCount) {
    return lines.Damaged("the line holds " + std::to_string(line.FieldCount) + " load indexes, not " +
                         std::to_string(caseCount));
  }
  std::vector<int> indexes;
  for (int h = 0; h < caseCount; ++h) {
    auto index = Position(lines, line, h, loads, "load record");
    if (!index) return Error{index.error()};
    indexes.push_back(*index);
  }
  return indexes;
}

Status ReadNodes(CFrameAnalysisDoc& doc, InputLines& lines, CInputLine& line, int count, int caseCount) {
  for (int i = 0; i < count; ++i) {
    if (auto ok = lines.Next(line, "the nodes of its SETSUTEN section"); !ok) return ok;
    const auto& t = line.Values;
    WholeValues whole(lines, line);
    const int code = whole(3), variant = whole(4), code2 = whole(5);
    if (!whole.status()) return whole.status();
    for (int c : {code, code2}) {
      if (c < 0 || c > 3) return lines.Damaged("the support code " + std::to_string(c) + " is outside 0 to 3");
    }
    if (code == 2 && variant != 0 && variant != 1) {
      return lines.Damaged("support code 2 with the variant " + std::to_string(variant) + " (0 or 1 expected)");
    }
    CFrameNode* node = doc.AppendNode(t[0], t[1], t[2], code, variant, code2);
    auto indexes = ReadLoadIndexes(lines, line, caseCount, doc.ConcentratedLoads.size(), "SETSUTEN");
    if (!indexes) return Error{indexes.error()};
    for (int index : *indexes) node->AddNodeLoad(*doc.ConcentratedLoads[index]);
  }
  return {};
}

Status ReadMembers(CFrameAnalysisDoc& doc, InputLines& lines, CInputLine& line, int count, int caseCount,
                   bool influence) {
  for (int i = 0; i < count; ++i) {
    if (auto ok = lines.Next(line, "the members of its BUZAI section"); !ok) return ok;
    const auto t = line.Values;
    auto nodeI = Position(lines, line, 0, doc.Nodes.size(), "node");
    if (!nodeI) return Error{nodeI.error()};
    auto nodeJ = Position(lines, line, 1, doc.Nodes.size(), "node");
    if (!nodeJ) return Error{nodeJ.error()};
    auto section = Position(lines, line, 2, doc.Sections.size(), "section");
    if (!section) return Error{section.error()};
    auto soil = Position(lines, line, 3, doc.SoilLayers.size(), "soil record");
    if (!soil) return Error{soil.error()};
    WholeValues whole(lines, line);
    const int kind = whole(5), int6 = whole(6), releaseI = whole(8), releaseJ = whole(9);
    const int influenceCode = influence ? whole(11) : 0;
    if (!whole.status()) return whole.status();
    CFrameMember* member =
        doc.MakeMember(doc.Nodes[*nodeI].get(), doc.Nodes[*nodeJ].get(), doc.Sections[*section].get(),
                       doc.SoilLayers[*soil].get(), t[4], kind, int6, t[7], releaseI, releaseJ);
    if (influence) member->InfluenceCode = influenceCode;
    doc.Members.push_back(member);
    doc.InputMembers.push_back(member);
    auto indexes = ReadLoadIndexes(lines, line, caseCount, doc.DistributedLoads.size(), "BUZAI");
    if (!indexes) return Error{indexes.error()};
    for (int index : *indexes) member->AddMemberLoad(*doc.DistributedLoads[index]);
  }
  return {};
}

Status ReadPiles(CFrameAnalysisDoc& doc, InputLines& lines, CInputLine& line, int count) {
  for (int i = 0; i < count; ++i) {
    if (auto ok = lines.Next(line, "the records of its PILE section"); !ok) return ok;
    auto pile = std::make_unique<CFramePile>();
    WholeValues whole(lines, line);
    const int memberCount = whole(1);
    pile->UsesCharacteristicValue = whole(2);
    if (!whole.status()) return whole.status();
    if (memberCount < 0) {
      return lines.Damaged("the member count " + std::to_string(memberCount) + " is negative");
    }
    const int pileIndex = static_cast<int>(doc.Piles.size());
    if (auto ok = lines.Next(line, "the member numbers of its PILE section"); !ok) return ok;
    if (line.FieldCount < memberCount) {
      return lines.Damaged("the line holds " + std::to_string(line.FieldCount) + " member numbers, not " +
                           std::to_string(memberCount));
    }
    for (int k = 0; k < memberCount; ++k) {
      auto number = Position(lines, line, k, doc.Members.size(), "member");
      if (!number) return Error{number.error()};
      CFrameMember* member = doc.Members[*number];
      pile->AddSegment(member);
      member->PileIndex = pileIndex;
    }
    doc.Piles.push_back(std::move(pile));
  }
  return {};
}

Status ReadModelSections(CFrameAnalysisDoc& doc, InputLines& lines, CInputLine& line, bool influence) {
  const int caseCount = influence ? 12 : 32;
  for (int header = 0; header < kMaxHeaderLines; ++header) {
    if (auto ok = lines.Next(line, "its end line (9999)"); !ok) return ok;
    // The count of a section header; a data line passed over as a header
    // holds no count.
    const bool countsRecords =
        line.Kind != InputLineKind::TH && line.Kind != InputLineKind::END && line.Kind != InputLineKind::GAIBU;
    const Result<int> count = countsRecords ? WholeValue(lines, line, 1) : Result<int>(0);
    if (!count) return Error{count.error()};
    if (*count < 0) return lines.Damaged("the record count " + std::to_string(*count) + " is negative");
    const int n = *count;
    Status read;
    switch (line.Kind) {
      case InputLineKind::SYUTYU:
        doc.Counts.ConcentratedLoads = n;
        read = ReadLoads(lines, line, n, doc.ConcentratedLoads, "SYUTYU");
        break;
      case InputLineKind::TOBUNP:
        doc.Counts.DistributedLoads = n;
        read = ReadLoads(lines, line, n, doc.DistributedLoads, "TOBUNP");
        break;
      case InputLineKind::ZAISHITSU:
        doc.Counts.Sections = n;
        for (int i = 0; i < n && read; ++i) {
          read = lines.Next(line, "the records of its ZAISHITSU section");
          if (!read) break;
          const auto& t = line.Values;
          WholeValues whole(lines, line);
          const int type = whole(0), value11 = whole(11), bundles = whole(14);
          read = whole.status();
          if (!read) break;
          doc.Sections.push_back(std::make_unique<CFrameSection>(type, t[1], t[2], t[3], t[4], t[5], t[6],
                                                                 t[7], t[8], t[9], t[10], value11, t[12], t[13],
                                                                 bundles));
        }
        break;
      case InputLineKind::DOSO:
        doc.Counts.SoilLayers = n;
        for (int i = 0; i < n && read; ++i) {
          read = lines.Next(line, "the records of its DOSO section");
          if (!read) break;
          const auto& t = line.Values;
          WholeValues whole(lines, line);
          const int type = whole(3), value7 = whole(7);
          read = whole.status();
          if (!read) break;
          doc.SoilLayers.push_back(std::make_unique<CSoilLayer>(t[0], t[1], t[2], type, t[4], t[5], t[6], value7));
        }
        break;
      case InputLineKind::SETSUTEN:
        doc.Counts.Nodes = n;
        doc.NodeCount = n;
        read = ReadNodes(doc, lines, line, n, caseCount);
        break;
      case InputLineKind::BUZAI:
        doc.Counts.Members = n;
        doc.MemberCount = n;
        read = ReadMembers(doc, lines, line, n, caseCount, influence);
        break;
      case InputLineKind::PILE:
        doc.Counts.Piles = n;
        read = ReadPiles(doc, lines, line, n);
        break;
      case InputLineKind::END: return {};
      case InputLineKind::TH:
        // Where a section header belongs the analysis-data builder writes
        // nothing else: a record here is one more than the section before
        // counts (a record repeated), which would be read as nothing.
        if (line.FieldCount > 0) {
          return lines.Damaged("a line of " + std::to_string(line.FieldCount) +
                               " values where a section header belongs: the section before holds more records than "
                               "its header counts");
        }
        break;
      default: break;  // another GAIBU header: passed over
    }
    if (!read) return read;
  }
  return {};
}

}  // namespace

Status CFrameAnalysisDoc::ReadAnalysisInput() {
  Design = std::make_unique<CDesignData>();
  platform::TextInFile in;
  if (!in.Open(ProgramFolder / kInputName)) {
    return Fail(std::string(kInputName) + " cannot be opened in " + ProgramFolder.string());
  }
  InputLines lines(in);
  CInputLine line;
  if (auto ok = lines.Next(line, "its mode line (1110)"); !ok) return ok;
  if (line.Kind != InputLineKind::GAIBU) {
    return lines.Damaged("the file does not begin with its mode line (1110)");
  }
  const Result<int> mode = WholeValue(lines, line, 1);
  if (!mode) return Error{mode.error()};
  Mode = *mode;
  if (auto ok = ReadDesignBlock(*this, lines, line); !ok) return ok;

  if (Mode == 0) {
    LoadCaseCount = 32;
    return ReadModelSections(*this, lines, line, false);
  }
  if (Mode == 1) {
    LoadCaseCount = 12;
    return ReadModelSections(*this, lines, line, true);
  }
  // The moving-load pass takes its model from the files of the influence-line
  // pass; the model lines up to the end line are still numbers, or the file
  // is damaged.
  while (lines.More()) {
    if (auto ok = lines.Next(line, "its end line"); !ok) return ok;
    if (line.Kind == InputLineKind::END) break;
  }
  return {};
}

}  // namespace dravik::torvane

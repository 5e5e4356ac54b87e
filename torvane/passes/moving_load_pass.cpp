#include "torvane/passes/moving_load_pass.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/batch_helpers.h"
#include "platform/file_numbers.h"
#include "platform/text_file.h"

namespace dravik::torvane {

namespace {

double R3(double x) { return batch::RoundTo(x, 3); }

// A value read as a number that stands where a code belongs: the code, or
// nothing for a value with a fraction or beyond an int.
std::optional<int> WholeCode(double value) {
  if (std::trunc(value) != value || value < -2147483648.0 || value > 2147483647.0) return std::nullopt;
  return static_cast<int>(value);
}

constexpr int kCountLimit = 100000;

// The lines of one input file of the pass, each cut at its commas. Every
// field is one number (an empty field, "abc" or "12x" stops the pass naming
// the file, line and field), a line holds at least the values its table
// takes, and a missing line stops the pass.
class ValueLines {
 public:
  explicit ValueLines(const std::filesystem::path& file) : name_(file.filename().string()) {
    open_ = in_.Open(file);
  }

  Status Opened(const std::filesystem::path& file) const {
    if (open_) return {};
    return Fail(name_ + " cannot be opened in " + file.parent_path().string() +
                "; the moving-load pass needs the files of the influence-line chain");
  }

  // `what` names the line in a message, followed by `number` when that is
  // not 0; the name is put together only for a message.
  // A line of at least `count` values, the first `count` of them taken.
  Status Next(std::vector<double>& values, std::size_t count, std::string_view what, int number = 0) {
    if (auto ok = NextLine(values, count, what, number, false); !ok) return ok;
    // A value missing from the end of a line would read as 0.
    if (fields_ >= count) return {};
    std::string named(what);
    if (number != 0) {
      named += ' ';
      named += std::to_string(number);
    }
    return Fail(name_ + " line " + std::to_string(lineNo_) + " holds " + std::to_string(fields_) + " values where " +
                named + " take " + std::to_string(count));
  }

  // The next line, every field of it one number (with `integers`, a whole
  // one: a count, code or flag the writers print with "%d"), the first
  // `count` of them taken (0 for those the line lacks).
  Status NextLine(std::vector<double>& values, std::size_t count, std::string_view what, int number,
                  bool integers) {
    ++lineNo_;
    if (!in_.ReadLine(line_)) {
      std::string named(what);
      if (number != 0) {
        named += ' ';
        named += std::to_string(number);
      }
      return Fail(name_ + " ends before " + named + " (line " + std::to_string(lineNo_) + ")");
    }
    values.assign(count, 0.0);
    const std::string_view line = line_;
    std::size_t start = 0;
    fields_ = 0;
    // Every field is a number, also one beyond those the pass takes.
    for (std::size_t i = 0; start <= line.size(); ++i) {
      const auto comma = line.find(',', start);
      const std::string_view token = line.substr(start, comma == std::string_view::npos ? std::string_view::npos
                                                                                        : comma - start);
      std::optional<double> value;
      if (!integers) {
        value = platform::ReadFileNumber(token);
      } else if (const std::optional<int> whole = platform::ReadFileInteger(token)) {
        value = *whole;
      }
      if (!value) return Fail(batch::NotOneFileNumber(name_, lineNo_, static_cast<int>(i) + 1, token, integers));
      if (i < count) values[i] = *value;
      fields_ = i + 1;
      if (comma == std::string_view::npos) break;
      start = comma + 1;
    }
    return {};
  }

  // A line of a table whose every line holds exactly `count` values: a line
  // of another length belongs to another table, which means that the tables
  // of the file and the check points of the pass do not match.
  Status NextExact(std::vector<double>& values, std::size_t count, std::string_view what, int number = 0,
                   bool integers = false) {
    if (auto ok = NextLine(values, count, what, number, integers); !ok) return ok;
    if (fields_ == count) return {};
    std::string named(what);
    if (number != 0) {
      named += ' ';
      named += std::to_string(number);
    }
    return Fail(name_ + " line " + std::to_string(lineNo_) + " holds " + std::to_string(fields_) + " values where " +
                named + " take " + std::to_string(count) + mismatch_);
  }

  // A count line that must equal the number of entries the pass holds.
  Status CountOf(int expected, std::string_view what) {
    int count = 0;
    if (auto ok = Count(count, kCountLimit, what); !ok) return ok;
    if (count == expected) return {};
    return Fail(name_ + " line " + std::to_string(lineNo_) + ": " + std::string(what) + " " + std::to_string(count) +
                " where the beam line has " + std::to_string(expected) + mismatch_);
  }

  // The file ends after the tables the pass reads: further lines would be
  // records that no check point takes.
  Status End() {
    std::string rest;
    while (in_.ReadLine(rest)) {
      ++lineNo_;
      if (rest.find_first_not_of(" \t") == std::string::npos) continue;
      return Fail(name_ + " line " + std::to_string(lineNo_) + " lies beyond the tables the moving-load pass reads" +
                  mismatch_);
    }
    return {};
  }

  // The number of values of the line last read, and its number.
  std::size_t Fields() const { return fields_; }
  int LineNumber() const { return lineNo_; }

  // What a message of NextExact, CountOf or End adds: which counts disagree.
  void SetMismatchNote(std::string note) { mismatch_ = std::move(note); }

  // A line of exactly `count` whole numbers: counts, codes and flags are
  // printed with "%d", and a line of another length belongs to another
  // table (a record repeated or left out moves every later line).
  Status NextExactInts(std::vector<int>& values, std::size_t count, std::string_view what) {
    if (auto ok = NextExact(reals_, count, what, 0, true); !ok) return ok;
    values.resize(count);
    for (std::size_t i = 0; i < count; ++i) values[i] = static_cast<int>(reals_[i]);
    return {};
  }

  // Why value `field` (from 1) of the line last read, `value`, is not one
  // of the values its table holds.
  Error Outside(int field, std::string_view what, int value, std::string_view list) const {
    return Fail(name_ + " line " + std::to_string(lineNo_) + " field " + std::to_string(field) + ": " +
                std::string(what) + " " + std::to_string(value) + " is not " + std::string(list));
  }

  // The message of value `field` (from 1) of the line last read, `value`,
  // where a whole number belongs.
  Error NotWhole(int field, double value) const {
    char text[32];
    const auto end = std::to_chars(std::begin(text), std::end(text), value).ptr;
    return Fail(batch::NotOneFileNumber(name_, lineNo_, field, std::string_view(text, end - text), true));
  }

  // A count line: a non-negative integer below `limit`, alone on its line.
  Status Count(int& count, int limit, std::string_view what) {
    if (auto ok = NextExactInts(ints_, 1, what); !ok) return ok;
    if (ints_[0] < 0 || ints_[0] > limit) {
      return Fail(name_ + " line " + std::to_string(lineNo_) + ": " + std::string(what) + " " +
                  std::to_string(ints_[0]) + " is out of range");
    }
    count = ints_[0];
    return {};
  }

 private:
  std::string name_;
  platform::TextInFile in_;
  bool open_ = false;
  int lineNo_ = 0;
  std::size_t fields_ = 0;
  std::string mismatch_;
  // Kept from line to line, so that reading a line makes nothing new.
  std::string line_;
  std::vector<double> reals_;
  std::vector<int> ints_;
};

Status ReadFlagRows(ValueLines& lines, std::span<std::array<int, kFlagColumns>> rows, const char* table) {
  std::vector<int> v;
  const std::string what = std::string("the rows of the ") + table + " flag table";
  for (auto& row : rows) {
    if (auto ok = lines.NextExactInts(v, kFlagColumns, what); !ok) return ok;
    for (int c = 0; c < kFlagColumns; ++c) {
      if (v[c] != 0 && v[c] != 1) return lines.Outside(c + 1, "the combination flag", v[c], "0 or 1");
      row[c] = v[c];
    }
  }
  return {};
}

// The row of the load factor table of an item.
int UltimateFactorRow(int item, bool withSeismicForce, const CDesignData& d) {
  static constexpr int kRow[kPlacedItems] = {0, 1, 2, 7, 6, 6, 3, 8, 9, 1, 4, 5, 9, 8, 6};
  if (item == 9) return withSeismicForce ? 2 : 1;
  if (item == 13) return d.LoadValue9 != 0 ? 9 : 8;
  return kRow[item];
}

// Whether the load of a column applies under the situation switches and the
// fatigue switches set by the placed cranes.
bool ColumnApplies(int column, const CDesignData& d, bool ultimate) {
  const auto& s = d.SituationChecked;
  switch (column) {
    case 3: return s[5] != 0;
    case 4:
    case 12: return s[3] != 0;
    case 5:
    case 13: return s[4] != 0;
    case 8: return d.FatigueSwitch[0] != 0;
    case 9: return !ultimate || d.FatigueSwitch[1] != 0;
    default: return true;
  }
}

bool ServiceColumn(int column) {
  switch (column) {
    case 0: case 1: case 4: case 5: case 7: case 8: case 10: case 12: case 13: case 14: return true;
    default: return false;
  }
}

// The value of largest magnitude, sign kept; the first of equal magnitudes;
// 0 for an empty list.
double LargestMagnitude(const std::vector<double>& values) {
  double best = 0;
  for (double v : values) {
    if (std::fabs(v) > std::fabs(best)) best = v;
  }
  return best;
}

// The code of the governing ultimate combination from its flag row.
int CombinationCode(const std::array<int, kFlagColumns>& row, int previous) {
  if (row[1] != 0) {
    if (row[7] != 0) return 0;
    if (row[8] != 0) return 1;
    if (row[5] != 0) return 2;
    if (row[4] != 0) return 3;
    if (row[3] != 0) return 4;
  }
  if (row[2] != 0) return 5;
  if (row[6] != 0) {
    if (row[7] != 0) return 5;
    if (row[9] != 0) return 6;
  }
  return previous;
}

// Mr or Vr of one side: the largest magnitude over the vehicles and the
// cranes of both conditions, with the series and loads of its vehicle.
struct GoverningPlacement {
  double Value = 0;
  int Series = 0;
  double Total = 0;
  double Rated = 0;
};

GoverningPlacement GoverningOf(const CPlacedCheckPoint& pt, int p, bool moment) {
  GoverningPlacement g;
  auto scan = [&](const PlacedVehicleList& list, bool crane) {
    const auto& values = moment ? list.Moment : list.Shear;
    for (std::size_t j = 0; j < values.size(); ++j) {
      if (std::fabs(values[j]) > g.Value) {
        g.Value = std::fabs(values[j]);
        g.Series = crane ? kGantryCraneSeries : list.Series.at(j);
        g.Total = list.Total.at(j);
        g.Rated = list.Rated.at(j);
      }
    }
  };
  scan(pt.Vehicles[p], false);
  scan(pt.Cranes[0][p], true);
  scan(pt.Cranes[1][p], true);
  g.Value = R3(g.Value);
  return g;
}

void TakeGoverningForces(CPlacedCheckPoint& pt, const CombinationTables& t) {
  for (int i = 0; i < 2; ++i) {
    const int s = 1 - i;
    int rm = 0;
    int rv = 0;
    for (int r = 1; r < kUltimateCombinations; ++r) {
      if (std::fabs(pt.UltMoment[r][i]) > std::fabs(pt.UltMoment[rm][i])) rm = r;
      if (std::fabs(pt.UltShear[r][i]) > std::fabs(pt.UltShear[rv][i])) rv = r;
    }
    // Magnitudes: the checks of both sides compare them with capacities.
    pt.Md[s] = R3(std::fabs(pt.UltMoment[rm][i]));
    pt.Vd[s] = R3(std::fabs(pt.UltShear[rv][i]));
    pt.MomentCode[s] = CombinationCode(t.Ultimate[rm], pt.MomentCode[s]);
    pt.ShearCode[s] = CombinationCode(t.Ultimate[rv], pt.ShearCode[s]);

    double ms = 0;
    double vs = 0;
    for (int r = 0; r < kServiceCombinations; ++r) {
      ms = std::max(ms, std::fabs(pt.SvcMoment[r][i]));
      vs = std::max(vs, std::fabs(pt.SvcShear[r][i]));
    }
    pt.Ms[s] = R3(ms);
    pt.Vs[s] = R3(vs);
  }
  for (int s = 0; s < 2; ++s) {
    const int p = 1 - s;
    PlacedFatigue& f = pt.Fatigue[s];
    f.Mp = R3(std::fabs(pt.ItemMoment[0][p]));
    f.Vp = R3(std::fabs(pt.ItemShear[0][p]));
    const GoverningPlacement m = GoverningOf(pt, p, true);
    f.Mr = m.Value;
    f.SeriesM = m.Series;
    f.TotalM = m.Total;
    f.RatedM = m.Rated;
    const GoverningPlacement v = GoverningOf(pt, p, false);
    f.Vr = v.Value;
    f.SeriesV = v.Series;
    f.TotalV = v.Total;
    f.RatedV = v.Rated;
  }
}

bool SingleNonZero(const ForcePair& pair) { return (pair[0] != 0) != (pair[1] != 0); }

void SwapSlots(CPlacedCheckPoint& pt, int r) {
  for (int k = 0; k < kUltimateSlots; ++k) {
    std::swap(pt.UltShearFactors[r][k][0], pt.UltShearFactors[r][k][1]);
    std::swap(pt.UltShearItems[r][k][0], pt.UltShearItems[r][k][1]);
  }
}

void CombinePoint(CPlacedCheckPoint& pt, bool support, const CombinationTables& t, const CDesignData& d,
                  int variant) {
  const auto& lf = d.LoadFactor;
  for (int r = 0; r < kUltimateCombinations; ++r) {
    const auto& entries = t.UltimateEntries[r];
    const int n = static_cast<int>(entries.size());
    pt.UltMomentItems[r] = {};
    pt.UltShearItems[r] = {};
    pt.UltMomentFactors[r] = {};
    pt.UltShearFactors[r] = {};
    for (int k = 0; k < n; ++k) {
      pt.UltMomentItems[r][k] = pt.ItemMoment[entries[k].Item];
      pt.UltShearItems[r][k] = pt.ItemShear[entries[k].Item];
    }

    // The fixed-load variant: a load of one sign counts with that value on
    // both sides; at span points and in uplift combinations the shear of one
    // entry is added crosswise.
    int designated = -1;
    bool hasUplift = false;
    if (variant != 0) {
      for (int k = 0; k < n; ++k) {
        if (entries[k].FactorRow == 7) {
          hasUplift = true;
          designated = k;
          break;
        }
      }
      if (designated < 0 && n > 0) designated = 0;
    }
    const bool crossShear = variant != 0 && (!support || hasUplift);

    auto momentTerm = [&](int k, double f) -> ForcePair {
      const int a = entries[k].Item;
      if (variant != 0 && a <= 5 && pt.FixedMoment[a] != 0) return {f * pt.FixedMoment[a], f * pt.FixedMoment[a]};
      return {f * pt.ItemMoment[a][0], f * pt.ItemMoment[a][1]};
    };
    auto shearTerm = [&](int k, double f, bool start) -> ForcePair {
      const int a = entries[k].Item;
      const ForcePair& pair = pt.ItemShear[a];
      if (variant != 0 && a <= 5) {
        const bool fixed = crossShear && start ? SingleNonZero(pair) : pt.FixedShear[a] != 0;
        if (fixed) return {f * pt.FixedShear[a], f * pt.FixedShear[a]};
      }
      if (crossShear && k == designated) return {f * pair[1], f * pair[0]};
      return {f * pair[0], f * pair[1]};
    };

    // Start sums with the first factor column.
    pt.UltMoment[r] = {};
    pt.UltShear[r] = {};
    for (int k = 0; k < n; ++k) {
      const double f = lf[entries[k].FactorRow][0];
      pt.UltMomentFactors[r][k] = {f, f};
      pt.UltShearFactors[r][k] = {f, f};
      const ForcePair m = momentTerm(k, f);
      const ForcePair v = shearTerm(k, f, true);
      for (int i = 0; i < 2; ++i) {
        pt.UltMoment[r][i] += m[i];
        pt.UltShear[r][i] += v[i];
      }
    }
    // Every choice of the two ultimate factor columns; a choice replaces the
    // value only when strictly larger in magnitude.
    std::array<double, kUltimateSlots> fk{};
    for (unsigned pattern = 0; pattern < (1u << n); ++pattern) {
      ForcePair m{};
      ForcePair v{};
      for (int k = 0; k < n; ++k) {
        fk[k] = lf[entries[k].FactorRow][(pattern >> k) & 1u];
        const ForcePair mk = momentTerm(k, fk[k]);
        const ForcePair vk = shearTerm(k, fk[k], false);
        for (int i = 0; i < 2; ++i) {
          m[i] += mk[i];
          v[i] += vk[i];
        }
      }
      for (int i = 0; i < 2; ++i) {
        if (std::fabs(m[i]) > std::fabs(pt.UltMoment[r][i])) {
          pt.UltMoment[r][i] = m[i];
          for (int k = 0; k < n; ++k) pt.UltMomentFactors[r][k][i] = fk[k];
        }
        if (std::fabs(v[i]) > std::fabs(pt.UltShear[r][i])) {
          pt.UltShear[r][i] = v[i];
          for (int k = 0; k < n; ++k) pt.UltShearFactors[r][k][i] = fk[k];
        }
      }
    }

    if (crossShear) {
      // The lower-side value first: a pair that came out the wrong way round
      // is turned, with the factors and items of its entries.
      ForcePair& sv = pt.UltShear[r];
      if (sv[0] <= 0 && sv[1] >= 0) {
        std::swap(sv[0], sv[1]);
        SwapSlots(pt, r);
      } else if (sv[0] > 0 && sv[1] > 0 && sv[1] > sv[0]) {
        sv[0] = sv[1];
        SwapSlots(pt, r);
      } else if (sv[0] < 0 && sv[1] < 0 && std::fabs(sv[0]) > std::fabs(sv[1])) {
        sv[1] = sv[0];
        SwapSlots(pt, r);
      }
    }
    if (variant != 0) {
      // Index 0 keeps a positive (lower-side) value, index 1 a negative one.
      for (ForcePair* pair : {&pt.UltMoment[r], &pt.UltShear[r]}) {
        if ((*pair)[0] < 0) (*pair)[0] = 0;
        if ((*pair)[1] > 0) (*pair)[1] = 0;
      }
    }
  }

  for (int r = 0; r < kServiceCombinations; ++r) {
    const auto& entries = t.ServiceEntries[r];
    pt.SvcMoment[r] = {};
    pt.SvcShear[r] = {};
    pt.SvcMomentItems[r] = {};
    pt.SvcShearItems[r] = {};
    pt.SvcMomentFactors[r] = {};
    pt.SvcShearFactors[r] = {};
    for (std::size_t k = 0; k < entries.size(); ++k) {
      const int a = entries[k].Item;
      const double f = lf[entries[k].FactorRow][2];
      pt.SvcMomentItems[r][k] = pt.ItemMoment[a];
      pt.SvcShearItems[r][k] = pt.ItemShear[a];
      pt.SvcMomentFactors[r][k] = {f, f};
      pt.SvcShearFactors[r][k] = {f, f};
      for (int i = 0; i < 2; ++i) {
        pt.SvcMoment[r][i] += f * pt.ItemMoment[a][i];
        pt.SvcShear[r][i] += f * pt.ItemShear[a][i];
      }
    }
  }
  TakeGoverningForces(pt, t);
}

}  // namespace

Status ReadCombinationFile(const std::filesystem::path& file, CombinationFile& cmb) {
  // Every line holds exactly the numbers of its layout, every flag 0 or 1:
  // a line left out, repeated or cut would move the flags of every later
  // line into other combinations.
  batch::DataLineReader in;
  if (!in.OpenFile(file, file.filename().string())) {
    return Fail(file.filename().string() + " cannot be opened in " + file.parent_path().string() +
                "; the moving-load pass needs the files of the influence-line chain");
  }
  return batch::ReadCombinationLines(in, cmb);
}

Status WriteCombinationFile(const std::filesystem::path& file, const CombinationFile& cmb, int checkDirection,
                            const CombinationTables& tables) {
  CombinationFile out = cmb;
  auto& list = checkDirection != 0 ? out.Parallel : out.Perpendicular;
  const int current = checkDirection != 0 ? cmb.StudyPar : cmb.StudyPerp;
  if (current < 0 || current >= static_cast<int>(list.size())) {
    return Fail(file.filename().string() + ": the studied position " + std::to_string(current) +
                " has no combination record");
  }
  auto& record = list[current];
  for (int r = 0; r < kUltimateCombinations; ++r) {
    for (int c = 0; c < kFlagColumns; ++c) record[r * kFlagColumns + c] = tables.Ultimate[r][c];
  }
  for (int r = 0; r < kServiceCombinations; ++r) {
    for (int c = 0; c < kFlagColumns; ++c) record[105 + r * kFlagColumns + c] = tables.Service[r][c];
  }

  platform::TextOutFile f;
  if (!f.Open(file))
    return Fail(file.filename().string() + " cannot be written in " + file.parent_path().string() + ": " +
                f.OpenFailureReason());
  f.Printf("%d,%d\n", out.SlabDesigned, out.BeamsDesigned);
  for (const auto& row : out.SlabRows5) f.Printf("%d,%d,%d,%d,%d\n", row[0], row[1], row[2], row[3], row[4]);
  for (const auto& row : out.SlabRows4) f.Printf("%d,%d,%d,%d\n", row[0], row[1], row[2], row[3]);
  f.Printf("%d,%d,%d,%d,%d\n", checkDirection, out.StudyPar, out.StudyPerp, static_cast<int>(out.Parallel.size()),
           static_cast<int>(out.Perpendicular.size()));
  // A line of flags is put together whole, not with a call of the formatter
  // for each of its fifteen numbers: the file has thousands of them.
  std::string text;
  for (const auto* records : {&out.Parallel, &out.Perpendicular}) {
    for (const auto& rec : *records) {
      for (int line = 0; line < 11; ++line) {
        text.clear();
        for (int c = 0; c < kFlagColumns; ++c) {
          char digits[16];
          text.append(digits, std::to_chars(digits, digits + sizeof digits, rec[line * kFlagColumns + c]).ptr);
          text.push_back(c + 1 < kFlagColumns ? ',' : '\n');
        }
        f.Write(text);
      }
    }
  }
  if (auto ok = f.Commit(); !ok) return Fail(file.filename().string() + " cannot be written: " + ok.error());
  return {};
}

void CreateBeamLineHolders(MovingLoadState& state, const CDesignData& design, int checkDirection) {
  const int n = checkDirection != 0 ? design.StudyCountPar : design.StudyCountPerp;
  const int m = checkDirection != 0 ? design.StudyCountPerp : design.StudyCountPar;
  state.BeamLines.clear();
  if (n <= 0) return;
  state.BeamLines.resize(n);
  for (BeamLineHolder& h : state.BeamLines) {
    h.Supports.resize(std::max(m, 0));
    h.Spans.resize(std::max(m - 1, 0));
  }
}

Status ReadMemberForceFile(const std::filesystem::path& file, MovingLoadState& state, const CDesignData& design) {
  ValueLines lines(file);
  if (auto ok = lines.Opened(file); !ok) return ok;
  static constexpr int kReadItems[8] = {0, 1, 2, 3, 4, 5, 6, 14};
  std::vector<double> v;
  // The beam check file keeps the same support and span points for every
  // study position; the influence-line pass must have made as many.
  const bool expected = !state.BeamLines.empty();
  if (expected) {
    lines.SetMismatchNote(": the check points of the influence-line pass do not match the pile rows of the beam line");
  }
  for (auto* list : {&state.Supports, &state.Spans}) {
    const bool supports = list == &state.Supports;
    int count = 0;
    if (expected) {
      const std::size_t held = supports ? state.BeamLines.front().Supports.size() : state.BeamLines.front().Spans.size();
      if (auto ok = lines.CountOf(static_cast<int>(held), supports ? "the number of support points"
                                                                    : "the number of span points");
          !ok) {
        return ok;
      }
      count = static_cast<int>(held);
    } else if (auto ok = lines.Count(count, kCountLimit, "the number of check points"); !ok) {
      return ok;
    }
    // Check points are made as their lines come: a count the file does not
    // hold (up to 100 000 points of several kilobytes) is refused where the
    // file ends, without making them all first.
    list->clear();
    for (int p = 0; p < count; ++p) {
      CPlacedCheckPoint& pt = list->emplace_back();
      for (int q : kReadItems) {
        if (auto ok = lines.NextExact(v, 4, "the load items of its check points"); !ok) return ok;
        pt.ItemShear[q] = {v[0], v[1]};
        pt.ItemMoment[q] = {v[2], v[3]};
      }
      for (int q = 0; q < 6; ++q) {
        if (SingleNonZero(pt.ItemMoment[q])) pt.FixedMoment[q] = pt.ItemMoment[q][0] + pt.ItemMoment[q][1];
        if (SingleNonZero(pt.ItemShear[q])) pt.FixedShear[q] = pt.ItemShear[q][0] + pt.ItemShear[q][1];
      }
      // Loads of situations that are not checked; their fixed values stay.
      const auto& s = design.SituationChecked;
      auto clear = [&pt](int q) {
        pt.ItemMoment[q] = {};
        pt.ItemShear[q] = {};
      };
      if (s[0] == 0) clear(0);
      if (s[1] == 0) clear(1);
      if (s[2] == 0) {
        clear(2);
        clear(6);
      }
      if (s[3] == 0) clear(4);
      if (s[4] == 0) clear(5);
      if (s[5] == 0) clear(3);
    }
  }
  // The support and span lists are the whole file: a line repeated leaves
  // one over here after moving the lines before it.
  return lines.End();
}

Status ReadLoadPositions(const std::filesystem::path& file, MovingLoadState& state, CDesignData& design) {
  ValueLines lines(file);
  if (auto ok = lines.Opened(file); !ok) return ok;
  lines.SetMismatchNote(": the placements of the moving-load program do not match the check points of jbp_data.csv");
  const int supports = static_cast<int>(state.Supports.size());
  const int spans = static_cast<int>(state.Spans.size());
  int vehicles = 0;
  if (auto ok = lines.Count(vehicles, kCountLimit, "the number of vehicles"); !ok) return ok;
  std::vector<double> v;
  for (int n = 0; n < vehicles; ++n) {
    if (auto ok = lines.Next(v, 4, "the header of vehicle", n + 1); !ok) return ok;
    if (lines.Fields() != 4) {
      return Fail(file.filename().string() + " line " + std::to_string(lines.LineNumber()) + " holds " +
                  std::to_string(lines.Fields()) + " values where the header of vehicle " + std::to_string(n + 1) +
                  " takes 4");
    }
    // The series and the condition are codes ("%d"): 2.5 or 7 would place
    // the vehicle's loads as another kind of vehicle.
    const std::optional<int> seriesCode = WholeCode(v[0]);
    if (!seriesCode) return lines.NotWhole(1, v[0]);
    const std::optional<int> conditionCode = WholeCode(v[1]);
    if (!conditionCode) return lines.NotWhole(2, v[1]);
    const int series = *seriesCode;
    const int condition = *conditionCode;
    if (series < 0 || series > kGantryCraneSeries) {
      return lines.Outside(1, "the vehicle series", series, "0 to " + std::to_string(kGantryCraneSeries));
    }
    if (condition != 0 && condition != 1) return lines.Outside(2, "the vehicle condition", condition, "0 or 1");
    const double total = v[2];
    const double rated = v[3];
    const bool crane = series == kGantryCraneSeries;
    if (crane) design.FatigueSwitch[condition] = 1;

    auto place = [&](CPlacedCheckPoint& pt, int p, double shear, double moment) {
      PlacedVehicleList& list = crane ? pt.Cranes[condition][p] : pt.Vehicles[p];
      list.Moment.push_back(moment);
      list.Shear.push_back(shear);
      if (!crane) list.Series.push_back(series);
      list.Total.push_back(total);
      list.Rated.push_back(rated);
    };
    for (int block = 0; block < 4; ++block) {
      const int p = block % 2;
      if (auto ok = lines.CountOf(supports, "the number of support points"); !ok) return ok;
      for (CPlacedCheckPoint& pt : state.Supports) {
        if (auto ok = lines.NextExact(v, 4, "the support values of vehicle", n + 1); !ok) return ok;
        place(pt, p, v[0], v[1]);
        place(pt, p, v[2], v[3]);
      }
    }
    for (int block = 0; block < 4; ++block) {
      const int p = block % 2;
      if (auto ok = lines.CountOf(spans, "the number of span points"); !ok) return ok;
      for (CPlacedCheckPoint& pt : state.Spans) {
        if (auto ok = lines.NextExact(v, 2, "the span values of vehicle", n + 1); !ok) return ok;
        place(pt, p, v[0], v[1]);
      }
    }
  }
  return lines.End();
}

Status ReadCombinationTables(const std::filesystem::path& file, MovingLoadState& state, const CDesignData& design) {
  ValueLines lines(file);
  if (auto ok = lines.Opened(file); !ok) return ok;
  std::vector<double> v;
  static constexpr int kPileHeadItems[4] = {7, 8, 12, 13};
  // The file carries no counts: its pile-head records (two lines of eight
  // values a point, the supports first), the flag rows (fifteen values) and
  // its end tell the tables apart, so that a record too many or too few is
  // refused rather than read as a flag row.
  lines.SetMismatchNote(": the pile-head records do not match the " + std::to_string(state.Supports.size()) +
                        " support and " + std::to_string(state.Spans.size()) +
                        " span points of jbp_data.csv");
  for (auto* list : {&state.Supports, &state.Spans}) {
    for (CPlacedCheckPoint& pt : *list) {
      for (int line = 0; line < 2; ++line) {
        if (auto ok = lines.NextExact(v, 8, "the pile-head load items"); !ok) return ok;
        auto& items = line == 0 ? pt.ItemMoment : pt.ItemShear;
        // Each pair is the "+" and the "-" row of the pile-head force grid,
        // signed as the engineer entered them (a hogging moment of the "-"
        // row is negative), which is already the lower-side-first order of
        // every other item: taken as they stand, so that an entered force
        // acts in the direction the page and the check list show.
        for (int q = 0; q < 4; ++q) items[kPileHeadItems[q]] = {v[2 * q], v[2 * q + 1]};
      }
    }
  }
  if (auto ok = ReadFlagRows(lines, state.Tables.Ultimate, "ultimate"); !ok) return ok;
  if (auto ok = ReadFlagRows(lines, state.Tables.Service, "serviceability"); !ok) return ok;
  if (auto ok = lines.End(); !ok) return ok;
  return BuildCombinationIndex(state.Tables, design);
}

Status BuildCombinationIndex(CombinationTables& tables, const CDesignData& design) {
  auto tooMany = [](const char* kind, int r, int limit) {
    return Fail(std::string("ktp_data.csv: ") + kind + " combination " + std::to_string(r + 1) + " selects more than " +
                std::to_string(limit) + " applicable loads, more than a combination can hold; the combination "
                "flags of the beam have to be corrected");
  };
  for (int r = 0; r < kUltimateCombinations; ++r) {
    auto& row = tables.Ultimate[r];
    auto& entries = tables.UltimateEntries[r];
    entries.clear();
    for (int c = 0; c < kFlagColumns; ++c) {
      if (row[c] == 0) continue;
      if (!ColumnApplies(c, design, true)) {
        row[c] = 0;
        continue;
      }
      const int item = kItemOfColumn[c];
      entries.push_back({item, UltimateFactorRow(item, row[6] != 0, design)});
    }
    if (entries.size() > kUltimateSlots) return tooMany("ultimate", r, kUltimateSlots);
  }
  for (int r = 0; r < kServiceCombinations; ++r) {
    auto& row = tables.Service[r];
    auto& entries = tables.ServiceEntries[r];
    entries.clear();
    for (int c = 0; c < kFlagColumns; ++c) {
      if (row[c] == 0 || !ServiceColumn(c)) continue;
      if (!ColumnApplies(c, design, false)) {
        row[c] = 0;
        continue;
      }
      const int item = kItemOfColumn[c];
      entries.push_back({item, UltimateFactorRow(item, false, design)});
    }
    if (entries.size() > kServiceSlots) return tooMany("serviceability", r, kServiceSlots);
  }
  return {};
}

void TakeGoverningPlacedLoads(std::vector<CPlacedCheckPoint>& points) {
  for (CPlacedCheckPoint& pt : points) {
    for (int p = 0; p < 2; ++p) {
      pt.ItemMoment[9][p] = LargestMagnitude(pt.Vehicles[p].Moment);
      pt.ItemMoment[10][p] = LargestMagnitude(pt.Cranes[0][p].Moment);
      pt.ItemMoment[11][p] = LargestMagnitude(pt.Cranes[1][p].Moment);
      pt.ItemShear[9][p] = LargestMagnitude(pt.Vehicles[p].Shear);
      pt.ItemShear[10][p] = LargestMagnitude(pt.Cranes[0][p].Shear);
      pt.ItemShear[11][p] = 0;
    }
  }
}

void CombineLoadItems(MovingLoadState& state, const CDesignData& design, int variant) {
  for (CPlacedCheckPoint& pt : state.Supports) CombinePoint(pt, true, state.Tables, design, variant);
  for (CPlacedCheckPoint& pt : state.Spans) CombinePoint(pt, false, state.Tables, design, variant);
}

}  // namespace dravik::torvane

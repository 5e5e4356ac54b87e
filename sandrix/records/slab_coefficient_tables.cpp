#include "sandrix/records/slab_coefficient_tables.h"

#include <string>

#include "common/batch_helpers.h"
#include "platform/file_numbers.h"
#include "platform/text_file.h"

namespace dravik::sandrix {
namespace {

// The data lines of one table file and the numbers on them. A token that is
// not one number of the size the files hold, or text after the last field of
// a line, is damage: the first is kept, named with its line and field, and
// reads as 0.
class TableReader {
 public:
  explicit TableReader(const char* file) : file_(file) {}
  bool Open(const std::filesystem::path& path) { return in_.Open(path); }

  // False at the end of the file: the line reader then leaves the buffer as
  // it was, so it is emptied first (a line that was read always holds at
  // least one byte).
  bool NextLine() {
    if (auto fault = batch::TextAfterLastField(line_, field_); fault && fault_.empty()) {
      fault_ = batch::TextAfterLastFieldMessage(file_, in_.LineNumber(), fault->Field, fault->Token);
    }
    line_.clear();
    field_ = 0;
    batch::ReadDataLine(line_, in_);
    return !line_.empty();
  }
  void Skip() { Real(); }
  double Real() {
    Token();
    if (const std::optional<double> value = platform::ReadFileNumber(token_)) return *value;
    NotANumber(false);
    return 0.0;
  }
  int Int() {
    Token();
    if (const std::optional<int> value = platform::ReadFileInteger(token_)) return *value;
    NotANumber(true);
    return 0;
  }
  Status status() const {
    if (!fault_.empty()) return Fail(fault_);
    return {};
  }

 private:
  void Token() {
    batch::NextCsvToken(line_, token_);
    ++field_;
  }
  void NotANumber(bool integer) {
    if (fault_.empty()) fault_ = batch::NotOneFileNumber(file_, in_.LineNumber(), field_, token_, integer);
  }

  const char* file_;
  platform::TextInFile in_;
  std::string line_;
  std::string token_;
  int field_ = 0;
  std::string fault_;
};

Error EndsEarly(const char* file, const std::string& where) {
  return Fail(std::string(file) + " ends early (" + where + ")");
}

Status ReadMomentFile(const std::filesystem::path& path, SlabCoefficientTables& t) {
  TableReader in(kMomentTableFile);
  if (!in.Open(path)) return Fail(std::string(kMomentTableFile) + " cannot be opened");
  for (std::size_t f = 0; f < t.MomentTables.size(); ++f) {
    const std::string family = "family " + std::to_string(f);
    if (!in.NextLine()) return EndsEarly(kMomentTableFile, family + ", count line");
    const int n = in.Int();
    for (int e = 0; e < n && in.status(); ++e) {
      MomentCoefficientEntry entry;
      for (int r = 0; r < 12; ++r) {
        if (!in.NextLine()) {
          return EndsEarly(kMomentTableFile, family + ", entry " + std::to_string(e + 1) + ", row " + std::to_string(r));
        }
        in.Skip();
        const double key = in.Real();
        if (r == 0) entry.Key = key;
        in.Skip();
        for (double& v : entry.Values[static_cast<std::size_t>(r)]) v = in.Real();
      }
      t.MomentTables[f].push_back(entry);
    }
  }
  return in.status();
}

Status ReadShearFile(const std::filesystem::path& path, SlabCoefficientTables& t) {
  TableReader in(kShearTableFile);
  if (!in.Open(path)) return Fail(std::string(kShearTableFile) + " cannot be opened");
  for (std::size_t g = 0; g < t.ShearTables.size(); ++g) {
    const std::string group = "group " + std::to_string(g);
    if (!in.NextLine()) return EndsEarly(kShearTableFile, group + ", count line");
    const int n = in.Int();
    for (int k = 0; k < n && in.status(); ++k) {
      if (!in.NextLine()) return EndsEarly(kShearTableFile, group + ", record " + std::to_string(k + 1));
      ShearCoefficientRecord rec;
      rec.X = in.Real();
      rec.Y = in.Real();
      rec.Value = in.Real();
      t.ShearTables[g].push_back(rec);
    }
  }
  return in.status();
}

}  // namespace

Result<SlabCoefficientTables> ReadSlabCoefficientFiles(const std::filesystem::path& folder) {
  SlabCoefficientTables t;
  if (Status s = ReadMomentFile(folder / kMomentTableFile, t); !s) return Fail(s.error());
  if (Status s = ReadShearFile(folder / kShearTableFile, t); !s) return Fail(s.error());
  return t;
}

const MomentCoefficientEntry* FindMomentEntry(const std::vector<MomentCoefficientEntry>& family, double ratio,
                                              double lower, double upper) {
  for (std::size_t m = 1; m < family.size(); ++m) {
    const MomentCoefficientEntry& lo = family[m - 1];
    const MomentCoefficientEntry& hi = family[m];
    if (lo.Key <= ratio && ratio <= hi.Key) {
      if (ratio == lo.Key) return &lo;
      if (ratio == hi.Key) return &hi;
      return ratio - lo.Key < hi.Key - ratio ? &lo : &hi;
    }
  }
  if (family.empty()) return nullptr;
  if (ratio > upper) return &family.back();
  if (ratio < lower) return &family.front();
  return nullptr;
}

MomentCoefficients MomentCoefficientsOf(const MomentCoefficientEntry& e) {
  MomentCoefficients c;
  c.X = {e.Values[2][2], e.Values[0][2], e.Values[0][4]};
  c.Y = {e.Values[5][2], e.Values[3][2], e.Values[3][4]};
  return c;
}

std::optional<ShearCoefficients> LookupShearCoefficients(const std::vector<ShearCoefficientRecord>& group,
                                                         double spanX, double spanY) {
  if (group.empty()) return std::nullopt;
  bool exchanged = false;
  double s = spanY / spanX;
  if (s < 1.0) {
    s = spanX / spanY;
    exchanged = true;
  }
  const ShearCoefficientRecord* rec = nullptr;
  for (std::size_t m = 1; m < group.size() && rec == nullptr; ++m) {
    const ShearCoefficientRecord& lo = group[m - 1];
    const ShearCoefficientRecord& hi = group[m];
    if (lo.X <= s && s <= hi.X) {
      if (s == lo.X) {
        rec = &lo;
      } else if (s == hi.X) {
        rec = &hi;
      } else {
        rec = s - lo.X < hi.X - s ? &lo : &hi;
      }
    }
  }
  // Beyond the table the nearest end record serves, in the same orientation
  // as inside it.
  if (rec == nullptr) rec = s > group.back().X ? &group.back() : &group.front();
  ShearCoefficients c;
  c.X = exchanged ? rec->Value : rec->Y;
  c.Y = exchanged ? rec->Y : rec->Value;
  return c;
}

}  // namespace dravik::sandrix

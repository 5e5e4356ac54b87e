#pragma once
// The walk over the lines of a sister-program data file, shared by the block
// readers of the import, and the blocks that follow the pile options.
//
// Fields are 11 characters (field n covers columns 11n − 10 to 11n), counted
// in decoded characters. A field that holds anything but one number ("2x.5"),
// nothing (blank, or beyond the end of its line) or a number its width does
// not hold written out ("1E+308") refuses the file naming its line, as the
// input file reader does; a whole-number field
// is rounded halves to even and stores nothing when it falls outside
// −32768..32767, so its target keeps its value. After the last field the
// import takes of a line come only further numbers (values of the sister
// layout that the import does not use), blanks or a label ("     $..."):
// "1.0   abc" or "1.0x" refuses the file naming the line. A line passed over
// whole is not looked into.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "kelvane/data/input_data.h"
#include "kelvane/data/input_lines.h"
#include "kelvane/data/sister_import.h"
#include "platform/basic_numbers.h"
#include "platform/file_numbers.h"

namespace dravik::kelvane::qnb {

class Lines;

// One line of the file. A line that came from a file reports a field that
// holds no number to it.
class Line {
 public:
  explicit Line(std::string_view text, Lines* file = nullptr, int number = 0)
      : text_(text), file_(file), number_(number) {}

  // Field n (from 1) as a double.
  double Real(int n) const { return Checked(Field(n), After(11 * n), n, {}, 11); }
  // Field n as a double, or 0 when the line ends before the field begins:
  // for a field the sister program leaves off the end of its line.
  double RealOrAbsent(int n) const { return Field(n).empty() ? 0.0 : Real(n); }
  // The field of columns 1–15.
  double WideReal() const { return Checked(CharSlice(text_, 0, 15), After(15), 1, {}, 15); }
  // Field n into a 16-bit target; a number with a fraction or outside
  // −32768..32767 refuses the file: stored rounded or not at all it would
  // be a code or count the sister file never held.
  void Whole(int n, std::int16_t& target) const;
  // The whole line as one number, for the version line.
  void WholeLine(std::int16_t& target) const {
    if (auto v = platform::CInt(Checked(text_, {}, 1, "バージョン番号", 11))) target = *v;
  }
  std::string_view Text() const { return text_; }
  // True when field n holds the form of one number (platform::
  // HasOneNumberForm), not nothing; its size is Real's to judge.
  bool HoldsNumber(int n) const { return !FieldText(n).empty() && platform::HasOneNumberForm(Field(n)); }
  // Field n as it stands, without the blanks around it.
  std::string_view FieldText(int n) const;

 private:
  std::string_view Field(int n) const { return CharSlice(text_, static_cast<std::size_t>(11 * (n - 1)), 11); }
  // The columns of the line from `column` (from 0) on.
  std::string_view After(int column) const {
    return CharSlice(text_, static_cast<std::size_t>(column), std::string_view::npos);
  }
  // The number of a field `width` characters wide, `rest` the columns after
  // it; a field that holds none, or whose number runs on into `rest`,
  // refuses the file.
  double Checked(std::string_view field, std::string_view rest, int n, std::string_view what, int width) const;
  std::string_view text_;
  Lines* file_;
  int number_;
};

// The lines in file order. A read past the end gives an empty line and marks
// the file as ended; the loops stop there and the import refuses the file.
// A value the layout cannot do without that the file does not hold refuses
// the file in the same way, with a message of its own.
class Lines {
 public:
  explicit Lines(const std::vector<std::string>& lines) : lines_(lines) {}

  Line Next() {
    LeaveLine();
    if (!refusal_.empty()) return Line({});
    if (next_ >= lines_.size()) {
      ended_ = true;
      return Line({});
    }
    ++next_;
    return Line(lines_[next_ - 1], this, static_cast<int>(next_));
  }
  void Skip(int count = 1) {
    for (int n = 0; n < count && ok(); ++n) Next();
  }

  // The next line's field 1 as a count that decides how many lines follow
  // (`what` names it in the message). A field that holds no number would be
  // read as 0 and one outside −32768..32767 would store nothing; either way
  // every later line would be read as another value, so the file is
  // refused instead.
  void NextCount(std::int16_t& target, std::string_view what);
  // The next line's field 1 as a plan dimension of the pier, m: a field that
  // holds no number, a negative value or one the project file cannot hold
  // refuses the file.
  double NextDimension(std::string_view what);

  // The refusal of a field that holds no number the file may hold there
  // (FieldValue's message).
  void RefuseField(std::string message);
  // The refusal of line `number`, whose `field` holds a number with a
  // fraction or outside −32768..32767 where a code or count belongs.
  void RefuseNotAnInteger(int number, std::string_view field);

  // Field n of line `number` was taken; `rest` holds the columns after it.
  void Took(int number, std::string_view rest) {
    if (number != static_cast<int>(next_)) return;
    if (!taken_ || rest.size() < rest_.size()) rest_ = rest;
    taken_ = true;
  }
  // Checks the line last read: after the last field taken, nothing but
  // numbers, blanks or a label. The import calls it once more after its
  // last line.
  void LeaveLine();

  bool Ended() const { return ended_; }
  bool ok() const { return !ended_ && refusal_.empty(); }
  int Read() const { return static_cast<int>(next_); }
  // The message of a refused value; empty while there is none.
  const std::string& Refusal() const { return refusal_; }

 private:
  void Refuse(std::string_view what, std::string_view fault);
  const std::vector<std::string>& lines_;
  std::size_t next_ = 0;
  bool taken_ = false;    // a field of the line last read was taken
  std::string_view rest_;  // the columns after the last field taken
  bool ended_ = false;
  std::string refusal_;
};

// What the blocks after the pile options need of the earlier ones.
struct Context {
  std::int16_t version = 0;  // line 1, held only while the import runs
  int par = 0;               // PileRowsPar, at least 0
  int perp = 0;              // PileRowsPerp, at least 0
};

inline PileRecord& Cell(InputData& data, int i, int k) {
  return data.PileGrid[static_cast<std::size_t>(i)].Piles[static_cast<std::size_t>(k)];
}

// The pile dimensions of either layout, the six-line group and the per-pile
// form groups (sister_import_piles.cpp).
void ReadPileBlocks(Lines& in, InputData& data, QnbImportValues& values, const Context& context);

// Soil, external forces, pile counts and uplift coefficients
// (sister_import_loads.cpp).
void ReadSoilAndLoadBlocks(Lines& in, InputData& data, const Context& context);

}  // namespace dravik::kelvane::qnb

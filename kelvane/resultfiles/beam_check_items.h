#pragma once
// The two directions of the beam check file layouts. A layout is described
// once, as functions that call io.Line(...) with the fields of each line in
// file order; the same description runs with a BeamItemReader to read and a
// BeamItemWriter to write. Items follow the check files' list syntax
// (list_items.h).
//
// The beam layouts steer themselves by what they hold (line and check-point
// counts, state counts, stirrup sizes), so the first line that fails ends the
// pass: every later Line call does nothing and returns false. Whoever runs a
// pass works on a copy of the records and keeps it only when the pass did
// not fail.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "kelvane/resultfiles/list_items.h"

namespace dravik::kelvane {

// The switches from outside the file that shape a layout.
struct BeamLayoutSwitches {
  std::int16_t DesignMethod = 0;     // of the slab check file: 0 allowable stress, else limit state
  std::int16_t ChlorideCheckOn = 0;  // of the slab check file
  std::int16_t SelectedBeamLine = 0; // of the run flag file: the line studied
};

class BeamItemReader {
 public:
  static constexpr bool kReading = true;

  explicit BeamItemReader(const std::vector<std::string>& lines)
      : reader_(lines), lineCount_(lines.size()) {}
  explicit BeamItemReader(const std::vector<std::string_view>& lines)
      : reader_(lines), lineCount_(lines.size()) {}
  // The lines of a whole text, taken as they are read (ListLineReader).
  BeamItemReader(std::string_view text, std::size_t lineCount)
      : reader_(text, lineCount), lineCount_(lineCount) {}

  template <class... Items>
  bool Line(Items&... items) {
    if (failed_) return false;
    if (!reader_.Line(items...)) {
      failed_ = true;
      error_ = reader_.ErrorSummary();
    }
    return !failed_;
  }

  // Ends the pass: the record has no room for what the file announces.
  void Fail(const std::string& message) {
    if (failed_) return;
    failed_ = true;
    error_ = "line " + std::to_string(reader_.LinesRead()) + ": " + message;
  }

  // False (and the pass failed) when fewer than `lines` lines are left: a
  // count that announces more than the file holds is refused before room is
  // made for it.
  bool LinesLeft(std::size_t lines) {
    if (failed_) return false;
    if (lineCount_ - reader_.LinesRead() < lines) {
      Fail("the file ends before the " + std::to_string(lines) + " lines it announces");
      return false;
    }
    return true;
  }

  // The value a decision is taken on: what was read.
  double AsPrinted(double value) const { return value; }

  bool Failed() const { return failed_; }
  const std::string& Error() const { return error_; }
  std::size_t LinesRead() const { return reader_.LinesRead(); }

 private:
  ListLineReader reader_;
  std::size_t lineCount_;
  bool failed_ = false;
  std::string error_;
};

class BeamItemWriter {
 public:
  static constexpr bool kReading = false;

  template <class... Items>
  bool Line(const Items&... items) {
    if (failed_) return false;
    writer_.Line(items...);
    if (!writer_.Errors().empty()) {
      failed_ = true;
      error_ = writer_.Errors().front();
    }
    return !failed_;
  }

  void Fail(const std::string& message) {
    if (failed_) return;
    failed_ = true;
    error_ = "line " + std::to_string(writer_.Lines().size() + 1) + ": " + message;
  }

  bool LinesLeft(std::size_t) { return !failed_; }

  // The value a reader of the written text gets back: the writer takes the
  // layout's decisions on it, so that what it writes reads back line for line.
  double AsPrinted(double value) const { return writer_.AsPrinted(value); }

  bool Failed() const { return failed_; }
  const std::string& Error() const { return error_; }
  const std::vector<std::string>& Lines() const { return writer_.Lines(); }

 private:
  ListLineWriter writer_;
  bool failed_ = false;
  std::string error_;
};

// The bar line of one face in the head: the number of bar layers, then the
// bars of each layer. A section holds at most three layers of bars; another
// count is no section the frame analysis checked, and the file is refused
// when it is read.
template <class Io>
void BarLayerLine(Io& io, std::int16_t& layers, std::int16_t& bars1, std::int16_t& bars2,
                  std::int16_t& bars3) {
  if (!io.Line(layers, bars1, bars2, bars3)) return;
  if (Io::kReading && (layers < 0 || layers > 3)) {
    io.Fail("the number of bar layers " + std::to_string(layers) + " is outside 0 to 3");
  }
}

}  // namespace dravik::kelvane

#pragma once
// The influence tables of the frame analysis's influence-line pass:
// cj_mmm.csv and cj_sss.csv (the frame on its piles), fb_mmm.csv and
// fb_sss.csv (the beam on rigid supports), moment and shear. The
// moving-load program, the report program and the desktop program's
// influence view read them with this one reader:
//
//   line 1    the number of support-side lines, two per support (left of
//             the support, then right of it)
//   then      a block per support-side line
//   a line    the number of span lines, one per span point
//   then      a block per span line
//
// A block is a head "position,rows,pile-head mark" (the point of the line,
// one of the load points; the number of rows that follow; 1 on a pile head,
// else 0) and its rows "load position,ordinate", one per load point in the
// order of the load points, the unit load standing there. The rows of a
// shear line jump where the load stands on the line's own point: its load
// point has two rows there, the value before the jump and the value after
// it, and the head counts both. The load points are those of the first
// block of the first moment table read; every block of the four tables
// lists them, and the tables list the same lines at the same points.

#include <string>
#include <vector>

#include "common/data_line_reader.h"
#include "platform/result.h"

namespace dravik::batch {

enum class InfluenceForce { Moment, Shear };

// No beam line measures more (m): a load position beyond it, or one that is
// not a number, is damage.
inline constexpr double kMaxLoadPosition = 1e6;

struct InfluenceRow {
  double Position = 0.0;  // of the unit load (m)
  double Ordinate = 0.0;
};

struct InfluenceLine {
  double Position = 0.0;  // the point of the line (m)
  int PileHeadMark = 0;
  std::vector<InfluenceRow> Rows;  // as in the file
  // Shear: the row with the second value of the jump, the one after the
  // row of the load point at Position; -1 in a moment table.
  int JumpRow = -1;
};

struct InfluenceTableFile {
  std::string Name;                // of the file, as the messages call it
  std::vector<double> LoadPoints;  // m, in the order of the rows
  std::vector<InfluenceLine> SupportLines;
  std::vector<InfluenceLine> SpanLines;
};

// One table from a reader just opened on it. `like`: a table read before
// from the same run, whose load points and lines this one must list; none
// for the first moment table, whose first block gives the load points (at
// least two). A count that is not the number of lines or rows that follow
// (a row added, left out or repeated), a row at another position than its
// load point, a shear line without its jump at its own point, a line at
// another point than the earlier table's, and a line after the last block
// are refused naming the file, the line and the field; `table` is then
// left as it was.
Status ReadInfluenceTableLines(DataLineReader& in, InfluenceForce force, const InfluenceTableFile* like,
                               InfluenceTableFile& table);

}  // namespace dravik::batch

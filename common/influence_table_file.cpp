/*
 * Parses an influence table and checks its structure while reading. The support group comes first,
 * then the span group, and each block is compared with a shared list of load points. That list
 * comes from the earlier table or, without one, from the first block, so the blocks must be read
 * in file order. The result is built in a local table and handed over only when the whole file has
 * passed.
 */
#include "common/influence_table_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace dravik::batch {

namespace {

// A position as the shortest text that reads back as it.
std::string Shown(double x) {
  char text[32];
  // Without a precision argument to_chars picks the shortest form that reads back exactly, so two
  // positions that differ also differ in the message.
  const auto end = std::to_chars(text, text + sizeof text, x).ptr;
  return std::string(text, end);
}

class TableReader {
 public:
  TableReader(DataLineReader& in, InfluenceForce force, const InfluenceTableFile* like)
      : in_(in), shear_(force == InfluenceForce::Shear), like_(like) {}

  Status Read(InfluenceTableFile& table) {
    // Filling the points beforehand means no block of this table counts as the first one, so even
    // its first block is checked against the earlier table.
    if (like_) table.LoadPoints = like_->LoadPoints;
    if (auto s = ReadGroup(true, table); !s) return s;
    if (auto s = ReadGroup(false, table); !s) return s;
    return in_.FinishAtEnd();
  }

 private:
  // The count line of a group and its blocks.
  Status ReadGroup(bool supports, InfluenceTableFile& table) {
    const char* what = supports ? "the number of support-side lines" : "the number of span lines";
    if (auto s = in_.Next(); !s) return s;
    const int count = in_.IntToken();
    // An unreadable count comes back as 0, so it must be refused before 0 is judged as a count.
    if (auto s = in_.status(); !s) return s;
    const std::string said = std::string(what) + " " + std::to_string(count);
    if (supports && (count < 2 || count % 2 != 0)) in_.FieldFault(said + " is not two for each support");
    if (!supports && count < 0) in_.FieldFault(said + " is negative");
    const std::vector<InfluenceLine>* likeLines = nullptr;
    if (like_) {
      likeLines = supports ? &like_->SupportLines : &like_->SpanLines;
      // A negative count becomes a huge size here, but its own fault is already recorded and stays
      // the one reported.
      if (static_cast<std::size_t>(count) != likeLines->size()) {
        in_.FieldFault(said + " where " + like_->Name + " has " + std::to_string(likeLines->size()));
      }
    }
    if (auto s = in_.status(); !s) return s;
    std::vector<InfluenceLine>& lines = supports ? table.SupportLines : table.SpanLines;
    // Lines are made as the file holds them: a count the file does not
    // bear out is refused where it ends.
    for (int b = 0; b < count; ++b) {
      // The reference holds while the block is read, because the vector does not grow again until
      // the next pass.
      InfluenceLine& line = lines.emplace_back();
      if (auto s = ReadBlock(likeLines ? &(*likeLines)[static_cast<std::size_t>(b)] : nullptr, table.LoadPoints, line);
          !s)
        return s;
    }
    return {};
  }

  Status ReadBlock(const InfluenceLine* likeLine, std::vector<double>& points, InfluenceLine& line) {
    if (auto s = in_.Next(); !s) return s;
    // Kept because reading rows moves the reader on, while a fault in the head must still name the
    // head's line.
    const int head = in_.FileLine();
    line.Position = in_.RealToken();
    const int rows = in_.IntToken();
    line.PileHeadMark = in_.IntTokenWithin(0, 1, "the pile-head mark");
    if (auto s = in_.status(); !s) return s;
    // The first block of the first table read gives the load points.
    const bool first = points.empty();
    // With 5 known load points a moment block needs 5 rows and a shear block 6. In a first block n
    // is the row count itself, so a shear table read without an earlier table is refused below.
    const std::size_t n = first ? static_cast<std::size_t>(std::max(rows, 0)) : points.size();
    const int expected = static_cast<int>(n) + (shear_ ? 1 : 0);
    if (first && rows < 2) {
      return in_.FieldFaultAt(head, 2, "the row count " + std::to_string(rows) + " where a line has at least 2 load points");
    }
    if (rows != expected) {
      return in_.FieldFaultAt(head, 2,
                              "the row count " + std::to_string(rows) + " where the " + std::to_string(n) +
                                  " load points" + (shear_ ? " and the jump" : "") + " take " +
                                  std::to_string(expected));
    }
    if (likeLine && line.Position != likeLine->Position) {
      return in_.FieldFaultAt(head, 1,
                              "the point " + Shown(line.Position) + " of the line where " + like_->Name +
                                  " has its line at " + Shown(likeLine->Position));
    }
    // In the first block the points are not known yet, so the same test waits until its rows are
    // read.
    if (!first && std::find(points.begin(), points.end(), line.Position) == points.end()) {
      return in_.FieldFaultAt(head, 1, "the point " + Shown(line.Position) + " of the line is none of the load points");
    }

    // Capped so that a huge count in a damaged head does not reserve memory for rows the file may
    // not hold; the vector still grows past it.
    line.Rows.reserve(static_cast<std::size_t>(std::min(expected, 4096)));
    for (std::size_t p = 0; p < n; ++p) {
      InfluenceRow row;
      if (auto s = ReadRow(row); !s) return s;
      if (first) {
        // Negated so that a NaN position fails as well.
        if (!(std::fabs(row.Position) <= kMaxLoadPosition)) {
          return in_.FieldFaultAt(in_.FileLine(), 1,
                                  "the load position " + Shown(row.Position) + " is beyond any beam line");
        }
        // Appended before the jump test below, which reads points[p] in the first block too.
        points.push_back(row.Position);
      } else if (row.Position != points[p]) {
        return in_.FieldFaultAt(in_.FileLine(), 1,
                                "the load position " + Shown(row.Position) + " where load point " +
                                    std::to_string(p + 1) + " lies at " + Shown(points[p]));
      }
      line.Rows.push_back(row);
      // The second row of the jump, at the line's own point; only a shear
      // line has one.
      if (shear_ && line.JumpRow < 0 && points[p] == line.Position) {
        InfluenceRow jump;
        if (auto s = ReadRow(jump); !s) return s;
        if (jump.Position != points[p]) {
          return in_.FieldFaultAt(in_.FileLine(), 1,
                                  "the load position " + Shown(jump.Position) + " where the jump at load point " +
                                      std::to_string(p + 1) + " repeats " + Shown(points[p]));
        }
        // The size before the append is the index of the second row: load points 0, 5, 10 and a
        // line at 5 give rows 0, 5, 5, 10 and JumpRow 2.
        line.JumpRow = static_cast<int>(line.Rows.size());
        line.Rows.push_back(jump);
      }
    }
    if (first && std::find(points.begin(), points.end(), line.Position) == points.end()) {
      return in_.FieldFaultAt(head, 1, "the point " + Shown(line.Position) + " of the line is none of the load points");
    }
    return {};
  }

  Status ReadRow(InfluenceRow& row) {
    if (auto s = in_.Next(); !s) return s;
    row.Position = in_.RealToken();
    row.Ordinate = in_.RealToken();
    // Covers these two fields only; extra text after them is caught by the following Next or by
    // FinishAtEnd.
    return in_.status();
  }

  DataLineReader& in_;
  bool shear_;
  const InfluenceTableFile* like_;
};

}  // namespace

Status ReadInfluenceTableLines(DataLineReader& in, InfluenceForce force, const InfluenceTableFile* like,
                               InfluenceTableFile& table) {
  InfluenceTableFile read;
  read.Name = in.name();
  // On failure the partly filled local table is dropped and the caller's stays untouched.
  if (auto s = TableReader(in, force, like).Read(read); !s) return s;
  table = std::move(read);
  return {};
}

}  // namespace dravik::batch

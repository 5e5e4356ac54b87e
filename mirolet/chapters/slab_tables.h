#pragma once
// The column tables of the slab chapters: one column for each direction d (0
// parallel, 1 perpendicular to the face line) and place q (0 support, 1
// span), or one for each direction alone. A column's fields run from its
// first field, a row at the same offset in every column; the table's name
// above it is field 0.

#include <string>

#include "mirolet/report_text.h"

namespace dravik::mirolet {

inline constexpr int kSlabTableName = 0;
inline constexpr int kSlabColumn = 10;
inline constexpr int kSlabColumnStep = 20;

// The first field of the column of direction d and place q.
inline int SlabColumn(int d, int q) { return kSlabColumn + kSlabColumnStep * (2 * d + q); }
// The first field of the column of direction d of a table by direction.
inline int SlabDirectionColumn(int d) { return kSlabColumn + kSlabColumnStep * d; }

// A row of a table of the four direction-and-place columns: the label and
// the row's field in each column.
inline TableRowText SlabPlaceRow(const char* label, int row) {
  std::string cells = label;
  for (int d = 0; d < 2; ++d)
    for (int q = 0; q < 2; ++q) cells += "," + FieldMark(SlabColumn(d, q) + row);
  return {"3,3,3,3,3", cells, "0110,1111,1111,1111,1101"};
}

// A row of a table of the two direction columns, each two cells wide.
inline TableRowText SlabDirectionRow(const char* label, int row) {
  return {"3,3,@,3,@",
          std::string(label) + "," + FieldMark(SlabDirectionColumn(0) + row) + ",@," +
              FieldMark(SlabDirectionColumn(1) + row) + ",@",
          "0110,1111,@,1101,@"};
}

}  // namespace dravik::mirolet

#pragma once
// The column tables of the slab chapters: one column for each direction d (0
// parallel, 1 perpendicular to the face line) and place q (0 support, 1
// span), or one for each direction alone. A column's fields run from its
// first field, a row at the same offset in every column; the table's name
// above it is field 0.

#include <string>

#include "common/print_data.h"
#include "mirolet/report_text.h"
#include "mirolet/slab_records.h"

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
    for (int q = 0; q < 2; ++q) {
      cells += ',';
      cells += FieldMark(SlabColumn(d, q) + row);
    }
  return {"3,3,3,3,3", cells, "0110,1111,1111,1111,1101"};
}

// A row of a table of the two direction columns, each two cells wide.
inline TableRowText SlabDirectionRow(const char* label, int row) {
  return {"3,3,@,3,@",
          std::string(label) + "," + FieldMark(SlabDirectionColumn(0) + row) + ",@," +
              FieldMark(SlabDirectionColumn(1) + row) + ",@",
          "0110,1111,@,1101,@"};
}

// The head rows of a column that the bending tables of a panel side show in
// either design method: b, d, Md, Asn, the bars, As and pw.
inline constexpr int kSlabBendWidth = 0;
inline constexpr int kSlabBendDepth = 1;
inline constexpr int kSlabBendMoment = 2;
inline constexpr int kSlabBendSteelRequired = 3;
inline constexpr int kSlabBendBars = 4;
inline constexpr int kSlabBendSteelUsed = 6;
inline constexpr int kSlabBendSteelRatio = 7;

// Those rows of direction d, place q and side `side` of panel p, the bar
// pitch in `pitchFormat`; the slab is checked per metre of width.
inline void SlabBendingHeadFields(printdata::ChapterFile& c, const SlabPanelRecord& p, int d, int q, int side,
                                  const char* pitchFormat) {
  const int b = SlabColumn(d, q);
  c.Field(b + kSlabBendWidth, Real("%4.0f", 1000.0));
  c.Field(b + kSlabBendDepth, Real("%4.0f", p.BendDepth[d][q][side]));
  c.Field(b + kSlabBendMoment, Real("%8.2f", p.BendMoment[d][q][side]));
  c.Field(b + kSlabBendSteelRequired, Real("%6.1f", p.BendSteelRequired[d][q][side]));
  c.Field(b + kSlabBendBars, BarText(p.BendBarDia1[d][q][side], p.BendBarDia2[d][q][side]) + " " +
                                 Real(pitchFormat, p.BendBarPitch[d][q][side]));
  c.Field(b + kSlabBendSteelUsed, Real("%6.1f", p.BendSteel[d][q][side]));
  c.Field(b + kSlabBendSteelRatio, Real("%6.4f", p.BendSteelRatio[d][q][side]));
}

}  // namespace dravik::mirolet

#include "common/combination_file.h"

#include <string>

namespace dravik::batch {

namespace {

// The next line as `count` flags.
Status ReadFlagLine(DataLineReader& in, int* flags, int count) {
  if (auto s = in.Next(); !s) return s;
  for (int k = 0; k < count; ++k) flags[k] = in.IntTokenWithin(0, 1, "the flag");
  return {};
}

}  // namespace

Status ReadCombinationLines(DataLineReader& in, CombinationFile& cmb) {
  CombinationFile read;
  int designed[2] = {};
  if (auto s = ReadFlagLine(in, designed, 2); !s) return s;
  read.SlabDesigned = designed[0];
  read.BeamsDesigned = designed[1];
  for (auto& row : read.SlabRows5) {
    if (auto s = ReadFlagLine(in, row.data(), 5); !s) return s;
  }
  for (auto& row : read.SlabRows4) {
    if (auto s = ReadFlagLine(in, row.data(), 4); !s) return s;
  }

  if (auto s = in.Next(); !s) return s;
  read.CheckDirection = in.IntTokenWithin(0, 1, "the check direction");
  read.StudyPar = in.IntToken();
  read.StudyPerp = in.IntToken();
  const int counts[2] = {in.IntTokenWithin(0, kMaxCombinationRecords, "the record count"),
                         in.IntTokenWithin(0, kMaxCombinationRecords, "the record count")};
  if (auto s = in.status(); !s) return s;
  // Line 9 holds the selected study position of both directions, and the
  // builder writes each from its own list whichever direction is checked:
  // an index outside its list is damage, and a later run in the other
  // direction, or a reader of the other list, would take a record that is
  // not there. List 0 is the parallel direction's (field 2).
  for (const int list : {0, 1}) {
    const int select = list == 0 ? read.StudyPar : read.StudyPerp;
    if (select < 0 || select >= counts[list]) {
      in.FieldFault("the selected combination " + std::to_string(select) + " is not one of the " +
                        std::to_string(counts[list]) + " of its list",
                    list == 0 ? 2 : 3);
      return in.status();
    }
  }

  for (int l = 0; l < 2; ++l) {
    auto& records = l == 0 ? read.Parallel : read.Perpendicular;
    records.resize(static_cast<std::size_t>(counts[l]));
    for (auto& record : records) {
      for (int line = 0; line < kCombinationRecordLines; ++line) {
        if (auto s = ReadFlagLine(in, &record[static_cast<std::size_t>(line * kCombinationColumns)],
                                  kCombinationColumns);
            !s)
          return s;
      }
    }
  }
  if (auto s = in.FinishAtEnd(); !s) return s;
  cmb = std::move(read);
  return {};
}

}  // namespace dravik::batch

// Lines of "$杭頭断面力": the pile-head moments and shear forces entered for
// the beam design.
//
// Current layout (written by programs above version 31000): for every beam
// line of the parallel direction, then of the perpendicular direction, the
// records of its supports, then of its spans; each record a moment line and a
// shear line of eight fields (four situations, plus and minus).
//
// Older layout (programs of version 31000 and below): one record per pile row
// of each direction, situations 常時 and 地震時 only. A file of that layout is
// read into PileHeadRowForces and its values are moved into the beam lines of
// the check positions selected in the file.
//
// The beam-line lists are dimensioned by the reader for the check-position
// counts read earlier in the file (PreparePileHeadForceLines). A record that a
// list does not hold is written as a record nothing has set (all 0.000) and,
// when read, consumed without being stored, so the file stays in step and no
// value goes beyond a list.

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "kelvane/data/input_sections.h"

namespace dravik::kelvane {
namespace {

constexpr std::string_view kPattern = "##0.000";

std::string DamagedPileHeadForcesMessage(const std::string& what) {
  return "開こうとしているファイルは" + what + "ため読み込めません。\rファイルが壊れています";
}

// Moment line, then shear line: fields 1..8 are situation s = 0..3, plus then
// minus (88 characters).
void PileHeadRecordLines(SectionIo& io, PileHeadForceRecord& r) {
  io.Fields({Real(r.Moment[0][0], kPattern), Real(r.Moment[0][1], kPattern), Real(r.Moment[1][0], kPattern),
             Real(r.Moment[1][1], kPattern), Real(r.Moment[2][0], kPattern), Real(r.Moment[2][1], kPattern),
             Real(r.Moment[3][0], kPattern), Real(r.Moment[3][1], kPattern)});
  io.Fields({Real(r.Shear[0][0], kPattern), Real(r.Shear[0][1], kPattern), Real(r.Shear[1][0], kPattern),
             Real(r.Shear[1][1], kPattern), Real(r.Shear[2][0], kPattern), Real(r.Shear[2][1], kPattern),
             Real(r.Shear[3][0], kPattern), Real(r.Shear[3][1], kPattern)});
}

// The older layout carries situations 0 (常時) and 1 (地震時) only (44 characters).
void RowRecordLines(SectionIo& io, PileHeadForceRecord& r) {
  io.Fields({Real(r.Moment[0][0], kPattern), Real(r.Moment[0][1], kPattern), Real(r.Moment[1][0], kPattern),
             Real(r.Moment[1][1], kPattern)});
  io.Fields({Real(r.Shear[0][0], kPattern), Real(r.Shear[0][1], kPattern), Real(r.Shear[1][0], kPattern),
             Real(r.Shear[1][1], kPattern)});
}

// Record `index` of a list, or a fresh record in `scratch` when the list does
// not hold it.
PileHeadForceRecord& RecordOrScratch(std::vector<PileHeadForceRecord>* list, int index,
                                     PileHeadForceRecord& scratch) {
  if (list && index >= 0 && static_cast<std::size_t>(index) < list->size())
    return (*list)[static_cast<std::size_t>(index)];
  scratch = PileHeadForceRecord{};
  return scratch;
}

// Lines of one table: beam lines 0..lines−1, each with supports 1..supports
// and spans 1..supports−1.
void TableLines(SectionIo& io, std::vector<PileHeadForceLine>& table, int lines, int supports) {
  PileHeadForceRecord scratch;
  for (int i = 0; i < lines && io.ok(); ++i) {
    PileHeadForceLine* line = static_cast<std::size_t>(i) < table.size() ? &table[static_cast<std::size_t>(i)] : nullptr;
    for (int s = 0; s < 2 && io.ok(); ++s) {
      std::vector<PileHeadForceRecord>* list = line ? &line->Sections[static_cast<std::size_t>(s)] : nullptr;
      int count = s == 0 ? supports : supports - 1;
      for (int j = 1; j <= count && io.ok(); ++j) PileHeadRecordLines(io, RecordOrScratch(list, j, scratch));
    }
  }
}

// L beam lines of N supports give L × (4N − 2) lines, none when N is 0.
std::size_t TableLineCount(int lines, int supports) {
  if (lines <= 0 || supports <= 0) return 0;
  return static_cast<std::size_t>(lines) * (4 * static_cast<std::size_t>(supports) - 2);
}

// A list resized to 0..upper keeping its records; an upper bound below 0
// leaves the list as it is.
void ResizeList(std::vector<PileHeadForceRecord>& list, int upper) {
  if (upper >= 0) list.resize(static_cast<std::size_t>(upper) + 1);
}

void PrepareTable(std::vector<PileHeadForceLine>& table, int count, int otherCount, int ownRows) {
  if (count < 0) return;
  table.resize(static_cast<std::size_t>(count) + 1);
  for (std::size_t j = 0; j < static_cast<std::size_t>(count); ++j) {
    ResizeList(table[j].Sections[0], otherCount);
    ResizeList(table[j].Sections[1], ownRows >= 1 ? otherCount - 1 : 0);
  }
}

// ------------------------------------------------------- older layout

// Slots 0 and 1 hold the supports of the parallel and the perpendicular pile
// rows, 2 and 3 their spans. Entries in use are 1..last; entry 0 is never used.
struct RowSlot {
  std::size_t size;
  int last;
};

std::array<RowSlot, 4> RowSlots(int rowsPar, int rowsPerp) {
  int par = std::max(rowsPar, 0);
  int perp = std::max(rowsPerp, 0);
  return {{{static_cast<std::size_t>(par) + 1, par},
           {static_cast<std::size_t>(perp) + 1, perp},
           {static_cast<std::size_t>(std::max(par, 1)), par - 1},
           {static_cast<std::size_t>(std::max(perp, 1)), perp - 1}}};
}

void RowLayoutLines(SectionIo& io, PileHeadForces& f, const std::array<RowSlot, 4>& slots) {
  for (std::size_t s = 0; s < slots.size() && io.ok(); ++s)
    for (int i = 1; i <= slots[s].last && io.ok(); ++i) RowRecordLines(io, f.PileHeadRowForces[s][static_cast<std::size_t>(i)]);
}

// Copies situations 0 and 1 of entries 1..last of a slot into the records of
// the same numbers of the target list; records the list does not hold get
// nothing.
void MoveRowForces(const std::vector<PileHeadForceRecord>& source, int last, std::vector<PileHeadForceRecord>& target) {
  for (int i = 1; i <= last; ++i) {
    auto n = static_cast<std::size_t>(i);
    if (n >= source.size() || n >= target.size()) continue;
    for (std::size_t s = 0; s < 2; ++s) {
      target[n].Moment[s] = source[n].Moment[s];
      target[n].Shear[s] = source[n].Shear[s];
    }
  }
}

// The beam line of the selected check position, when it is one of the
// check positions counted; nothing otherwise.
PileHeadForceLine* SelectedLine(std::vector<PileHeadForceLine>& table, std::int16_t selected, int count) {
  if (selected < 0 || selected >= count || static_cast<std::size_t>(selected) >= table.size()) return nullptr;
  return &table[static_cast<std::size_t>(selected)];
}

Status ReadRowLayout(SectionIo& io, InputData& data) {
  const PierDimensions& p = data.pier;
  PileHeadForces& f = data.pileHeadForces;
  auto slots = RowSlots(p.PileRowsPar, p.PileRowsPerp);
  std::size_t lines = 0;
  for (const RowSlot& slot : slots) lines += 2 * static_cast<std::size_t>(std::max(slot.last, 0));
  if (!io.HasLinesLeft(lines)) {
    FailAtTheEnd(io);
    return io.status();
  }
  for (std::size_t s = 0; s < slots.size(); ++s) f.PileHeadRowForces[s].assign(slots[s].size, PileHeadForceRecord{});
  RowLayoutLines(io, f, slots);
  if (!io.ok()) return io.status();

  PileHeadForceLine* par = SelectedLine(f.PileHeadForcesPar, p.SelectedCheckPositionPar, p.CheckPositionCounts[1]);
  PileHeadForceLine* perp = SelectedLine(f.PileHeadForcesPerp, p.SelectedCheckPositionPerp, p.CheckPositionCounts[0]);
  if (par) MoveRowForces(f.PileHeadRowForces[0], slots[0].last, par->Sections[0]);
  if (perp) MoveRowForces(f.PileHeadRowForces[1], slots[1].last, perp->Sections[0]);
  if (par) MoveRowForces(f.PileHeadRowForces[2], slots[2].last, par->Sections[1]);
  if (perp) MoveRowForces(f.PileHeadRowForces[3], slots[3].last, perp->Sections[1]);
  return io.status();
}

}  // namespace

void PreparePileHeadForceLines(PileHeadForces& f, const PierDimensions& p) {
  PrepareTable(f.PileHeadForcesPar, p.CheckPositionCounts[1], p.CheckPositionCounts[0], p.PileRowsPar);
  PrepareTable(f.PileHeadForcesPerp, p.CheckPositionCounts[0], p.CheckPositionCounts[1], p.PileRowsPerp);
}

Status WritePileHeadForcesSection(SectionIo& io, InputData& data, FileContext& context) {
  const PierDimensions& p = data.pier;
  PileHeadForces& f = data.pileHeadForces;
  // The per-row lists follow the pile rows on every write, keeping their values.
  auto slots = RowSlots(p.PileRowsPar, p.PileRowsPerp);
  for (std::size_t s = 0; s < slots.size(); ++s) f.PileHeadRowForces[s].resize(slots[s].size);

  io.Keyword("$杭頭断面力");
  if (context.ProgramVersion > kOlderSuperstructureUpTo) {
    TableLines(io, f.PileHeadForcesPar, p.CheckPositionCounts[1], p.CheckPositionCounts[0]);
    TableLines(io, f.PileHeadForcesPerp, p.CheckPositionCounts[0], p.CheckPositionCounts[1]);
  } else {
    RowLayoutLines(io, f, slots);
  }
  return io.status();
}

Status ReadPileHeadForcesSection(SectionIo& io, InputData& data, FileContext& context) {
  const PierDimensions& p = data.pier;
  io.Keyword("$杭頭断面力");
  if (!io.ok()) return io.status();
  const int perp = p.CheckPositionCounts[0];
  const int par = p.CheckPositionCounts[1];
  if (perp < 0 || par < 0) {
    io.Fail(DamagedPileHeadForcesMessage("検討位置の数が負の"));
    return io.status();
  }
  if (context.FileVersion > kOlderSuperstructureUpTo) {
    // Counts that ask for more lines than the file holds are a file that ends
    // early: refused before any list is sized for them.
    std::size_t lines = TableLineCount(par, perp) + TableLineCount(perp, par);
    if (!io.HasLinesLeft(lines)) {
      FailAtTheEnd(io);
      return io.status();
    }
  }
  PreparePileHeadForceLines(data.pileHeadForces, p);
  if (context.FileVersion <= kOlderSuperstructureUpTo) return ReadRowLayout(io, data);
  PileHeadForces& f = data.pileHeadForces;
  TableLines(io, f.PileHeadForcesPar, par, perp);
  TableLines(io, f.PileHeadForcesPerp, perp, par);
  return io.status();
}

}  // namespace dravik::kelvane

// Lines of "$荷重の組み合わせ": the load-combination flags of the slab, then
// of every beam line of the parallel direction, then of the perpendicular
// direction, each flag right-aligned in 5 characters. Every version writes
// the same layout; files of version 31001 and older get the default tables
// once the section has been read.
//
// A beam line the tables do not hold yet is written as a table not set (all
// flags 0), which is what the tables of a new beam line hold.

#include <cstddef>
#include <string>
#include <utility>

#include "kelvane/data/default_load_combinations.h"
#include "kelvane/data/input_sections.h"

namespace dravik::kelvane {
namespace {

template <std::size_t N, std::size_t... I>
void FlagLine(SectionIo& io, std::array<std::int16_t, N>& row, std::index_sequence<I...>) {
  io.Fields({Int(row[I], "0", 5)...});
}

template <std::size_t N>
void FlagLine(SectionIo& io, std::array<std::int16_t, N>& row) {
  FlagLine(io, row, std::make_index_sequence<N>{});
}

template <typename Table>
void CombinationTableLines(SectionIo& io, Table& table) {
  for (auto& row : table) FlagLine(io, row);
}

// Beam lines 1..count of one direction: 7 ultimate rows, then 4
// serviceability rows each.
void CombinationBeamLines(SectionIo& io, std::vector<BeamCombinationSet>& lines, int count) {
  for (int p = 1; p <= count && io.ok(); ++p) {
    BeamCombinationSet unset;
    BeamCombinationSet& set = static_cast<std::size_t>(p) < lines.size() ? lines[static_cast<std::size_t>(p)] : unset;
    CombinationTableLines(io, set.Ultimate);
    CombinationTableLines(io, set.Serviceability);
  }
}

Status CombinationLines(SectionIo& io, InputData& data) {
  LoadCombinationFlags& flags = data.loadCombinations;
  const auto& counts = data.pier.CheckPositionCounts;
  io.Keyword("$荷重の組み合わせ");
  io.Keyword("$床版");
  CombinationTableLines(io, flags.SlabUltimate);
  CombinationTableLines(io, flags.SlabServiceability);
  io.Keyword("$梁");
  CombinationBeamLines(io, flags.BeamCombinationsPar, counts[1]);
  CombinationBeamLines(io, flags.BeamCombinationsPerp, counts[0]);
  return io.status();
}

}  // namespace

Status WriteLoadCombinationsSection(SectionIo& io, InputData& data, FileContext&) {
  return CombinationLines(io, data);
}

Status ReadLoadCombinationsSection(SectionIo& io, InputData& data, FileContext& context) {
  const auto& counts = data.pier.CheckPositionCounts;
  if (counts[0] < 0 || counts[1] < 0) {
    io.Fail("開こうとしているファイルは検討位置の数が負のため読み込めません。\rファイルが壊れています");
    return io.status();
  }
  // Counts that ask for more lines than the file holds are a file that ends
  // early: refused before the tables are sized for them.
  std::size_t lines = 10 + 11 * (static_cast<std::size_t>(counts[0]) + static_cast<std::size_t>(counts[1]));
  if (!io.HasLinesLeft(lines)) {
    io.Fail(EndsEarlyMessage(io.NextLineNumber() + static_cast<int>(lines) - 1));
    return io.status();
  }
  // The beam lines follow the check positions of the file; the tables of the
  // lines that remain keep their flags, new lines start all 0.
  LoadCombinationFlags& flags = data.loadCombinations;
  flags.BeamCombinationsPar.resize(static_cast<std::size_t>(counts[1]) + 1);
  flags.BeamCombinationsPerp.resize(static_cast<std::size_t>(counts[0]) + 1);
  if (!CombinationLines(io, data)) return io.status();
  // Files of version 31001 and older take the default tables in place of
  // their own (load columns 12 to 14 of parallel beam lines excepted).
  if (context.FileVersion <= kDefaultCombinationsUpTo) SetDefaultLoadCombinations(data);
  return io.status();
}

}  // namespace dravik::kelvane

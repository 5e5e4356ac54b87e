#pragma once
// Import of a data file of the sister pier program (*.qnb): an RC pier
// entered there is read into the input data instead of being typed in again.
//
// The file is fixed-column text (CP932, CR LF) in the sister program's own
// line order. Numbers stand in 11-character fields counted in characters;
// every line of the layout is read in its turn, so the position in the file
// always follows the layout, and the counts read from the file (pile rows,
// ranges, layers, loads) decide how many lines the later blocks take.
//
// The file fills only what it carries: the moving loads, pile-head forces,
// load combinations, the wind load, the reinforcement strengths and every
// other value it has no line for keep the values of the project that was
// open. The pile grid and the pile row positions are made anew: every pile
// field the file does not fill is 0.

#include <cstdint>
#include <string>
#include <vector>

#include "kelvane/data/input_data.h"
#include "kelvane/data/program_state.h"
#include "kelvane/data/user_interface.h"
#include "platform/result.h"

namespace dravik::kelvane {

// The file versions at which the layout changes (line 1 of the file).
inline constexpr int kQnbRowBlocksUpTo = 11302;      // pile dimensions per perpendicular row
inline constexpr int kQnbNoPileCountsUpTo = 10999;   // no pile-count block

// The values that only the import sets; they live in ProgramState beside the
// input data.
struct QnbImportValues {
  int ImportedRowFlag = 0;
  std::int16_t QnbPileGroupForm = 0;
  double SectionPointPercent = 0.0;

  bool operator==(const QnbImportValues&) const = default;
};

// Why a file was not taken: the message box to show.
struct QnbRefusal {
  std::string message;
  std::string title;
};

// The outcome of reading the lines of a file.
struct QnbReadResult {
  bool refused = false;
  QnbRefusal refusal;  // when refused
  int linesRead = 0;   // lines consumed by the layout
  bool pileLayoutLoaded = false;
};

// Reads the decoded lines (UTF-8, no line ends) into `data` and `values`,
// which hold the open project's values on entry. Both are working copies:
// after a refusal they hold whatever was read so far and must be dropped.
QnbReadResult ReadQnbLines(const std::vector<std::string>& lines, InputData& data, QnbImportValues& values);

// The import of one file, called by FileCommands::ImportQnbData with
// ProjectFileName already set to the file's name. A file that cannot be
// opened or holds bytes that are not text, a PC pier, a pile row count that
// the program cannot hold, a count (rows, ranges, points, layers, loads,
// coefficients) or a plan dimension that holds no number, a count outside
// −32768..32767, and a file that ends before its last block are refused with
// one message and change nothing. A file read in full replaces the input data and the import-only
// values and ends like a file load: caption and ProjectName from
// ProjectFileName, PileLayoutLoaded = −1, DataChanged = 0, snapshot taken.
// FileVersion and CalcNeeded are not touched.
Status ReadQnbFile(ProgramState& state, UserInterface& ui, const std::string& path);

}  // namespace dravik::kelvane

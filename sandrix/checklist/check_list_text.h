#pragma once
// The text of the input-data check list (CHKLIST.TMP) as it is built: CP932
// bytes with '\n' line ends, one labelled line after another, page marks
// ("@" lines) between the pages. The section writers fill it in order.

#include <string>
#include <string_view>

#include "common/cp932_text.h"
#include "platform/result.h"

namespace dravik::sandrix {

class CDataBuilderDoc;

using batch::Sj;

class CheckListText {
 public:
  // A literal of the program, written as CP932.
  void Put(std::string_view utf8) { text_ += Sj(utf8); }
  // CP932 bytes as they stand (names and titles of the input).
  void PutBytes(std::string_view cp932) { text_ += cp932; }
  // printf with a literal format of the program; string arguments are CP932
  // bytes. Input texts are only ever arguments, never the format. A value
  // that is not a number of the run files (platform/file_numbers.h) is
  // remembered with its line, and the list is refused.
  void Printf(const char* utf8Format, ...) __attribute__((format(printf, 2, 3)));

  const std::string& Bytes() const { return text_; }
  // The line (from 1) of the first value that may not stand in the list; 0
  // when there is none.
  int UnwritableLine() const { return unwritableLine_; }

 private:
  std::string text_;
  int unwritableLine_ = 0;
};

// The sections, in the order of the list. Each fails only when a code of the
// input lies outside the table of names it selects from.
namespace check_list {

Status WriteBasicConditions1to3(const CDataBuilderDoc& doc, CheckListText& t);
// Corrosion, materials and seismic coefficient; writes the combination
// templates at its two insertion pages.
Status WriteBasicConditions4(const CDataBuilderDoc& doc, CheckListText& t);
// Limit-state design only.
void WriteBasicConditions5(const CDataBuilderDoc& doc, CheckListText& t);
void WriteSuperstructureShape(const CDataBuilderDoc& doc, CheckListText& t);
void WriteSlabAndBeams(const CDataBuilderDoc& doc, CheckListText& t);
Status WritePileDimensions(const CDataBuilderDoc& doc, CheckListText& t);
Status WriteSoilConditions(const CDataBuilderDoc& doc, CheckListText& t);
// The load situations of the frame run (beams checked without influence lines).
void WriteFrameLoads(const CDataBuilderDoc& doc, CheckListText& t);
void WriteSurchargeAndVehicles(const CDataBuilderDoc& doc, CheckListText& t);
// Beams checked with influence lines; writes the pile-head templates.
Status WriteBerthingAndPileHead(const CDataBuilderDoc& doc, CheckListText& t);

}  // namespace check_list
}  // namespace dravik::sandrix

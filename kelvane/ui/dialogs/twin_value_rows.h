#pragma once
// The rows of the two twin dialogs, without their grids: one value per beam
// span (the uplift coefficient k, 揚圧力係数kの設定) or per pile row (the
// number of piles counted, 杭の考慮) of direction d (0 parallel to the face
// line, 1 perpendicular). Rows are numbered from 1.

#include <cstdint>
#include <string>
#include <vector>

#include "kelvane/data/input_data.h"

namespace dravik::kelvane::ui {

// The direction label of Lbl_k(0).
std::string DirectionCaption(int d);

// The span count of direction d, never beyond the coefficients held.
int UpliftRowCount(const InputData& data, int d);
std::string UpliftRowLabel(int span);  // " スパン" + span right-aligned in 2
// The coefficient texts ("#0.0") of spans 1..UpliftRowCount; a coefficient
// that is exactly 0 becomes 1.0 in the data first.
std::vector<std::string> ShowUpliftCoefficients(InputData& data, int d);
// Spans 1..: the values given; true when a stored coefficient changed.
bool StoreUpliftCoefficients(InputData& data, int d, const std::vector<double>& values);
// Spans 1..: the values of the texts, a text that is still the one shown
// for a span keeping its stored coefficient; true when one changed.
bool StoreUpliftCoefficientTexts(InputData& data, int d, const std::vector<std::string>& texts);

// The number in the pile-row count box of direction d, rounded (halves to
// even) and limited to the row headers the pile grid holds; 0 when the box
// holds no positive number.
int PileCountRowCount(const InputData& data, int d, const std::string& boxText);
std::string PileCountSetupLabel(int row);  // " 杭" + row right-aligned in 2 + "列目"
std::string PileCountRowLabel(int row);    // row + "列目"
// The count texts ("#0") of rows 1..rows; a count of 0 becomes 1 in the data
// first.
std::vector<std::string> ShowPileCounts(InputData& data, int d, int rows);
// Rows 1..: the values given; true when a stored count changed.
bool StorePileCounts(InputData& data, int d, const std::vector<std::int16_t>& values);

}  // namespace dravik::kelvane::ui

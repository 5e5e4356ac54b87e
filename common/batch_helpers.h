#pragma once
// Helpers shared by the four batch programs: the line reader and token
// splitter with which they read their text input, the decimal rounding they
// apply to computed values, and a few numeric functions.
//
// The batch programs keep CP932 bytes as they are: a line is at most 255 bytes.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file_numbers.h"
#include "platform/result.h"
#include "platform/text_file.h"

namespace dravik::batch {

// Lines are read at most this many bytes at a time; a longer line comes back
// in pieces.
inline constexpr std::size_t kMaxLineBytes = 255;

// The rounding rule of RoundTo for this process: 0 is half up with the 0.501
// offset (the rule until a program sets it), any other value ties to even
// within a window. Set at most once per run from the input.
int RoundingSwitch();
void SetRoundingSwitch(int value);

// The next line (with its '\n' when it fits) that does not begin with '$'.
// At the end of the file `line` keeps its previous content (comment lines met
// on the way do not replace it), so a reader that runs past the end sees what
// is left of the last line again.
void ReadDataLine(std::string& line, platform::TextInFile& in);

// Takes the next token off the front of `line`. Blanks and commas separate
// tokens; a token in single quotes keeps its quotes and its blanks. The
// newline is not a separator: the last token of a line carries it. Returns 0
// (and leaves the line as it is) when the token is the end marker "-", else 1.
int NextCsvToken(std::string& line, std::string& token);
// The same on a view: `token` points into the line, `line` moves past it.
int NextCsvToken(std::string_view& line, std::string_view& token);

// 1 when a is a prefix of b (also when a is empty), else 0.
int IsTokenPrefix(const std::string& a, const std::string& b);

// Cuts `buf` at its first line end (LF or CR) among the first n bytes and to
// at most n − 1 bytes (n = 0 empties it).
void TrimNewline(std::string& buf, std::size_t n);

// The message of a reader whose field is not one number of
// platform::ReadFileNumber (with `integer`, of platform::ReadFileInteger):
// the file, the line (from 1) and the field (from 1) named, the token as it
// stands, or that the field is empty.
std::string NotOneFileNumber(const std::string& file, int line, int field, std::string_view token,
                             bool integer = false);

// The field (counted on from `field`) and text of the first token left on
// `line` after the fields a reader took; nothing when the rest of the line
// is blanks, commas, its line end or a comment that begins with '$'. A
// reader calls it before it leaves a data line: "1.0   abc" or a value too
// many would otherwise pass unseen.
struct LineFault {
  int Field = 0;
  std::string Token;
};
std::optional<LineFault> TextAfterLastField(std::string_view line, int field);

// The message of a reader whose line holds `token` in field `field` after
// the last field of its layout.
std::string TextAfterLastFieldMessage(const std::string& file, int line, int field, std::string_view token);

// The three two-digit numbers of a line of TIMEDATE, "yy/mm/dd" (separator
// '/') or "hh:nn:ss" (':'), at columns 0, 3 and 6; why not, naming the file,
// line (from 1) and field (from 1), when the line is laid out otherwise.
Result<std::array<int, 3>> TimeDateNumbers(std::string_view line, int lineNumber, char separator);

// Truncation toward zero to a 32-bit integer. Values outside the range or not
// finite give the nearest limit (0 for NaN).
int TruncToInt(double x);

// x to an integer power by repeated squaring.
double PowInt(double x, int k);

// x rounded to n decimals (negative n: tens, hundreds...) by the process's
// rounding rule. 0 stays 0; infinity and NaN come back as they are, and so
// does a value with more decimals asked than a double can hold.
double RoundTo(double x, int n);

// x rounded to n significant places counted from the first nonzero digit
// after the point when 0 < x < 1 (n decimals when x ≥ 1); m ≠ 0 rounds to m
// decimals instead.
double RoundSignificant(double x, int n, int m);

// St-Venant torsion coefficient of an a × b rectangle (first three odd terms).
double RectTorsionCoefficient(double a, double b);

// erf(x) by the composite Simpson rule with about 100 intervals per unit (an
// even count, rounded with RoundTo, so it follows the rounding rule). Zero
// for x ≤ 0, for an x so small that no interval runs, and for NaN; 1 from
// kErrorFunctionOne upward (erf is 1 to double precision there), infinity
// included.
inline constexpr double kErrorFunctionOne = 6.0;
double ErrorFunction(double x);

// The ratio the checks write where a demand meets no capacity at all (a limit
// of 0, a capacity the loads have used up): far beyond 1, so every reader
// judges it N.G., and short enough for the fields of every result file.
inline constexpr double kRatioWithoutCapacity = 99999.0;

// demand / limit, where a limit of 0 or below (nothing, or a capacity the
// permanent loads have already used up) allows nothing: no demand gives 0 and
// any positive demand kRatioWithoutCapacity, in place of 0/0, of an infinite
// ratio and of a negative ratio that would read as O.K.
double RatioToLimit(double demand, double limit);

}  // namespace dravik::batch

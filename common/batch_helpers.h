#pragma once
// Helpers shared by the four batch programs: the line reader and token
// splitter with which they read their text input, the decimal rounding they
// apply to computed values, and a few numeric functions.
//
// The batch programs keep CP932 bytes as they are: a line is at most 255 bytes.

#include <optional>
#include <string>
#include <string_view>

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

// The C library's number conversions of a token, always in the C locale:
// leading white space skipped, an optional sign, the longest decimal number
// prefix taken ("12abc" is 12, "1e" is 1), no number is 0. Atoi gives the
// nearest limit for a number beyond the int range; Atof gives ±HUGE_VAL for
// one too large for a double and 0 for one too small. The files hold no
// hexadecimal numbers: "0x1A" reads as 0.
int Atoi(std::string_view token);
double Atof(std::string_view token);

// A token of a run file read as a number: Atof's reading, when it is one the
// run files may hold (finite, below platform::kLargestFileNumber in
// magnitude); nothing for "inf", "nan", "1e308" or a number that overflows.
// A token without a number ("", "abc") keeps Atof's reading, 0.
std::optional<double> FileNumber(std::string_view token);

// A field of a run file that holds one number and nothing else, as the
// writers print them: blanks and the line end around it aside, an optional
// sign, digits with at most one decimal point (at least one digit) and an
// optional exponent, and a number the run files may hold (FileNumber); its
// value is Atof's. Nothing for an empty field, for "abc", "12x", "1 2",
// "inf", "0x1A" or "1e308": read as Atof reads them they would be 0, 12,
// 1 or an overflow, a value no writer put there.
std::optional<double> OneFileNumber(std::string_view token);

// Why a field is not one number (OneFileNumber): "the field is empty where a
// number belongs", "\"12x\" is not one number" or "\"1e308\" is not a finite
// number of the size these files hold".
std::string WhyNotOneFileNumber(std::string_view token);

// The message of a reader whose field is not one number (OneFileNumber):
// the file, the line (from 1) and the field (from 1) named, the token as it
// stands, or that the field is empty.
std::string NotOneFileNumber(const std::string& file, int line, int field, std::string_view token);

// The message of a reader that meets a token FileNumber refuses: the file,
// the line (from 1) and the field (from 1) named, the token as it stands.
std::string NotAFileNumber(const std::string& file, int line, int field, const std::string& token);

// The first token left on `line` (tokens as NextCsvToken takes them, up to a
// comment that begins with '$') that is a number and nothing else but one
// FileNumber refuses, with its field counted on from `field`; nothing when
// every one is a number the files hold or text ("infra" is text).
// A reader calls it before it leaves a data line, so that a field it does
// not use is no hiding place for a value that is not a number.
struct LineFault {
  int Field = 0;
  std::string Token;
};
std::optional<LineFault> UnreadNumberFault(std::string_view line, int field);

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

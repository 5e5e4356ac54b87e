#include "common/batch_helpers.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/file_numbers.h"

namespace dravik::batch {
namespace {

// Rule 0 until the input selects another one.
int g_roundingSwitch = 0;

}  // namespace

int RoundingSwitch() { return g_roundingSwitch; }

void SetRoundingSwitch(int value) { g_roundingSwitch = value; }

void ReadDataLine(std::string& line, platform::TextInFile& in) {
  // Read into a scratch buffer so that comment lines skipped on the way to
  // the end of the file never replace what the caller holds. The line is
  // copied rather than the buffers swapped: each keeps its own block, so
  // the caller's line never leaves with the block of this thread's buffer
  // (a reader that ends then gives back a block it did not take, which the
  // fuzzers' leak check takes for a leak and reruns the input).
  thread_local std::string read;
  do {
    if (!in.GetLine(read, kMaxLineBytes)) return;
  } while (!read.empty() && read.front() == '$');
  line.assign(read);
}

int NextCsvToken(std::string_view& line, std::string_view& token) {
  const std::size_t size = line.size();
  std::size_t pos = 0;
  while (pos < size && (line[pos] == ' ' || line[pos] == ',')) ++pos;

  const std::size_t start = pos;
  if (pos < size && line[pos] == '\'') {
    ++pos;
    while (pos < size && line[pos] != '\'' && line[pos] != ',') ++pos;
    if (pos < size && line[pos] == '\'') ++pos;  // the closing quote belongs to the token
  } else {
    // The newline is not a separator, so the last token of a line keeps it.
    while (pos < size && line[pos] != ' ' && line[pos] != ',') ++pos;
  }
  token = line.substr(start, pos - start);

  // The end marker stays in the line: every further read meets it again.
  if (token == "-") return 0;
  line.remove_prefix(pos);
  return 1;
}

int NextCsvToken(std::string& line, std::string& token) {
  std::string_view rest = line, taken;
  const int more = NextCsvToken(rest, taken);
  token.assign(taken);
  line.erase(0, line.size() - rest.size());
  return more;
}

int IsTokenPrefix(const std::string& a, const std::string& b) {
  return a.size() <= b.size() && b.compare(0, a.size(), a) == 0 ? 1 : 0;
}

void TrimNewline(std::string& buf, std::size_t n) {
  if (n == 0) {
    buf.clear();
    return;
  }
  const std::size_t limit = std::min(n, buf.size());
  for (std::size_t i = 0; i < limit; ++i) {
    if (buf[i] == '\n' || buf[i] == '\r') {
      buf.resize(i);
      break;
    }
  }
  if (buf.size() > n - 1) buf.resize(n - 1);
}

int TruncToInt(double x) {
  if (std::isnan(x)) return 0;
  // Everything above −2147483649 and below 2147483648 truncates into range.
  if (!(x > -2147483649.0)) return INT_MIN;
  if (!(x < 2147483648.0)) return INT_MAX;
  return static_cast<int>(x);
}

double PowInt(double x, int k) {
  double result = 1.0;
  // Unsigned, so that the magnitude of INT_MIN is representable.
  unsigned int m = k < 0 ? 0u - static_cast<unsigned int>(k) : static_cast<unsigned int>(k);
  while (m != 0) {
    if (m & 1u) result *= x;
    m >>= 1;
    x *= x;
  }
  return k < 0 ? 1.0 / result : result;
}

double RoundTo(double x, int n) {
  if (!std::isfinite(x)) return x;
  const double v = std::fabs(x);
  if (v == 0.0) return 0.0;

  const double s = PowInt(10.0, n);
  const double y = v * s;
  // A scale that underflows means rounding to a power of ten far above the
  // value: it rounds to 0. One that overflows means more decimals than the
  // double holds: the value is already exact at that precision.
  if (y == 0.0) return 0.0;
  if (!std::isfinite(y)) return x;

  double r = 0.0;
  if (RoundingSwitch() == 0) {
    // Half up, and fractions from 0.499 upward count as a half.
    r = std::floor(y + 0.501);
  } else {
    // Ties to even within ±0.0001 of the half, after a correction of one
    // unit in the 16th significant digit against representation error.
    const int e = TruncToInt(std::log10(y));
    const double c = 1.0 / PowInt(10.0, 15 - e);
    const double l = std::floor(y + c);
    const double f = y - l;
    if (f > 0.4999 && f < 0.5001) {
      // The parity of l itself, so that integers beyond the int range still
      // go to the even neighbour.
      r = std::fmod(l, 2.0) == 0.0 ? l : l + 1.0;
    } else {
      r = std::floor(y + c + 0.5);
    }
  }
  const double rounded = r / s;
  return x < 0 ? -rounded : rounded;
}

double RoundSignificant(double x, int n, int m) {
  if (m != 0) return RoundTo(x, m);
  // One more decimal for every factor of ten that brings x to at least 1.
  int k = 0;
  double scaled = x;
  while (scaled < 1.0 && k < 100) {
    scaled *= 10.0;
    ++k;
  }
  const long long decimals = static_cast<long long>(n) + k;
  return RoundTo(x, decimals > INT_MAX ? INT_MAX : static_cast<int>(decimals));
}

double RectTorsionCoefficient(double a, double b) {
  const double pi = std::acos(-1.0);
  const double q = pi * a / (2.0 * b);
  const double series =
      std::tanh(q) + std::tanh(3.0 * q) / PowInt(3.0, 5) + std::tanh(5.0 * q) / PowInt(5.0, 5);
  return 1.0 / 3.0 - (64.0 * b / (PowInt(pi, 5) * a)) * series;
}

double ErrorFunction(double x) {
  // No interval runs at or below zero nor for a value so small that the
  // count rounds to zero; a NaN is treated the same way.
  if (!(x > 0.0)) return 0.0;
  // erf is 1 to double precision from 6 on; the sum is not run there, which
  // also keeps the interval count bounded for huge or infinite arguments.
  if (x >= kErrorFunctionOne) return 1.0;

  double intervals = RoundTo(100.0 * x, 0);
  if (TruncToInt(intervals) % 2 != 0) intervals += 1.0;

  const double h = x / intervals;
  auto f = [](double t) { return std::exp(-t * t); };
  double sum = 0.0;
  double left = f(0.0);
  for (int i = 0; i < intervals / 2; ++i) {
    const double mid = f((2 * i + 1) * h);
    const double right = f((2 * i + 2) * h);
    sum += h * (left + 4.0 * mid + right) / 3.0;
    left = right;
  }
  return sum * 2.0 / std::sqrt(std::acos(-1.0));
}

std::string NotOneFileNumber(const std::string& file, int line, int field, std::string_view token, bool integer) {
  return file + " line " + std::to_string(line) + " field " + std::to_string(field) + ": " +
         platform::WhyNotFileNumber(token, integer);
}

std::optional<LineFault> TextAfterLastField(std::string_view line, int field) {
  std::string_view token;
  while (!line.empty()) {
    const std::size_t before = line.size();
    const int more = NextCsvToken(line, token);
    ++field;
    const std::size_t first = token.find_first_not_of(" \t\r\n");
    if (first != std::string_view::npos) {
      // A comment, or the end marker of a record, closes the line.
      if (token[first] == '$' || more == 0) break;
      std::string shown(token.substr(first));
      TrimNewline(shown, shown.size() + 1);
      return LineFault{field, shown};
    }
    if (more == 0 || line.size() == before) break;
  }
  return std::nullopt;
}

std::string TextAfterLastFieldMessage(const std::string& file, int line, int field, std::string_view token) {
  return file + " line " + std::to_string(line) + " field " + std::to_string(field) + ": \"" + std::string(token) +
         "\" follows the last field of the line";
}

Result<std::array<int, 3>> TimeDateNumbers(std::string_view line, int lineNumber, char separator) {
  std::string text(line);
  TrimNewline(text, text.size() + 1);
  std::array<int, 3> numbers{};
  for (std::size_t k = 0; k < numbers.size(); ++k) {
    const std::string field = 3 * k < text.size() ? text.substr(3 * k, 2) : std::string();
    const std::optional<int> value = platform::ReadFileInteger(field);
    if (!value) return Fail(NotOneFileNumber("TIMEDATE", lineNumber, static_cast<int>(k) + 1, field, true));
    if (field.size() != 2 || field[0] < '0' || field[0] > '9') {
      return Fail("TIMEDATE line " + std::to_string(lineNumber) + " field " + std::to_string(k + 1) + ": \"" + field +
                  "\" is not two digits");
    }
    numbers[k] = *value;
  }
  if (text.size() != 8 || text[2] != separator || text[5] != separator) {
    return Fail("TIMEDATE line " + std::to_string(lineNumber) + ": \"" + text + "\" is not laid out as " +
                (separator == '/' ? "yy/mm/dd" : "hh:nn:ss"));
  }
  return numbers;
}

double RatioToLimit(double demand, double limit) {
  if (limit <= 0.0) {
    if (demand == 0.0) return 0.0;
    if (demand > 0.0) return kRatioWithoutCapacity;
  }
  return demand / limit;
}

}  // namespace dravik::batch

#pragma once
// The lines of a beam check file, each a printf format and its values. A
// value that is not a finite number cannot be read back by the programs that
// read these files, so the first one stops the writing: nothing more is
// printed and its line number is kept for the message.

#include <cmath>
#include <type_traits>

#include "platform/text_file.h"

namespace dravik::torvane {

class CheckFileLines {
 public:
  explicit CheckFileLines(platform::TextOutFile& out) : out_(out) {}

  template <class... V>
  void Line(const char* format, V... values) {
    ++line_;
    if (badLine_ != 0) return;
    if (!(Finite(values) && ...)) {
      badLine_ = line_;
      return;
    }
    out_.Printf(format, values...);
  }

  // The number (from 1) of the first line with a value that is not finite,
  // 0 while every line has been written.
  int BadLine() const { return badLine_; }

 private:
  template <class V>
  static bool Finite(V v) {
    if constexpr (std::is_floating_point_v<V>) {
      return std::isfinite(v);
    } else {
      return true;
    }
  }

  platform::TextOutFile& out_;
  int line_ = 0;
  int badLine_ = 0;
};

}  // namespace dravik::torvane

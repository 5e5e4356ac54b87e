#pragma once
// The lines of a beam check file, each a printf format and its values. A
// value that is not a finite number cannot be read back by the programs that
// read these files, so the first one stops the writing: nothing more is
// printed and its line number is kept for the message. The one exception is
// declared by its item type: a required tension area without a root.

#include <cmath>
#include <cstdio>
#include <string_view>
#include <type_traits>

#include "platform/file_numbers.h"
#include "platform/text_file.h"

namespace dravik::torvane {

// The required tension area of a side (mm², "%.3f"), written through a "%s"
// of the line's format. Where the design moment is beyond what any bars can
// give the section the area has no root and is not a number: the item then
// says so (platform::kNoRootItem) and the bending ratio, above 1, gives the
// verdict. An infinite area is no such case and stops the writing.
class RequiredAreaItem {
 public:
  explicit RequiredAreaItem(double mm2) : writable_(std::isfinite(mm2) || std::isnan(mm2)) {
    if (std::isnan(mm2)) {
      std::snprintf(text_, sizeof text_, "%.*s", static_cast<int>(platform::kNoRootItem.size()),
                    platform::kNoRootItem.data());
    } else {
      std::snprintf(text_, sizeof text_, "%.3f", mm2);
    }
  }
  bool Writable() const { return writable_; }
  const char* Text() const { return text_; }

 private:
  // "%.3f" of any double fits: at most 309 digits before the point.
  char text_[320];
  bool writable_;
};

class CheckFileLines {
 public:
  explicit CheckFileLines(platform::TextOutFile& out) : out_(out) {}

  template <class... V>
  void Line(const char* format, V... values) {
    ++line_;
    if (badLine_ != 0) return;
    if (!(Writable(values) && ...)) {
      badLine_ = line_;
      return;
    }
    out_.Printf(format, Argument(values)...);
  }

  // The number (from 1) of the first line with a value that is not finite,
  // 0 while every line has been written.
  int BadLine() const { return badLine_; }

 private:
  template <class V>
  static bool Writable(const V& v) {
    if constexpr (std::is_same_v<V, RequiredAreaItem>) {
      return v.Writable();
    } else if constexpr (std::is_floating_point_v<V>) {
      return std::isfinite(v);
    } else {
      return true;
    }
  }
  template <class V>
  static V Argument(V v) {
    return v;
  }
  static const char* Argument(const RequiredAreaItem& item) { return item.Text(); }

  platform::TextOutFile& out_;
  int line_ = 0;
  int badLine_ = 0;
};

}  // namespace dravik::torvane

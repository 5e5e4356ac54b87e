#pragma once
// The item syntax of the influence tables and the moving-load effect tables
// that the frame analysis and the effect program write into the program
// folder: items one after the other, each ended by a comma or a line end, so
// only their order counts. Numbers in the C locale; a text item runs to the
// next comma or line end.
//
// Each read answers nothing when it fails (the file could not be opened, it
// has ended, or the item is not what was asked for); a failed item has still
// been taken, so the reading stays in step with the table.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dravik::kelvane::ui {

class InfluenceItemReader {
 public:
  // Reads the whole CP932 file; a file that cannot be opened reads as no items.
  explicit InfluenceItemReader(const std::filesystem::path& path);
  // The items of a text already in memory (UTF-8), for tests and fuzzing.
  static InfluenceItemReader FromText(const std::string& text);

  bool Opened() const { return opened_; }
  bool AtEnd() const { return next_ >= items_.size(); }
  // Items not read yet: a count announcing more blocks than the rest of the
  // file can hold is damaged, and sizing tables by it would only take memory.
  std::size_t Remaining() const { return items_.size() - next_; }

  // A number: the whole item, blanks around it allowed.
  std::optional<double> Real();
  // A whole number of 16 bits ("3", "3.000"); nothing for "2.5".
  std::optional<std::int16_t> Int();
  // A count: a whole number from 0 to 32766.
  std::optional<std::int16_t> Count();
  std::optional<std::string> Text();

 private:
  // Where an item stands in text_.
  struct Item {
    std::size_t begin = 0;
    std::size_t size = 0;
  };

  InfluenceItemReader() = default;
  // The next item as one whole number (platform::ReadFileInteger).
  std::optional<int> WholeNumber();
  // Splits text_, its lines each ended by a line end, into the items.
  void SplitItems();
  const Item* Next();
  std::string_view View(const Item& item) const { return std::string_view(text_).substr(item.begin, item.size); }

  bool opened_ = false;
  // The items one after the other, each ended by a NUL, so that a number is
  // converted where it stands; a table of a few thousand items is then one
  // text and one list rather than a text for every item.
  std::string text_;
  std::vector<Item> items_;
  std::size_t next_ = 0;
};

}  // namespace dravik::kelvane::ui

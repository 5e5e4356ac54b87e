#include "fennick/effect_result_files.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "fennick/moving_load_search.h"
#include "platform/file_numbers.h"
#include "platform/simple_format.h"
#include "platform/text_file.h"

namespace dravik::fennick {
namespace {

// The lines of checking point i in a result block: the number of vehicles
// acting together and the governing value, each placement and its axles.
// Written line by line only where a number is refused: PointText writes the
// same lines.
void WriteResultPoint(platform::TextOutFile& out, const CEffectVehicle& vehicle, int k, int s, ForceKind kind,
                      int i) {
  const PlacementList& list = vehicle.SelectPlacementList(k, s, kind, i);
  out.Printf("%d,%s,%.3f\n", static_cast<int>(list.size()), kActingCountLabel, vehicle.SelectValue(k, s, kind, i));
  for (const CLoadPlacement& placement : list) {
    out.Printf("%d,%.3f,%d\n", placement.AxleCount, placement.StartPosition, placement.Reversed);
    for (int j = 0; j < placement.AxleCount; ++j) {
      out.Printf("%.3f,%.6f,%.3f\n", placement.Positions[j], placement.Ordinates[j], placement.Products[j]);
    }
  }
}

// One line of a result table, its fields written one by one with no format
// to read: integers and the run files' reals as printf's %d and %.<n>f write
// them, the fields parted by commas, CR LF at the end as the file holds it.
class CsvLine {
 public:
  CsvLine& Int(int value) {
    Comma();
    at_ = std::to_chars(at_, at_ + 11, value).ptr;
    return *this;
  }
  CsvLine& Real(double value, int decimals) {
    Comma();
    if (char* end = platform::WriteFileNumber(at_, value, decimals)) {
      at_ = end;
    } else {
      usable_ = false;
    }
    return *this;
  }
  CsvLine& Text(std::string_view text) {
    Comma();
    at_ = std::copy(text.begin(), text.end(), at_);
    return *this;
  }
  // Appends the line to `text`; false, with nothing appended, when it holds
  // a number the run files may not hold.
  bool AppendTo(std::string& text) {
    if (!usable_) return false;
    *at_++ = '\r';
    *at_++ = '\n';
    text.append(bytes_, static_cast<std::size_t>(at_ - bytes_));
    return true;
  }

 private:
  void Comma() {
    if (at_ != bytes_) *at_++ = ',';
  }

  // Three fields (the label is shorter than a number), two commas, CR LF.
  char bytes_[3 * platform::kFileNumberRoom + 4];
  char* at_ = bytes_;
  bool usable_ = true;
};

// The bytes of WriteResultPoint for one checking point, formatted apart from
// its file so that the points can be formatted side by side. A number the
// run files may not hold leaves the text unusable (the table is then written
// line by line, and refused naming the line).
class PointText {
 public:
  // Formats the lines anew, in the storage of the text before.
  void Format(const CEffectVehicle& vehicle, int k, int s, ForceKind kind, int i);
  std::string_view Text() const { return text_; }
  bool Usable() const { return usable_; }

 private:
  std::string text_;
  bool usable_ = false;
};

void PointText::Format(const CEffectVehicle& vehicle, int k, int s, ForceKind kind, int i) {
  const PlacementList& list = vehicle.SelectPlacementList(k, s, kind, i);
  // A line of the run files' numbers rarely passes 32 bytes.
  std::size_t lines = 1;
  for (const CLoadPlacement& placement : list) lines += 1 + static_cast<std::size_t>(std::max(placement.AxleCount, 0));
  text_.clear();
  text_.reserve(lines * 32);
  usable_ = CsvLine()
                .Int(static_cast<int>(list.size()))
                .Text(kActingCountLabel)
                .Real(vehicle.SelectValue(k, s, kind, i), 3)
                .AppendTo(text_);
  for (const CLoadPlacement& placement : list) {
    if (!usable_) return;
    usable_ =
        CsvLine().Int(placement.AxleCount).Real(placement.StartPosition, 3).Int(placement.Reversed).AppendTo(text_);
    for (int j = 0; j < placement.AxleCount && usable_; ++j) {
      usable_ = CsvLine()
                    .Real(placement.Positions[j], 3)
                    .Real(placement.Ordinates[j], 6)
                    .Real(placement.Products[j], 3)
                    .AppendTo(text_);
    }
  }
}

// The lines of every checking point of every result block of both large
// tables, formatted side by side while the two tables are written: most of
// the bytes of a run. The pieces (one checking point of one block each) are
// formatted in the order the tables hold them, each table's writer takes
// its own in that order, and a piece is formatted in the text of the piece
// `ahead_` before it once that one is written: the formatters keep no more
// than `ahead_` pieces ahead of the writers, and the same `ahead_` texts serve
// the whole run, rather than new memory being touched (and handed back to
// the system) for every piece.
//
// No wait is ever for good: the lowest piece not yet formatted waits for a
// piece `ahead_` before it, which its writer has taken unless that writer
// waits for an earlier piece of its own, formatted already. A writer that
// stops early still takes the rest of its pieces, unformatted (Finish).
class FormattedPoints {
 public:
  explicit FormattedPoints(const CEffectDoc& doc)
      : doc_(doc),
        points_(static_cast<std::size_t>(std::max(doc.CheckingPointCount, 0))),
        pieces_(doc.Vehicles.size() * 8 * points_) {
    const int threads = static_cast<int>(std::min<std::size_t>(EffectSearchThreads(), pieces_));
    ahead_ = kAheadPerThread * static_cast<std::size_t>(std::max(threads, 1));
    slots_ = std::make_unique<Slot[]>(ahead_);
    for (std::size_t n = 0; n < ahead_; ++n) slots_[n].Free.store(n, std::memory_order_relaxed);
    for (int t = 0; t < threads; ++t) pool_.emplace_back([this] { Format(); });
  }
  ~FormattedPoints() {
    Finish(ForceKind::Moment);
    Finish(ForceKind::Shear);
    for (std::thread& thread : pool_) thread.join();
  }
  FormattedPoints(const FormattedPoints&) = delete;
  FormattedPoints& operator=(const FormattedPoints&) = delete;

  // The next piece of the table of `kind`, once formatted; Written() gives
  // it back. A table's writer takes its pieces in the order the table holds
  // them (vehicle, k, s, checking point), and no one else does.
  const PointText& Next(ForceKind kind) {
    const std::size_t n = NextIndex(kind);
    Slot& slot = slots_[n % ahead_];
    for (std::size_t ready = slot.Ready.load(std::memory_order_acquire); ready != n + 1;
         ready = slot.Ready.load(std::memory_order_acquire)) {
      slot.Ready.wait(ready, std::memory_order_acquire);
    }
    return slot.Text;
  }
  // The writer of the table of `kind` is done with its piece from Next().
  void Written(ForceKind kind) {
    const std::size_t n = NextIndex(kind);
    ++taken_[Table(kind)];
    Slot& slot = slots_[n % ahead_];
    slot.Free.store(n + ahead_, std::memory_order_release);
    slot.Free.notify_all();
  }
  // The writer of the table of `kind` takes no more of its pieces: the rest
  // are given back as they come, not formatted unless begun already. Called
  // by the table's writer, or once it is done.
  void Finish(ForceKind kind) {
    const int table = Table(kind);
    finished_[table].store(true, std::memory_order_release);
    while (taken_[table] < pieces_ / 2) {
      Next(kind);
      Written(kind);
    }
  }

 private:
  // Pieces formatted ahead of the writers, at most, per formatter: enough
  // to keep each busy while the writers take them, and seldom waiting on
  // them (a piece's text is a few kilobytes).
  static constexpr std::size_t kAheadPerThread = 32;

  struct Slot {
    // The piece whose text this is: piece n may be formatted here once Free
    // is n, and is formatted (or passed over) once Ready is n + 1.
    std::atomic<std::size_t> Free{0};
    std::atomic<std::size_t> Ready{0};
    PointText Text;
  };

  // The piece the writer of the table of `kind` takes next: of its pieces,
  // four blocks a vehicle, the one after those taken.
  std::size_t NextIndex(ForceKind kind) const {
    const std::size_t taken = taken_[Table(kind)];
    const std::size_t block = taken / points_;
    const std::size_t table = kind == ForceKind::Moment ? 0 : 4;
    return (8 * (block / 4) + table + block % 4) * points_ + taken % points_;
  }
  static int Table(ForceKind kind) { return kind == ForceKind::Moment ? 0 : 1; }

  void Format() {
    for (std::size_t n = next_++; n < pieces_; n = next_++) {
      Slot& text = slots_[n % ahead_];
      for (std::size_t free = text.Free.load(std::memory_order_acquire); free != n;
           free = text.Free.load(std::memory_order_acquire)) {
        text.Free.wait(free, std::memory_order_acquire);
      }
      const std::size_t block = n / points_;
      const int slot = static_cast<int>(block % 8);
      const ForceKind kind = slot < 4 ? ForceKind::Moment : ForceKind::Shear;
      // A table whose writer stops early wants no more texts.
      if (!finished_[Table(kind)].load(std::memory_order_acquire)) {
        text.Text.Format(doc_.Vehicles[block / 8], slot % 4 / 2, slot % 2, kind, static_cast<int>(n % points_));
      }
      text.Ready.store(n + 1, std::memory_order_release);
      text.Ready.notify_all();
    }
  }

  const CEffectDoc& doc_;
  std::size_t points_;
  std::size_t pieces_;
  std::size_t ahead_ = 0;
  std::unique_ptr<Slot[]> slots_;
  // Per table (moment, shear): the pieces its writer has taken, and whether
  // it takes no more.
  std::size_t taken_[2] = {0, 0};
  std::atomic<bool> finished_[2] = {false, false};
  std::atomic<std::size_t> next_{0};
  std::vector<std::thread> pool_;
};

// One result block: the count line, then the lines of every checking point,
// from their formatted pieces where there are some. False when a piece holds
// a number the files may not hold: the table is then written line by line.
bool WriteResultBlock(platform::TextOutFile& out, const CEffectDoc& doc, std::size_t vehicle, int k, int s,
                      ForceKind kind, FormattedPoints* formatted) {
  const CEffectVehicle& v = doc.Vehicles[vehicle];
  out.Printf("%d,%s - %s - %s\n", doc.CheckingPointCount, v.Name.c_str(), kDirectionLabels[k], kSignLabels[s]);
  for (int i = 0; i < doc.CheckingPointCount; ++i) {
    if (formatted) {
      const PointText& piece = formatted->Next(kind);
      if (!piece.Usable()) return false;
      out.WriteRaw(piece.Text());
      formatted->Written(kind);
    } else {
      WriteResultPoint(out, v, k, s, kind, i);
    }
  }
  return true;
}

Status Open(platform::TextOutFile& out, const std::filesystem::path& folder, const char* name) {
  if (!out.Open(folder / name)) return Fail(std::string(name) + " cannot be created: " + out.OpenFailureReason());
  return {};
}

Status WriteMomentEffects(const std::filesystem::path& folder, const CEffectDoc& doc,
                          FormattedPoints* formatted) {
  platform::TextOutFile out;
  if (auto s = Open(out, folder, kMomentEffectFile); !s) return s;
  out.Printf("%d,%d,%d\n", static_cast<int>(doc.Vehicles.size()), doc.InfluenceSettlement, doc.CraneInfluenceOption);
  for (std::size_t v = 0; v < doc.Vehicles.size(); ++v) {
    const CEffectVehicle& vehicle = doc.Vehicles[v];
    out.Printf("%.3f,%.3f,%d,%s\n", vehicle.WidthExtent, vehicle.LengthExtent, vehicle.Series, vehicle.Name.c_str());
    for (int k = 0; k < 2; ++k) {
      const CLoadPlacement& line = vehicle.LoadLines[k];
      out.Printf("%d\n", line.AxleCount);
      for (int j = 0; j < line.AxleCount; ++j) out.Printf("%.3f,%.3f\n", line.Ordinates[j], line.Products[j]);
      for (int s = 0; s < 2; ++s) {
        if (!WriteResultBlock(out, doc, v, k, s, ForceKind::Moment, formatted)) {
          out.Abandon();
          formatted->Finish(ForceKind::Moment);
          return WriteMomentEffects(folder, doc, nullptr);
        }
      }
    }
  }
  // The file counts the lines it formats, not those of the pieces: should
  // another line be refused or a write fail, the table is written again
  // line by line, which names the line or the failure rightly.
  if (formatted && !out.Good()) {
    out.Abandon();
    return WriteMomentEffects(folder, doc, nullptr);
  }
  return out.Commit();
}

Status WriteShearEffects(const std::filesystem::path& folder, const CEffectDoc& doc,
                         FormattedPoints* formatted) {
  platform::TextOutFile out;
  if (auto s = Open(out, folder, kShearEffectFile); !s) return s;
  out.Printf("%d\n", static_cast<int>(doc.Vehicles.size()));
  for (std::size_t v = 0; v < doc.Vehicles.size(); ++v) {
    for (int k = 0; k < 2; ++k) {
      for (int s = 0; s < 2; ++s) {
        if (!WriteResultBlock(out, doc, v, k, s, ForceKind::Shear, formatted)) {
          out.Abandon();
          formatted->Finish(ForceKind::Shear);
          return WriteShearEffects(folder, doc, nullptr);
        }
      }
    }
  }
  // As in WriteMomentEffects.
  if (formatted && !out.Good()) {
    out.Abandon();
    return WriteShearEffects(folder, doc, nullptr);
  }
  return out.Commit();
}

Status WriteLoadPositions(const std::filesystem::path& folder, const CEffectDoc& doc) {
  platform::TextOutFile out;
  if (auto s = Open(out, folder, kLoadPositionFile); !s) return s;
  out.Printf("%d\n", static_cast<int>(doc.Vehicles.size()));
  for (const CEffectVehicle& vehicle : doc.Vehicles) {
    out.Printf("%d,%d,%.3f,%.3f\n", vehicle.Series, vehicle.Condition, vehicle.ExtraValue, vehicle.RatedLoad);
    // Two support-part lines per support: its two sides.
    const int supports = doc.SupportLineCount / 2;
    for (int k = 0; k < 2; ++k) {
      for (int s = 0; s < 2; ++s) {
        out.Printf("%d\n", supports);
        for (int m = 0; m < supports; ++m) {
          out.Printf("%.3f,%.3f,%.3f,%.3f\n", vehicle.SelectValue(k, s, ForceKind::Shear, 2 * m),
                     vehicle.SelectValue(k, s, ForceKind::Moment, 2 * m),
                     vehicle.SelectValue(k, s, ForceKind::Shear, 2 * m + 1),
                     vehicle.SelectValue(k, s, ForceKind::Moment, 2 * m + 1));
        }
      }
    }
    for (int k = 0; k < 2; ++k) {
      for (int s = 0; s < 2; ++s) {
        out.Printf("%d\n", doc.SpanLineCount);
        for (int i = doc.SupportLineCount; i < doc.CheckingPointCount; ++i) {
          out.Printf("%.3f,%.3f\n", vehicle.SelectValue(k, s, ForceKind::Shear, i),
                     vehicle.SelectValue(k, s, ForceKind::Moment, i));
        }
      }
    }
  }
  return out.Commit();
}

}  // namespace

Status WriteEffectFiles(const std::filesystem::path& folder, const CEffectDoc& doc) {
  // The lines of the checking points are formatted side by side while the
  // tables are written; a number the files may not hold sends its table
  // back to line-by-line writing, which refuses the file naming that line.
  FormattedPoints points(doc);
  FormattedPoints* formatted = &points;
  // The two large tables share nothing: they are written side by side.
  Status shear;
  // Whatever way a writer ends, its table takes no more pieces.
  std::thread shearWriter([&] {
    shear = WriteShearEffects(folder, doc, formatted);
    points.Finish(ForceKind::Shear);
  });
  Status moment = WriteMomentEffects(folder, doc, formatted);
  points.Finish(ForceKind::Moment);
  shearWriter.join();
  if (!moment) return moment;
  if (!shear) return shear;
  return WriteLoadPositions(folder, doc);
}

}  // namespace dravik::fennick

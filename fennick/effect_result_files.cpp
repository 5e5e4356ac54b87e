#include "fennick/effect_result_files.h"

#include <algorithm>
#include <atomic>
#include <cstdarg>
#include <cstdio>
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

// The text of a part of a result table, formatted apart from its file so
// that the parts can be formatted side by side: the conversions of
// TextOutFile::Printf, and a note of any number the run files may not hold
// (the file is then written line by line, and refused naming the line, as
// without this text).
class PointText {
 public:
  // Set, by the thread that formatted it, once the text is complete.
  std::atomic<bool> Ready{false};

  void Printf(const char* format, ...) __attribute__((format(printf, 2, 3)));
  // Room for `bytes` of text, so that the text is not copied as it grows.
  void Reserve(std::size_t bytes) { text_.reserve(bytes); }
  std::string_view Text() const { return text_; }
  // False when the text holds a number the run files may not hold, or could
  // not be formatted.
  bool Usable() const { return usable_; }
  // Gives the storage back once the text is written.
  void Release() { std::string().swap(text_); }

 private:
  std::string text_;
  bool usable_ = true;
};

void PointText::Printf(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list check;
  va_copy(check, args);
  if (platform::FirstUnwritableNumber(format, check)) usable_ = false;
  va_end(check);
  va_list again;
  va_copy(again, args);
  const std::size_t size = text_.size();
  if (!platform::AppendSimpleFormat(text_, format, args)) {
    text_.resize(size);
    va_list sizing;
    va_copy(sizing, again);
    const int n = std::vsnprintf(nullptr, 0, format, sizing);
    va_end(sizing);
    if (n < 0) {
      usable_ = false;
    } else {
      text_.resize(size + static_cast<std::size_t>(n) + 1);
      std::vsnprintf(text_.data() + size, static_cast<std::size_t>(n) + 1, format, again);
      text_.resize(size + static_cast<std::size_t>(n));
    }
  }
  va_end(again);
  va_end(args);
}

// The lines of checking point i in a result block: the number of vehicles
// acting together and the governing value, each placement and its axles.
// `Out` is platform::TextOutFile or PointText.
template <class Out>
void WriteResultPoint(Out& out, const CEffectVehicle& vehicle, int k, int s, ForceKind kind, int i) {
  const PlacementList& list = vehicle.SelectPlacementList(k, s, kind, i);
  out.Printf("%d,%s,%.3f\n", static_cast<int>(list.size()), kActingCountLabel, vehicle.SelectValue(k, s, kind, i));
  for (const CLoadPlacement& placement : list) {
    out.Printf("%d,%.3f,%d\n", placement.AxleCount, placement.StartPosition, placement.Reversed);
    for (int j = 0; j < placement.AxleCount; ++j) {
      out.Printf("%.3f,%.6f,%.3f\n", placement.Positions[j], placement.Ordinates[j], placement.Products[j]);
    }
  }
}

// The lines of every checking point of every result block of both large
// tables, formatted side by side while the two tables are written: most of
// the bytes of a run. The pieces (one checking point of one block each) are
// formatted in the order the tables hold them, and each is given back once
// written, so that the text in flight stays small and its storage is used
// again rather than new memory touched for all of it.
class FormattedPoints {
 public:
  explicit FormattedPoints(const CEffectDoc& doc)
      : doc_(doc),
        points_(static_cast<std::size_t>(std::max(doc.CheckingPointCount, 0))),
        pieces_(doc.Vehicles.size() * 8 * points_) {
    const int threads = static_cast<int>(std::min<std::size_t>(EffectSearchThreads(), pieces_.size()));
    for (int t = 0; t < threads; ++t) pool_.emplace_back([this] { Format(); });
  }
  ~FormattedPoints() {
    for (std::thread& thread : pool_) thread.join();
  }
  FormattedPoints(const FormattedPoints&) = delete;
  FormattedPoints& operator=(const FormattedPoints&) = delete;

  // The piece of checking point i of block (vehicle, k, s, kind), once
  // formatted.
  PointText& Piece(std::size_t vehicle, int k, int s, ForceKind kind, int i) {
    const std::size_t slot = (kind == ForceKind::Moment ? 0 : 4) + static_cast<std::size_t>(2 * k + s);
    PointText& piece = pieces_[(8 * vehicle + slot) * points_ + static_cast<std::size_t>(i)];
    piece.Ready.wait(false, std::memory_order_acquire);
    return piece;
  }

 private:
  void Format() {
    for (std::size_t n = next_++; n < pieces_.size(); n = next_++) {
      const std::size_t block = n / points_;
      const int slot = static_cast<int>(block % 8);
      const ForceKind kind = slot < 4 ? ForceKind::Moment : ForceKind::Shear;
      const CEffectVehicle& vehicle = doc_.Vehicles[block / 8];
      const int k = slot % 4 / 2;
      const int s = slot % 2;
      const int i = static_cast<int>(n % points_);
      // A line of the run files' numbers rarely passes 32 bytes.
      std::size_t lines = 1;
      for (const CLoadPlacement& placement : vehicle.SelectPlacementList(k, s, kind, i)) {
        lines += 1 + static_cast<std::size_t>(std::max(placement.AxleCount, 0));
      }
      pieces_[n].Reserve(lines * 32);
      WriteResultPoint(pieces_[n], vehicle, k, s, kind, i);
      pieces_[n].Ready.store(true, std::memory_order_release);
      pieces_[n].Ready.notify_all();
    }
  }

  const CEffectDoc& doc_;
  std::size_t points_;
  std::vector<PointText> pieces_;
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
      PointText& piece = formatted->Piece(vehicle, k, s, kind, i);
      if (!piece.Usable()) return false;
      out.Write(piece.Text());
      piece.Release();
    } else {
      WriteResultPoint(out, v, k, s, kind, i);
    }
  }
  return true;
}

Status Open(platform::TextOutFile& out, const std::filesystem::path& folder, const char* name) {
  if (!out.Open(folder / name)) return Fail(std::string(name) + " cannot be created");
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
          return WriteMomentEffects(folder, doc, nullptr);
        }
      }
    }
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
          return WriteShearEffects(folder, doc, nullptr);
        }
      }
    }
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
  std::thread shearWriter([&] { shear = WriteShearEffects(folder, doc, formatted); });
  Status moment = WriteMomentEffects(folder, doc, formatted);
  shearWriter.join();
  if (!moment) return moment;
  if (!shear) return shear;
  return WriteLoadPositions(folder, doc);
}

}  // namespace dravik::fennick

#include "fennick/effect_result_files.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include "fennick/effect_precision.h"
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
  const PlacementList list = vehicle.SelectPlacementList(k, s, kind, i);
  out.Printf("%d,%s," FENNICK_EFFECT_CONVERSION "\n", static_cast<int>(list.size()), kActingCountLabel,
             vehicle.SelectValue(k, s, kind, i));
  for (const CLoadPlacement& placement : list) {
    out.Printf("%d,%.3f,%d\n", placement.AxleCount, placement.StartPosition, placement.Reversed);
    for (int j = 0; j < placement.AxleCount; ++j) {
      out.Printf("%.3f,%.6f," FENNICK_EFFECT_CONVERSION "\n", placement.Positions[j], placement.Ordinates[j],
                 placement.Products[j]);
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

// The bytes of WriteResultPoint for one checking point, formatted field by
// field with no format to read (most of the bytes of a run). A number the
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
  CLoadPlacement placement_;
};

void PointText::Format(const CEffectVehicle& vehicle, int k, int s, ForceKind kind, int i) {
  const std::size_t count = vehicle.PlacementCount(k, s, kind, i);
  // A line of the run files' numbers rarely passes 32 bytes.
  text_.clear();
  text_.reserve((1 + count * (1 + static_cast<std::size_t>(std::max(vehicle.LoadLines[k].AxleCount, 0)))) * 32);
  usable_ = CsvLine()
                .Int(static_cast<int>(count))
                .Text(kActingCountLabel)
                .Real(vehicle.SelectValue(k, s, kind, i), kEffectDecimals)
                .AppendTo(text_);
  for (std::size_t n = 0; n < count; ++n) {
    if (!usable_) return;
    CLoadPlacement& placement = placement_;
    vehicle.SelectPlacement(k, s, kind, i, n, placement);
    usable_ =
        CsvLine().Int(placement.AxleCount).Real(placement.StartPosition, 3).Int(placement.Reversed).AppendTo(text_);
    for (int j = 0; j < placement.AxleCount && usable_; ++j) {
      usable_ = CsvLine()
                    .Real(placement.Positions[j], 3)
                    .Real(placement.Ordinates[j], 6)
                    .Real(placement.Products[j], kEffectDecimals)
                    .AppendTo(text_);
    }
  }
}

// One result block: the count line, then the lines of every checking point,
// each formatted field by field (`fast`) or through the file's own printf,
// which names a line holding a number the files may not hold. False when
// a checking point's lines hold such a number and `fast` is set: the table is
// then written again the other way.
bool WriteResultBlock(platform::TextOutFile& out, const CEffectVehicle& vehicle, int points, int k, int s,
                      ForceKind kind, PointText* fast) {
  out.Printf("%d,%s - %s - %s\n", points, vehicle.Name.c_str(), kDirectionLabels[k], kSignLabels[s]);
  for (int i = 0; i < points; ++i) {
    if (!fast) {
      WriteResultPoint(out, vehicle, k, s, kind, i);
      continue;
    }
    fast->Format(vehicle, k, s, kind, i);
    if (!fast->Usable()) return false;
    out.WriteRaw(fast->Text());
  }
  return true;
}

Status Open(platform::TextOutFile& out, const std::filesystem::path& folder, const char* name) {
  if (!out.Open(folder / name)) return Fail(std::string(name) + " cannot be created: " + out.OpenFailureReason());
  return {};
}

// The result blocks of the two large tables, in the order both hold them:
// vehicle, direction k, sign s. The moment table has the vehicle's line and
// its load line k ahead of the blocks of k. False when `fast` refused a
// checking point's lines (the table is then not whole).
bool WriteTableLines(platform::TextOutFile& out, const CEffectDoc& doc, ForceKind kind, PointText* fast) {
  const bool moment = kind == ForceKind::Moment;
  if (moment) {
    out.Printf("%d,%d,%d\n", static_cast<int>(doc.Vehicles.size()), doc.InfluenceSettlement,
               doc.CraneInfluenceOption);
  } else {
    out.Printf("%d\n", static_cast<int>(doc.Vehicles.size()));
  }
  for (const CEffectVehicle& vehicle : doc.Vehicles) {
    if (moment) {
      out.Printf("%.3f,%.3f,%d,%s\n", vehicle.WidthExtent, vehicle.LengthExtent, vehicle.Series,
                 vehicle.Name.c_str());
    }
    for (int k = 0; k < 2; ++k) {
      if (moment) {
        const CLoadPlacement& line = vehicle.LoadLines[k];
        out.Printf("%d\n", line.AxleCount);
        for (int j = 0; j < line.AxleCount; ++j) out.Printf("%.3f,%.3f\n", line.Ordinates[j], line.Products[j]);
      }
      for (int s = 0; s < 2; ++s) {
        if (!WriteResultBlock(out, vehicle, doc.CheckingPointCount, k, s, kind, fast)) return false;
      }
    }
  }
  return true;
}

// cj_m_ek.csv or cj_s_ek.csv, written whole into `out` (opened, not yet
// committed). The checking points' lines, most of the bytes of a run, are
// formatted field by field; should a number be refused or a write fail, the
// table is written again line by line through printf, which names the line
// or the failure rightly.
Status WriteEffectTable(platform::TextOutFile& out, const std::filesystem::path& folder, const CEffectDoc& doc,
                        ForceKind kind) {
  const char* name = kind == ForceKind::Moment ? kMomentEffectFile : kShearEffectFile;
  if (auto s = Open(out, folder, name); !s) return s;
  PointText fast;
  if (WriteTableLines(out, doc, kind, &fast) && out.Good()) return {};
  out.Abandon();
  if (auto s = Open(out, folder, name); !s) return s;
  WriteTableLines(out, doc, kind, nullptr);
  if (out.Good()) return {};
  // A file that is not good refuses itself, naming the line or the failure.
  return out.Commit();
}

// jtp_data.csv, written whole into `out` (not yet committed).
Status WriteLoadPositions(platform::TextOutFile& out, const std::filesystem::path& folder, const CEffectDoc& doc) {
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
          out.Printf(FENNICK_EFFECT_CONVERSION "," FENNICK_EFFECT_CONVERSION "," FENNICK_EFFECT_CONVERSION
                                               "," FENNICK_EFFECT_CONVERSION "\n",
                     vehicle.SelectValue(k, s, ForceKind::Shear, 2 * m),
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
          out.Printf(FENNICK_EFFECT_CONVERSION "," FENNICK_EFFECT_CONVERSION "\n",
                     vehicle.SelectValue(k, s, ForceKind::Shear, i), vehicle.SelectValue(k, s, ForceKind::Moment, i));
        }
      }
    }
  }
  if (out.Good()) return {};
  return out.Commit();
}

}  // namespace

Status WriteEffectFiles(const std::filesystem::path& folder, const CEffectDoc& doc) {
  // The three tables are one result: each is written whole beside its old
  // file, and they replace their files only once all three are written, so
  // that a run that fails leaves no table of its own beside the tables of the
  // run before it (which, with no CEK_FLG, are not current).
  platform::TextOutFile moment, shear, positions;
  // The two large tables share nothing: they are written side by side.
  Status shearWritten;
  std::thread shearWriter([&] { shearWritten = WriteEffectTable(shear, folder, doc, ForceKind::Shear); });
  Status written = WriteEffectTable(moment, folder, doc, ForceKind::Moment);
  shearWriter.join();
  if (written) written = shearWritten;
  if (written) written = WriteLoadPositions(positions, folder, doc);
  if (!written) {
    for (platform::TextOutFile* out : {&moment, &shear, &positions}) out->Abandon();
    return written;
  }
  // Should one not replace its file, those of the run that did are taken
  // away again: none of the run's tables stays beside the old ones.
  std::vector<std::filesystem::path> replaced;
  for (platform::TextOutFile* out : {&moment, &shear, &positions}) {
    if (auto s = out->Commit(); !s) {
      for (platform::TextOutFile* rest : {&moment, &shear, &positions}) rest->Abandon();
      std::error_code ec;
      for (const std::filesystem::path& path : replaced) std::filesystem::remove(path, ec);
      return s;
    }
    replaced.push_back(out->path());
  }
  return {};
}

}  // namespace dravik::fennick

#include "fennick/effect_result_files.h"

#include <string>
#include <thread>

#include "platform/text_file.h"

namespace dravik::fennick {
namespace {

// One result block: the count line, then per checking point the number of
// vehicles acting together and the governing value, each placement and its
// axles.
void WriteResultBlock(platform::TextOutFile& out, const CEffectDoc& doc, const CEffectVehicle& vehicle, int k, int s,
                      ForceKind kind) {
  out.Printf("%d,%s - %s - %s\n", doc.CheckingPointCount, vehicle.Name.c_str(), kDirectionLabels[k], kSignLabels[s]);
  for (int i = 0; i < doc.CheckingPointCount; ++i) {
    const PlacementList& list = vehicle.SelectPlacementList(k, s, kind, i);
    out.Printf("%d,%s,%.3f\n", static_cast<int>(list.size()), kActingCountLabel, vehicle.SelectValue(k, s, kind, i));
    for (const CLoadPlacement& placement : list) {
      out.Printf("%d,%.3f,%d\n", placement.AxleCount, placement.StartPosition, placement.Reversed);
      for (int j = 0; j < placement.AxleCount; ++j) {
        out.Printf("%.3f,%.6f,%.3f\n", placement.Positions[j], placement.Ordinates[j], placement.Products[j]);
      }
    }
  }
}

Status Open(platform::TextOutFile& out, const std::filesystem::path& folder, const char* name) {
  if (!out.Open(folder / name)) return Fail(std::string(name) + " cannot be created");
  return {};
}

Status WriteMomentEffects(const std::filesystem::path& folder, const CEffectDoc& doc) {
  platform::TextOutFile out;
  if (auto s = Open(out, folder, kMomentEffectFile); !s) return s;
  out.Printf("%d,%d,%d\n", static_cast<int>(doc.Vehicles.size()), doc.InfluenceSettlement, doc.CraneInfluenceOption);
  for (const CEffectVehicle& vehicle : doc.Vehicles) {
    out.Printf("%.3f,%.3f,%d,%s\n", vehicle.WidthExtent, vehicle.LengthExtent, vehicle.Series, vehicle.Name.c_str());
    for (int k = 0; k < 2; ++k) {
      const CLoadPlacement& line = vehicle.LoadLines[k];
      out.Printf("%d\n", line.AxleCount);
      for (int j = 0; j < line.AxleCount; ++j) out.Printf("%.3f,%.3f\n", line.Ordinates[j], line.Products[j]);
      for (int s = 0; s < 2; ++s) WriteResultBlock(out, doc, vehicle, k, s, ForceKind::Moment);
    }
  }
  return out.Commit();
}

Status WriteShearEffects(const std::filesystem::path& folder, const CEffectDoc& doc) {
  platform::TextOutFile out;
  if (auto s = Open(out, folder, kShearEffectFile); !s) return s;
  out.Printf("%d\n", static_cast<int>(doc.Vehicles.size()));
  for (const CEffectVehicle& vehicle : doc.Vehicles) {
    for (int k = 0; k < 2; ++k) {
      for (int s = 0; s < 2; ++s) WriteResultBlock(out, doc, vehicle, k, s, ForceKind::Shear);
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
  // The two large tables share nothing: they are written side by side.
  Status shear;
  std::thread shearWriter([&] { shear = WriteShearEffects(folder, doc); });
  Status moment = WriteMomentEffects(folder, doc);
  shearWriter.join();
  if (!moment) return moment;
  if (!shear) return shear;
  return WriteLoadPositions(folder, doc);
}

}  // namespace dravik::fennick

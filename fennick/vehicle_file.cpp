#include "fennick/vehicle_file.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/batch_helpers.h"
#include "common/data_line_reader.h"

namespace dravik::fennick {

using batch::DataLineReader;

namespace {

Status VehicleFileDamaged(const DataLineReader& in, const std::string& what) {
  // A token that is not a number comes first: what follows from reading it
  // as 0 is no damage of its own.
  if (auto s = in.status(); !s) return s;
  return Fail(in.name() + " is damaged at data line " + std::to_string(in.lineNumber()) + ": " + what);
}

// A position as the builder writes it (three decimals), or with the digits
// it needs when it has more.
std::string Shown(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", value);
  if (std::strtod(text, nullptr) != value) std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

// A count or code outside the values the analysis-data builder writes: a
// vehicle series of 7 or a pattern of -3 would run as another one.
bool Outside(int value, int lo, int hi) { return value < lo || value > hi; }

Status ReadLoadLine(DataLineReader& in, CLoadPlacement& line) {
  if (auto s = in.Next(); !s) return s;
  const int count = in.IntToken();
  // The record holds kMaxAxles axles; a longer line cannot be evaluated
  // without dropping loads.
  if (count < 0 || count > kMaxAxles) return VehicleFileDamaged(in, "axle count outside 0 to 20");
  line.AxleCount = count;
  for (int j = 0; j < count; ++j) {
    if (auto s = in.Next(); !s) return s;
    line.Ordinates[j] = in.RealToken();
    line.Products[j] = in.RealToken();
    if (!IsUsableLength(line.Ordinates[j])) return VehicleFileDamaged(in, "axle position is not a usable length");
    // The builder writes a load line's axles in ascending position, and the
    // search takes axle 0 as the one nearest the vehicle start: an axle
    // before its predecessor would place loads where the vehicle has none.
    if (j > 0 && line.Ordinates[j] < line.Ordinates[j - 1]) {
      in.FieldFault("the axle position " + Shown(line.Ordinates[j]) + " lies before the " +
                        Shown(line.Ordinates[j - 1]) + " of the axle above it: the axles of a load line "
                        "stand in ascending position",
                    1);
      return in.status();
    }
  }
  return {};
}

}  // namespace

Status ReadVehicleFile(const std::filesystem::path& folder, CEffectDoc& doc) {
  DataLineReader in;
  if (auto s = in.Open(folder, kVehicleFile); !s) return s;
  if (auto s = in.Next(); !s) return s;
  const int count = in.IntToken();
  doc.InfluenceLinePattern = in.IntToken();
  doc.InfluenceSettlement = in.IntToken();
  doc.MovingLoadPattern = in.IntToken();
  doc.CraneInfluenceOption = in.IntToken();
  // The analysis-data builder counts at most 32767 vehicles.
  if (Outside(count, 0, 0x7FFF)) return VehicleFileDamaged(in, "number of vehicles outside 0 to 32767");
  if (Outside(doc.InfluenceLinePattern, 0, 2)) return VehicleFileDamaged(in, "influence-line pattern outside 0 to 2");
  if (Outside(doc.InfluenceSettlement, 0, 1)) return VehicleFileDamaged(in, "settlement switch outside 0 to 1");
  if (Outside(doc.MovingLoadPattern, 0, 1)) return VehicleFileDamaged(in, "moving-load pattern outside 0 to 1");
  if (Outside(doc.CraneInfluenceOption, 0, 1)) return VehicleFileDamaged(in, "crane influence option outside 0 to 1");

  doc.Vehicles.clear();
  for (int v = 0; v < count; ++v) {
    CEffectVehicle vehicle;
    if (auto s = in.Next(); !s) return s;
    vehicle.Series = in.IntToken();
    vehicle.Condition = in.IntToken();
    if (Outside(vehicle.Series, 0, 3)) return VehicleFileDamaged(in, "vehicle series outside 0 to 3");
    if (Outside(vehicle.Condition, 0, 1)) return VehicleFileDamaged(in, "vehicle condition outside 0 to 1");
    vehicle.Name = in.Token();
    batch::TrimNewline(vehicle.Name, kMaxVehicleNameBytes + 1);
    in.line().clear();  // the name closes the line: what follows is not a number field

    if (auto s = in.Next(); !s) return s;
    vehicle.WidthExtent = in.RealToken();
    vehicle.LengthExtent = in.RealToken();
    vehicle.ExtraValue = in.RealToken();
    vehicle.RatedLoad = in.RealToken();
    if (!IsUsableLength(vehicle.WidthExtent) || !IsUsableLength(vehicle.LengthExtent)) {
      return VehicleFileDamaged(in, "vehicle width or length is not a usable length");
    }

    for (int k = 0; k < 2; ++k) {
      if (auto s = ReadLoadLine(in, vehicle.LoadLines[k]); !s) return s;
    }
    BuildReversedLoadLines(vehicle);
    doc.Vehicles.push_back(std::move(vehicle));
  }
  // The count of line 1 and the axle counts name every line: an axle line
  // repeated leaves the vehicle's last axle over, never read.
  return in.FinishAtEnd();
}

}  // namespace dravik::fennick

#include "fennick/vehicle_file.h"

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
  if (count < 0) return VehicleFileDamaged(in, "negative number of vehicles");

  doc.Vehicles.clear();
  for (int v = 0; v < count; ++v) {
    CEffectVehicle vehicle;
    if (auto s = in.Next(); !s) return s;
    vehicle.Series = in.IntToken();
    vehicle.Condition = in.IntToken();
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
  return in.status();
}

}  // namespace dravik::fennick

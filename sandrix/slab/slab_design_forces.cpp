#include "sandrix/slab/slab_design_forces.h"

#include <cmath>
#include <cstddef>

#include "common/batch_helpers.h"
#include "sandrix/records/builder_doc.h"
#include "sandrix/slab/plate_series.h"
#include "sandrix/slab/slab_result_files.h"
#include "sandrix/slab/slab_vehicle_loads.h"

namespace dravik::sandrix {

using batch::RoundTo;

void CalcPanelForces(CSlabPanel& panel, const std::vector<CInputVehicle>& vehicles, const SlabLoadInput& input) {
  panel.SpreadDepth = RoundTo(panel.Thickness * 0.5 + input.PavementThickness, 3);
  for (int part = 0; part < 2; ++part) {
    for (int side = 0; side < 2; ++side) {
      for (int dir = 0; dir < 2; ++dir) panel.BarPitch[part][side][dir] = input.SlabPitch[side][part][dir];
    }
  }
  for (const CInputVehicle& v : vehicles) {
    VehiclePlacement placement;
    VehicleUniformLoad(panel, v, placement);
    PlaceWheelGroup(panel, v, placement);
  }
  // The dead load keeps the three decimals the report derives it with
  // (slab depth × unit weight + pavement depth × unit weight): the forces,
  // the shear check and the fatigue punching check all use the value the
  // engineer sees computed. The surcharge and the vehicle load are design
  // intensities to 0.1 kN/m²; the uplift is taken as entered.
  panel.LoadIntensity[0] =
      RoundTo(input.PavementWeight * input.PavementThickness + input.SlabWeight * panel.Thickness, 3);
  panel.LoadIntensity[1] = input.Surcharge;
  SelectVehicleUniformLoad(panel);
  panel.LoadIntensity[3] = -input.UpliftPressure;
  for (int k = 1; k < 3; ++k) panel.LoadIntensity[k] = RoundTo(panel.LoadIntensity[k], 1);

  UniformLoadForces(panel, input.BeamEffect);
  WheelLoadSeries(panel, input.CorrectionEta);
  CollectWheelLoadForces(panel);
  CollectPanelDesignForces(panel);
}

int UniformLoadForces(CSlabPanel& panel, double beamEffect) {
  if (panel.IsCantilever != 0) {
    CantileverUniformForces(panel, beamEffect);
    return 1;
  }
  // The coefficients are normalised by the shorter span.
  const double l = panel.SpanRatio <= 1.0 ? panel.SpanX : panel.SpanY;
  for (int k = 0; k < 4; ++k) {
    const double w = panel.LoadIntensity[k];
    for (int c = 0; c < 3; ++c) {
      const double f = c == 1 ? 1.0 : beamEffect;  // the beams act on support moments only
      panel.MomentX[k][c] = RoundTo(panel.MomentCoefX[c] * w * l * l * f, 3);
      panel.MomentY[k][c] = RoundTo(panel.MomentCoefY[c] * w * l * l * f, 3);
    }
    panel.ShearX[k] = RoundTo(panel.ShearCoefX * w * l, 3);
    panel.ShearY[k] = RoundTo(panel.ShearCoefY * w * l, 3);
  }
  return 0;
}

void CantileverUniformForces(CSlabPanel& panel, double beamEffect) {
  // A corner panel is fixed along its two inner edges and free along the two
  // outer ones; each direction is designed as a cantilever of its span L.
  // A strip of unit width under w has the root shear w·L and, its load
  // acting at L/2 from the root, the root moment w·L²/2, hogging (upper face
  // in tension) and so negative like every support moment of the slab; the
  // two directions differ only in their span.
  for (int k = 0; k < 4; ++k) {
    const double w = panel.LoadIntensity[k];
    panel.MomentX[k][0] = -panel.SpanX * panel.SpanX * w * 0.5 * beamEffect;
    panel.ShearX[k] = panel.SpanX * w;
    panel.MomentY[k][0] = -panel.SpanY * panel.SpanY * w * 0.5 * beamEffect;
    panel.ShearY[k] = panel.SpanY * w;
  }
}

int WheelLoadSeries(CSlabPanel& panel, double correctionEta) {
  if (panel.IsCantilever != 0) return -1;
  for (int g = 0; g < 3; ++g) {
    for (std::size_t i = 0; i < panel.GroupLoad[g].size(); ++i) {
      const double p = panel.GroupLoad[g][i];
      for (int o = 0; o < 2; ++o) {
        const double u = o == 0 ? panel.GroupWidthX[g][i] : panel.GroupWidthY[g][i];
        const double v = o == 0 ? panel.GroupWidthY[g][i] : panel.GroupWidthX[g][i];
        const PlateMoments m = PlateCentreMoments(panel.SpanX, panel.SpanY, u, v, p, panel.PoissonRatio, correctionEta);
        const WheelShears q = WheelLoadShears(u, v, p);
        const int list = 2 * g + o;
        panel.SeriesMomentX[list].push_back(m.Mx);
        panel.SeriesMomentY[list].push_back(m.My);
        panel.SeriesShearX[list].push_back(q.Qx);
        panel.SeriesShearY[list].push_back(q.Qy);
      }
    }
  }
  return 0;
}

void CantileverWheelForces(CSlabPanel& panel) {
  // The group's load per metre of its spread width acts at its centre: the
  // arm to the root is the span less half the group's length along it (half
  // the span when the group covers it). List 2g + 1 carries half of it.
  for (int g = 0; g < 3; ++g) {
    for (std::size_t i = 0; i < panel.GroupLoad[g].size(); ++i) {
      const double spread = panel.GroupSpreadWidth[g][i];
      const double p = spread > 0.0 ? panel.GroupLoad[g][i] / spread : 0.0;
      const double wx = panel.GroupWidthX[g][i];
      const double armX = panel.SpanX > wx ? panel.SpanX - wx / 2.0 : panel.SpanX / 2.0;
      const double armY = panel.SpanY > wx ? panel.SpanY - wx / 2.0 : panel.SpanY / 2.0;
      panel.SeriesShearX[2 * g].push_back(p);
      panel.SeriesMomentX[2 * g].push_back(p * armX);
      panel.SeriesShearX[2 * g + 1].push_back(p / 2.0);
      panel.SeriesMomentX[2 * g + 1].push_back(p * armX / 2.0);
      panel.SeriesShearY[2 * g].push_back(p);
      panel.SeriesMomentY[2 * g].push_back(p * armY);
      panel.SeriesShearY[2 * g + 1].push_back(p / 2.0);
      panel.SeriesMomentY[2 * g + 1].push_back(p * armY / 2.0);
    }
  }
}

namespace {

// A wheel group found by the largest of one kind of result.
struct WheelGroupPick {
  double value = 0.0;
  double p = 0.0;
  double u = 0.0;
  double v = 0.0;
  int entry = 0;
};

WheelGroupPick LargestOf(const CSlabPanel& panel, const std::array<std::vector<double>, 6>& lists) {
  WheelGroupPick best;
  for (int g = 0; g < 3; ++g) {
    for (int o = 0; o < 2; ++o) {
      const std::vector<double>& list = lists[2 * g + o];
      for (std::size_t i = 0; i < list.size() && i < panel.GroupLoad[g].size(); ++i) {
        if (list[i] > best.value) {
          best = {list[i], panel.GroupLoad[g][i], panel.GroupWidthX[g][i], panel.GroupWidthY[g][i],
                  static_cast<int>(i)};
        }
      }
    }
  }
  return best;
}

// True when group a presses harder than group b (load over spread area). A
// group without area under a load presses harder than any with area.
bool PressesHarder(const WheelGroupPick& a, const WheelGroupPick& b) {
  const double areaA = a.u * a.v;
  const double areaB = b.u * b.v;
  if (areaA > 0.0 && areaB > 0.0) return a.p / a.u / a.v > b.p / b.u / b.v;
  return a.p * areaB > b.p * areaA;
}

}  // namespace

void CollectWheelLoadForces(CSlabPanel& panel) {
  if (panel.IsCantilever != 0) CantileverWheelForces(panel);
  const WheelGroupPick mx = LargestOf(panel, panel.SeriesMomentX);
  const WheelGroupPick my = LargestOf(panel, panel.SeriesMomentY);
  double qx = 0.0;
  double qy = 0.0;
  for (int list = 0; list < 6; ++list) {
    for (double q : panel.SeriesShearX[list]) qx = q > qx ? q : qx;
    for (double q : panel.SeriesShearY[list]) qy = q > qy ? q : qy;
  }
  panel.MomentX[4] = {-mx.value, mx.value, -mx.value};
  panel.MomentY[4] = {-my.value, my.value, -my.value};
  panel.ShearX[4] = qx;
  panel.ShearY[4] = qy;

  const bool same = mx.p == my.p && mx.u == my.u && mx.v == my.v;
  const WheelGroupPick& gov = same || PressesHarder(mx, my) ? mx : my;
  panel.WheelGroupLoad = gov.p;
  panel.WheelGroupWidthX = gov.u;
  panel.WheelGroupWidthY = gov.v;
  panel.GovWheelIndex = gov.entry;
  const auto i = static_cast<std::size_t>(gov.entry);
  panel.GovWheelSeries = i < panel.WheelVehicleSeries.size() ? panel.WheelVehicleSeries[i] : 0;
  panel.GovWheelRatedLoad = i < panel.WheelVehicleRatedLoads.size() ? panel.WheelVehicleRatedLoads[i] : 0.0;
}

void CollectPanelDesignForces(CSlabPanel& panel) {
  auto governing = [](const std::array<double, 3>& m) {
    return std::fabs(m[0]) > std::fabs(m[2]) ? m[0] : m[2];
  };
  for (int k = 0; k < 5; ++k) {
    panel.DesignMomentX[k] = {RoundTo(governing(panel.MomentX[k]), 3), RoundTo(panel.MomentX[k][1], 3)};
    panel.DesignMomentY[k] = {RoundTo(governing(panel.MomentY[k]), 3), RoundTo(panel.MomentY[k][1], 3)};
  }
}

void CDataBuilderDoc::CalcPanelForces() {
  SlabLoadInput input;
  input.SlabWeight = Superstructure->SlabWeight;
  input.PavementThickness = Superstructure->PavementThickness;
  input.PavementWeight = Superstructure->PavementWeight;
  input.Surcharge = ExternalLoads->InfluenceSurcharge[0];
  input.UpliftPressure = ExternalLoads->UpliftPressure;
  input.BeamEffect = Superstructure->BeamEffect;
  input.CorrectionEta = Superstructure->CorrectionEta;
  input.SlabPitch = Superstructure->SlabPitch;
  for (CSlabPanel& panel : SlabPanels) sandrix::CalcPanelForces(panel, Vehicles, input);
}

Status CDataBuilderDoc::CalcSlabForces() {
  LookupMomentCoefficients();
  LookupShearCoefficients();
  CalcPanelForces();
  CombineSlabLoads();
  return DesignSlabPanels(*this);
}

}  // namespace dravik::sandrix

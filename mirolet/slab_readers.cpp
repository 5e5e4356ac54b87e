// The slab design file DATA/<name>.sgp, written by the analysis-data builder,
// and the slab check file DATA/<name>.sbk or .sbg, written by the builder and
// rewritten by the results window, as the report reads them.

#include "mirolet/report_readers.h"

#include "common/batch_helpers.h"
#include "mirolet/report_line_reader.h"
#include "common/cp932_text.h"

namespace dravik::mirolet {
namespace {

// A line of four items by [dir][part]: (0, 0), (0, 1), (1, 0), (1, 1).
void DirPartLine(ReportLine line, DirPart& values) {
  // The dir loop must stay outside the part loop: each Real() takes the next item of the line, so
  // swapping the loops would exchange (0, 1) and (1, 0).
  for (int dir = 0; dir < 2; ++dir)
    for (int part = 0; part < 2; ++part) values[dir][part] = line.Real();
}

// One line carries a single side's four values, in the order of DirPartLine. A table is complete
// only after a call for side 0 and another for side 1.
void DirPartSideLine(ReportLine line, DirPartSide& values, int side) {
  for (int dir = 0; dir < 2; ++dir)
    for (int part = 0; part < 2; ++part) values[dir][part][side] = line.Real();
}

// Fills load index k of the four (dir, part) entries. The caller passes one line for each k, so
// the other load indexes stay as they were.
void DirPartLoadLine(ReportLine line, DirPartLoad& values, int k) {
  for (int dir = 0; dir < 2; ++dir)
    for (int part = 0; part < 2; ++part) values[dir][part][k] = line.Real();
}

// The first items of a line into consecutive reals.
template <std::size_t N>
void RealsLine(ReportLine line, std::array<double, N>& values, std::size_t count = N) {
  // count must be at most N, since k indexes the array directly. Items left on the line after the
  // last one are not read.
  for (std::size_t k = 0; k < count; ++k) values[k] = line.Real();
}

// Reads the first part of the .sgp file: the vehicle names, then one block for each panel. The
// panels appended here set the size of the list that the later .sgp part and the check file fill
// by position, so this part has to run first.
void ReadSgpPanels(ReportLineReader& in, ReportConditions& c, std::vector<SlabPanelRecord>& panels) {
  c.VehicleCount = in.Count(in.Next().Int(), kMaxVehicles, "the vehicle count");
  for (int i = 0; i < c.VehicleCount; ++i) {
    ReportLine line = in.Next();
    // The whole line is the name; a cut never splits a character.
    std::string name = line.Text();
    // The cut counts bytes of CP932, not characters, so a name of two-byte characters keeps about
    // half as many of them.
    batch::CutCp932(name, kVehicleNameBytes);
    c.VehicleNames[i] = name;
  }
  // The bound only catches a senseless count. The loop also tests in.ok(), so a count larger than
  // the file really holds stops adding panels once the reader has failed.
  const int panelCount = in.Count(in.Next().Int(), 100000, "the panel count");
  for (int n = 0; n < panelCount && in.ok(); ++n) {
    SlabPanelRecord& p = panels.emplace_back();
    const int lines = in.Count(in.Next().Int(), kMaxVehicles, "the vehicle-line count");
    // The three vectors run in parallel: index k in each comes from the same line, so they must
    // grow together.
    for (int k = 0; k < lines; ++k) {
      ReportLine line = in.Next();
      p.VehicleWheelLoad.push_back(line.Real());
      p.VehicleEquivalentLoad.push_back(line.Real());
      p.VehicleLaneWidth.push_back(line.Real());
    }
    RealsLine(in.Next(), p.UniformLoads);
    for (int q = 0; q < 3; ++q) {
      ReportLine line = in.Next();
      p.CoefX[q] = line.Real();
      p.CoefY[q] = line.Real();
    }
    // Twelve lines, the three q of one cs before the next cs, each with the Mx value ahead of the
    // My value.
    for (int cs = 0; cs < 4; ++cs)
      for (int q = 0; q < 3; ++q) {
        ReportLine line = in.Next();
        p.CoefMx[cs][q] = line.Real();
        p.CoefMy[cs][q] = line.Real();
      }
    RealsLine(in.Next(), p.CoefQ);
    for (int s = 0; s < 4; ++s) {
      ReportLine line = in.Next();
      p.ExtraCoefA[s] = line.Real();
      p.ExtraCoefB[s] = line.Real();
    }
    // Each of the three arrangements has its own entry count, and each entry takes two lines, row
    // 0 then row 1. With 2 entries the lines are entry 0 row 0, entry 0 row 1, entry 1 row 0,
    // entry 1 row 1, and every [a][row] vector ends with two elements.
    for (int a = 0; a < 3; ++a) {
      const int entries = in.Count(in.Next().Int(), kMaxVehicles, "the vehicle entry count");
      for (int e = 0; e < entries; ++e)
        for (int row = 0; row < 2; ++row) {
          ReportLine line = in.Next();
          // The order of this list is the order of the seven items on the line. Because all seven
          // vectors get a value from every line, they have equal lengths, which
          // GoverningArrangement relies on when it checks only the length of VehicleP.
          for (auto* arrays : {&p.VehicleMx, &p.VehicleMy, &p.VehicleSx, &p.VehicleSy, &p.VehicleU, &p.VehicleV,
                               &p.VehicleP})
            (*arrays)[a][row].push_back(line.Real());
        }
    }
    RealsLine(in.Next(), p.GoverningLoad);
    for (int s = 0; s < 3; ++s) {
      ReportLine line = in.Next();
      p.ExtraPairA[s] = line.Real();
      p.ExtraPairB[s] = line.Real();
    }
    RealsLine(in.Next(), p.ExtraPair);
    // Has to follow both the vehicle entries and GoverningLoad, since it searches the first for
    // the values of the second.
    p.GoverningArrangement = GoverningArrangement(p, c.VehicleCount);
  }
}

// Adds the second part of the .sgp file to the panels already made by ReadSgpPanels, matched by
// position. It appends none: the panel list's size is the upper limit of the count, which keeps
// panels[i] in range, and a smaller count leaves the remaining panels without these values.
void ReadSgpPanelForces(ReportLineReader& in, std::vector<SlabPanelRecord>& panels) {
  ReportLine countLine = in.Next();
  const int count = in.Count(countLine.Int(), static_cast<int>(panels.size()), "the panel count of part 2");
  countLine.Skip(1);  // the beam-effect value, which the report does not print
  for (int i = 0; i < count; ++i) {
    SlabPanelRecord& p = panels[i];
    ReportLine head = in.Next();
    p.SpanX = head.Real();
    p.SpanY = head.Real();
    p.SpanRatio = head.Real();
    p.SupportType = head.Int();
    p.PanelCode = head.Int();
    p.PanelValue = head.Real();
    p.PunchingOffset = head.Real();
    // Five lines, one for each cs, with six items: two of Mx, two of My, then Sx and Sy.
    for (int cs = 0; cs < 5; ++cs) {
      ReportLine line = in.Next();
      p.CaseMx[cs][0] = line.Real();
      p.CaseMx[cs][1] = line.Real();
      p.CaseMy[cs][0] = line.Real();
      p.CaseMy[cs][1] = line.Real();
      p.CaseSx[cs] = line.Real();
      p.CaseSy[cs] = line.Real();
    }
    for (int q = 0; q < 4; ++q) {
      ReportLine line = in.Next();
      // The pointers list the targets in file order, so that one loop can read all six groups,
      // each a value followed by its factors. They point into the current panel and are rebuilt
      // for every q.
      double* values[6] = {&p.CombMx[q][0], &p.CombMx[q][1], &p.CombMy[q][0],
                           &p.CombMy[q][1], &p.CombSx[q],    &p.CombSy[q]};
      for (int g = 0; g < 6; ++g) {
        *values[g] = line.Real();
        // A line holds 6 groups of 1 value and 5 factors, 36 items. The factors of group 0 go to
        // CombFactors and those of groups 1 to 5 to CombFactorsKept[0] to [4], so group 3 lands in
        // index 2. Here, unlike in the two blocks below, the factors of every group are kept.
        for (int f = 0; f < 5; ++f) {
          const double factor = line.Real();
          if (g == 0) p.CombFactors[q][f] = factor;
          else p.CombFactorsKept[g - 1][q][f] = factor;
        }
      }
    }
    for (int q = 0; q < 3; ++q) {
      ReportLine line = in.Next();
      double* values[6] = {&p.SvcMx[q][0], &p.SvcMx[q][1], &p.SvcMy[q][0], &p.SvcMy[q][1], &p.SvcSx[q], &p.SvcSy[q]};
      // Six groups of 1 value and 4 factors make 30 items on the line. The factors must be read in
      // every group even though they overwrite each other, or the next group's value would be
      // taken from the wrong place.
      for (int g = 0; g < 6; ++g) {
        *values[g] = line.Real();
        // Every group repeats the combination's factors: the last remain.
        for (int f = 0; f < 4; ++f) p.SvcFactors[q][f] = line.Real();
      }
    }
    for (int q = 0; q < 2; ++q) {
      ReportLine line = in.Next();
      double* values[6] = {&p.FatMx[q][0], &p.FatMx[q][1], &p.FatMy[q][0], &p.FatMy[q][1], &p.FatSx[q], &p.FatSy[q]};
      for (int g = 0; g < 6; ++g) {
        *values[g] = line.Real();
        // As with the service combinations, each group overwrites the factors of the one before,
        // so those read after FatSy remain. The line has 6 groups of 3 items, 18 in all.
        for (int f = 0; f < 2; ++f) p.FatFactors[q][f] = line.Real();
      }
    }
  }
}

// Reads the last part of the .sgp file: for each vehicle a line of codes and name, a line of two
// values, a point count and one line for each point.
void ReadSgpVehicles(ReportLineReader& in, std::vector<SgpExtraRecord>& extras) {
  const int count = in.Count(in.Next().Int(), kMaxVehicles, "the vehicle record count");
  for (int v = 0; v < count && in.ok(); ++v) {
    SgpExtraRecord& r = extras.emplace_back();
    ReportLine first = in.Next();
    r.TypeCode1 = first.Int();
    r.TypeCode2 = first.Int();
    // The name is the rest of its line, blanks and all: without its line
    // end, which would otherwise break the chapter line that prints it.
    r.Name = first.Rest();
    batch::CutCp932(r.Name, kSgpNameBytes);
    ReportLine second = in.Next();
    r.Value1 = second.Real();
    r.Value2 = second.Real();
    // The limit guards the index j of Points below. The stored count tells how many entries of
    // each row are filled.
    r.PointCount = in.Count(in.Next().Int(), kMaxVehiclePoints, "the point count");
    for (int j = 0; j < r.PointCount; ++j) {
      ReportLine line = in.Next();
      // The file goes point by point, the table quantity by quantity: item k of point j's line is
      // stored at Points[k][j].
      for (int k = 0; k < 5; ++k) r.Points[k][j] = line.Real();
    }
  }
}

// Reads the head that both check files share. It is purely positional: lines and items the report
// does not use still have to be skipped, or everything after them would shift. It ends just before
// the design strength lines, which ReadSlabCheckResults reads itself.
void ReadSlabCheckHead(ReportLineReader& in, ReportConditions& c) {
  for (int l = 0; l < 2; ++l) RealsLine(in.Next(), c.CheckHeadA[l]);
  for (int l = 0; l < 10; ++l) RealsLine(in.Next(), c.CheckHeadB[l]);
  RealsLine(in.Next(), c.StructureFactor);
  {
    // The eight member factors are split over two lines, indexes 0 to 3 on the first and 4 to 7 on
    // the second.
    ReportLine a = in.Next();
    for (int k = 0; k < 4; ++k) c.MemberFactor[k] = a.Real();
    ReportLine b = in.Next();
    for (int k = 4; k < 8; ++k) c.MemberFactor[k] = b.Real();
  }
  {
    ReportLine line = in.Next();
    c.PlanLabelStyle = line.Int();
    // This item does not choose the layout of the body; LimitStateDesign, read further down, does.
    c.HeadDesignMethod = line.Int();
    c.UpliftIncluded = line.Int();
    c.UpliftFactorFour = line.Int();
    c.UpliftFactorOne = line.Int();
    line.Skip(1);  // the chloride safety factor
  }
  {
    // Both counts stand on one line, then each coordinate has a line of its own, all X before the
    // first Y: counts of 3 and 2 are followed by five lines. The values are appended, so the lists
    // must be empty beforehand, which ReadSlabData sees to.
    ReportLine counts = in.Next();
    const int count1 = in.Count(counts.Int(), 10000, "the grid line count");
    const int count2 = in.Count(counts.Int(), 10000, "the grid line count");
    for (int k = 0; k < count1; ++k) c.GridCoordX.push_back(in.Next().Real());
    for (int k = 0; k < count2; ++k) c.GridCoordY.push_back(in.Next().Real());
  }
  {
    ReportLine a = in.Next();
    c.ChlorideHeadValue = a.Real();
    c.ChlorideHeadFlag = a.Int();
    c.ChlorideCheck = a.Int();
    a.Skip(3);  // the haunch, two-bar and bar-size settings
  }
  RealsLine(in.Next(), c.ShearCrackParams);
  {
    ReportLine line = in.Next();
    for (double& v : c.ChlorideValues) v = line.Real();
    c.ChlorideValue5 = line.Real();
  }
  in.SkipLines(4);
  {
    ReportLine moduli = in.Next();
    moduli.Skip(1);
    c.RebarModulus = moduli.Real();
    moduli.Skip(1);  // the modular ratio
  }
  {
    ReportLine d6 = in.Next();
    // Only the fourth item of this line is kept.
    d6.Skip(3);
    c.FatigueCheckOff = d6.Int();
  }
  {
    ReportLine e = in.Next();
    c.LeftRightLabels = e.Int();
    c.PlanExtentX = e.Real();
    c.PlanExtentY = e.Real();
  }
  {
    ReportLine f = in.Next();
    c.SelfWeightLayer = f.Real();
    c.UnitWeightSlab = f.Real();
    c.UnitWeightLayer = f.Real();
  }
  RealsLine(in.Next(), c.UpliftValues);
  // Decides in ReadSlabCheckResults which of the two body layouts is read, and must agree with the
  // method the file name stands for.
  c.LimitStateDesign = in.Next().Int();
  {
    ReportLine i = in.Next();
    c.AllowableConcreteStress = i.Real();
    c.AllowableSteelStress = i.Real();
    c.AllowableShearStress = i.Real();
    c.BeamAllowableShearStress[0] = i.Real();
    c.BeamAllowableShearStress[1] = i.Real();
  }
}

// The body has no panel count of its own: it is read for as many panels as the design file gave,
// in the same order. A panel takes 28 lines, for each side 12 lines of bending values and 2 of
// shear.
void ReadSlabAllowableResults(ReportLineReader& in, std::vector<SlabPanelRecord>& panels) {
  for (SlabPanelRecord& p : panels) {
    if (!in.ok()) return;
    for (int s = 0; s < 2; ++s) {
      for (DirPartSide* values : {&p.BendDepth, &p.BendMoment, &p.BendSteelRequired, &p.BendBarDia1, &p.BendBarDia2,
                                  &p.BendBarPitch, &p.BendSteel, &p.BendSteelRatio, &p.NeutralAxisRatio,
                                  &p.LeverArmRatio, &p.ConcreteStress, &p.SteelStress})
        DirPartSideLine(in.Next(), *values, s);
      // The line belongs to side s and lists direction 0 then direction 1, so the direction is the
      // first index and the side the second.
      ReportLine shear = in.Next();
      p.ShearForceS[0][s] = shear.Real();
      p.ShearForceS[1][s] = shear.Real();
      ReportLine tau = in.Next();
      p.ShearStressTau[0][s] = tau.Real();
      p.ShearStressTau[1][s] = tau.Real();
    }
  }
}

// Reads the limit-state body, again once for each panel of the design file. The length of a
// panel's block varies: it depends on the shear ratios, the chloride setting of the head, the
// listed loads and the load state counts, so each of these must be read before the lines it
// governs.
void ReadSlabLimitStateResults(ReportLineReader& in, const ReportConditions& c,
                               std::vector<SlabPanelRecord>& panels) {
  for (SlabPanelRecord& p : panels) {
    if (!in.ok()) return;
    for (int s = 0; s < 2; ++s)
      for (DirPartSide* values : {&p.BendDepth, &p.BendMoment, &p.BendSteelRequired, &p.BendBarDia1, &p.BendBarDia2,
                                  &p.BendBarPitch, &p.BendSteel, &p.BendSteelRatio, &p.BendCapacity,
                                  &p.BendCheckRatio})
        DirPartSideLine(in.Next(), *values, s);
    {
      ReportLine a = in.Next();
      p.PunchBetaD = a.Real();
      p.PunchBetaP = a.Real();
      p.PunchBetaR = a.Real();
      p.PunchDepth = a.Real();
      p.PunchSteelRatio = a.Real();
      ReportLine b = in.Next();
      p.PunchValueA = b.Real();
      p.PunchValueB = b.Real();
      p.PunchWheelLoad = b.Real();
      p.PunchLoadPerimeter = b.Real();
      p.PunchSectionPerimeter = b.Real();
      ReportLine d = in.Next();
      p.PunchCapacity = d.Real();
      p.PunchShear = d.Real();
    }
    for (DirPart* values : {&p.SvcDepth, &p.CrackMoment, &p.CrackBarDia1, &p.CrackBarDia2, &p.CrackBarPitch,
                            &p.CrackSteel, &p.CrackSteelRatio, &p.CrackNeutralAxisRatio, &p.CrackSteelStress,
                            &p.CrackWidth, &p.CrackWidthLimit})
      DirPartLine(in.Next(), *values);
    for (int dir = 0; dir < 2; ++dir) {
      ReportLine a = in.Next();
      p.ShearBetaD[dir] = a.Real();
      p.ShearBetaP[dir] = a.Real();
      p.ShearBetaN[dir] = a.Real();
      p.ShearDepth[dir] = a.Real();
      p.ShearSteelRatio[dir] = a.Real();
      p.ShearSteel[dir] = a.Real();
      ReportLine b = in.Next();
      p.ShearForce[dir] = b.Real();
      p.ShearCapacity[dir] = b.Real();
      p.ShearRatio[dir] = b.Real();
      p.ShearFileValue[dir] = b.Real();
      // The extra line exists only where the ratio is above 0.7 and the file value is not 0. A
      // ratio of 0.85 with a value of 0, or a ratio of exactly 0.7, has none. The test must match
      // the file's writer: a line taken or missed here would shift the rest of the file.
      if (p.ShearRatio[dir] > 0.7 && p.ShearFileValue[dir] != 0.0) p.ShearExtra[dir] = in.Next().Real();
    }
    // These five lines are in the file only when the head switches the chloride check on, so the
    // head must have been read into c first.
    if (c.ChlorideCheck != 0)
      for (DirPart* values : {&p.ChlorideCover, &p.ChlorideCrackRatio, &p.ChlorideDiffusion, &p.ChlorideConcentration,
                              &p.ChlorideRatio})
        DirPartLine(in.Next(), *values);
    for (DirPart* values : {&p.FatigueExtraA, &p.FatigueExtraB, &p.FatigueBarDia1, &p.FatigueBarDia2,
                            &p.FatigueBarPitch, &p.FatigueSteel, &p.FatigueExtraC})
      DirPartLine(in.Next(), *values);
    // Six lines: both load indexes of one quantity come before the next quantity.
    for (DirPartLoad* values : {&p.FatigueMoment, &p.FatigueSteelStress, &p.FatigueConcreteStress})
      for (int k = 0; k < 2; ++k) DirPartLoadLine(in.Next(), *values, k);
    {
      ReportLine kind = in.Next();
      p.FatigueLoadKind = kind.Int();
      // The vehicle's name, which may hold blanks, and its loads: not the
      // report's.
      kind.Rest();
    }
    // The inner Next() takes the line with the count, then that many lines are passed over unread.
    in.SkipLines(in.Count(in.Next().Int(), 100000, "the listed load count"));
    for (int dir = 0; dir < 2; ++dir)
      for (int part = 0; part < 2; ++part) {
        ReportLine line = in.Next();
        // Each (dir, part) has a head line and then one line for each load state. State counts of
        // 2, 0, 1 and 3 make 4 head lines and 6 state lines. The limit keeps i within
        // kMaxLoadStates, and a count of 0 leaves just the head line's values.
        const int states = in.Count(line.Int(), kMaxLoadStates, "the load state count");
        p.FatigueStateCount[dir][part] = states;
        p.FatigueLifeSteel[dir][part] = line.Real();
        p.FatigueLifeConcrete[dir][part] = line.Real();
        p.FatigueB[dir][part] = line.Real();
        for (int i = 0; i < states; ++i) {
          ReportLine state = in.Next();
          p.FatigueCycles[dir][part][i] = state.Real();
          p.FatigueSteelStressRange[dir][part][i] = state.Real();
          p.FatigueConcreteStressRange[dir][part][i] = state.Real();
          p.FatigueSteelCycles[dir][part][i] = state.Real();
          p.FatigueConcreteCycles[dir][part][i] = state.Real();
        }
      }
    for (DirPart* values : {&p.FatigueSteelStrength, &p.FatigueSteelRatio, &p.FatigueConcreteStrength,
                            &p.FatigueConcreteRatio, &p.FatiguePunchCapacity, &p.FatiguePermanentShear,
                            &p.FatiguePunchStrength, &p.FatiguePunchRatio})
      DirPartLine(in.Next(), *values);
  }
}

}  // namespace

// Looks for the entry whose P, U and V equal the three governing values and returns its
// arrangement, 0 to 2. Without a match the result is 0, the same as for a match in arrangement 0.
int GoverningArrangement(const SlabPanelRecord& p, int vehicleCount) {
  int governing = 0;
  for (int a = 0; a < 3; ++a)
    for (int row = 0; row < 2; ++row)
      for (int e = 0; e < vehicleCount; ++e) {
        const std::vector<double>& load = p.VehicleP[a][row];
        // An arrangement may list fewer entries than there are vehicles, so the search of this row
        // ends at the shorter of the two.
        if (e >= static_cast<int>(load.size())) break;
        // The comparison is exact, without a tolerance. It works on numbers read from the same
        // file: 12.5 and 12.50 match, 12.5 and 12.501 do not.
        if (load[e] == p.GoverningLoad[0] && p.VehicleU[a][row][e] == p.GoverningLoad[1] &&
            p.VehicleV[a][row][e] == p.GoverningLoad[2]) {
          governing = a;
          // Leaves only the entry loop. The other rows and arrangements are still searched, so
          // with matches in arrangements 0 and 2 the result is 2.
          break;
        }
      }
  return governing;
}

// The three parts follow each other in one file and share one reader. They return no status
// themselves: a failure stays with the reader and comes out through Finish.
Status ReadSlabDesignFile(const std::filesystem::path& folder, const ReportRunKeys& run, ReportRecords& r) {
  auto path = DataFile(folder, run, "sgp");
  if (!path) return Fail(path.error());
  ReportLineReader in(path->first, path->second);
  ReadSgpPanels(in, r.Conditions, r.SlabPanels);
  ReadSgpPanelForces(in, r.SlabPanels);
  ReadSgpVehicles(in, r.SgpExtras);
  return in.Finish(&r.FileEnds);
}

// The design method of the run picks the file, .sbg for limit state (not 0) and .sbk for allowable
// stress. SlabPanels must already hold the panels of the design file.
Status ReadSlabCheckResults(const std::filesystem::path& folder, const ReportRunKeys& run, ReportRecords& r) {
  const bool limitStateFile = run.CalDesignMethod != 0;
  auto path = DataFile(folder, run, limitStateFile ? "sbg" : "sbk");
  if (!path) return Fail(path.error());
  ReportLineReader in(path->first, path->second);
  ReportConditions& c = r.Conditions;
  ReadSlabCheckHead(in, c);
  // Three lines of five kept items: the line gives the second index of DesignStrength, the item
  // the first.
  for (int j = 0; j < 3; ++j) {
    ReportLine line = in.Next();
    for (int kind = 0; kind < 5; ++kind) c.DesignStrength[kind][j] = line.Real();
    line.Skip(1);  // the third concrete term, which the report does not print
  }
  c.StrengthLineValue = in.Next().Real();
  in.SkipLines(1);
  // The body's layout follows the head; a head that names the other design
  // method than the file's name would be read in the wrong layout.
  if (in.ok() && (c.LimitStateDesign != 0) != limitStateFile)
    in.Fail(std::string("the head names ") + (c.LimitStateDesign != 0 ? "limit-state" : "allowable-stress") +
            " design, the file name the other method");
  // Also reached after a failure, including the mismatch above. Both readers test in.ok() before
  // each panel, so then they read nothing and Finish returns the error.
  if (c.LimitStateDesign != 0) ReadSlabLimitStateResults(in, c, r.SlabPanels);
  else ReadSlabAllowableResults(in, r.SlabPanels);
  return in.Finish(&r.FileEnds);
}

// Clears the slab records first, because the readers append to the panel, vehicle and grid lists
// and a second run would otherwise double them. The design file comes before the check file, whose
// body is read panel by panel into the list the design file creates; if the design file fails, the
// check file is not opened.
Status ReadSlabData(const std::filesystem::path& folder, const ReportRunKeys& run, ReportRecords& r) {
  r.Conditions = ReportConditions{};
  r.SlabPanels.clear();
  r.SgpExtras.clear();
  if (Status read = ReadSlabDesignFile(folder, run, r); !read) return read;
  return ReadSlabCheckResults(folder, run, r);
}

}  // namespace dravik::mirolet

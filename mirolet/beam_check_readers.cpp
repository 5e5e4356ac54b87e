// The beam check results of the report: hbz_data.csv after a normal run (by
// load case, layout 0) and the DATA beam check file after a moving-load pass
// (by frame and check position), in the base layouts (number 9 or less) and
// the extended layout (above 9), which gives every check position its own
// section data.

#include "mirolet/report_readers.h"

#include "mirolet/beam_chapter_driver.h"

#include <cmath>
#include <functional>

namespace dravik::mirolet {
namespace {

// The members of frame f, position by position, side by side.
template <class F>
void ForMembers(ReportRecords& r, std::size_t f, F each) {
  for (int p = 0; p < 2; ++p)
    for (BeamMemberResult& m : r.FrameMembersByPosition[p][f]) each(p, m);
}

// Items of a line into MemberValues at the given indexes.
void Values(ReportLine line, BeamMemberResult& m, std::initializer_list<int> indexes) {
  for (int index : indexes) m.MemberValues[index] = line.Real();
}
void Values(ReportLine line, BeamFrameResult& fr, std::initializer_list<int> indexes) {
  for (int index : indexes) fr.FrameValues[index] = line.Real();
}
void Values(ReportLine line, BzhDataRecord& b, std::initializer_list<int> indexes) {
  for (int index : indexes) b.CaseValues[index] = line.Real();
}

// Lines 1-3 of the common head; the first line of the DATA file carries
// `carried` integers more, which the report does not print.
void HeadSection(ReportLineReader& in, ReportConditions& c, int carried) {
  ReportLine a = in.Next();
  c.BeamWidth = a.Real();
  c.BeamSection[0] = a.Real();
  c.BeamSection[5] = a.Real();
  a.Skip(carried);
  ReportLine b = in.Next();
  for (int k = 1; k <= 4; ++k) c.BeamSection[k] = b.Real();
  c.BeamSection[6] = b.Real();
  ReportLine d = in.Next();
  for (int k = 7; k <= 10; ++k) c.BeamSection[k] = d.Real();
}

void HeadBars(ReportLineReader& in, ReportConditions& c) {
  for (int s = 0; s < 2; ++s) {
    ReportLine line = in.Next();
    // Three layer rows per face: another count would print another bar table.
    c.BarLayerCount[s] = in.Count(line.Int(), 3, "the number of bar layers");
    for (int i = 0; i < 3; ++i) c.BarsPerLayer[s][i] = line.Int();
  }
}

// The common head of the DATA file, without the area per metre and the
// skipped line.
void CommonHead(ReportLineReader& in, ReportConditions& c) {
  HeadSection(in, c, 2);
  HeadBars(in, c);
  {
    ReportLine line = in.Next();
    c.ShearBar[0][0] = line.Real();
    c.ShearBar[1][0] = line.Real();
    c.ShearBar[0][3] = line.Real();
    c.ShearBar[1][3] = line.Real();
    c.ShearBar[0][1] = line.Real();
    c.ShearBar[1][1] = line.Real();
    c.ShearBar[0][2] = line.Real();
    c.ShearBar[1][2] = line.Real();
    c.BeamFileInts[0] = line.Int();
    c.BeamFileInts[1] = line.Int();
  }
  {
    ReportLine line = in.Next();
    for (int k = 0; k < 10; ++k) c.CasePresent[k] = line.Int();
  }
  {
    ReportLine line = in.Next();
    for (int k = 0; k < 6; ++k) c.CaseFlags[k] = line.Int();
    c.SideChecked[0] = line.Int();
    c.SideChecked[1] = line.Int();
  }
}

// The beam-line count that closes the head must be the frame count the
// records were made for.
void BeamLineCount(ReportLineReader& in, const ReportRecords& r) {
  const int count = in.Next().Int();
  const int frames = static_cast<int>(r.FrameResults.size());
  if (in.ok() && count != frames)
    in.Fail("the file holds " + std::to_string(count) + " beam lines, rc_shgn.csv's grid gives " +
            std::to_string(frames));
}

// A frame's count line: support, span and all check positions.
void FrameCounts(ReportLineReader& in, ReportRecords& r, std::size_t f) {
  ReportLine line = in.Next();
  for (int& v : r.FrameResultCounts) v = line.Int();
  const int n = static_cast<int>(r.FrameMembersByPosition[0][f].size());
  const std::array<int, 3> expected{n, n - 1, 2 * n - 1};
  if (in.ok() && r.FrameResultCounts != expected)
    in.Fail("frame " + std::to_string(f + 1) + " counts " + std::to_string(r.FrameResultCounts[0]) + ", " +
            std::to_string(r.FrameResultCounts[1]) + ", " + std::to_string(r.FrameResultCounts[2]) +
            " check positions; rc_shgn.csv's grid gives " + std::to_string(n) + ", " + std::to_string(n - 1) + ", " +
            std::to_string(2 * n - 1));
}

// First member pass after the section data: fifteen load columns, seven
// ultimate and four serviceability combination blocks.
void LoadColumnsAndCombinations(ReportLineReader& in, BeamMemberResult& m) {
  for (int j = 0; j < 15; ++j) Values(in.Next(), m, {97 + 2 * j, 98 + 2 * j, 67 + 2 * j, 68 + 2 * j});
  for (int j = 0; j < 7; ++j) {
    Values(in.Next(), m, {220 + 2 * j, 221 + 2 * j, 206 + 2 * j, 207 + 2 * j});
    for (int k = 0; k < 7; ++k) {
      const int o = 14 * j + 2 * k;
      Values(in.Next(), m, {332 + o, 333 + o, 234 + o, 235 + o});
      Values(in.Next(), m, {528 + o, 529 + o, 430 + o, 431 + o});
    }
  }
  for (int j = 0; j < 4; ++j) {
    Values(in.Next(), m, {642 + 2 * j, 643 + 2 * j, 634 + 2 * j, 635 + 2 * j});
    for (int k = 0; k < 5; ++k) {
      const int o = 10 * j + 2 * k;
      Values(in.Next(), m, {690 + o, 691 + o, 650 + o, 651 + o});
      Values(in.Next(), m, {770 + o, 771 + o, 730 + o, 731 + o});
    }
  }
}

// The codes 0 to 6 of the load cases that govern bending and shear: another
// code selects no factors, and the lines that print them would be left out.
void CaseCodes(ReportLineReader& in, BeamMemberResult& m, int s) {
  ReportLine line = in.Next();
  m.CaseCode[s] = line.Int();
  m.ShearCaseCode[s] = line.Int();
  for (int k = 0; k < 2 && in.ok(); ++k) {
    const int code = k == 0 ? m.CaseCode[s] : m.ShearCaseCode[s];
    if (code < 0 || code > 6)
      in.Fail("item " + std::to_string(k + 1) + ": the load-case code " + std::to_string(code) + " is outside 0 to 6");
  }
}

void AllowableSecondPass(ReportLineReader& in, ReportRecords& r, std::size_t f) {
  ForMembers(r, f, [&](int, BeamMemberResult& m) {
    for (int s = 0; s < 2; ++s) {
      CaseCodes(in, m, s);
      Values(in.Next(), m, {202 + s, 810 + s, 192 + s, 194 + s});
      Values(in.Next(), m, {204 + s, 196 + s, 198 + s});
    }
  });
}

// Second to fourth pass of the limit-state layouts. `extended`: the third
// pass's shear of the permanent load goes to the first load column, and the
// stirrup fatigue lines stand for every check position.
void LimitStatePasses(ReportLineReader& in, ReportRecords& r, std::size_t f, bool extended) {
  const ReportConditions& c = r.Conditions;
  ForMembers(r, f, [&](int, BeamMemberResult& m) {
    for (int s = 0; s < 2; ++s) {
      CaseCodes(in, m, s);
      {
        ReportLine line = in.Next();
        m.MemberValues[202 + s] = line.Real();
        m.MemberValues[kMemberSteelRequired + s] = line.RequiredArea();
        m.MemberValues[812 + s] = line.Real();
        m.MemberValues[814 + s] = line.Real();
      }
      Values(in.Next(), m, {204 + s, 816 + s, 818 + s, 820 + s, 822 + s});
      Values(in.Next(), m, {824 + s, 826 + s});
    }
  });
  ForMembers(r, f, [&](int, BeamMemberResult& m) {
    for (int s = 0; s < 2; ++s) {
      Values(in.Next(), m, {628 + s, 828 + s, 830 + s});
      Values(in.Next(), m, {630 + s, extended ? 97 + s : 632 + s, 832 + s, 834 + s});
      if (s == 1 && c.ChlorideCheck != 0) Values(in.Next(), m, {837, 839, 841, 843, 845});
    }
  });
  ForMembers(r, f, [&](int p, BeamMemberResult& m) {
    for (int s = 0; s < 2; ++s) {
      Values(in.Next(), m, {862 + s, 864 + s, 866 + s, 868 + s});
      Values(in.Next(), m, {870 + s, 872 + s, 874 + s, 876 + s});
      Values(in.Next(), m, {878 + s, 880 + s, 882 + s, 884 + s});
      Values(in.Next(), m, {860 + s, 856 + s, 850 + s});
      {
        ReportLine line = in.Next();
        m.StateCounts[s] = line.Int();
        m.StateCounts[4 + s] = in.Count(line.Int(), kMaxFatigueRows, "the fatigue row count");
        for (int row = 0; row < m.StateCounts[4 + s]; ++row) Values(in.Next(), m, {908 + 5 * s + row, 918 + 5 * s + row});
      }
      Values(in.Next(), m, {886 + s, 928 + s, 930 + s});
      Values(in.Next(), m, {932 + s, 934 + s, 936 + s, 938 + s});
      Values(in.Next(), m, {858 + s, 854 + s, 852 + s});
      Values(in.Next(), m, {940 + s, 942 + s, 944 + s});
      {
        ReportLine line = in.Next();
        m.StateCounts[2 + s] = line.Int();
        m.StateCounts[6 + s] = in.Count(line.Int(), kMaxFatigueRows, "the fatigue row count");
        for (int row = 0; row < m.StateCounts[6 + s]; ++row) Values(in.Next(), m, {962 + 5 * s + row, 950 + 5 * s + row});
      }
      Values(in.Next(), m, {972 + s, 960 + s});
      Values(in.Next(), m, {946 + s, 948 + s});
      if (extended || c.ShearBar[p][0] != 0.0) {
        Values(in.Next(), m, {974 + s, 976 + s});
        Values(in.Next(), m, {978 + s, 980 + s});
      }
    }
  });
}

// The frames of a file of the normal layouts after the beam-line count:
// each frame's results flag, per side the section line (b, d, d') and the
// layout's own frame lines (`sideLines`), the count line, the load columns
// and combinations of every member, then the layout's member passes
// (`passes`).
template <class SideLines, class Passes>
void ReadFrames(ReportLineReader& in, ReportRecords& r, SideLines sideLines, Passes passes) {
  BeamLineCount(in, r);
  for (std::size_t f = 0; f < r.FrameResults.size() && in.ok(); ++f) {
    BeamFrameResult& fr = r.FrameResults[f];
    fr.FrameHasResults = in.Next().Int();
    for (int s = 0; s < 2; ++s) {
      Values(in.Next(), fr, {2 + 3 * s, 3 + 3 * s, 4 + 3 * s});
      sideLines(fr, s);
    }
    FrameCounts(in, r, f);
    ForMembers(r, f, [&](int, BeamMemberResult& m) { LoadColumnsAndCombinations(in, m); });
    passes(f);
  }
}

void ReadBeamFileAllowable(ReportLineReader& in, ReportRecords& r) {
  ReportConditions& c = r.Conditions;
  CommonHead(in, c);
  for (int p = 0; p < 2; ++p)
    c.ShearBar[p][3] = in.Computed(AreaPerMetre(c.ShearBar[p][1], c.ShearBar[p][3]), "the stirrup area per metre");
  ReadFrames(
      in, r,
      [&](BeamFrameResult& fr, int s) {
        Values(in.Next(), fr, {14 + s, 16 + s, 18 + s});
        Values(in.Next(), fr, {20 + s, 22 + s});
      },
      [&](std::size_t f) { AllowableSecondPass(in, r, f); });
}

void ReadBeamFileLimitState(ReportLineReader& in, ReportRecords& r) {
  CommonHead(in, r.Conditions);
  ReadFrames(
      in, r,
      [&](BeamFrameResult& fr, int s) {
        Values(in.Next(), fr, {8 + s, 10 + s, 12 + s});
        Values(in.Next(), fr, {14 + s, 16 + s, 18 + s});
        Values(in.Next(), fr, {24 + s, 26 + s, 28 + s});
        Values(in.Next(), fr, {30 + 2 * s, 31 + 2 * s});
        Values(in.Next(), fr, {34 + s, 36 + s, 38 + s, 40 + s});
        Values(in.Next(), fr, {42 + s, 44 + s, 46 + s});
        Values(in.Next(), fr, {50 + 2 * s, 51 + 2 * s, 56 + s, 58 + s, 60 + s});
      },
      [&](std::size_t f) { LimitStatePasses(in, r, f, false); });
}

void ReadBeamExtended(ReportLineReader& in, ReportRecords& r, bool limitState) {
  ReportConditions& c = r.Conditions;
  CommonHead(in, c);
  BeamLineCount(in, r);
  for (std::size_t f = 0; f < r.FrameResults.size() && in.ok(); ++f) {
    BeamFrameResult& fr = r.FrameResults[f];
    {
      ReportLine line = in.Next();
      fr.FrameHasResults = line.Int();
      fr.FrameCode = line.Int();
    }
    FrameCounts(in, r, f);
    ForMembers(r, f, [&](int p, BeamMemberResult& m) {
      for (int s = 0; s < 2; ++s) {
        m.SectionInts[s] = in.Next().Int();
        {
          ReportLine line = in.Next();
          for (int i = 0; i < 3; ++i) m.BarInts[s][i] = line.Int();
        }
        {
          // Bar designations: in the allowable-stress layout the whole part
          // of the size the file prints ("22.2" is 22).
          ReportLine line = in.Next();
          for (int i = 0; i < 3; ++i) {
            const double size = line.Real();
            m.MemberValues[1 + 3 * s + i] = limitState ? size : std::trunc(size);
          }
        }
        if (limitState) {
          Values(in.Next(), m, {7 + s, 9 + s, 11 + s});
          Values(in.Next(), m, {19 + s, 21 + s, 23 + s});
          Values(in.Next(), m, {25 + s, 27 + s, 29 + s});
          Values(in.Next(), m, {31 + s, 33 + s, 35 + s, 37 + s});
          Values(in.Next(), m, {39 + s, 41 + s, 43 + s});
          Values(in.Next(), m, {45 + 2 * s, 46 + 2 * s, 49 + s, 51 + s, 53 + s});
        } else {
          Values(in.Next(), m, {19 + s, 21 + s, 23 + s});
          Values(in.Next(), m, {31 + s, 33 + s});
        }
      }
      Values(in.Next(), m, {13, 14});
      if (!limitState)
        m.MemberValues[14] = in.Computed(AreaPerMetre(c.ShearBar[p][1], m.MemberValues[14]), "the stirrup area per metre");
      LoadColumnsAndCombinations(in, m);
    });
    if (limitState) LimitStatePasses(in, r, f, true);
    else AllowableSecondPass(in, r, f);
  }
}

// The opening lines of both bzhdata.csv layouts: the load cases present,
// the section and the bars of the head.
void CsvHead(ReportLineReader& in, ReportRecords& r) {
  {
    ReportLine line = in.Next();
    for (int& v : r.BzhData->CasePresent) v = line.Int();
  }
  HeadSection(in, r.Conditions, 0);
  HeadBars(in, r.Conditions);
}

// The rest of each layout after CsvHead.
void ReadBeamCsvAllowable(ReportLineReader& in, ReportConditions& c, BzhDataRecord& b, BeamFrameResult& fr) {
  for (int s = 0; s < 2; ++s) {
    Values(in.Next(), fr, {2 + 3 * s, 3 + 3 * s, 4 + 3 * s});
    Values(in.Next(), fr, {14 + s, 16 + s, 18 + s});
    Values(in.Next(), fr, {20 + s, 22 + s});
  }
  {
    ReportLine line = in.Next();
    c.ShearBar[0][0] = line.Real();
    c.ShearBar[0][3] = line.Real();
    c.ShearBar[0][1] = line.Real();
    c.ShearBar[0][3] = in.Computed(AreaPerMetre(c.ShearBar[0][1], c.ShearBar[0][3]), "the stirrup area per metre");
  }
  for (int k = 0; k < 6; ++k)
    for (int s = 0; s < 2; ++s) {
      const int o = 2 * k + s;
      Values(in.Next(), b, {kCaseDesignMoment + o, kCaseSteelRequired + o, kCaseConcreteStress + o, kCaseSteelStress + o});
      Values(in.Next(), b, {kCaseDesignShear + o, kCaseShearStressTau + o, kCaseShearBarRequired + o});
    }
}

void ReadBeamCsvLimitState(ReportLineReader& in, ReportConditions& c, BzhDataRecord& b, BeamFrameResult& fr) {
  for (int s = 0; s < 2; ++s) {
    Values(in.Next(), fr, {2 + 3 * s, 3 + 3 * s, 4 + 3 * s});
    Values(in.Next(), fr, {8 + s, 10 + s, 12 + s});
    Values(in.Next(), fr, {14 + s, 16 + s, 18 + s});
    Values(in.Next(), fr, {24 + s, 26 + s, 28 + s});
    c.ShearBar[0][0] = in.Next().Real();
    if (c.ShearBar[0][0] != 0.0) {
      ReportLine line = in.Next();
      c.ShearBar[0][2] = line.Real();
      c.ShearBar[0][1] = line.Real();
      c.ShearBar[0][3] = line.Real();
      fr.FrameValues[30 + 2 * s] = line.Real();
    }
    Values(in.Next(), fr, {34 + s, 36 + s, 38 + s, 40 + s});
    Values(in.Next(), fr, {42 + s, 44 + s, 46 + s});
  }
  {
    ReportLine line = in.Next();
    fr.FrameValues[48] = line.Real();
    fr.FrameFlag = line.Int();
    c.SideChecked[0] = line.Int();
    c.SideChecked[1] = line.Int();
  }
  for (int k = 0; k < 6; ++k)
    for (int s = 0; s < 2; ++s) {
      const int o = 2 * k + s;
      {
        ReportLine line = in.Next();
        b.CaseValues[kCaseDesignMoment + o] = line.Real();
        b.CaseValues[kCaseSteelRequired + o] = line.RequiredArea();
        b.CaseValues[kCaseBendCapacity + o] = line.Real();
        b.CaseValues[kCaseBendCheckRatio + o] = line.Real();
      }
      Values(in.Next(), b,
             {kCaseDesignShear + o, kCaseConcreteShearCapacity + o, kCaseShearCapacity + o, kCaseShearCheckRatio + o});
      Values(in.Next(), b, {kCaseWebCrushingCapacity + o, kCaseWebCheckRatio + o});
    }
  for (int k = 0; k < 6; ++k)
    for (int s = 0; s < 2; ++s) {
      const int o = 2 * k + s;
      Values(in.Next(), b, {kCaseSvcMoment + o, kCaseSteelStressIncrease + o, kCaseCrackWidth + o});
      Values(in.Next(), b, {kCaseSvcShearForce + o, 1124 + o, kCaseSvcShearCapacity + o, kCaseShearBarStress + o});
      if (s == 1 && c.ChlorideCheck != 0) {
        const int o1 = 2 * k + 1;
        Values(in.Next(), b, {1161, 1162 + o1, 1174 + o1, 1186 + o1, 1198 + o1});
      }
    }
  for (int s = 0; s < 2; ++s) Values(in.Next(), fr, {50 + 2 * s, 51 + 2 * s, 54 + s, 56 + s, 58 + s, 60 + s});
  for (int k = 0; k < 2; ++k)
    for (int s = 0; s < 2; ++s) {
      const int t = 2 * k + s;
      for (int u = 0; u < 2; ++u) {
        Values(in.Next(), b, {1211 + 2 * t + u, 1219 + 2 * t + u});
        Values(in.Next(), b, {1227 + 2 * t + u, 1243 + 2 * t + u, 1259 + 2 * t + u});
        Values(in.Next(), b, {1235 + 2 * t + u, 1251 + 2 * t + u, 1267 + 2 * t + u});
      }
      Values(in.Next(), b, {1275 + t, 1279 + t, 1283 + t});
      Values(in.Next(), b, {1287 + t, 1291 + t, 1295 + t});
      Values(in.Next(), b, {1299 + 2 * t, 1300 + 2 * t, 1307 + t});
      Values(in.Next(), b, {1323 + t, 1327 + t});
      Values(in.Next(), b, {1311 + 2 * t, 1312 + 2 * t, 1319 + t});
      Values(in.Next(), b, {1331 + t, 1335 + t});
      Values(in.Next(), b, {1339 + t, 1343 + t});
      Values(in.Next(), b, {1347 + 2 * t, 1348 + 2 * t});
      Values(in.Next(), b, {1355 + 2 * t, 1356 + 2 * t});
      Values(in.Next(), b, {1363 + t, 1367 + t});
      Values(in.Next(), b, {1371 + t, 1375 + t});
      Values(in.Next(), b, {1379 + 2 * t, 1380 + 2 * t});
      Values(in.Next(), b, {1387 + t, 1391 + t});
      if (c.ShearBar[0][0] != 0.0) {
        Values(in.Next(), b, {1395 + t, 1399 + t, 1411 + t});
        Values(in.Next(), b, {1415 + 2 * t, 1416 + 2 * t, 1403 + 2 * t, 1404 + 2 * t});
        Values(in.Next(), b, {1423 + t, 1427 + t});
      }
    }
}

bool AnyPresent(const std::array<int, 6>& present) {
  for (int v : present)
    if (v != 0) return true;
  return false;
}

}  // namespace

void CreateBeamResultRecords(const ReportRunKeys& run, ReportRecords& r) {
  const ReportConditions& c = r.Conditions;
  const int frames = run.CalDirection == 0 ? c.GridLineCountB : c.GridLineCountA;
  const int lines = run.CalDirection == 0 ? c.GridLineCountA : c.GridLineCountB;
  r.FrameResults.assign(static_cast<std::size_t>(frames), BeamFrameResult{});
  for (int p = 0; p < 2; ++p) {
    r.FrameMembersByPosition[p].clear();
    // n support sections and n - 1 span sections per frame.
    for (int f = 0; f < frames; ++f) AddBeamMemberList(r, p).resize(static_cast<std::size_t>(p == 0 ? lines : lines - 1));
  }
}

Status ReadBeamCheckResults(const std::filesystem::path& folder, const ReportRunKeys& run, ReportRecords& r) {
  const ReportConditions& c = r.Conditions;
  r.FrameResults.clear();
  for (auto& lists : r.FrameMembersByPosition) lists.clear();
  r.NormalRunFrame.reset();
  r.ReportedFrame = nullptr;

  std::filesystem::path path = folder / "hbz_data.csv";
  std::string name = "hbz_data.csv";
  if (run.PrintFlag != 0) {
    const char* extension = run.CalDirection == 0 ? (run.CalDesignMethod == 0 ? "HTk" : "HTg")
                                                   : (run.CalDesignMethod == 0 ? "HHk" : "HHg");
    auto file = DataFile(folder, run, extension);
    if (!file) return Fail(file.error());
    std::tie(path, name) = *file;
    // The grid of rc_shgn.csv decides the records; counts beyond any pier
    // are damage.
    const int frames = run.CalDirection == 0 ? c.GridLineCountB : c.GridLineCountA;
    const int lines = run.CalDirection == 0 ? c.GridLineCountA : c.GridLineCountB;
    if (frames < 0 || frames > 1000 || lines < 1 || lines > 1000)
      return Fail("rc_shgn.csv: the pile grid of " + std::to_string(c.GridLineCountA) + " by " +
                  std::to_string(c.GridLineCountB) + " lines gives no beam lines to read");
    CreateBeamResultRecords(run, r);
  } else {
    // The frame of a normal run exists before the readers fill it.
    r.NormalRunFrame = std::make_unique<BeamFrameResult>();
    r.ReportedFrame = r.NormalRunFrame.get();
    if (!r.BzhData) r.BzhData = std::make_unique<BzhDataRecord>();
  }

  ReportLineReader in(path, name);
  r.BeamResultLayout = in.Next().Int();
  if (in.ok()) {
    if (run.PrintFlag == 0 && r.BeamResultLayout > 9) {
      in.Fail("layout " + std::to_string(r.BeamResultLayout) +
              " holds results by check position; the normal run's file is by load case");
    } else if (r.BeamResultLayout > 9) {
      ReadBeamExtended(in, r, c.LimitStateDesign != 0);
    } else if (run.PrintFlag != 0) {
      if (c.LimitStateDesign != 0) ReadBeamFileLimitState(in, r);
      else ReadBeamFileAllowable(in, r);
    } else {
      CsvHead(in, r);
      if (c.LimitStateDesign != 0) ReadBeamCsvLimitState(in, r.Conditions, *r.BzhData, *r.ReportedFrame);
      else ReadBeamCsvAllowable(in, r.Conditions, *r.BzhData, *r.ReportedFrame);
      // hbz_data.csv carries no frame line: the frame has results when a
      // check case has.
      r.NormalRunFrame->FrameHasResults = AnyPresent(r.BzhData->CasePresent) ? 1 : 0;
    }
  }
  return in.Finish(&r.FileEnds);
}

}  // namespace dravik::mirolet

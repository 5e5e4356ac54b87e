#pragma once
// The records that the readers of the design and result files fill for one
// report run and that the chapter writers print. The report object owns them
// (mirolet/report_generator.h).
//
// Until those readers exist the records are empty; only the switches of
// ReportConditions that choose the chapters are already in use.

namespace dravik::mirolet {

// Design conditions of the run. The three switches choose the chapters:
// the slab chapters, the beam chapters, and limit-state (non-zero) or
// allowable-stress (0) chapters of the slab.
struct ReportConditions {
  int SlabCheckOn = 0;
  int BeamCheckOn = 0;
  int LimitStateDesign = 0;
  int FatigueCheckOff = 0;
  int ChlorideCheck = 0;
  int LeftRightLabels = 0;
};

// One deck-slab panel S1, S2, ...
struct SlabPanelRecord {};
// One vehicle of the slab design file.
struct SgpExtraRecord {};

// rc_shgn.csv: its head and one record per member block.
struct ShgnHeader {};
struct ShgnMember {};

// bzhdata.csv of a normal run.
struct BzhDataRecord {};

// Beam check results per frame (pile row) and per check position.
struct BeamMemberResult {};
struct BeamFrameResult {};

// One member's force distribution under one load case (jbkdata.csv).
struct JbkForceRecord {};

// Moving-load results.
struct InfluenceTable {};
struct LoadPositionRecord {};
struct MovingLoadEffectRecord {};

// The analysis model of datalist.csv.
struct DatalistModel {};

// One beam combination record of the combination file.
struct CombinationRecord {};

}  // namespace dravik::mirolet

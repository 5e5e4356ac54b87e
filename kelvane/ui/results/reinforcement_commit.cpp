// The commit of an in-grid reinforcement edit: the value stored into the
// record behind the cell the editor was opened on (for beams also into the
// check points the line's edit method puts in scope), the sections checked
// again through the desktop checks, every page refilled with its own member,
// the grid's current cell put back and an open result list refilled. The
// window computes no check value itself.

#include <algorithm>
#include <cmath>
#include <string>

#include "kelvane/checks/beam_check_dispatch.h"
#include "kelvane/checks/slab_check_dispatch.h"
#include "kelvane/data/numeric_text.h"
#include "kelvane/resultfiles/beam_check_file.h"
#include "kelvane/ui/results/result_list_marks.h"
#include "kelvane/ui/results/results_view.h"
#include "platform/basic_numbers.h"

namespace dravik::kelvane::ui {

namespace {

// Column 1 to 4 of a slab grid: direction 0 for 1 and 2, 1 for 3 and 4;
// part 0 (support) for odd columns, 1 (span) for even ones.
int DirectionOfColumn(int col) { return (col - 1) / 2; }
int PartOfColumn(int col) { return (col - 1) % 2; }

BySide& BarSizeOf(BeamCheckPoint& point, int group) {
  return group == 0 ? point.BarSize1 : group == 1 ? point.BarSize2 : point.BarSize3;
}

// A group that holds no bar at a point stays without one: a designation
// alone would show a group of no bars there.
bool GroupPresent(const BeamCheckPoint& point, int group, int side) {
  if (group == 0) return true;
  const auto s = static_cast<std::size_t>(side);
  const std::int16_t count = group == 1 ? point.BarCount2[s] : point.BarCount3[s];
  const double size = group == 1 ? point.BarSize2[s] : point.BarSize3[s];
  return size != 0.0 || count != 0;
}

const BySide& CaseBarSizeOf(const BeamCaseResults& cases, int group) {
  return group == 0 ? cases.CaseBarSize1 : group == 1 ? cases.CaseBarSize2 : cases.CaseBarSize3;
}

}  // namespace

SectionCheckRules ResultsView::CheckRules() const { return SectionCheckRules{results_.bars, host_.RoundHalfUp()}; }

std::vector<int> ResultsView::BeamEditScope(int point) const {
  const BeamLineRecord& line = results_.beam.CurrentBeamLine;
  const int count = BeamCheckPointCount();
  const int supports = std::clamp<int>(line.SupportPointCount, 0, count);
  int first = point;
  int last = point;
  if (line.EditMethod == 0) {
    first = 0;
    last = count - 1;
  } else if (line.EditMethod == 1) {
    if (point >= supports) {
      first = supports;
      last = count - 1;
    } else {
      first = 0;
      last = supports - 1;
    }
  }
  std::vector<int> scope;
  for (int n = first; n <= last; ++n) scope.push_back(n);
  return scope;
}

void ResultsView::CommitPendingEdits() {
  const std::pair<EditorKind, int> editors[] = {
      {EditorKind::Cmb_Glist, 0},  {EditorKind::Cmb_Glist, 1},  {EditorKind::Cmb_Glist, 2},
      {EditorKind::Txt_Glist, 0},  {EditorKind::Txt_Glist, 1},  {EditorKind::Txt_Glist, 2},
      {EditorKind::Cmb_Klist, 0},  {EditorKind::Txt_Klist, 0},  {EditorKind::Cmb_Glist1, 0},
      {EditorKind::Cmb_Glist1, 1}, {EditorKind::Cmb_Glist1, 2}, {EditorKind::Cmb_Glist1, 3},
      {EditorKind::Cmb_Glist1, 4}, {EditorKind::Cmb_Klist1, 0}};
  for (auto [kind, index] : editors)
    if (Editor(kind, index).Cell) CommitEditor(kind, index);
}

void ResultsView::CommitEditor(EditorKind kind, int index) {
  if (EditorSlot(kind, index) < 0) return;
  EditorState& editor = Editor(kind, index);
  EditorEnter(kind, index);
  // Committed already (Enter, then the loss of focus), or never opened.
  if (!editor.Cell) return;
  const EditedCell cell = *editor.Cell;
  editor.Cell.reset();
  const auto slot = static_cast<std::size_t>(index);
  if (!IsListEditor(kind)) {
    const EditorBox& box = kind == EditorKind::Txt_Glist ? Txt_Glist[slot] : Txt_Klist;
    CommitSlabSpacing(kind, index, cell, box.Text);
    return;
  }
  const ResultList& list = kind == EditorKind::Cmb_Glist    ? Cmb_Glist[slot]
                           : kind == EditorKind::Cmb_Klist  ? Cmb_Klist
                           : kind == EditorKind::Cmb_Glist1 ? Cmb_Glist1[slot]
                                                            : Cmb_Klist1;
  // A list that shows no entry (the cell held no designation) commits nothing.
  if (list.ListIndex() < 0) return;
  const std::string& text = list.Text();
  const double v = text.empty() ? 0.0 : platform::Val(text);
  switch (kind) {
    case EditorKind::Cmb_Glist:
    case EditorKind::Cmb_Klist: CommitSlabBar(kind, index, cell, v); break;
    case EditorKind::Cmb_Glist1:
      if (index == 3 || index == 4)
        CommitBeamStirrups(index, v);
      else
        CommitBeamBar(kind, index, cell, v);
      break;
    case EditorKind::Cmb_Klist1: CommitBeamBar(kind, index, cell, v); break;
    default: break;
  }
}

namespace {

// The slab cell an edit of grid `index` stores into: the shown side on the
// ultimate and the allowable-stress grids, the part's own tension side on
// the serviceability and fatigue grids (upper at the support, lower in the
// span).
int StoringSide(EditFamily family, int index, int part, int resultSide) {
  if (family == EditFamily::SlabLimit && index > 0) return part;
  return resultSide;
}

}  // namespace

std::optional<SlabEditTarget> ResultsView::SlabEditTargetOf(EditFamily family, int index, int col) const {
  if (col < 1 || col > 4) return std::nullopt;
  SlabEditTarget t;
  t.direction = DirectionOfColumn(col);
  t.part = PartOfColumn(col);
  t.side = StoringSide(family, index, t.part, state_.ResultSide);
  t.position = state_.SlabPageMember[static_cast<std::size_t>(family == EditFamily::SlabLimit ? index : 0)];
  if (t.position < 0 || t.position >= SlabPositionCount()) return std::nullopt;
  return t;
}

void ResultsView::RecheckSlabEdit(EditFamily family, int index, const SlabEditTarget& t) {
  CheckSlabSection(results_.slab, CheckRules(), t.position, t.direction, t.part, t.side);
  if (family == EditFamily::SlabLimit) {
    limitState_.RefreshSlabLimitPages(*this);
  } else {
    ShowSlabAllowResults(0, state_.SlabPageMember[0], state_.ResultSide);
    ShowSlabAllowResults(1, state_.SlabPageMember[0], state_.ResultSide);
  }
  FinishCommit(family, index);
}

void ResultsView::CommitSlabBar(EditorKind kind, int index, const EditedCell& cell, double v) {
  const EditFamily family = FamilyOf(kind);
  const SlabEditRows rows = SlabRowsOf(family, index);
  const std::optional<SlabEditTarget> t = SlabEditTargetOf(family, index, cell.col);
  if (!t) return;
  const auto pos = static_cast<std::size_t>(t->position);
  SlabCells& size1 = family == EditFamily::SlabLimit ? results_.slab.SlabLimitPoints[pos].BarSize1
                                                     : results_.slab.SlabAllowablePoints[pos].BarSize1;
  SlabCells& size2 = family == EditFamily::SlabLimit ? results_.slab.SlabLimitPoints[pos].BarSize2
                                                     : results_.slab.SlabAllowablePoints[pos].BarSize2;
  if (cell.row == rows.bar1) {
    // The first bar cannot be taken away.
    if (v == 0.0) return;
    size1[t->direction][t->part][t->side] = v;
  } else if (cell.row == rows.bar2) {
    size2[t->direction][t->part][t->side] = v;
  } else {
    return;
  }
  RecheckSlabEdit(family, index, *t);
}

void ResultsView::CommitSlabSpacing(EditorKind kind, int index, const EditedCell& cell, const std::string& text) {
  const EditFamily family = FamilyOf(kind);
  const double spacing = IsNumericText(text) ? platform::Val(text) : 0.0;
  if (!(std::isfinite(spacing) && spacing > 0.0)) {
    if (ShowMessage) ShowMessage(kBadSpacingMessage);
    return;
  }
  if (cell.row != SlabRowsOf(family, index).spacing) return;
  const std::optional<SlabEditTarget> t = SlabEditTargetOf(family, index, cell.col);
  if (!t) return;
  const auto pos = static_cast<std::size_t>(t->position);
  SlabCells& spacings = family == EditFamily::SlabLimit ? results_.slab.SlabLimitPoints[pos].BarSpacing
                                                        : results_.slab.SlabAllowablePoints[pos].BarSpacing;
  spacings[t->direction][t->part][t->side] = spacing;
  RecheckSlabEdit(family, index, *t);
}

void ResultsView::CommitBeamBar(EditorKind kind, int index, const EditedCell& cell, double v) {
  const EditFamily family = FamilyOf(kind);
  const int group = BeamBarGroupOf(family, index, cell.row);
  const int s = cell.col - 1;
  if (group < 0 || (s != 0 && s != 1)) return;
  const auto side = static_cast<std::size_t>(s);
  const int page = family == EditFamily::BeamLimit ? index : 0;
  // The results by load case of a normal analysis are never checked again
  // here: a new bar would stand beside the stresses, capacities and verdicts
  // of the bar it replaced, and O.K. would write both into the file the
  // report prints. The bars are changed in the input and the analysis run
  // again.
  if (beamByCase_) {
    // The list left on the bar the set holds changes nothing: no edit to
    // refuse, and the page is shown again as after any commit.
    if (CaseBarSizeOf(results_.beam.CaseResults, group)[side] == v) {
      RefreshBeamPages(family);
      FinishCommit(family, index);
      return;
    }
    RefuseBeamEdit(family, index);
    return;
  }
  const int point = BeamMemberOf(page, state_.BeamPageMember[static_cast<std::size_t>(page)]);
  if (point < 0 || point >= BeamCheckPointCount()) return;
  if (!BeamEditRechecks(family, index)) return;
  BeamLineRecord& line = results_.beam.CurrentBeamLine;
  if (family == EditFamily::BeamAllow) line.LineValues[static_cast<std::size_t>(group)][side] = v;
  BarSizeOf(line.CheckPoints[static_cast<std::size_t>(point)], group)[side] = v;
  const SectionCheckRules rules = CheckRules();
  for (int n : BeamEditScope(point)) {
    BeamCheckPoint& target = line.CheckPoints[static_cast<std::size_t>(n)];
    if (n != point && !GroupPresent(target, group, s)) continue;
    BarSizeOf(target, group)[side] = v;
    // The fatigue page shows both sides: both are checked.
    if (family == EditFamily::BeamLimit && index == 2) {
      CheckBeamSection(results_.beam, results_.slab.Header, rules, 0, n);
      CheckBeamSection(results_.beam, results_.slab.Header, rules, 1, n);
    } else {
      CheckBeamSection(results_.beam, results_.slab.Header, rules, s, n);
    }
  }
  RefreshBeamPages(family);
  FinishCommit(family, index);
}

void ResultsView::RefreshBeamPages(EditFamily family) {
  if (family == EditFamily::BeamLimit) {
    limitState_.RefreshBeamLimitPages(*this);
  } else {
    const int member = BeamMemberOf(0, state_.BeamPageMember[0]);
    if (member >= 0) {
      ShowBeamAllowResults(0, member);
      ShowBeamAllowResults(1, member);
    }
  }
}

bool ResultsView::BeamEditRechecks(EditFamily family, int index) {
  BeamCheckData& beam = results_.beam;
  if (BeamFormatRechecks(beam.BeamFileFormat)) return true;
  // A working file of an older release (1 to 9) holds every result as that
  // release computed it; only the points an edit reaches are checked
  // again, so the others keep what was read. The format value the next
  // save would write is taken now, so that from here on the set is handled
  // as that save leaves it.
  const std::int16_t raised = RaisedBeamFileFormat(beam.BeamFileFormat);
  if (BeamFormatRechecks(raised)) {
    beam.BeamFileFormat = raised;
    return true;
  }
  RefuseBeamEdit(family, index);
  return false;
}

void ResultsView::RefuseBeamEdit(EditFamily family, int index) {
  if (ShowMessage)
    ShowMessage(std::string(kBeamNotRecheckedMessage) + "\r形式 " + std::to_string(results_.beam.BeamFileFormat));
  RefreshBeamPages(family);
  FinishCommit(family, index);
}

void ResultsView::CommitBeamStirrups(int index, double v) {
  // The stirrup cells open only with results by check point.
  if (beamByCase_) return;
  const int page = index - 3;
  const int point = BeamMemberOf(page, state_.BeamPageMember[static_cast<std::size_t>(page)]);
  if (point < 0 || point >= BeamCheckPointCount()) return;
  auto designation = platform::CInt(v);
  if (!designation) return;
  if (!BeamEditRechecks(EditFamily::BeamLimit, index)) return;
  BeamLineRecord& line = results_.beam.CurrentBeamLine;
  line.CheckPoints[static_cast<std::size_t>(point)].StirrupSize = *designation;
  const SectionCheckRules rules = CheckRules();
  for (int n : BeamEditScope(point)) {
    line.CheckPoints[static_cast<std::size_t>(n)].StirrupSize = *designation;
    CheckBeamSection(results_.beam, results_.slab.Header, rules, 0, n);
    CheckBeamSection(results_.beam, results_.slab.Header, rules, 1, n);
  }
  limitState_.RefreshBeamLimitPages(*this);
  FinishCommit(EditFamily::BeamLimit, index);
}

void ResultsView::FinishCommit(EditFamily family, int index) {
  ResultGrid& grid = GridOf(family, index);
  const auto slot = static_cast<std::size_t>(index);
  const bool slab = family == EditFamily::SlabLimit || family == EditFamily::SlabAllow;
  grid.SetRow(slab ? state_.SlabGridRow[slot] : state_.BeamGridRow[slot]);
  grid.SetCol(slab ? state_.SlabGridCol[slot] : state_.BeamGridCol[slot]);
  if (state_.ListWindowOpen != 0) FillResultListMarks(slab ? 0 : 1);
}

}  // namespace dravik::kelvane::ui

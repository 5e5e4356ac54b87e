// Page 2's binding section and the set-up, show and store of its grids.
// The section runs its steps in the order the store keeps; steps that only
// show (the figures, the enabled state of the connecting slab) sit where the
// fill needs them.

#include <algorithm>

#include "kelvane/data/input_fields.h"
#include "kelvane/ui/common/shown_enabled.h"
#include "kelvane/ui/common/twips.h"
#include "kelvane/ui/pages/superstructure/superstructure_page.h"
#include "kelvane/ui/pages/superstructure/superstructure_rules.h"

namespace dravik::kelvane::ui {

namespace {

// Sizes on this page are given in twips, while the widget takes pixels.
void Resize(FlexGrid& grid, int width, int height) { grid.resize(ToPixels(width), ToPixels(height)); }

}  // namespace

// Takes the texts out of the widget, so that the compare and store rules work on a plain table and
// need no grid.
CellTable SuperstructurePage::TableOf(const FlexGrid& grid) {
  CellTable table = EmptyTable(grid.Rows(), grid.Cols());
  for (int r = 0; r < grid.Rows(); ++r)
    for (int c = 0; c < grid.Cols(); ++c) table[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = grid.TextMatrix(r, c);
  return table;
}

void SuperstructurePage::WriteTable(FlexGrid& grid, const CellTable& table) {
  // The row count follows the table both ways, so rows left from a longer fill disappear. The
  // column count stays, and cells beyond it are dropped.
  if (grid.Rows() != static_cast<int>(table.size())) grid.SetRows(static_cast<int>(table.size()));
  // Only cells whose text differs are written, so showing unchanged data leaves the grid alone.
  for (std::size_t r = 0; r < table.size(); ++r)
    for (std::size_t c = 0; c < table[r].size() && static_cast<int>(c) < grid.Cols(); ++c)
      if (grid.TextMatrix(static_cast<int>(r), static_cast<int>(c)) != table[r][c])
        grid.SetTextMatrix(static_cast<int>(r), static_cast<int>(c), table[r][c]);
}

// ---- Grids --------------------------------------------------------------------------------------

void SuperstructurePage::SetupShapeGrid(int d) {
  // Grid 0 holds the a and b dimensions, grid 1 the g and h dimensions; ShowShapeGrid and the
  // shape steps in Bind make the same choice by d.
  FlexGrid& g = *GridofJbkSun[d];
  g.SetCols(3);
  g.SetRows(6);
  g.SetFixedRows(1);
  g.SetFixedCols(1);
  g.SetTextMatrix(0, 1, d == 0 ? "a (m)" : "g (m)");
  g.SetTextMatrix(0, 2, d == 0 ? "b (m)" : "h (m)");
  for (int c = 0; c < 3; ++c) {
    g.SetColWidth(c, 900);
    g.SetFixedAlignment(c, Qt::AlignCenter);
  }
  // Fixes the height, which ShowShapeGrid later keeps.
  Resize(g, 2800, 6 * g.RowHeight(0) + 182);
}

void SuperstructurePage::ShowShapeGrid(int d) {
  FlexGrid& g = *GridofJbkSun[d];
  // The number of check positions in this direction sets the number of rows, so the grid has to be
  // shown again when that count changes.
  const int n = ShapeRowCount(state_.data.pier.CheckPositionCounts[static_cast<std::size_t>(d)]);
  const SuperstructureData& s = state_.data.superstructure;
  WriteTable(g, ShowShapeRows(n, d == 0 ? s.DimA : s.DimG, d == 0 ? s.DimB : s.DimH,
                              {d == 0 ? "a (m)" : "g (m)", d == 0 ? "b (m)" : "h (m)"}));
  // Only the width changes. The current height is in pixels and goes back to twips because Resize
  // converts it again.
  Resize(g, ShapeGridWidth(n), g.height() * kTwipsPerPixel);
}

void SuperstructurePage::SetupSlabWeightGrid() {
  FlexGrid& g = *GridofJijyu;
  // ShowSlabWeightGrid runs this set-up before every fill, so the grid returns to its starting
  // rows and size before the table changes them.
  g.SetRows(kSlabWeightStartRows);
  g.SetCols(3);
  g.SetFixedRows(1);
  g.SetFixedCols(1);
  for (int c = 0; c < 3; ++c) g.SetFixedAlignment(c, Qt::AlignCenter);
  g.SetTextMatrix(0, 1, "(m)");
  g.SetTextMatrix(0, 2, "(kN/m2)");
  g.SetColWidth(0, 400);
  g.SetColWidth(1, 908);
  g.SetColWidth(2, 908);
  Resize(g, kSlabWeightNarrow, kSlabWeightStartRows * g.RowHeight(0) + 336);
}

void SuperstructurePage::ShowSlabWeightGrid() {
  SetupSlabWeightGrid();
  FlexGrid& g = *GridofJijyu;
  // A reference, because the function also writes to the record further down.
  SlabWeightProfile& record = state_.data.SlabSelfWeight[static_cast<std::size_t>(SlabWeightDirection)];
  SlabWeightShown shown = ShowSlabWeightRows(record);
  WriteTable(g, shown.table);
  // The width comes with the rows, since ShowSlabWeightRows decides both; the height is the one
  // the set-up has just given.
  Resize(g, shown.width, g.height() * kTwipsPerPixel);
  // Showing changes the data here: a record without points has its first load set to zero. This
  // comes after the rows were made, so it does not affect the table just written.
  if (record.PointCount <= 0) record.Load[1] = 0.0;
  // Cleared first, so that the new figure is not drawn over the old one.
  ClearPicture(0);
  DrawSuperstructureSectionFigure(-1);
}

void SuperstructurePage::SetupRebarCountGrid(int d) {
  FlexGrid& g = *GridofTkNum[d];
  // One heading row above the layers, which is why layer numbers and row numbers agree.
  g.SetRows(kBarLayers + 1);
  g.SetCols(2);
  g.SetFixedRows(1);
  g.SetFixedCols(1);
  g.SetTextMatrix(0, 0, "段");
  g.SetTextMatrix(0, 1, "本数");
  g.SetColAlignment(0, Qt::AlignCenter);
  g.SetColWidth(0, 400);
  g.SetColWidth(1, 600);
  for (int c = 0; c < 2; ++c) g.SetFixedAlignment(c, Qt::AlignCenter);
  Resize(g, 1110, 4 * g.RowHeight(0) + 110);
}

void SuperstructurePage::ShowRebarCountGrid(int d) {
  FlexGrid& g = *GridofTkNum[d];
  // The beam is the one of the current study direction, so a change of direction needs a new fill.
  CellTable table = ShowRebarCountRows(state_.data.superstructure.Beams[static_cast<std::size_t>(CheckDirection())], d);
  // The layers shown are numbered as an edit numbers them: a number left
  // from the project shown before would name a layer this one lacks.
  CompactRebarCountGrid(table);
  // Starts below the heading and writes all the layer rows, so a layer the new beam lacks is
  // overwritten with its blank cells.
  for (int r = 1; r <= kBarLayers; ++r)
    for (int c = 0; c < 2; ++c) g.SetTextMatrix(r, c, table[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
}

void SuperstructurePage::CloseEditors() {
  for (TextBox* editor : {Txt_gm111[0], Txt_gm111[1], Txt_gm110[0], Txt_gm110[1], Txt_gm100}) HideAndDisable(editor);
  // Forgotten together with the hiding, so that no later step takes a hidden box for the open
  // editor.
  openEditor_ = nullptr;
  EnterCommitted = 0;
}

// ---- Binding ------------------------------------------------------------------------------------

void SuperstructurePage::Bind() {
  // Bind only registers steps; the fields are read and written when the section runs them. The
  // accessors below therefore return references looked up at each run and hold no copies of
  // values.
  BoundSection& s = section_;
  s.SetMessages(host_.ui);
  auto sup = [this]() -> SuperstructureData& { return state_.data.superstructure; };
  // The study direction is looked up at each run, not when binding. Edits made for one direction
  // must be stored before the direction changes, or they go to the other beam.
  auto beam = [this, sup]() -> BeamSpec& { return sup().Beams[static_cast<std::size_t>(CheckDirection())]; };
  // Set 0 is the slab's and does not depend on the direction. Parts 1 and 2 are the beams' sets: 1
  // and 2 for direction 0, 3 and 4 for direction 1.
  auto shear = [this, sup](int part) {
    return [this, sup, part]() -> ShearBarSet& {
      return sup().ShearBars[static_cast<std::size_t>(part == 0 ? 0 : part + 2 * CheckDirection())];
    };
  };
  // Each box takes the range its field declares.
  auto num = [this, &s](int index, std::function<double&()> field, const InputField& declared) {
    // The limits come from the declared field and the shown format from the box index, so one
    // field can serve several boxes.
    s.Number(Txt_gm11[index], std::move(field), declared.Shown(ShownPattern(index)));
  };
  auto integer = [this, &s](int index, std::function<std::int16_t&()> field, const InputField& declared) {
    s.Integer(Txt_gm11[index], std::move(field), declared.ShownInteger(ShownPattern(index)));
  };
  // The compare and store functions are null, so such a step takes part in the fill and never
  // counts as an edit.
  auto showOnly = [&s](std::function<void()> show) { s.AddStep({nullptr, nullptr, [show](PageBinding&) { show(); }}); };

  // An editor left open over a grid belongs to the rows the fill replaces.
  showOnly([this] {
    CloseEditors();
    // Set before the slab weight steps below, which use it to pick their record: study direction 0
    // takes record 1, the other takes record 2.
    SlabWeightDirection = CheckDirection() == 0 ? 1 : 2;
    HaunchClick();
  });

  // Boxes 0 to 15; the section pattern and beam shape options.
  double SuperstructureData::*shapeDims[8] = {&SuperstructureData::DimC, &SuperstructureData::DimD,
                                              &SuperstructureData::DimE, &SuperstructureData::DimF,
                                              &SuperstructureData::DimI, &SuperstructureData::DimJ,
                                              &SuperstructureData::DimK, &SuperstructureData::DimL};
  // Runs parallel to shapeDims: entry i of both belongs to box i, so the two lists must keep the
  // same order.
  const InputField* shapeFields[8] = {&fields::DimC, &fields::DimD, &fields::DimE, &fields::DimF,
                                      &fields::DimI, &fields::DimJ, &fields::DimK, &fields::DimL};
  for (int i = 0; i < 8; ++i) {
    // The member pointer is copied into the lambda, because the array it comes from ends with Bind
    // while the lambda lives on in the section.
    double SuperstructureData::*dim = shapeDims[i];
    num(i, [sup, dim]() -> double& { return sup().*dim; }, *shapeFields[i]);
  }
  num(8, [sup]() -> double& { return sup().SlabUnitWeight; }, fields::SlabUnitWeight);
  num(9, [sup]() -> double& { return sup().PavementThickness; }, fields::PavementThickness);
  num(10, [sup]() -> double& { return sup().PavementUnitWeight; }, fields::PavementUnitWeight);
  showOnly([this] {
    // A width of zero means there is no connecting slab, and its frame, labels and boxes 11 to 14
    // are disabled. The step stands before those boxes are bound, so their state is settled when
    // they are filled.
    const bool joint = state_.data.pier.ConnectingSlabWidth != 0.0;
    Enable(Frm_gm2[4], joint);
    for (int label : {15, 16, 17, 18, 22, 23, 24, 25}) Enable(Lbl_gm2[label], joint);
    for (int box = 11; box <= 14; ++box) Enable(Txt_gm11[box], joint);
  });
  num(11, [sup]() -> double& { return sup().ConnectingSlabThickness; }, fields::ConnectingSlabThickness);
  num(12, [sup]() -> double& { return sup().ConnectingSlabUnitWeight; }, fields::ConnectingSlabUnitWeight);
  num(13, [sup]() -> double& { return sup().ConnectingSlabPavementThickness; }, fields::ConnectingSlabPavementThickness);
  num(14, [sup]() -> double& { return sup().ConnectingSlabPavementUnitWeight; }, fields::ConnectingSlabPavementUnitWeight);
  num(15, [sup]() -> double& { return sup().ConnectingSlabGradient; }, fields::ConnectingSlabGradient);
  s.ThreeOption(sectionGroup_.get(), 0, 1, 2, [sup]() -> std::int16_t& { return sup().SectionPattern; });
  s.TwoOption(beamShapeGroup_.get(), 0, 1, [sup]() -> std::int16_t& { return sup().BeamShapePattern; });

  // The shape grids, then the slab self-weight grid, each compared as its
  // store would store it.
  for (int d = 0; d < 2; ++d) {
    // Read at each run, so compare and store use the present number of check positions and not the
    // one at binding time.
    auto lines = [this, d] { return static_cast<int>(state_.data.pier.CheckPositionCounts[static_cast<std::size_t>(d)]); };
    // Compare, store and show, in that order. Compare and store take the same table, count and
    // arrays, so a difference reported is one the store would write.
    s.AddStep({[this, d, sup, lines](PageBinding&) {
                 SuperstructureData& data = sup();
                 return ShapeRowsDiffer(TableOf(*GridofJbkSun[d]), lines(), d == 0 ? data.DimA : data.DimG,
                                        d == 0 ? data.DimB : data.DimH);
               },
               [this, d, sup, lines](PageBinding&) {
                 SuperstructureData& data = sup();
                 StoreShapeRows(TableOf(*GridofJbkSun[d]), lines(), d == 0 ? data.DimA : data.DimG,
                                d == 0 ? data.DimB : data.DimH);
               },
               [this, d](PageBinding&) { ShowShapeGrid(d); }});
  }
  // Follows SlabWeightDirection at each run, as the grid shows one direction's record at a time.
  auto weightRecord = [this]() -> SlabWeightProfile& {
    return state_.data.SlabSelfWeight[static_cast<std::size_t>(SlabWeightDirection)];
  };
  auto storedWeight = [this, weightRecord] {
    // The plan size comes from the host when it supplies one, otherwise from the stored pier data.
    // Both hold the length first and the width second, and direction 1 takes the width.
    std::array<double, 2> plan = host_.planBlock ? host_.planBlock()
                                                 : std::array<double, 2>{state_.data.pier.PlanLength, state_.data.pier.PlanWidth};
    return StoredSlabWeight(TableOf(*GridofJijyu), weightRecord(), SlabWeightDirection == 1 ? plan[1] : plan[0]);
  };
  s.AddStep({[weightRecord, storedWeight](PageBinding&) {
               // The closing point follows the pile layout, not the engineer.
               const SlabWeightProfile now = storedWeight();
               const SlabWeightProfile& then = weightRecord();
               if (now.PointCount != then.PointCount) return true;
               // Points count from 1. Entry 0 and whatever lies past the count are ignored, so
               // leftovers there do not pass for an edit.
               for (int k = 1; k <= now.PointCount; ++k) {
                 const auto i = static_cast<std::size_t>(k);
                 if (now.Position[i] != then.Position[i] || now.Load[i] != then.Load[i]) return true;
               }
               return false;
             },
             [weightRecord, storedWeight](PageBinding&) { weightRecord() = storedWeight(); },
             [this](PageBinding&) { ShowSlabWeightGrid(); }});

  // Slab covers and pitches.
  const int coverBoxes[2][2] = {{18, 16}, {19, 17}};  // [side][bar direction]
  for (int side = 0; side < 2; ++side)
    for (int dir = 0; dir < 2; ++dir)
      num(coverBoxes[side][dir], [sup, side, dir]() -> double& {
        return sup().SlabCover[static_cast<std::size_t>(side)][static_cast<std::size_t>(dir)];
      }, fields::SlabCover);
  // The second part's boxes follow no regular step, so they cannot be calculated: side 0 has 42
  // and 32, side 1 has 43 and 36.
  const int pitchBoxes[2][2][2] = {{{22, 20}, {23, 21}}, {{42, 32}, {43, 36}}};  // [part][side][bar direction]
  for (int part = 0; part < 2; ++part)
    for (int side = 0; side < 2; ++side)
      for (int dir = 0; dir < 2; ++dir)
        num(pitchBoxes[part][side][dir], [sup, part, side, dir]() -> double& {
          return sup().SlabBarPitch[static_cast<std::size_t>(part)][static_cast<std::size_t>(side)][static_cast<std::size_t>(dir)];
        }, fields::SlabBarPitch);

  // The slab's shear bars, the haunch.
  auto shearSet = [&](int combo, int part, int spacing, int sets, int angle) {
    // The accessor is copied into each lambda below, as this local is gone when the steps run.
    auto set = shear(part);
    s.Choice(Cmb_gm11[combo], [set]() -> std::int16_t& { return set().BarSize; });
    num(spacing, [set]() -> double& { return set().Spacing; }, fields::ShearBarSpacing);
    integer(sets, [set]() -> std::int16_t& { return set().Sets; }, fields::ShearBarSets);
    num(angle, [set]() -> double& { return set().Angle; }, fields::ShearBarAngle);
  };
  // The slab's set, the same in both study directions.
  shearSet(0, 0, 29, 30, 31);
  s.Check(Chk_gm11, [sup]() -> std::int16_t& { return sup().HaunchThird; });

  // The beams of the study direction.
  num(24, [beam]() -> double& { return beam().VerticalCover[0]; }, fields::BeamCover);
  num(25, [beam]() -> double& { return beam().VerticalCover[1]; }, fields::BeamCover);
  num(26, [beam]() -> double& { return beam().HorizontalCover[0]; }, fields::BeamCover);
  num(27, [beam]() -> double& { return beam().HorizontalCover[1]; }, fields::BeamCover);
  num(28, [beam]() -> double& { return beam().CoverReduction; }, fields::CoverReduction);
  // The beams' two sets. For study direction 1 these boxes edit sets 3 and 4 instead of 1 and 2.
  shearSet(1, 1, 33, 34, 35);
  shearSet(2, 2, 39, 40, 41);

  // Back to values shared by both directions, so these go through sup and not through beam.
  num(37, [sup]() -> double& { return sup().SlabBeamFactor; }, fields::SlabBeamFactor);
  num(38, [sup]() -> double& { return sup().SlabCorrectionFactor; }, fields::SlabCorrectionFactor);
  s.Choice(Cmb_gm12, [sup]() -> std::int16_t& { return sup().MinimumBarSize; });
  s.Check(Chk_gm12, [sup]() -> std::int16_t& { return sup().MultipleBarCheck; });
  // One step for each side's count grid. The store reads the whole table again from the widget,
  // including rows the fill left blank.
  for (int side = 0; side < 2; ++side)
    s.AddStep({[this, side, beam](PageBinding&) { return RebarCountRowsDiffer(TableOf(*GridofTkNum[side]), beam(), side); },
               [this, side, beam](PageBinding&) { StoreRebarCountRows(TableOf(*GridofTkNum[side]), beam(), side); },
               [this, side](PageBinding&) { ShowRebarCountGrid(side); }});

  // Stands after the covers and the count grids, so the figures are drawn when those are already
  // filled. The clamp keeps a stored count outside the range from naming layers the grids lack: −1
  // becomes 0, and anything above kBarLayers becomes kBarLayers.
  showOnly([this, beam] {
    for (int side = 0; side < 2; ++side)
      ShownLayerCounts[static_cast<std::size_t>(side)] =
          static_cast<std::int16_t>(std::clamp<int>(beam().LayerCount[static_cast<std::size_t>(side)], 0, kBarLayers));
    DrawCoverFigure(-1);
    DrawDeckSlabFigure();
  });
  // The mode belongs to the pier data and not to the superstructure, so the accessor goes through
  // state_ directly.
  s.TwoOption(depthGroup_.get(), 0, 1, [this]() -> std::int16_t& { return state_.data.pier.SuperstructureThicknessMode; });
  showOnly([this] {
    // Before any pointer or focus has chosen one, the parallel-direction
    // picture of the chosen beam shape is on top.
    if (!shownOnce_) ShapePictures(0);
    // Later fills skip the call above and leave the picture chosen since then on top.
    shownOnce_ = true;
  });
}

}  // namespace dravik::kelvane::ui

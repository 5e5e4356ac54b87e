// The pile dimensions of the sister file and the lines that follow them:
// one block per pile in files above version 11302, one per perpendicular row
// (spread over the piles of the row) up to 11302; then the six-line group
// that gives the form of the per-pile groups, the groups themselves, which
// carry nothing this program uses, and their four closing lines.

#include <cstddef>

#include "kelvane/data/sister_import_lines.h"

namespace dravik::kelvane::qnb {
namespace {

// The eighteen lines of one block, then the three catalogue lines when the
// block says the catalogue is used; the catalogue values are derived, so they
// are passed over.
void DimensionBlock(Lines& in, PileDimensionGroup& p) {
  in.Skip();
  in.Next().Whole(1, p.PileType[0]);
  in.Next().Whole(1, p.PileType[1]);
  Line length = in.Next();
  p.PileLength = length.Real(1);
  length.Whole(2, p.NonlinearModel);
  Line embedment = in.Next();
  p.EmbedmentLength = embedment.Real(1);
  p.PlasticMomentCorrection = embedment.Real(2);
  Line angle = in.Next();
  p.InclinationAngle = angle.Real(1);
  p.YieldStress = angle.Real(2);
  p.Diameter = in.Next().Real(1);
  Line above = in.Next();
  p.WallThickness[0] = above.Real(1);
  for (std::size_t n = 0; n < 3; ++n) p.Moments[n] = above.Real(static_cast<int>(n) + 2);
  Line below = in.Next();
  p.WallThickness[1] = below.Real(1);
  for (std::size_t n = 0; n < 3; ++n) p.Curvatures[n] = below.Real(static_cast<int>(n) + 2);
  p.PunchingThickness = in.Next().Real(1);
  p.PullOutThickness = in.Next().Real(1);
  p.SectionChangePosition = in.Next().Real(1);
  p.JointStressReduction = in.Next().Real(1);
  p.PushRebarRatio = in.Next().Real(1);
  p.PullRebarRatio = in.Next().Real(1);
  Line par = in.Next();
  p.EdgeDistancePar = {par.Real(1), par.Real(2)};
  Line perp = in.Next();
  p.EdgeDistancePerp = {perp.Real(1), perp.Real(2)};
  in.Next().Whole(1, p.UseCatalogue);
  if (p.UseCatalogue > 0) in.Skip(3);
}

// The seventeen values of a row block that every pile of the row takes. The
// other eleven (nonlinear model and its moments and curvatures, plastic
// moment correction, yield stress, rebar ratios) stay in the row header.
void SpreadRowValues(const PileDimensionGroup& row, PileDimensionGroup& pile) {
  pile.PileType = row.PileType;
  pile.PileLength = row.PileLength;
  pile.EmbedmentLength = row.EmbedmentLength;
  pile.InclinationAngle = row.InclinationAngle;
  pile.Diameter = row.Diameter;
  pile.WallThickness = row.WallThickness;
  pile.SectionChangePosition = row.SectionChangePosition;
  pile.JointStressReduction = row.JointStressReduction;
  pile.PunchingThickness = row.PunchingThickness;
  pile.PullOutThickness = row.PullOutThickness;
  pile.EdgeDistancePar = row.EdgeDistancePar;
  pile.EdgeDistancePerp = row.EdgeDistancePerp;
  pile.UseCatalogue = row.UseCatalogue;
}

void RowBlocks(Lines& in, InputData& data, const Context& context) {
  for (int k = 1; k <= context.perp && in.ok(); ++k) DimensionBlock(in, Cell(data, 0, k).dimensions);
  for (int i = 1; i <= context.par; ++i)
    for (int k = 1; k <= context.perp; ++k) SpreadRowValues(Cell(data, 0, k).dimensions, Cell(data, i, k).dimensions);
}

void PileBlocks(Lines& in, InputData& data, const Context& context) {
  for (int i = 1; i <= context.par && in.ok(); ++i)
    for (int k = 1; k <= context.perp && in.ok(); ++k) DimensionBlock(in, Cell(data, i, k).dimensions);
}

// Lines after the first line of one per-pile group.
int GroupValueLines(std::int16_t form) {
  switch (form) {
    case 0: return 3;
    case 1: return 5;
    case 2: return 2;
    default: return 0;
  }
}

void FormGroups(Lines& in, std::int16_t form, const Context& context) {
  const int groups = context.version > kQnbRowBlocksUpTo ? context.par * context.perp : context.perp;
  for (int g = 0; g < groups && in.ok(); ++g) in.Skip(1 + GroupValueLines(form));
  in.Skip(4);
}

}  // namespace

void ReadPileBlocks(Lines& in, InputData& data, QnbImportValues& values, const Context& context) {
  if (context.version > kQnbRowBlocksUpTo)
    PileBlocks(in, data, context);
  else
    RowBlocks(in, data, context);

  in.Skip(3);
  in.Next().Whole(1, values.QnbPileGroupForm);
  in.Skip(2);

  FormGroups(in, values.QnbPileGroupForm, context);
}

}  // namespace dravik::kelvane::qnb

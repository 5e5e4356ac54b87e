#pragma once
// The model geometry of the schematic cross-section of page 6 (模式図): the
// pier cut through one pile row, across the face line (法線直角方向) or along
// it (法線平行方向). Deck outline, connecting slab and, per pile of the row,
// its axis and outline inside the deck, down to the tip and down to the front
// design depth, with a mark at its change of section. x runs along the
// section from the left end of the deck, y is the elevation (m).
//
// Segment kinds: 0 deck, connecting slab and the pile lines inside the deck;
// 1 the pile down to its tip; 2 the pile down to the front design depth; 3
// the mark at a change of section. Kinds 1 and 2 are two versions of the
// same lines, and the painting draws one of them.

#include <cstdint>
#include <vector>

#include "kelvane/data/input_data.h"
#include "kelvane/ui/views/point_tables.h"
#include "kelvane/ui/views/view_window.h"

namespace dravik::kelvane::ui {

inline constexpr std::int16_t kDeckKind = 0;
inline constexpr std::int16_t kPileToTipKind = 1;
inline constexpr std::int16_t kPileToDesignDepthKind = 2;
inline constexpr std::int16_t kSectionChangeKind = 3;

// What the section is built from.
struct SectionInput {
  const InputData* data = nullptr;
  // Cross gradient of the deck (per cent) from the last sister import
  // (ProgramState::SectionPointPercent); 0 when none.
  double deckGradient = 0.0;
  // The form of the per-pile values of the last sister import
  // (ProgramState::QnbPileGroupForm); 2 adds the N value to cohesive soil.
  std::int16_t pileDataMode = 0;
};

// The section chosen on page 6.
struct SectionChoice {
  bool perpendicular = true;  // 法線直角方向 selected
  int entry = -1;             // 0-based entry of the row list; −1 when its text is none of them
  int entryCount = 0;
  // The pile row held at each position of the two row lists, entries 1..n:
  // parRows for the list of a perpendicular section, perpRows for a parallel one.
  const std::vector<std::int16_t>* parRows = nullptr;
  const std::vector<std::int16_t>* perpRows = nullptr;
};

struct SectionGeometry {
  PointList SectionPoints{kSectionPointRoom};
  SegmentList SectionLines{kSectionSegmentRoom};
  // Per pile 1..n of the section (element i − 1): its tip point; the point
  // before it is where its axis meets the deck bottom.
  std::vector<std::int16_t> PileTipPoint;
  // The PileGrid row of the section: first index across the face line,
  // second index along it.
  std::int16_t SectionPileRow = 0;
  bool perpendicular = true;
};

// The pile record of pile i (1..n) of the section; nullptr when the grid has none.
const PileRecord* SectionPile(const InputData& data, const SectionGeometry& g, int i);

// Replaces the whole store; false (store untouched) when there is nothing to
// build: a plan dimension not above 0 (the empty value is −99999), no pile
// rows, an entry that is none of the list's, or a row the input lacks.
bool BuildSectionGeometry(const SectionInput& in, const SectionChoice& choice, SectionGeometry& g);

// Stores the picture's extents in the window, builds the geometry, fits and
// scales the window to it. When nothing is built the store and the window
// stay as they were. The caller repaints.
bool DrawSectionView(const SectionInput& in, const SectionChoice& choice, SectionGeometry& g, ViewWindow& w,
                     int picWidth, int picHeight);

}  // namespace dravik::kelvane::ui

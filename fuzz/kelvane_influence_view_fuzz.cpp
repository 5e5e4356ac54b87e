// The influence view's readers: the first byte chooses which of the four
// influence tables and the two moving-load effect tables is replaced (its
// remainder by 6), and which moving load is shown (the rest of it); the
// others come from a sound influence-line run. Whatever the readers kept is
// then addressed as the view does, for every point and placement of that
// load: one load an input keeps each input quick, and the byte's mutations
// reach every load.

#include <cstdint>

#include "fuzz_support.h"
#include "kelvane/ui/views/influence_extents.h"
#include "kelvane/ui/views/influence_selection.h"

using namespace dravik;
using namespace dravik::kelvane::ui;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const char* const kFiles[] = {"cj_mmm.csv", "cj_sss.csv", "fb_mmm.csv",
                                       "fb_sss.csv", "cj_m_ek.csv", "cj_s_ek.csv"};
  if (size == 0) return 0;
  // The two families and the effects fill parts of the results of their
  // own, each from its own files: what the sound files give is read once,
  // and only the reader of the damaged file runs for each input.
  static const InfluenceResults sound = [] {
    fuzz::CopyBase("influence_view");
    InfluenceResults r;
    kelvane::DesignConditions conditions;
    (void)ReadInfluenceLinesCJ(fuzz::Folder(), r.tables);
    (void)ReadInfluenceLinesFB(fuzz::Folder(), r.tables);
    (void)ReadMovingLoadEffects(fuzz::Folder(), r.effects, conditions);
    return r;
  }();
  fuzz::PutOneDamaged("influence_view", kFiles, data, size);
  InfluenceResults r;
  kelvane::DesignConditions conditions;
  switch (data[0] % 6 / 2) {
    case 0:
      (void)ReadInfluenceLinesCJ(fuzz::Folder(), r.tables);
      r.tables.LinesFB = sound.tables.LinesFB;
      r.tables.SegmentsFB = sound.tables.SegmentsFB;
      r.effects = sound.effects;
      break;
    case 1:
      r.tables.LinesCJ = sound.tables.LinesCJ;
      r.tables.SegmentsCJ = sound.tables.SegmentsCJ;
      r.tables.InfluencePointOrder = sound.tables.InfluencePointOrder;
      (void)ReadInfluenceLinesFB(fuzz::Folder(), r.tables);
      r.effects = sound.effects;
      break;
    default:
      r.tables = sound.tables;
      (void)ReadMovingLoadEffects(fuzz::Folder(), r.effects, conditions);
      break;
  }
  for (int force = 0; force < 2; ++force) {
    ViewWindow w;
    DrawInfluenceView(w, 0, 8385, 0, 4845, r.tables, force);
    const std::vector<std::string> points = InfluencePointEntries(r.tables, force);
    const int load = r.effects.Count >= 0 ? data[0] / 6 % (r.effects.Count + 1) : -1;
    if (load >= 0) {
      for (std::size_t q = 0; q <= points.size(); ++q) {
        InfluenceSelection s;
        s.InfluenceSelectorIndex = {static_cast<std::int16_t>(force), static_cast<std::int16_t>(q),
                                    static_cast<std::int16_t>(load), 0, 0};
        if (q < points.size()) SelectPointEntry(s, points[q]);
        for (std::int16_t direction = 0; direction < 2; ++direction) {
          s.SelectedDirection = direction;
          const PlacementGridContent grid = PlacementGrid(s, r);
          for (int row = 0; row <= grid.rows; ++row) {
            s.SelectedPlacementRow = static_cast<std::int16_t>(row);
            (void)LoadPositions(s, r);
          }
        }
      }
    }
  }
  return 0;
}

// The influence view's readers: the first byte chooses which of the four
// influence tables and the two moving-load effect tables is replaced (its
// remainder by 6), and which moving load is shown (the rest of it); the
// others come from a sound influence-line run. Whatever the readers kept is
// then addressed as the view does, for every point and placement of that
// load and the blank row after the placements: one load an input keeps each
// input quick, and the byte's mutations reach every load.

#include <algorithm>
#include <cstdint>
#include <utility>

#include "fuzz_support.h"
#include "kelvane/ui/views/influence_extents.h"
#include "kelvane/ui/views/influence_selection.h"

using namespace dravik;
using namespace dravik::kelvane::ui;

namespace {

// The two families and the effects fill parts of the results of their own,
// each from its own files. The sound parts stay in the one results object
// the view reads; while an input's reader runs, the part it fills is set
// aside for an empty one, as a fresh results object would hold, and it comes
// back afterwards: no sound data is copied, and no input sees what the one
// before it read.
template <class Part>
class SetAside {
 public:
  explicit SetAside(Part& part) : part_(part), sound_(std::exchange(part, Part{})) {}
  ~SetAside() { part_ = std::move(sound_); }
  SetAside(const SetAside&) = delete;
  SetAside& operator=(const SetAside&) = delete;

 private:
  Part& part_;
  Part sound_;
};

void AddressAsTheView(const InfluenceResults& r, std::uint8_t choice) {
  for (int force = 0; force < 2; ++force) {
    ViewWindow w;
    DrawInfluenceView(w, 0, 8385, 0, 4845, r.tables, force);
    const std::vector<std::string> points = InfluencePointEntries(r.tables, force);
    const int load = r.effects.Count >= 0 ? choice / 6 % (r.effects.Count + 1) : -1;
    if (load < 0) continue;
    for (std::size_t q = 0; q <= points.size(); ++q) {
      InfluenceSelection s;
      s.InfluenceSelectorIndex = {static_cast<std::int16_t>(force), static_cast<std::int16_t>(q),
                                  static_cast<std::int16_t>(load), 0, 0};
      if (q < points.size()) SelectPointEntry(s, points[q]);
      for (std::int16_t direction = 0; direction < 2; ++direction) {
        s.SelectedDirection = direction;
        const PlacementGridContent grid = PlacementGrid(s, r);
        // Every row with a placement, and the blank row after the last, which
        // stands for all the blank rows the grid shows below: they are
        // addressed alike.
        int lastFilled = 0;
        for (std::size_t cell = 0; cell < grid.cells.size(); ++cell) {
          if (!grid.cells[cell][0].empty()) lastFilled = static_cast<int>(cell) + 1;
        }
        for (int row = 0; row <= std::min(grid.rows, lastFilled + 1); ++row) {
          s.SelectedPlacementRow = static_cast<std::int16_t>(row);
          (void)LoadPositions(s, r);
        }
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const char* const kFiles[] = {"cj_mmm.csv", "cj_sss.csv", "fb_mmm.csv",
                                       "fb_sss.csv", "cj_m_ek.csv", "cj_s_ek.csv"};
  if (size == 0) return 0;
  static InfluenceResults r = [] {
    fuzz::CopyBase("influence_view");
    InfluenceResults sound;
    kelvane::DesignConditions conditions;
    (void)ReadInfluenceLinesCJ(fuzz::Folder(), sound.tables);
    (void)ReadInfluenceLinesFB(fuzz::Folder(), sound.tables);
    (void)ReadMovingLoadEffects(fuzz::Folder(), sound.effects, conditions);
    return sound;
  }();
  fuzz::PutOneDamaged("influence_view", kFiles, data, size);
  switch (data[0] % 6 / 2) {
    case 0: {
      const SetAside lines(r.tables.LinesCJ);
      const SetAside segments(r.tables.SegmentsCJ);
      const SetAside order(r.tables.InfluencePointOrder);
      (void)ReadInfluenceLinesCJ(fuzz::Folder(), r.tables);
      AddressAsTheView(r, data[0]);
      break;
    }
    case 1: {
      const SetAside lines(r.tables.LinesFB);
      const SetAside segments(r.tables.SegmentsFB);
      (void)ReadInfluenceLinesFB(fuzz::Folder(), r.tables);
      AddressAsTheView(r, data[0]);
      break;
    }
    default: {
      const SetAside effects(r.effects);
      kelvane::DesignConditions conditions;
      (void)ReadMovingLoadEffects(fuzz::Folder(), r.effects, conditions);
      AddressAsTheView(r, data[0]);
      break;
    }
  }
  return 0;
}

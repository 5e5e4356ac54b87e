#include "torvane/frame/load_case_states.h"

#include <array>
#include <span>

#include "torvane/frame/frame_node.h"
#include "torvane/frame/influence_records.h"
#include "torvane/frame/member_stiffness.h"

namespace dravik::torvane {

namespace {

constexpr LoadSense kNone = LoadSense::None;
constexpr LoadSense kForward = LoadSense::Forward;
constexpr LoadSense kBackward = LoadSense::Backward;
constexpr SoilModulus kOrdinary = SoilModulus::Ordinary;
constexpr SoilModulus kSeismic = SoilModulus::Seismic;

// The normal analysis. Slots 1, 3, 5 and 8 act →, slots 2, 4, 6 and 7 ←;
// the seismic situations (slots 1, 2, 5, 6) take the second modulus. The
// permanent load is solved three times: case 9 → and case 10 ← as parts of
// the directed slots, whose combinations then stand on one set of springs
// each, and case 32 without a sense as the part of the ordinary situation.
constexpr std::array<LoadCaseSense, kSolvedCases> kNormalCaseSenses{{
    {0, "常時", kNone, kOrdinary},
    {1, "常時＋地震時 +", kForward, kSeismic},
    {2, "常時＋地震時 −", kBackward, kSeismic},
    {3, "クレーン設置時 +", kForward, kOrdinary},
    {4, "クレーン設置時 −", kBackward, kOrdinary},
    {5, "クレーン設置時＋地震時 +", kForward, kSeismic},
    {6, "クレーン設置時＋地震時 −", kBackward, kSeismic},
    {7, "牽引時", kBackward, kOrdinary},
    {8, "接岸時", kForward, kOrdinary},
    {9, "permanent load of slots 1, 3, 5, 8", kForward, kOrdinary},
    {10, "permanent load of slots 2, 4, 6, 7", kBackward, kOrdinary},
    {11, "常時 less the permanent load", kNone, kOrdinary},
    {12, "常時＋地震時 + less the permanent load", kForward, kSeismic},
    {13, "常時＋地震時 − less the permanent load", kBackward, kSeismic},
    {14, "クレーン設置時 + less the permanent load", kForward, kOrdinary},
    {15, "クレーン設置時 − less the permanent load", kBackward, kOrdinary},
    {16, "クレーン設置時＋地震時 + less the permanent load", kForward, kSeismic},
    {17, "クレーン設置時＋地震時 − less the permanent load", kBackward, kSeismic},
    {18, "牽引時 less the permanent load", kBackward, kOrdinary},
    {19, "接岸時 less the permanent load", kForward, kOrdinary},
    {20, "seismic forces of slot 1", kForward, kSeismic},
    {21, "seismic forces of slot 2", kBackward, kSeismic},
    {22, "seismic forces of the crane at rest, slot 5", kForward, kSeismic},
    {23, "seismic forces of the crane at rest, slot 6", kBackward, kSeismic},
    {24, "crane loads of slot 3", kForward, kOrdinary},
    {25, "crane loads of slot 4", kBackward, kOrdinary},
    {26, "crane loads of slot 5", kForward, kSeismic},
    {27, "crane loads of slot 6", kBackward, kSeismic},
    {28, "traction force", kBackward, kOrdinary},
    {29, "berthing force", kForward, kOrdinary},
    {30, "uplift of the ordinary situation", kNone, kOrdinary},
    {31, "uplift beside case 10", kBackward, kOrdinary},
    {kOrdinaryPermanentCase, "permanent load of the ordinary situation", kNone, kOrdinary},
}};

// The influence-line model: the permanent load and the ordinary surcharge
// have no sense (nor have the unit loads, solved apart in the neutral
// state); the directed items come in pairs.
constexpr std::array<LoadCaseSense, kInfluenceCases> kInfluenceCaseSenses{{
    {0, "永久荷重", kNone, kOrdinary},
    {1, "上載荷重 常時", kNone, kOrdinary},
    {2, "上載荷重 地震時 →", kForward, kSeismic},
    {3, "上載荷重 地震時 ←", kBackward, kSeismic},
    {4, "揚圧力 →", kForward, kOrdinary},
    {5, "揚圧力 ←", kBackward, kOrdinary},
    {6, "牽引時", kBackward, kOrdinary},
    {7, "接岸時", kForward, kOrdinary},
    {8, "地震力 →", kForward, kSeismic},
    {9, "地震力 ←", kBackward, kSeismic},
    {10, "風荷重 →", kForward, kOrdinary},
    {11, "風荷重 ←", kBackward, kOrdinary},
}};

// Each table lists its cases once, in order, so that case h is entry h.
template <std::size_t N>
constexpr bool ListsEveryCaseInOrder(const std::array<LoadCaseSense, N>& table) {
  for (std::size_t h = 0; h < N; ++h) {
    if (table[h].Case != static_cast<int>(h)) return false;
  }
  return true;
}
static_assert(ListsEveryCaseInOrder(kNormalCaseSenses));
static_assert(ListsEveryCaseInOrder(kInfluenceCaseSenses));

}  // namespace

int StateOfSense(LoadSense sense, SoilModulus modulus) {
  if (sense == LoadSense::None) return kNeutralState;
  const int seismic = modulus == SoilModulus::Seismic ? 2 : 0;
  return seismic + (sense == LoadSense::Forward ? 0 : 1);
}

StateSense SenseOfState(int state) {
  if (state == kNeutralState) return {LoadSense::None, SoilModulus::Ordinary};
  return {state % 2 == 0 ? LoadSense::Forward : LoadSense::Backward,
          state >= 2 ? SoilModulus::Seismic : SoilModulus::Ordinary};
}

Result<LoadCaseSense> CaseSense(int mode, int h) {
  const std::span<const LoadCaseSense> table =
      mode == 0 ? std::span<const LoadCaseSense>(kNormalCaseSenses) : std::span<const LoadCaseSense>(kInfluenceCaseSenses);
  if (h < 0 || h >= static_cast<int>(table.size())) {
    return Fail("load case " + std::to_string(h) + " of the " +
                (mode == 0 ? std::string("normal analysis") : std::string("influence-line model")) +
                " has no horizontal sense assigned, so no stiffness state to be solved in");
  }
  return table[h];
}

Result<int> CaseState(int mode, int h) {
  Result<LoadCaseSense> entry = CaseSense(mode, h);
  if (!entry) return Error{entry.error()};
  return StateOfSense(entry->Sense, entry->Modulus);
}

}  // namespace dravik::torvane

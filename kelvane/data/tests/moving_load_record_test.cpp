// The moving-load record: copies that share nothing, the limits of its
// arrays, and the table's add, cancel and delete commands.

#include "kelvane/data/moving_load_record.h"

#include <gtest/gtest.h>

namespace dravik::kelvane {
namespace {

MovingLoad Named(const std::string& name) {
  MovingLoad m;
  m.Name = name;
  m.RatedLoad = 100;
  m.PatchCount = 3;
  m.PatchX[5] = 4.5;  // beyond the count: carried by every copy as it stands
  m.Lines[1].Count = 2;
  m.Lines[1].Load[2] = 60;
  return m;
}

TEST(MovingLoadRecord, ACopySharesNothingWithItsOriginal) {
  MovingLoad original = Named("トラック");
  MovingLoad copy = original;
  EXPECT_EQ(copy, original);
  EXPECT_EQ(copy.PatchX[5], 4.5);
  copy.Name = "トラック（写し）";
  copy.PatchLoad[1] = 99;
  copy.Lines[1].Load[2] = 1;
  EXPECT_EQ(original.Name, "トラック");
  EXPECT_EQ(original.PatchLoad[1], 0.0);
  EXPECT_EQ(original.Lines[1].Load[2], 60.0);
}

TEST(MovingLoadRecord, CountsBeyondTheArraysAreFaults) {
  struct Case {
    void (*set)(MovingLoad&);
    bool fault;
  };
  const Case cases[] = {
      {[](MovingLoad& m) { m.PatchCount = 12; }, false},
      {[](MovingLoad& m) { m.PatchCount = 13; }, true},
      {[](MovingLoad& m) { m.PatchCount = -1; }, true},
      {[](MovingLoad& m) { m.Lines[0].Count = 20; }, false},
      {[](MovingLoad& m) { m.Lines[0].Count = 21; }, true},
      {[](MovingLoad& m) { m.Lines[1].Count = 21; }, true},
      {[](MovingLoad& m) { m.Lines[1].Count = -2; }, true},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    MovingLoad m;
    cases[i].set(m);
    EXPECT_EQ(!MovingLoadLimitFault(m).empty(), cases[i].fault) << i;
  }
}

TEST(MovingLoadRecord, AddingAndCancellingLeavesTheListAsItWas) {
  InputData data;
  std::int16_t edit = AddMovingLoadEntry(data);
  EXPECT_EQ(edit, 1);
  ASSERT_EQ(data.MovingLoads.size(), 2u);
  MovingLoad fresh;
  fresh.BeamUse = fresh.SlabUse = 1;
  EXPECT_EQ(data.MovingLoads[1], fresh);
  EXPECT_EQ(data.MovingLoadCount, 0);
  CancelMovingLoadEntry(data, edit);
  EXPECT_EQ(edit, 0);
  EXPECT_EQ(data.MovingLoadCount, 0);
  EXPECT_EQ(data.MovingLoads.size(), 1u);
}

TEST(MovingLoadRecord, AddKeepsWhatTheNewEntryAlreadyHeld) {
  InputData data;
  data.MovingLoadCount = 1;
  data.MovingLoads = {MovingLoad{}, Named("A"), Named("B"), Named("C")};
  data.MovingLoads[2].BeamUse = 0;
  std::int16_t edit = AddMovingLoadEntry(data);
  EXPECT_EQ(edit, 2);
  ASSERT_EQ(data.MovingLoads.size(), 3u);
  EXPECT_EQ(data.MovingLoads[1], Named("A"));
  MovingLoad expected = Named("B");
  expected.BeamUse = expected.SlabUse = 1;
  EXPECT_EQ(data.MovingLoads[2], expected);

  // Cancel on a confirmed entry changes nothing.
  std::int16_t confirmed = 1;
  CancelMovingLoadEntry(data, confirmed);
  EXPECT_EQ(confirmed, 1);
  EXPECT_EQ(data.MovingLoads.size(), 3u);
}

TEST(MovingLoadRecord, DeleteMovesTheEntriesBehindUp) {
  InputData data;
  data.MovingLoadCount = 3;
  data.MovingLoads = {MovingLoad{}, Named("A"), Named("B"), Named("C")};
  DeleteMovingLoad(data, 0);
  DeleteMovingLoad(data, 4);
  EXPECT_EQ(data.MovingLoadCount, 3);
  DeleteMovingLoad(data, 2);
  EXPECT_EQ(data.MovingLoadCount, 2);
  ASSERT_EQ(data.MovingLoads.size(), 3u);
  EXPECT_EQ(data.MovingLoads[1].Name, "A");
  EXPECT_EQ(data.MovingLoads[2].Name, "C");
}

}  // namespace
}  // namespace dravik::kelvane

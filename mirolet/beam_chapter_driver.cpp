// The beam chapter driver: the load-case names, the reported frame and its
// check positions, and the beam chapters in their order.

#include "mirolet/beam_chapter_driver.h"

#include "common/cp932_text.h"
#include "mirolet/report_generator.h"

namespace dravik::mirolet {

// Names the beam load cases, keeps the member lists of each frame and runs the beam chapters of
// the report in their fixed order. WriteBeamChapters puts the names into the shared Labels,
// settles ReportedFrame, then calls the chapter writers and stops at the first one that fails. The
// member lists are appended frame by frame while results are read. Later one of them is selected
// by frame index and its members are passed on as pointers, so the records must outlive the
// chapters.
std::array<std::string, 12> BeamCaseLabels(int printFlag, int limitStateDesign, int leftRightLabels, int swapFlag) {
  const char* x = leftRightLabels != 0 ? "(左 → 右)" : "(海 → 陸)";
  const char* y = leftRightLabels != 0 ? "(右 → 左)" : "(陸 → 海)";
  if (swapFlag != 0) std::swap(x, y);
  const std::string first = x, second = y;
  std::array<std::string, 12> labels;
  if (printFlag == 0) {
    labels = {"常時",
              "地震時　" + first,
              "地震時　" + second,
              "クレーン時　" + first,
              "クレーン時　" + second,
              "クレーン + 地震時　" + first,
              "クレーン + 地震時　" + second,
              "牽引時",
              "接岸時",
              "",
              "",
              ""};
  } else {
    labels = {limitStateDesign != 0 ? "永久荷重" : "自重",
              "積載荷重　常時",
              "積載荷重　地震時" + first,
              "積載荷重　地震時" + second,
              "揚圧力　　　　　" + first,
              "揚圧力　　　　　" + second,
              "牽引力",
              "接岸力",
              "地震力　　　　　" + first,
              "地震力　　　　　" + second,
              "風荷重　　　　　" + first,
              "風荷重　　　　　" + second};
  }
  for (std::string& label : labels) label = batch::Sj(label);
  return labels;
}

std::vector<BeamMemberResult>& AddBeamMemberList(ReportRecords& r, int p) {
  // The list's place is its frame index, so lists must be appended in frame order, one per frame.
  return r.FrameMembersByPosition[p].emplace_back();
}

bool SelectBeamMemberList(ReportRecords& r, int p, int f) {
  auto& lists = r.FrameMembersByPosition[p];
  if (f < 0 || f >= static_cast<int>(lists.size())) {
    // Clearing the pointer keeps a list selected earlier from being taken for the missing frame's.
    r.FrameMemberLists[p] = nullptr;
    return false;
  }
  r.FrameMemberLists[p] = &lists[f];
  return true;
}

// A frame without results ends in success with no chapter run, though the labels are already set
// by then.
Status ReportGenerator::WriteBeamChapters() {
  const int swapFlag = Conditions.LeftRightLabels != 0 ? LeftRightFlag : SeaSideFlag;
  const auto labels = BeamCaseLabels(PrintFlag, Conditions.LimitStateDesign, Conditions.LeftRightLabels, swapFlag);
  // A normal run names nine cases; the slots of the other three keep theirs.
  const int named = PrintFlag != 0 ? 12 : 9;
  for (int k = 0; k < named; ++k) Labels[kBeamCaseLabelSlot + k] = labels[k];

  if (PrintFlag != 0) {
    // CalFrame counts from 0 and the message from 1: with 4 frames, CalFrame 4 is refused as frame
    // 5.
    if (CalFrame < 0 || CalFrame >= static_cast<int>(FrameResults.size()))
      return Fail("CAL_FLG: the reported frame " + std::to_string(CalFrame + 1) + " is not one of the " +
                  std::to_string(FrameResults.size()) + " frames of the beam check results");
    ReportedFrame = &FrameResults[CalFrame];
  }
  // A normal run's frame was made by the hbz_data.csv reader.
  if (ReportedFrame == nullptr || ReportedFrame->FrameHasResults == 0) return {};

  for (const ChapterWriters::Writer* writer : {&Chapters.BeamConditions, &Chapters.Specifications,
                                               &Chapters.SectionForces}) {
    if (auto s = RunChapter(*writer); !s) return s;
  }
  if (PrintFlag != 0)
    if (auto s = RunChapter(Chapters.MovingLoadForces); !s) return s;
  for (int p = 0; p < 2; ++p) {
    // Clearing comes before the skip, so a normal run leaves both positions empty and a repeated
    // call does not double the members.
    PositionMembers[p].clear();
    // A normal run's results are by load case: there are no member lists.
    if (PrintFlag == 0 || !SelectBeamMemberList(*this, p, CalFrame)) continue;
    for (BeamMemberResult& member : *FrameMemberLists[p]) {
      CurrentMemberResult = &member;
      PositionMembers[p].push_back(&member);
    }
  }
  if (auto s = RunChapter(Chapters.BeamMemberForces); !s) return s;
  const bool limitState = Conditions.LimitStateDesign != 0;
  // Layout 9 still takes the base chapters; 10 and above take the extended ones.
  if (BeamResultLayout < 10) return RunChapter(limitState ? Chapters.BeamLimitState : Chapters.BeamAllowable);
  return RunChapter(limitState ? Chapters.BeamLimitStateExt : Chapters.BeamAllowableExt);
}

}  // namespace dravik::mirolet

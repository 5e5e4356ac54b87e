#pragma once
// Small frame models built in memory for the solver tests: sections, soil
// layers, nodes, members and piles put straight into a document, as the
// analysis input reader would.

#include <memory>

#include "torvane/analysis/frame_analysis_doc.h"
#include "torvane/tests/test_folder.h"

namespace dravik::torvane::testing {

class FrameModelBuilder {
 public:
  FrameModelBuilder() : doc(folder.path()) {
    doc.Mode = 0;
    doc.ModeCopy = 0;
    doc.LoadCaseCount = kMaxLoadCases;
    doc.Design = std::make_unique<CDesignData>();
  }

  // A section with the given values kept as they are (type 2, no corrosion).
  CFrameSection* Section(double D, double A, double I, double E, double unitWeight = 0) {
    doc.Sections.push_back(
        std::make_unique<CFrameSection>(2, D, 0.02, A, I, 0, 0, unitWeight, E, 0.4 * E, 0, 0, I, 2 * I, 0));
    return doc.Sections.back().get();
  }
  CSoilLayer* Soil(double N = 0, int type = 0, double cohesionTop = 0) {
    doc.SoilLayers.push_back(std::make_unique<CSoilLayer>(N, 0, 0, type, cohesionTop, 0, 0, 0));
    return doc.SoilLayers.back().get();
  }
  CFrameNode* Node(double x, double y, int code, int code2) {
    CFrameNode* n = doc.AppendNode(x, y, 0, code, 0, code2);
    return n;
  }
  CFrameMember* Member(CFrameNode* i, CFrameNode* j, CFrameSection* section, CSoilLayer* soil, int kind = 0,
                       int releaseI = 0, int releaseJ = 0) {
    CFrameMember* m = doc.MakeMember(i, j, section, soil, 0, kind, 0, 0, releaseI, releaseJ);
    doc.Members.push_back(m);
    doc.InputMembers.push_back(m);
    return m;
  }
  CFramePile* Pile(int usesCharacteristicValue) {
    doc.Piles.push_back(std::make_unique<CFramePile>());
    doc.Piles.back()->UsesCharacteristicValue = usesCharacteristicValue;
    return doc.Piles.back().get();
  }
  void AddToPile(CFramePile* pile, CFrameMember* m) {
    pile->AddSegment(m);
    for (int k = 0; k < static_cast<int>(doc.Piles.size()); ++k) {
      if (doc.Piles[k].get() == pile) m->PileIndex = k;
    }
  }

  TestFolder folder;
  CFrameAnalysisDoc doc;
};

}  // namespace dravik::torvane::testing

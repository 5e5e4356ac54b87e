// The analysis model lists of the specifications chapter: node coordinates
// two nodes a row, joint conditions, member constants, the horizontal
// subgrade springs and the characteristic values of the pile members. The
// model is the one ReadAnalysisModel read from datalist.csv.

#include <string>

#include "common/cp932_text.h"
#include "mirolet/chapters/beam_force_chapters.h"
#include "mirolet/chapters/properties_fields.h"
#include "mirolet/report_text.h"

namespace dravik::mirolet {

using batch::Sj;
using printdata::Format;

namespace {

// The joint word of a support; a free node (3) is not listed, and a code the
// model does not define prints an empty cell.
std::string JointWord(const DatalistNode& n) {
  switch (n.Fixity[0]) {
    case 0:
      return Sj(" 固           定 ");
    case 1:
      return Sj(" ピ           ン ");
    case 2:
      return Sj(n.Fixity[1] == 0 ? "水 平 ロ ー ラ ー" : "鉛 直 ロ ー ラ ー");
    default:
      return "";
  }
}

// The Kh method words by code, one for each method of the project file
// (code 5: clay, N from qu); a code outside them prints an empty word.
std::string KhMethodWord(int code) {
  static const char* const kWords[] = {"Kh値直接入力", "Kh = 1500・N", "横山の図", "N値→Kh値(道示)",
                                       "E0 →Kh値(道示)", "qu→N値→Kh値"};
  constexpr int kCount = static_cast<int>(std::size(kWords));
  if (code < 0 || code >= kCount) return "";
  return Sj(kWords[code]);
}

// One list of the model under its heading: the spacer on a new page (or on
// the heading's page), the head template placed and kept as the head of
// every page the rows run on to, then the spacer after the rows. The
// heading, the head and the first row stand on one page: a list that
// follows another never leaves its heading alone at the foot of a page.
// `rows` calls the row step it is given before placing each row.
template <class Rows>
void ModelList(printdata::ChapterFile& c, const char* title, bool newPage, const char* head, Rows rows) {
  c.Heading("M1", Sj(title));
  if (newPage) c.PlaceOnNewPage("WDX_SGN99.PFM");
  c.GroupBegin();
  if (!newPage) c.Place("WDX_SGN99.PFM");
  c.Place(head);
  c.PageHeader(head);
  int placed = 0;
  // The group ends before the second row, after the first row's fields.
  auto nextRow = [&c, &placed] {
    if (++placed == 2) c.GroupEnd();
  };
  rows(nextRow);
  if (placed < 2) c.GroupEnd();
  c.PageHeader("");
  c.Place("WDX_SGN99.PFM");
}

}  // namespace

void WriteNodeList(const ReportGenerator& r, printdata::ChapterFile& c) {
  using namespace properties;
  static const DatalistModel kEmpty;
  const DatalistModel& m = r.Model != nullptr ? *r.Model : kEmpty;
  ModelList(c, "節点座標入力リスト", true, "WDX_SGN06.PFM", [&](auto& nextRow) {
    for (std::size_t i = 0; i < m.Nodes.size(); i += 2) {
      nextRow();
      c.Place("WDX_SGN07.PFM");
      for (std::size_t k = 0; k < 2 && i + k < m.Nodes.size(); ++k) {
        const DatalistNode& n = m.Nodes[i + k];
        const int f = kNodeStep * static_cast<int>(k);
        c.Field(f + kNodeNumber, Format("%3d", n.Number + 1));
        for (int a = 0; a < 3; ++a) c.Field(f + kNodeCoordinate + a, Real("%8.3f", n.Coordinate[a]));
      }
    }
  });
  ModelList(c, "結合条件", false, "WDX_SGN10.PFM", [&](auto& nextRow) {
    for (std::size_t i = 0; i < m.Nodes.size(); ++i) {
      if (m.Nodes[i].Fixity[0] == 3) continue;
      nextRow();
      c.Place("WDX_SGN11.PFM");
      c.Field(kJointNode, Format("%3d", static_cast<int>(i) + 1));
      c.Field(kJoint, JointWord(m.Nodes[i]));
    }
  });
}

void WriteMemberList(const ReportGenerator& r, printdata::ChapterFile& c) {
  using namespace properties;
  static const DatalistModel kEmpty;
  const DatalistModel& m = r.Model != nullptr ? *r.Model : kEmpty;
  auto constant = [](double x, int n) {
    return n != 0 ? MantissaText("%5.3f", x, n) : Real("       %5.3f", x);
  };
  ModelList(c, "部材諸元リスト", true, "WDX_SGN13.PFM", [&](auto& nextRow) {
    for (std::size_t p = 0; p < m.Members.size(); ++p) {
      const DatalistMember& mb = m.Members[p];
      nextRow();
      c.Place("WDX_SGN14.PFM");
      c.Field(kMemberNumber, Format("%3d", static_cast<int>(p) + 1));
      c.Field(kMemberNodeI, Format("%3d", mb.NodeI + 1));
      c.Field(kMemberNodeJ, Format("%3d", mb.NodeJ + 1));
      c.Field(kMemberModulus, MantissaText("%3.1f", mb.ElasticModulus, mb.ExponentE));
      c.Field(kMemberArea, constant(mb.Area, mb.ExponentA));
      c.Field(kMemberInertia, constant(mb.Inertia, mb.ExponentI));
    }
  });
  ModelList(c, "水平方向地盤反力バネ係数リスト", true, "WDX_SGN16.PFM", [&](auto& nextRow) {
    for (std::size_t p = 0; p < m.Members.size(); ++p) {
      const DatalistMember& mb = m.Members[p];
      if (!(mb.SpringKh > 0.0)) continue;
      nextRow();
      c.Place("WDX_SGN17.PFM");
      c.Field(kSpringMember, Format("%3d", static_cast<int>(p) + 1));
      c.Field(kKhMethod, KhMethodWord(mb.KhMethod));
      c.Field(kNValue, Real("%5.1f", mb.NValue));
      c.Field(kE0Value, Real("%8.1f", mb.E0Value));
      c.Field(kKh, MantissaText("%5.3f", mb.SpringKh, mb.ExponentKh));
      if (mb.SpringKh != mb.SpringIn) {
        c.Field(kKhInBatter, MantissaText("%5.3f", mb.SpringIn, mb.ExponentIn));
        c.Field(kKhOutBatter, MantissaText("%5.3f", mb.SpringOut, mb.ExponentOut));
      } else {
        c.Field(kKhInBatter, Sj("─────"));
        c.Field(kKhOutBatter, Sj("─────"));
      }
    }
  });
  ModelList(c, "特性値リスト", true, "WDX_SGN19.PFM", [&](auto& nextRow) {
    for (std::size_t p = 0; p < m.Members.size(); ++p) {
      const DatalistMember& mb = m.Members[p];
      if (!(mb.SpringKh > 0.0)) continue;
      nextRow();
      c.Place("WDX_SGN20.PFM");
      c.Field(kBetaMember, Format("%3d", static_cast<int>(p) + 1));
      if (mb.Beta[0] != mb.Beta[1]) {
        c.Field(kBeta, Real("%8.6f", mb.Beta[0]) + " / " + Real("%8.6f", mb.Beta[1]));
      } else {
        c.Field(kBeta, Real("%8.6f", mb.Beta[0]));
      }
    }
  });
}

}  // namespace dravik::mirolet

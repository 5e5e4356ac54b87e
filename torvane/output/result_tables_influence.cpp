#include "torvane/output/result_tables_influence.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "common/batch_helpers.h"
#include "platform/cp932.h"
#include "torvane/output/influence_tables.h"
#include "torvane/output/result_tables_basic.h"

namespace dravik::torvane {

namespace {

// The spaces inside the titles are ideographic spaces.
constexpr const char* kCaseTitles[kInfluenceCases] = {
    "永久荷重",
    "上載荷重\u3000常\u3000時",
    "上載荷重\u3000地震時\u3000(→)",
    "上載荷重\u3000地震時\u3000(←)",
    "揚圧力\u3000(→)",
    "揚圧力\u3000(←)",
    "牽引時",
    "接岸時",
    "地震力\u3000(→)",
    "地震力\u3000(←)",
    "風荷重\u3000(→)",
    "風荷重\u3000(←)",
};

constexpr const char* kCheckTableCsv = "フレーム計算の確認.csv";
constexpr const char* kCheckTableTxt = "フレーム計算の確認.txt";

// Every text of these tables is CP932 by construction.
std::string Cp932(const char* utf8) { return platform::Utf8ToCp932(utf8).value_or(std::string()); }

double RoundToThree(double x) { return batch::RoundTo(x, 3); }

const double kInfluencePi = std::acos(-1.0);

// The piles in record order with their 0-based position among all records.
template <class Visit>
void ForEachPile(const CFrameAnalysisDoc& doc, Visit visit) {
  for (std::size_t i = 0; i < doc.Piles.size(); ++i) {
    const CFramePile& pile = *doc.Piles[i];
    if (pile.UsesCharacteristicValue != 0 && !pile.ModelSegments.empty()) visit(static_cast<int>(i), pile);
  }
}

// Vertical and horizontal components of the pile-head axial force N and
// shear force Q of a pile inclined by `inclination` degrees. With φ = −angle
// the pile's axis is turned back to the vertical: (V, H) = (N cos φ − Q sin φ,
// Q cos φ + N sin φ), a rotation, so that the components of all piles add up
// to the applied loads. (N cos φ + Q sin φ would not be a component of the
// force: it leaves a battered pile's vertical force short by 2 Q sin φ.)
struct HeadForces {
  double Vertical, Horizontal;
};
HeadForces Resolve(double N, double Q, double inclination) {
  const double phi = -inclination * kInfluencePi / 180.0;
  return {RoundToThree(N * std::cos(phi) - Q * std::sin(phi)), RoundToThree(Q * std::cos(phi) + N * std::sin(phi))};
}

// The components of a pile in the plane of the frame. A pile that leans in
// the frame plane (or stands vertical in the perpendicular direction, whose
// frame lies in the X-Y plane) bends there in its v-θz plane, whose v runs
// along the line (+X, or +Z for a pile leaning along the line). A pile
// across the frame plane (vertical, or leaning across the line, in the
// parallel direction; leaning along the line in the perpendicular one)
// bends in its w-θy plane, whose w is +Z for a member in the X-Y plane and
// −X for one in the Y-Z plane. Across the pile: the displacement and the
// shear force at end I (`across`) and at end J (`across` + 6), in the sense
// of the line times `sense`; the moment at end I (`moment`) and end J
// (`moment` + 6), times `momentSign` so that both planes read alike (θy =
// −dw/dx turns the sign of the moment about local y against the moment
// about local z, and a w against the line turns it once more).
struct PilePlane {
  int across;
  int moment;
  double sense;
  double momentSign;
};
PilePlane FramePlane(const CFrameAnalysisDoc& doc, const CFrameMember& pile) {
  if (pile.InFramePlane(doc.CheckDirection)) return {1, 5, 1.0, 1.0};
  const double sense = pile.PlaneYZ != 0 ? -1.0 : 1.0;
  return {2, 4, sense, -sense};
}

// The horizontal load total of the beam line along the line: set A 1 in the
// perpendicular direction, set B 1 in the parallel one.
double HorizontalTotal(const CFrameAnalysisDoc& doc, int c) {
  return doc.LoadTotals[doc.CheckDirection != 0 ? 2 : 4][c];
}

// The lean of a pile's top member as the frame has it, in the sense of the
// angle entered (positive when the tip lies at the larger coordinate). Its
// head forces are in the axes of that member, so they are split with its
// axis: along the face line the nodes are written to the millimetre, and a
// raked pile's top member leans a few hundredths of a degree off the angle
// entered, which split with the angle entered would leave the pile heads
// short of the load totals by tenths of a kilonewton.
double ModelledInclination(const CFrameMember& pile) {
  if (pile.InclinationAngle == 0) return 0.0;
  return pile.PlaneYZ != 0 ? pile.AngleInYZ() : pile.AngleXY - 90.0;
}

// The vertical and horizontal pile-head forces from the axial force N and the
// shear forces in the pile's v and w directions; `plane` the pile's
// components in the frame plane (FramePlane). The pile leans in its v-θz
// plane: its vertical force is a rotation of N and the v shear, and so is
// its horizontal force along the line when it leans in the frame plane;
// leaning across it, the horizontal force along the line is the w shear.
HeadForces PileHeadForces(const CFrameMember& pile, const PilePlane& plane, double N, double Qv, double Qw) {
  const HeadForces inLeanPlane = Resolve(N, Qv, ModelledInclination(pile));
  if (plane.across == 1) return inLeanPlane;
  return {inLeanPlane.Vertical, RoundToThree(plane.sense * Qw)};
}

// The plane a raked pile leans in, as entered: across the face line (its
// tip moves in X) or along it (in Z); nothing for a vertical pile.
std::string LeanDirection(const CFrameMember& pile) {
  if (pile.InclinationAngle == 0) return std::string();
  return Cp932(pile.PlaneYZ != 0 ? "法線方向" : "法線直角");
}

// One row of the frame check tables: the pile-head forces of one pile. Q is
// the shear in the frame plane, QLean the shear in the plane the pile leans
// in (the same for a pile leaning in the frame plane): the vertical force is
// N cos a − QLean sin a with a the angle listed, the lean of the top member
// as the frame has it (ModelledInclination), which its forces are split
// with: a raked pile's angle entered as 10° may stand at 9.98° in the frame,
// and 10° would rebuild its V and H a few tenths of a kilonewton off.
struct PileHeadRow {
  int Number;
  double Angle;
  double Entered;  // the angle entered for the pile, degrees; 0 for a vertical pile
  std::string Direction;
  double N, Q, QLean, M, V, H;
};

std::vector<PileHeadRow> PileHeadRows(const CFrameAnalysisDoc& doc, int c) {
  std::vector<PileHeadRow> rows;
  ForEachPile(doc, [&](int i, const CFramePile& pile) {
    const CFrameMember& top = *pile.ModelSegments.back();
    const PilePlane plane = FramePlane(doc, top);
    const auto& f = top.EndForces[c];
    const double N = RoundToThree(f[6]), Q = RoundToThree(plane.sense * f[plane.across + 6]);
    const double QLean = RoundToThree(f[7]);
    const HeadForces vh = PileHeadForces(top, plane, N, QLean, RoundToThree(f[8]));
    // A vertical pile's angle is written 0, not -0.
    rows.push_back({i + 1, -ModelledInclination(top) + 0.0, top.InclinationAngle, LeanDirection(top), N, Q, QLean,
                    RoundToThree(plane.momentSign * f[plane.moment + 6]), vh.Vertical, vh.Horizontal});
  });
  return rows;
}

// The line under the pile rows of a load case with raked piles. The angle
// listed is the lean of the top member as the frame has it, of the opposite
// sign to the angle entered and off it by the rounding of the node
// coordinates (12.480266 for 12.5°); an engineer comparing it with his
// input is told why, and which angle he entered for each raked pile. The
// line holds no comma, so that the CSV table keeps one field on it. Empty
// where every pile is vertical: those tables read as before.
std::string RakedAngleNote(const std::vector<PileHeadRow>& rows) {
  std::string entered;
  for (const PileHeadRow& r : rows) {
    if (r.Direction.empty()) continue;
    char value[64];
    std::snprintf(value, sizeof value, "%s杭%d %.3f", entered.empty() ? "" : "、", r.Number, r.Entered);
    entered += value;
  }
  if (entered.empty()) return std::string();
  return Cp932(
             "※傾斜角は解析モデルの杭頭部材の角度（度）で、入力の傾斜角と符号が逆、節点座標の丸めの分だけ値も異なる。"
             "鉛直力・水平力はこの角度で分解している。入力の傾斜角：") +
         Cp932(entered.c_str());
}

void WritePileTable(platform::TextOutFile& out, const CFrameAnalysisDoc& doc) {
  int piles = 0;
  ForEachPile(doc, [&piles](int, const CFramePile&) { ++piles; });
  out.Write(Cp932("杭の本数"));
  out.Printf(",%d\n", piles);
  const std::string pileLabel = Cp932("杭");
  const std::string header = Cp932("杭長,軸直角変位,軸力,せん断力,曲げモーメント");
  const std::string inclinedHeader = Cp932(",鉛直力,水平力");
  for (int c = 0; c < kInfluenceCases; ++c) {
    out.WriteLine(InfluenceCaseTitle(c));
    ForEachPile(doc, [&](int i, const CFramePile& pile) {
      const CFrameMember& top = *pile.ModelSegments.back();
      const PilePlane plane = FramePlane(doc, top);
      const bool inclined = top.InclinationAngle != 0;
      out.Write(pileLabel);
      out.Printf("%d\n", i + 1);
      out.Write(header);
      out.WriteLine(inclined ? inclinedHeader : std::string());
      // The pile head (end J of the top member): displacement across the
      // pile in mm, axial force, shear force, moment.
      const auto& f = top.EndForces[c];
      out.Printf("%f,%f,%f,%f,%f", 0.0,
                 RoundToThree(plane.sense * top.LocalEndDisplacements[c][plane.across + 6] * 1000),
                 RoundToThree(f[6]), RoundToThree(plane.sense * f[plane.across + 6]),
                 RoundToThree(-plane.momentSign * f[plane.moment + 6]));
      if (inclined) {
        const HeadForces vh = PileHeadForces(top, plane, f[6], f[7], f[8]);
        out.Printf(",%f,%f", vh.Vertical, vh.Horizontal);
      }
      out.Write("\n");
      // Down the pile: the lower end of each member at its depth below the head.
      double z = 0;
      for (auto m = pile.ModelSegments.rbegin(); m != pile.ModelSegments.rend(); ++m) {
        const CFrameMember& member = **m;
        z += RoundToThree(member.Length);
        const auto& e = member.EndForces[c];
        const PilePlane own = FramePlane(doc, member);
        out.Printf("%f,%f,%f,%f,%f\n", z, RoundToThree(own.sense * member.LocalEndDisplacements[c][own.across] * 1000),
                   RoundToThree(e[0]), RoundToThree(own.sense * e[own.across]),
                   RoundToThree(-own.momentSign * e[own.moment]));
      }
      out.Write("\n");
    });
  }
}

void WriteCheckTableCsv(platform::TextOutFile& out, const CFrameAnalysisDoc& doc) {
  for (int c = 0; c < kInfluenceCases; ++c) {
    out.WriteLine(InfluenceCaseTitle(c));
    out.WriteLine(Cp932("鉛直力(kN),水平力(kN)"));
    out.Printf("%f,%f\n", doc.LoadTotals[0][c], HorizontalTotal(doc, c));
    out.Write("\n");
    out.WriteLine(Cp932("杭,傾斜角,傾斜方向,軸力,せん断力,傾斜面せん断力,曲げモーメント,鉛直力,水平力"));
    double sumV = 0, sumH = 0;
    const std::string pileLabel = Cp932("杭");
    const std::vector<PileHeadRow> rows = PileHeadRows(doc, c);
    for (const PileHeadRow& r : rows) {
      out.Write(pileLabel);
      out.Printf("%d,%f,%s,%f,%f,%f,%f,%f,%f\n", r.Number, r.Angle, r.Direction.c_str(), r.N, r.Q, r.QLean, r.M, r.V,
                 r.H);
      sumV += r.V;
      sumH += r.H;
    }
    if (const std::string note = RakedAngleNote(rows); !note.empty()) out.WriteLine(note);
    out.Write("\n");
    out.WriteLine(Cp932("杭鉛直力の合計値,杭水平力の合計値"));
    out.Printf("%f,%f\n", sumV, sumH);
    out.Write("\n");
  }
}

void WriteCheckTableTxt(platform::TextOutFile& out, const CFrameAnalysisDoc& doc) {
  for (int c = 0; c < kInfluenceCases; ++c) {
    out.WriteLine(InfluenceCaseTitle(c));
    out.WriteLine(Cp932("    鉛直力(kN)    水平力(kN)"));
    out.Printf("%14.3f%14.3f\n", doc.LoadTotals[0][c], HorizontalTotal(doc, c));
    out.Write("\n");
    out.WriteLine(
        Cp932("  杭        傾斜角傾斜方向            軸力        せん断力  傾斜面せん断力  曲げモーメント          鉛直力"
              "          水平力"));
    double sumV = 0, sumH = 0;
    const std::string pileLabel = Cp932("杭");
    const std::vector<PileHeadRow> rows = PileHeadRows(doc, c);
    for (const PileHeadRow& r : rows) {
      out.Write(pileLabel);
      // The angle with the six decimals of the CSV table: with them its
      // columns rebuild V and H to the printed thousandth (a whole degree
      // left a 7.5° pile's H 5 kN off).
      out.Printf("%2d%12.6f  %-8s%16.3f%16.3f%16.3f%16.3f%16.3f%16.3f\n", r.Number, r.Angle, r.Direction.c_str(), r.N,
                 r.Q, r.QLean, r.M, r.V, r.H);
      sumV += r.V;
      sumH += r.H;
    }
    if (const std::string note = RakedAngleNote(rows); !note.empty()) out.WriteLine(note);
    out.Write("\n");
    out.WriteLine(Cp932("  杭鉛直力の合計値  杭水平力の合計値"));
    out.Printf("%18.3f%18.3f\n", sumV, sumH);
    out.Write("\n");
  }
}

}  // namespace

std::string InfluenceCaseTitle(int c) { return Cp932(kCaseTitles[c]); }

Status WriteInfluenceCaseTables(const CFrameAnalysisDoc& doc) {
  if (auto ok = WriteGroupForceTable(doc, kInfluenceCases); !ok) return ok;
  return WriteTableFile(doc.ProgramFolder, "jbk_data.csv", [&doc](platform::TextOutFile& out) {
    for (int c = 0; c < kInfluenceCases; ++c) {
      out.WriteLine(InfluenceCaseTitle(c));
      for (const auto& group : doc.Piles) {
        if (group->UsesCharacteristicValue != 0 || group->ModelSegments.empty()) continue;
        // The group's first node, then the end of each member at its
        // distance along the group: displacement in mm, axial force, shear
        // force, moment.
        const CFrameMember& first = *group->ModelSegments.front();
        const auto& f = first.EndForces[c];
        out.Printf("%f,%f,%f,%f,%f\n", 0.0, RoundToThree(first.LocalEndDisplacements[c][1] * 1000), RoundToThree(f[0]),
                   RoundToThree(f[1]), RoundToThree(f[5]));
        double z = 0;
        for (const CFrameMember* m : group->ModelSegments) {
          z += RoundToThree(m->Length);
          const auto& e = m->EndForces[c];
          out.Printf("%f,%f,%f,%f,%f\n", z, RoundToThree(m->LocalEndDisplacements[c][7] * 1000), RoundToThree(e[6]),
                     RoundToThree(e[7]), RoundToThree(e[11]));
        }
      }
      out.Write("\n");
    }
  });
}

Status WritePileResultFiles(const CFrameAnalysisDoc& doc) {
  if (auto ok = WriteTableFile(doc.ProgramFolder, "pil_data.csv",
                               [&doc](platform::TextOutFile& out) { WritePileTable(out, doc); });
      !ok) {
    return ok;
  }
  if (auto ok = WriteTableFile(doc.ProgramFolder, kCheckTableCsv,
                               [&doc](platform::TextOutFile& out) { WriteCheckTableCsv(out, doc); });
      !ok) {
    return ok;
  }
  return WriteTableFile(doc.ProgramFolder, kCheckTableTxt,
                        [&doc](platform::TextOutFile& out) { WriteCheckTableTxt(out, doc); });
}

}  // namespace dravik::torvane

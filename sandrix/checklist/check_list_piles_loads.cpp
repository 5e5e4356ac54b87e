// Check-list sections of the pile dimensions, the soil conditions and the
// external forces.

#include <algorithm>
#include <string>

#include "sandrix/records/builder_doc.h"
#include "sandrix/checklist/check_list_templates.h"
#include "sandrix/checklist/check_list_text.h"
#include "sandrix/input/control_file_limits.h"

namespace dravik::sandrix::check_list {
namespace {

// Piles of a row are listed five to a block.
constexpr int kPilesPerBlock = 5;

// Turns a steel grade code into its name. The indexes i and j count from 0 and serve only the
// message, which shows them from 1.
Result<std::string> MaterialName(int type, int i, int j) {
  // There must be a name for every code below kPileMaterialCount. If that constant grows without a
  // new name here, the extra entry is a null pointer and the range check lets it through.
  static const char* const kMaterials[kPileMaterialCount] = {"SKK400", "SKK490"};
  if (type < 0 || type >= kPileMaterialCount) {
    return Fail("check list: the steel grade of pile (" + std::to_string(i + 1) + ", " +
                std::to_string(j + 1) + ") is " + std::to_string(type) + ", outside 0 to " +
                std::to_string(kPileMaterialCount - 1));
  }
  return std::string(kMaterials[type]);
}

}  // namespace

// Lists the piles of each parallel row in blocks of five columns, one line per property. A missing
// pile or an unknown steel grade ends the list with an error, and the caller then writes no text
// file.
Status WritePileDimensions(const CDataBuilderDoc& doc, CheckListText& t) {
  const CControlHeader& c = *doc.Control;
  t.Put("@-5\n\n\n");
  // This is the second page-break title, so it has to remain the third text line of its page to
  // start a new printed page.
  t.Put("【杭寸法】\n\n");
  t.Put(" ◎ 杭寸法\n\n");
  // Found over the whole pier before the first block, so that all blocks have the same lines even
  // where a block itself has no raked pile.
  bool anyRaked = false;
  for (int r = 0; r < c.PileRowsPar; ++r) {
    for (int j = 0; j < c.PileRowsPerp; ++j) anyRaked = anyRaked || doc.Cell(r, j).Inclination != 0;
  }
  for (int r = 1; r <= c.PileRowsPar; ++r) {
    t.Put("@-6\n");
    t.Printf("    法線平行方向 %2d列目\n", r);
    t.Put("\n");
    // With seven piles in a row the first block takes the indexes 0 to 4 and the second 5 and 6.
    for (int first = 0; first < c.PileRowsPerp; first += kPilesPerBlock) {
      const int last = std::min(first + kPilesPerBlock, c.PileRowsPerp);
      // The first block shares the page of the row's heading; each further block starts a page of
      // its own.
      if (first > 0) t.Put("@-6\n");
      t.Put("                   ");
      for (int j = first; j < last; ++j) t.Printf("    杭%2d列目", j + 1);
      t.Put("\n");

      // The nine rows of the block, one field per pile.
      std::vector<const CInputPile*> piles;
      // The pointers are collected and checked once here, which lets the rows below use them
      // without a test. They are borrowed from the cells of the document and last only for this
      // block.
      for (int j = first; j < last; ++j) {
        const CInputPile* pile = doc.Cell(r - 1, j).Pile.get();
        if (!pile) {
          return Fail("check list: pile (" + std::to_string(r) + ", " + std::to_string(j + 1) +
                      ") has no data");
        }
        piles.push_back(pile);
      }
      t.Put("    杭タイプ         ");
      for (std::size_t k = 0; k < piles.size(); ++k) {
        // The index k counts within the block, so the block's first pile is added to name the
        // right one: with first 5 and k 1, the message speaks of pile 7.
        Result<std::string> name = MaterialName(piles[k]->TypeAbove, r - 1, first + int(k));
        if (!name) return Error{name.error()};
        t.Printf("    %-8s", name->c_str());
      }
      t.Put("\n");
      t.Put("    杭長        (m)");
      for (const CInputPile* p : piles) t.Printf("    %8.3f", p->Length);
      t.Put("\n");
      t.Put("    傾斜角     (度)");
      // Each pile's own rake (the other values are those of row 1).
      for (int j = first; j < last; ++j) t.Printf("    %8.3f", doc.Cell(r - 1, j).Inclination);
      t.Put("\n");
      // The plane a raked pile leans in (one for the whole pier): a rake
      // across the face line and one along it read alike above. A pier
      // without raked piles has no such row.
      if (anyRaked) {
        t.Put("    傾斜方向       ");
        for (int j = first; j < last; ++j) {
          // An upright pile gets a blank field as wide as the others, so that the piles after it
          // stay in their columns.
          if (doc.Cell(r - 1, j).Inclination == 0) {
            t.Put("            ");
          } else {
            t.Put(c.InclinationDirection != 0 ? "    法線方向" : "    法線直角");
          }
        }
        t.Put("\n");
      }
      t.Put("    杭径       (mm)");
      // Diameter and thicknesses are held in metres and listed in millimetres, so a diameter of
      // 0.8 appears as 800.0.
      for (const CInputPile* p : piles) t.Printf("    %8.1f", p->Diameter * 1000.0);
      t.Put("\n");
      t.Put("    杭厚さ1    (mm)");
      for (const CInputPile* p : piles) t.Printf("    %8.1f", p->ThicknessAbove * 1000.0);
      t.Put("\n");
      t.Put("    杭厚さ2    (mm)");
      for (const CInputPile* p : piles) t.Printf("    %8.1f", p->ThicknessBelow * 1000.0);
      t.Put("\n");
      t.Put("    断面変化位置(m)");
      for (const CInputPile* p : piles) t.Printf("    %8.3f", p->SectionChange);
      t.Put("\n");
      t.Put("    杭タイプ2        ");
      for (std::size_t k = 0; k < piles.size(); ++k) {
        Result<std::string> name = MaterialName(piles[k]->TypeBelow, r - 1, first + int(k));
        if (!name) return Error{name.error()};
        t.Printf("    %-8s", name->c_str());
      }
      t.Put("\n");
      t.Put("    カタログ値     ");
      for (const CInputPile* p : piles) t.Put(p->CatalogueFlag ? "    使用する" : "    使用せず");
      t.Put("\n");
      t.Put("\n");
    }
  }
  t.Put("\n");
  t.Put(" ◎ 杭先端条件　　　　　　　　　　 ");
  t.Put(c.PileTipCondition ? "ヒンジ\n" : "固定\n");
  t.Put(" ◎ 杭自重の考慮                   ");
  t.Put(c.PileSelfWeight ? "考慮する\n" : "考慮しない\n");
  t.Put(" ◎ 杭頭位置  　　　　　　　　　　 ");
  t.Put(c.PileLengthSetting ? "上部工下端\n" : "上部工厚の1/2\n");
  return {};
}

// Lists the soil layers pile by pile. An unknown Kh method ends it with an error, and the caller
// then writes no text file.
Status WriteSoilConditions(const CDataBuilderDoc& doc, CheckListText& t) {
  const CControlHeader& c = *doc.Control;
  t.Put("@-8\n\n\n");
  // The third page-break title, matched only after those of the basic conditions 4 and the pile
  // dimensions have been found.
  t.Put("【土質条件】\n\n");
  for (int r = 1; r <= c.PileRowsPar; ++r) {
    t.Put("@-8\n\n");
    t.Printf("  法線平行方向 杭%2d列目\n", r);
    for (int j = 0; j < c.PileRowsPerp; ++j) {
      // The first pile stays on the page that the row heading opened, after a blank line; the
      // others each open a page.
      t.Put(j == 0 ? "\n" : "@-8\n");
      t.Printf("  杭%2d列目\n", j + 1);
      t.Put("    層上限の　粘着力　粘着勾配 粘着力   Kh値の      　地盤反力　変形係数\n");
      t.Put("No   標高(m)　  Co       kz    基準高  計算方法  N値   係数kh      Eo\n");
      t.Put("                                 (m)            (回)  (kN/m$U3$Z)   (kN/m$U2$Z)\n");
      // Entry 0 is the empty layer; the layers of the input follow.
      const CPileCell& cell = doc.Cell(r - 1, j);
      // A pile without layers in the input still gets its column headings, with no lines under
      // them.
      for (int i = 1; i < cell.SoilLayerCount(); ++i) {
        const CInputSoilLayer& l = cell.SoilLayers[i];
        if (l.KhMethod < 0 || l.KhMethod >= kKhMethodCount) {
          return Fail("check list: the Kh method of soil layer " + std::to_string(i) +
                      " of pile (" + std::to_string(r) + ", " + std::to_string(j + 1) + ") is " +
                      std::to_string(l.KhMethod + 1) + ", outside 1 to " +
                      std::to_string(kKhMethodCount));
        }
        // The Kh method is held from 0 but shown from 1, here as in the message above, so a held 2
        // is listed as 3.
        t.Printf("%2d  %8.3f %8.3f %8.3f %6.3f     %d     %4.1f  %8.1f  %8.1f\n", i,
                 l.TopElevation, l.Cohesion, l.CohesionGradient, l.CohesionBaseLevel,
                 l.KhMethod + 1, l.NValue, l.SubgradeCoef, l.DeformationModulus);
      }
    }
  }
  t.Put("\n");
  return {};
}

namespace {

// A rule under a load table header, as wide as the header.
void PutRule(CheckListText& t, int bars) {
  // Each bar is two columns wide. The short header takes 26 columns after its indent and so needs
  // 13 bars; the crane header takes 75 and needs 38.
  t.Put("　　　　");
  for (int k = 0; k < bars; ++k) t.Put("─");
  t.Put("\n");
}

// Writes one situation with the loads of its case. The situation number, 0 to 5, picks the heading
// and decides which extra lines appear, and it is used as an index unchecked, so the caller must
// keep to that range.
void WriteSituation(const CDataBuilderDoc& doc, CheckListText& t, int situation,
                    const CLoadCaseLoads& lc) {
  const CExternalLoads& e = *doc.ExternalLoads;
  static const char* const kHeadings[] = {" ◎ 常時\n",           " ◎ 地震時\n",
                                          " ◎ クレーン設置時\n", " ◎ クレーン設置時＋地震時\n",
                                          " ◎ 牽引時\n",         " ◎ 接岸時\n"};
  t.Put(kHeadings[situation]);
  t.Printf("　　◇ 上載荷重　　　　　　　　　　%8.3f　(kN/m$U2$Z)\n", lc.Surcharge);
  if (situation == 0) {
    t.Printf("　　◇ 揚圧力の考慮　　　　　　　　%-8s\n",
             Sj(lc.UpliftFlag ? "する" : "しない").c_str());
    // Uplift is listed under the normal situation only, and its wave data only when it is taken
    // into account. They come from the common external loads, not from the load case.
    if (lc.UpliftFlag) {
      t.Printf("　　◇ 海水の単位体積重量 γ$Sw$Z 　　　　%.1f(kN/m$U3$Z)\n", e.SeaWaterWeight);
      t.Printf("　　◇ 入射波高 　　　　　H 　　　　　%.3f(m)\n\n", e.WaveHeight);
      t.Put("　　◇ 揚圧力の計算方法               ");
      t.Put(e.UpliftFormula ? "P = 4・γ$Sw$Z・H\n" : "P = 2・γ$Sw$Z・H\n");
    }
  }
  // The moment and its height of action belong to the two seismic situations, with and without the
  // crane.
  if ((situation == 1 || situation == 3) && lc.MomentFlag) {
    t.Put("　　◇ 地震時にモーメントを作用\n");
    t.Printf("　　     作用高さ　  　　　　　　　%8.3f\n", lc.ActionHeight);
  }
  if (lc.LoadCount() > 0) {
    t.Put("　　◇ 作用荷重\n");
    // Only the crane situations use the wide table; the header, the rule and the rows below must
    // all follow this same choice.
    const bool crane = situation == 2 || situation == 3;
    if (crane) {
      t.Put("　　　　No      x (m)       V (kN)    クレーン      状態      H (kN)      M (kN・m)\n");
      PutRule(t, 38);
    } else {
      t.Put("　　　　No      x (m)       V (kN)\n");
      PutRule(t, 13);
    }
    for (int m = 0; m < lc.LoadCount(); ++m) {
      const ConcentratedLoadInput& load = lc.Loads[m];
      if (!crane) {
        t.Printf("　　　　%2d    %8.3f    %9.3f\n", m + 1, load.X, load.V);
      } else if (load.CraneFlag) {
        // A crane at rest is state 0; any other state is a working crane.
        t.Printf("　　　　%2d    %8.3f    %9.3f   クレーン     %-6s    %8.3f     %8.3f\n", m + 1,
                 load.X, load.V, Sj(load.CraneState == 0 ? "休止時" : "作業時").c_str(), load.H,
                 load.M);
      } else {
        // A load in a crane situation that does not come from the crane shows dashes in the crane
        // columns, so its H and M are not listed.
        t.Printf("　　　　%2d    %8.3f    %9.3f   ────     ───    ────     ────\n", m + 1,
                 load.X, load.V);
      }
    }
  }
  if (situation == 4) {
    t.Printf("　　◇ 牽引力　　　　　　　　　　　%8.3f　(kN)\n", e.Traction[0]);
  }
  if (situation == 5) {
    t.Printf("　　◇ 接岸力　　　　　　　　　　　%8.3f　(kN)\n", e.Berthing);
    t.Put("    ◇ 接岸時の考え方              ");
    t.Put(e.BerthingMode ? "異常時\n" : "常時\n");
  }
  // Opens the page of the next situation, whose heading then follows two blank lines. After the
  // last situation it leaves a page of just those two lines, as the next section begins with a
  // mark of its own.
  t.Put("@-11\n\n\n");
}

}  // namespace

// Used when BeamCalcMethod is 0. It goes through the situations of the direction being checked and
// finds the load case of each in the document's tables.
void WriteFrameLoads(const CDataBuilderDoc& doc, CheckListText& t) {
  t.Put("@-10\n\n\n");
  t.Put("【他外力1】\n\n");
  // The perpendicular direction has six situations (cases 0..5), the parallel
  // one the first four (cases 6..9).
  const bool perpendicular = doc.Control->CheckDirection == 0;
  const int situations = perpendicular ? 6 : 4;
  for (int k = 0; k < situations; ++k) {
    const int loadCase = perpendicular ? doc.SituationCase[k] : doc.SituationCasePar[k];
    // A situation without a load case, or with a number outside the table, is passed over without
    // a heading or an empty page.
    if (loadCase < 0 || loadCase >= kLoadCaseCount) continue;
    WriteSituation(doc, t, k, doc.ExternalLoads->Cases[loadCase]);
  }
}

void WriteSurchargeAndVehicles(const CDataBuilderDoc& doc, CheckListText& t) {
  const CControlHeader& c = *doc.Control;
  const CExternalLoads& e = *doc.ExternalLoads;
  t.Put("@-11\n\n\n");
  // The sections of external forces are numbered in the order they appear. With BeamCalcMethod 0
  // the frame loads have already taken number 1, so this one is number 2; otherwise it is the
  // first.
  t.Put(c.BeamCalcMethod ? "【他外力1】\n\n" : "【他外力2】\n\n");
  t.Put(" ◎ 上載荷重 　　　　　　　　　　　\n");
  t.Printf("      常時    %7.3f (kN/m$U2$Z)\n", e.InfluenceSurcharge[0]);
  t.Printf("      地震時  %7.3f (kN/m$U2$Z)\n", e.InfluenceSurcharge[1]);
  // For BeamCalcMethod 0 the uplift has already been listed under the normal situation, so it
  // appears here only for the other method.
  if (c.BeamCalcMethod) {
    t.Printf(" ◎ 揚圧力の考慮                   %-8s\n",
             Sj(e.InfluenceUplift ? "する" : "しない").c_str());
    t.Printf("    ◇ 揚圧力の計算式              %-18s\n",
             Sj(e.UpliftFormula ? "P = 4・γ$Sw$Z・H" : "P = 2・γ$Sw$Z・H").c_str());
    t.Printf("    ◇ 海水の単位体積重量          %.1f (kN/m$U3$Z)\n", e.SeaWaterWeight);
    t.Printf("    ◇ 入射波高                    %.3f (m)\n", e.WaveHeight);
    if (e.UpliftPerSpan) {
      t.Put("    ◇ P = k・γ$Sw$Z・H  各スパンで任意指定(梁)\n");
      // The spans of the beam line of the check direction.
      const int d = c.CheckDirection == 0 ? 1 : 0;
      // The coefficients have index 1 for the perpendicular direction and 0 for the parallel one,
      // the reverse of the beam arrays in WriteSlabAndBeams.
      for (int m = 0; m < e.UpliftCoefCount(d); ++m) {
        t.Printf("         スパン %2d    k = %3.1f\n", m + 1, e.UpliftCoef[d][m]);
      }
    }
  }
  t.Put("\n");
  t.Put("\n");
  t.Put(" ◎ 使用する移動荷重(床版)\n");
  // The slab and beam flags are independent, so a vehicle can stand in both lists. If none is
  // chosen, only the heading is printed.
  for (const CInputVehicle& v : doc.Vehicles) {
    if (v.SlabUse) t.Printf("        %s\n", v.Name.c_str());
  }
  t.Put("\n");
  t.Put("\n");
  t.Put(" ◎ 使用する移動荷重( 梁 )\n");
  for (const CInputVehicle& v : doc.Vehicles) {
    if (v.BeamUse) t.Printf("        %s\n", v.Name.c_str());
  }
}

// Writes the berthing and traction forces and then the template files of the pile head forces,
// whose result it returns. WriteCheckListText calls it only when BeamCalcMethod is not 0;
// otherwise these forces are listed with their situations.
Status WriteBerthingAndPileHead(const CDataBuilderDoc& doc, CheckListText& t) {
  const CControlHeader& c = *doc.Control;
  const CExternalLoads& e = *doc.ExternalLoads;
  // The third character 9 makes CountCheckListPages keep this page as PileHeadPage, and the fixed
  // tables of the pile head are placed right after it. A later page with the same kind would
  // replace it, so the mark must be used once.
  t.Put("@-9\n\n\n");
  t.Put(c.BeamCalcMethod ? "【他外力2】\n\n" : "【他外力3】\n\n");
  t.Printf(" ◎ 接岸力　　　　　　　　　　　%8.3f　(kN)\n", e.Berthing);
  t.Printf(" ◎ 牽引力                      %8.3f  (kN)\n", e.Traction[0]);
  t.Put("\n");
  t.Put(" ◎ 杭頭断面力\n");
  t.Put("\n");
  return WritePileHeadTemplates(doc);
}

}  // namespace dravik::sandrix::check_list

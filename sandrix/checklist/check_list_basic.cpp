// Check-list sections of the basic conditions, the superstructure shape and
// the slab and beam data. Labels are filled with ideographic spaces and
// blanks to fixed columns; those blanks are part of each label.

#include <string>

#include "sandrix/records/builder_doc.h"
#include "sandrix/checklist/check_list_templates.h"
#include "sandrix/checklist/check_list_text.h"

namespace dravik::sandrix::check_list {
namespace {

// Connection of the superstructure or of the connecting slab; an unknown code
// writes nothing, so the label runs on into the next line.
void PutConnection(CheckListText& t, int code) {
  // The position in the table is the code, 0 to 4, and each name brings its own line end, so the
  // label and the name together make one line.
  static const char* const kNames[] = {"固定\n", "ピン\n", "水平ローラー\n", "剛結\n",
                                       "鉛直ローラー\n"};
  // The bound 5 is the number of names above. A new connection needs both a new entry and a higher
  // bound, or its code is treated as unknown.
  if (code >= 0 && code < 5) t.Put(kNames[code]);
}

}  // namespace

// Writes three pages, one for each of the basic conditions 1 to 3, by appending to the text. There
// is nothing here that can fail, so the result is success; the Status gives it the same form as
// the sections that do check their input.
Status WriteBasicConditions1to3(const CDataBuilderDoc& doc, CheckListText& t) {
  const CControlHeader& c = *doc.Control;

  // The mark line is taken out by WriteCheckListPrintData and the two blank lines after it stay,
  // so the title becomes the third text line of its page. That is the line compared with the
  // page-break titles. This title is not one of them, so the page is simply placed after what
  // precedes it.
  t.Put("@-1\n\n\n");
  t.Put("【基本条件1】\n\n");
  // The field is filled up to 64 so that the closing bracket stays in its column for a short
  // title. Printf converts its format but not its arguments, so the title goes in as the document
  // holds it.
  t.Printf(" ◎ 業務名称　［%-64s］\n", doc.JobTitle.c_str());
  t.Put(" ◎ 検討方向　　　　　　　　　　　");
  t.Put(c.CheckDirection ? "法線平行方向\n" : "法線直角方向\n");
  t.Put(" ◎ 設計法　　　　　　　　　　　　");
  t.Put(c.LimitStateDesign ? "限界状態設計法\n" : "許容応力度法\n");
  t.Put(" ◎ 影響線の使用方法　　　　　　　");
  // Every value other than 0 and 1 is listed as pattern 3.
  t.Put(c.InfluenceLinePattern == 0   ? "パターン1\n"
        : c.InfluenceLinePattern == 1 ? "パターン2\n"
                                      : "パターン3\n");
  // The situations checked besides the four every pier has, in the value
  // column of the lines above: the first on the heading's line, the next
  // under it.
  t.Put(" ◎ 検討条件　　　　　　　　　　　");
  // Tells whether the value column on the heading's own line is already taken. With both
  // situations present the first name follows the heading and the second gets a line of its own,
  // filled with blanks up to the value column. With only situation 5 present its name goes
  // straight behind the heading.
  bool listed = false;
  // Situations 4 and 5 exist for the perpendicular direction only; WriteFrameLoads likewise stops
  // after four situations for the parallel one.
  if (c.CheckDirection == 0) {
    for (const auto& [situation, name] : {std::pair{4, "牽引時\n"}, std::pair{5, "接岸時\n"}}) {
      // A negative entry means that the situation has no load case, the same reading as in
      // WriteFrameLoads.
      if (doc.SituationCase[situation] < 0) continue;
      if (listed) t.Put("　　　　　　　　　　　　　　　　　");
      t.Put(name);
      listed = true;
    }
  }
  // Without a name nothing has ended the heading's line yet, so it is closed here; otherwise the
  // next item would run on behind it.
  if (!listed) t.Put("\n");
  t.Put(" ◎ 影響線の計算方法　　　　　　　");
  t.Put(c.InfluenceSettlement ? "沈下を考慮する\n" : "沈下を考慮しない\n");
  t.Put(" ◎ 丸め方法　　　　　　　　　　　");
  t.Put(c.RoundingMethod ? "五捨五入(JIS Z8401 規則A)\n" : "四捨五入(JIS Z8401 規則B)\n");

  t.Put("@-1\n\n");
  t.Put("【基本条件2】\n\n");
  t.Put(" ◎ 上部工形状\n");
  t.Put("　　◇ 延長　　　　　　　　　　　　");
  t.Printf("%7.3f　(m)\n", c.PlanLength);
  t.Put("　　◇ 幅　　　　　　　　　　　　　");
  t.Printf("%7.3f　(m)\n", c.PlanWidth);
  t.Put("　　◇ 上部工天端高　　　　　　　　");
  t.Printf("%7.3f　(m)\n", c.TopElevation);
  t.Put("　　◇ 上部工下端高　　　　　　　　");
  t.Printf("%7.3f　(m)\n", c.BottomElevation);
  t.Put("　　◇ 上部工の結合条件            ");
  PutConnection(t, c.JointSlabSeaSide);
  // After a known connection this makes a blank line. After an unknown code, which writes nothing,
  // it ends the label's line instead.
  t.Put("\n");
  t.Put(" ◎ 連接版形状\n");
  t.Put("　　◇ 連接版幅　　　　　　　　　　");
  t.Printf("%7.3f　(m)\n", c.JointSlabWidth);
  // A width of exactly zero stands for a pier without a connecting slab, and then its method and
  // connection are left out.
  if (c.JointSlabWidth != 0.0) {
    t.Put("    ◇ 連接版の考え方              ");
    t.Put(c.JointSlabMethod ? "荷重として計算\n" : "部材として計算\n");
    t.Put("　　◇ 連接版の結合条件              ");
    PutConnection(t, c.JointSlabLandSide);
  }
  t.Put("\n");
  t.Put(" ◎ 仮想地表面の設定\n");
  t.Put("　　◇ 設計水深　　　　　　前面　　");
  t.Printf("%7.3f　(m)\n", c.WaterDepthFront);
  t.Put("　　◇ 設計水深　　　　　　背面　　");
  t.Printf("%7.3f　(m)\n", c.WaterDepthBack);
  t.Put("　　◇ 法勾配始点位置　　　　　　　");
  t.Printf("%7.3f　(m)\n", c.SlopeStart);
  t.Put("　　◇ 法勾配終点位置　　　　　　　");
  t.Printf("%7.3f　(m)\n", c.SlopeEnd);
  t.Put("\n");

  t.Put("@-1\n\n");
  t.Put("【基本条件3】\n\n");
  t.Put(" ◎ 杭配置位置\n");
  t.Put("　　◇ 法線平行方向の杭の列数　　　");
  t.Printf("%d　(本)\n", c.PileRowsPar);
  t.Put("　　◇ 法線直角方向の杭の列数　　　");
  t.Printf("%d　(本)\n", c.PileRowsPerp);
  t.Put("　　◇ 杭配置位置\n");
  t.Put("         法線平行方向\n");
  // Lists the distances between neighbouring positions, not the positions themselves. For three
  // rows and the positions 0, 1.5, 6.5 and 11.5 it writes 1.500, 5.000 and 5.000. The loop starts
  // at 1 because each step reads the entry before it, and the test of the size stops it early when
  // fewer positions are held than rows plus one.
  for (int i = 1; i <= c.PileRowsPar && i < static_cast<int>(doc.PositionsPar.size()); ++i) {
    t.Printf("           %7.3f  (m)\n", doc.PositionsPar[i] - doc.PositionsPar[i - 1]);
  }
  t.Put("\n");
  t.Put("         法線直角方向\n");
  for (int i = 1; i <= c.PileRowsPerp && i < static_cast<int>(doc.PositionsPerp.size()); ++i) {
    t.Printf("           %7.3f  (m)\n", doc.PositionsPerp[i] - doc.PositionsPerp[i - 1]);
  }
  t.Put("\n");
  t.Put(" ◎ 計算検討箇所　　　　　　　　　　\n");
  // Only the study position of the direction being checked is listed; the name of the other one
  // does not appear.
  if (c.CheckDirection) {
    t.Put("    法線平行方向の検討位置　　　　 ");
    t.Printf("%-64s\n", doc.StudyNamePar.c_str());
  } else {
    t.Put("    法線直角方向の検討位置　　　   ");
    t.Printf("%-64s\n", doc.StudyNamePerp.c_str());
  }
  // The loading width appears only when it was given as input.
  if (doc.UseInputLoadingWidth) {
    t.Put("\n");
    t.Put(" ◎ 計算載荷幅　　　　　　　　 　　");
    t.Printf("%7.3f  (m)\n", doc.LoadingWidth);
  }
  t.Put("\n");
  t.Put(" ◎ 床版の分割方法                     ");
  // A code other than 0 and 1 writes no name, and the line end that follows then closes the
  // label's line in place of making a blank one.
  if (c.SlabDivision == 0) t.Put("パターン1\n");
  if (c.SlabDivision == 1) t.Put("パターン2\n");
  t.Put("\n");
  t.Put(" ◎ 床版厚(m)\n");
  t.Printf("      内部  %7.3f\n", c.InnerSlabThickness);
  t.Printf("      端部  %7.3f\n", c.EdgeSlabThickness);
  return {};
}

// Writes the basic conditions 4 and then the template files of the combination tables. It fails on
// a study row outside the pier, on an unknown protection method or when a template cannot be
// written. The text may be half filled at that point, but WriteCheckListText returns the failure
// before it writes CHKLIST.TMP, so none of it reaches the file.
Status WriteBasicConditions4(const CDataBuilderDoc& doc, CheckListText& t) {
  const CControlHeader& c = *doc.Control;
  t.Put("@-1\n\n\n");
  // This title must stay the third text line of its page and keep its wording, because it is the
  // first of the page-break titles. They are matched in order, so if this one were missed the
  // later ones would not be tried either.
  t.Put("【基本条件4】\n\n");

  // Corrosion of the piles of the study line of the perpendicular direction;
  // a study line of two pile rows lists its front and back row.
  t.Put(" ◎ 腐食\n");
  // Indexed by the protection method, 0 to 2. The names carry blanks in front so that they stand
  // centred under the column heading.
  static const char* const kProtection[] = {"　　なし　　", "　電気防食　", " 塗覆装防食 "};
  // Entry 1 of the study line is its first pile row counted from 0, and entry 2 is how many rows
  // follow it. The values 3 and 1 list the rows with index 3 and 4, as front and back; the values
  // 3 and 0 list one row without such a heading.
  const int firstRow = doc.StudyPerp[1];
  const int lastRow = doc.StudyPerp[1] + doc.StudyPerp[2];
  for (int i = firstRow; i <= lastRow; ++i) {
    // Must come before the first use of Cell with this row. The message counts rows from 1, as the
    // printed list does.
    if (i < 0 || i >= c.PileRowsPar) {
      return Fail("check list: the pile row " + std::to_string(i + 1) +
                  " of the study position of the perpendicular direction is outside the " +
                  std::to_string(c.PileRowsPar) + " parallel rows");
    }
    // The front or back heading has a page of its own, ahead of the pages of its piles.
    if (doc.StudyPerp[2] == 1) {
      t.Put("@-2\n");
      t.Put(i == firstRow ? "　　前側\n\n" : "　　後側\n\n");
    }
    for (int j = 0; j < c.PileRowsPerp; ++j) {
      const CPileCell& cell = doc.Cell(i, j);
      // Each pile starts a page and so gets a text template of its own. The kind 2 in the mark has
      // no special meaning to CountCheckListPages; it only separates pages.
      t.Put("@-2\n\n");
      // The empty zone counts as one, so a count of 1 already means that the input gave no
      // corrosion.
      if (cell.CorrosionCount() <= 1) {
        t.Printf("　　◇ 杭%2d列目　　　　腐食なし\n", j + 1);
        continue;
      }
      t.Printf("　　◇ 杭%2d列目　　　　範囲上限　　　　腐食速度　　　　防食方法\n", j + 1);
      t.Put("　　　　   　　　　　 　  (m)　　　　　 (mm/年)\n");
      // Entry 0 is the empty zone; the zones of the input follow.
      for (int z = 1; z < cell.CorrosionCount(); ++z) {
        const CCorrosionZone& zone = *cell.Corrosion[z];
        // The method is used as an index into the names just below, so a value outside the table
        // has to stop the list here.
        if (zone.Method < 0 || zone.Method > 2) {
          return Fail("check list: the protection method of corrosion zone " +
                      std::to_string(z) + " of pile row " + std::to_string(j + 1) + " is " +
                      std::to_string(zone.Method) + ", outside 0 to 2");
        }
        // Printf runs only its format through Sj, so a literal handed in by %s has to go through
        // it separately.
        const std::string method = Sj(kProtection[zone.Method]);
        // A zone that begins at the virtual ground surface has no elevation to print, so the words
        // take the place of the number in the same column.
        if (zone.FromGroundSurface()) {
          // The rate is held in metres a year and listed in millimetres, so 0.0003 appears as
          // 0.300.
          t.Printf("　　　　　　　　　　　仮想地表面　　　　 %6.3f      %-16s\n",
                   zone.Rate * 1000.0, method.c_str());
        } else {
          t.Printf("                        %7.3f          %6.3f      %-16s\n", zone.UpperLimit,
                   zone.Rate * 1000.0, method.c_str());
        }
      }
    }
  }
  // No mark comes before this, so everything from here to the seismic coefficient belongs to the
  // page of the last pile listed above.
  t.Put("\n");
  t.Printf("　　◇ 電気防食率　　　　　　　　 %4.2f  \n", c.CathodicRate);
  t.Printf("　　◇ 電気防食有効年数　　　　　%5.0f  (年)\n", c.CathodicYears);
  t.Printf("　　◇ 耐用年数　　　　　　　　　%5.0f  (年)\n", c.ServiceLife);
  t.Put("\n");

  t.Put(" ◎ 粘性土qu=N/Xの分母値 X　　　　 ");
  t.Printf("%5.1f　(m)\n", c.CohesiveDivisor);
  t.Put("\n");

  t.Put(" ◎ 上部工コンクリート諸元\n\n");
  t.Put("    ◇ コンクリート\n");
  t.Printf("           設計基準強度  %5.1f   (N/mm$U2$Z)\n", c.ConcreteStrength);
  t.Printf("           ヤング係数    %7.3f (kN/mm$U2$Z)\n", c.ConcreteModulus);
  t.Put("    ◇ 鉄筋\n");
  t.Printf("           ヤング係数    %7.3f (kN/mm$U2$Z)\n", c.RebarModulus);
  t.Printf("           引張降伏強度  %5.1f   (N/mm$U2$Z)\n", c.RebarYield);
  t.Printf("           引張強度      %5.1f   (N/mm$U2$Z)\n", c.RebarTensile);
  t.Printf("           許容応力度    %5.1f   (N/mm$U2$Z)\n", c.RebarAllowable);
  t.Put("\n");

  t.Put(" ◎ 設計震度 　　　　　　　　　　　");
  // The seismic coefficient is either built from three factors, which are listed under the
  // heading, or given directly, and then it stands on the heading's own line.
  if (c.SeismicByFactors) {
    t.Put("\n");
    t.Printf("　　◇ 地域別震度　　　　　　　　　%8.3f\n", c.RegionalFactor);
    t.Printf("　　◇ 地域種別係数　　　　　　　　%8.3f\n", c.GroundFactor);
    t.Printf("　　◇ 重要度係数　　　　　　　　　%8.3f\n", c.ImportanceFactor);
  } else {
    t.Printf("%8.3f\n", c.SeismicCoefficient);
  }
  t.Put("\n");

  // The combination tables follow the two insertion pages.
  t.Put("@-3\n\n");
  if (Status s = WriteSlabCombinationTemplates(doc); !s) return s;
  t.Put("@-3\n\n");
  return WriteBeamCombinationTemplates(doc);
}

// Called only for the limit state design, since its factors and its checks of the serviceability
// and fatigue limits have no part in the allowable stress method. The title is not a page-break
// title, so the section runs on after the inserted tables.
void WriteBasicConditions5(const CDataBuilderDoc& doc, CheckListText& t) {
  const CControlHeader& c = *doc.Control;
  t.Put("@-1\n\n\n");
  t.Put("【基本条件5】\n\n");

  t.Put(" ◎ 荷重係数 γ$Sf$Z　　　　　　　　　 \n");
  // Three headings stand over four numbers: the first two numbers of a row both belong to the
  // ultimate limit state.
  t.Put("                        終局限界    使用限界    疲労限界\n");
  // Row labels of LoadFactor; each is followed by the four columns.
  static const char* const kLoadFactorRows[] = {
      "    自重               ", "    常時   積載        ", "    地震時 積載        ",
      "    地震力             ", "    常時   クレーン    ", "    地震時 クレーン    ",
      "    接岸力・牽引力     ", "    揚圧力             ", "    杭頭　常時         ",
      "    杭頭　地震時       "};
  // The ten labels follow the order of the rows in LoadFactor, so a change of that order or of the
  // number of rows has to be made in both places.
  for (int row = 0; row < 10; ++row) {
    const auto& f = c.LoadFactor[row];
    t.Put(kLoadFactorRows[row]);
    t.Printf("%.2f  %.2f     %.2f        %.2f\n", f[0], f[1], f[2], f[3]);
  }
  t.Put("\n");

  t.Put(" ◎ 部材係数 γ$Sb$Z　　　　　　　　　 \n");
  t.Put("                       終局限界\n");
  t.Put("                      常時 地震時   使用限界    疲労限界\n");
  const auto& m = c.MemberFactor;
  // Row 0 is bending with axial force and row 1 is shear. The columns are ultimate limit normal,
  // ultimate limit seismic, serviceability and fatigue.
  t.Printf("    曲げ・軸方向耐力  %.2f  %.2f      %.2f        %.2f\n", m[0][0], m[0][1], m[0][2],
           m[0][3]);
  t.Printf("    せん断力          %.2f  %.2f      %.2f        %.2f\n", m[1][0], m[1][1], m[1][2],
           m[1][3]);
  t.Put("\n");

  t.Put(" ◎ 構造物係数 γ$Si$Z　　　　　　　　 \n");
  t.Put("              常時       地震時      牽引時      接岸時     使用限界    疲労限界\n");
  const auto& s = c.StructureFactor;
  t.Printf("              %.2f        %.2f        %.2f        %.2f        %.2f        %.2f\n", s[0],
           s[1], s[2], s[3], s[4], s[5]);
  t.Put("\n");

  t.Put(" ◎ 材料係数 γ$Sm$Z 　　　　　　　　　\n");
  t.Put("                        終局限界    使用限界    疲労限界\n");
  const auto& mf = c.MaterialFactor;
  t.Printf("      コンクリート        %.2f        %.2f        %.2f\n", mf[0][0], mf[0][1],
           mf[0][2]);
  t.Printf("          鉄筋            %.2f        %.2f        %.2f\n", mf[1][0], mf[1][1],
           mf[1][2]);
  t.Put("\n");

  const CSuperstructure& sup = *doc.Superstructure;
  t.Put(" ◎ 使用限界の検討\n");
  t.Put("\n");
  t.Put("    ◇ かぶり                          ");
  t.Put(c.CoverFromInput ? "入力値を使用\n" : "最小かぶりを使用\n");
  t.Put("    ◇ 許容ひび割れ幅W$Slim$Zの係数\n");
  t.Printf("         上側     %6.4f              下側     %6.4f\n", c.CrackWidthCoef[0],
           c.CrackWidthCoef[1]);
  t.Put("    ◇ コンクリートの乾燥収縮及びクリープによるひび割れを考慮するための係数\n");
  t.Printf("         床版  %9.7f              梁     %9.7f\n", c.ShrinkageCoef[0],
           c.ShrinkageCoef[1]);
  t.Put("    ◇ 塩化物イオン濃度の検討          ");
  t.Put(c.ChlorideCheck ? "する\n" : "しない\n");
  // The array holds the two values in kg/m3 at 0 and 1 and the two in cm2/year at 2 and 3. The
  // print goes across, so the first line takes 0 and 2 and the second 1 and 3. All four are listed
  // even when the chloride check is off.
  t.Printf("          C$Slim$Z    %6.3f (kg/m$U3$Z)      D$Sk$Z       %6.1f (cm$U2$Z/年)\n",
           c.ChlorideValues[0], c.ChlorideValues[2]);
  t.Printf("          C$S0$Z      %6.3f (kg/m$U3$Z)      D$S0$Z       %6.1f (cm$U2$Z/年)\n",
           c.ChlorideValues[1], c.ChlorideValues[3]);
  t.Printf(
      " ◎ 鋼材位置における塩化物イオン濃度のばらつきを考慮した安全係数 γ$Scl$Z  %4.2f\n",
      c.ChlorideSafetyFactor);
  t.Printf("    ◇ 鉄筋応力度増加量の制限値             %5.1f (N/mm$U2$Z)\n",
           sup.StressIncreaseLimit);
  t.Put("\n");

  t.Put(" ◎ 疲労限界の検討                     ");
  // The flag is inverted: non-zero means that fatigue is not checked, and only zero brings the
  // details below.
  t.Put(c.FatigueCheckOff ? "しない\n" : "する\n");
  t.Put("\n");
  if (c.FatigueCheckOff == 0) {
    t.Printf(
        "    ◇ 変動荷重の頻度の影響を考慮する係数k$S2$Z                            %4.2f\n",
        sup.FatigueK2);
    t.Put("    ◇ 鉄筋径の採用方法                ");
    t.Put(sup.BarSizeChoice == 0 ? "最大鉄筋径を使用する\n" : "最小鉄筋径を使用する\n");
    t.Printf("    ◇ 取扱総貨物量      %.1f (kN)\n", c.CargoVolume);
    t.Printf("    ◇ 総取扱コンテナ数  %.0f (個)\n", c.ContainerCount);
    t.Put("    ◇ クレーン移動                    ");
    t.Put(c.CraneTravel ? "走行\n" : "横行\n");
  }
  t.Put("\n");
}

// Writes the plan dimensions and section data of the superstructure, with the connecting slab at
// the end. At this point the page-break title waited for is that of the pile dimensions, so this
// page and the next section run on.
void WriteSuperstructureShape(const CDataBuilderDoc& doc, CheckListText& t) {
  const CControlHeader& c = *doc.Control;
  const CSuperstructure& s = *doc.Superstructure;
  t.Put("@-2\n\n\n");
  t.Put("【上部工形状】\n\n");
  t.Put(" ◎ 上部工‐法線平行方向\n");
  t.Put("       a(m)                  b(m)\n");
  // Stops at the study count or at the end of ShapeA, whichever comes first. ShapeB is read with
  // the same index and so has to be at least as long. The same holds for ShapeG and ShapeH below.
  for (int i = 1; i <= c.StudyCountPerp && i <= static_cast<int>(s.ShapeA.size()); ++i) {
    t.Printf("  %2d. %6.3f                %6.3f\n", i, s.ShapeA[i - 1], s.ShapeB[i - 1]);
  }
  t.Printf("      c(m)   %6.3f         e(m)   %6.3f\n", s.ShapeC, s.ShapeE);
  t.Printf("      d(m)   %6.3f         f(m)   %6.3f\n", s.ShapeD, s.ShapeF);
  t.Put("\n");
  t.Put(" ◎ 上部工‐法線直角方向\n");
  t.Put("       g(m)                  h(m)\n");
  for (int i = 1; i <= c.StudyCountPar && i <= static_cast<int>(s.ShapeG.size()); ++i) {
    t.Printf("  %2d. %6.3f                %6.3f\n", i, s.ShapeG[i - 1], s.ShapeH[i - 1]);
  }
  t.Printf("      i(m)   %6.3f         k(m)   %6.3f\n", s.ShapeI, s.ShapeK);
  t.Printf("      j(m)   %6.3f         l(m)   %6.3f\n", s.ShapeJ, s.ShapeL);
  t.Put("\n");
  t.Put(" ◎ 梁の形状   　　　　　　　　　　    ");
  // Codes other than 0 and 1 write no pattern, and the next line end then closes the label's line.
  if (s.BeamShape == 0) t.Put("パターンA\n");
  if (s.BeamShape == 1) t.Put("パターンB\n");
  t.Put("\n");
  t.Put(" ◎ 上部工の断面諸元\n\n");
  t.Printf("    ◇ 床版自重                        %5.1f (kN/m$U3$Z)\n", s.SlabWeight);
  t.Printf("    ◇ 舗装厚                          %5.3f (m)\n", s.PavementThickness);
  t.Printf("    ◇ 舗装自重                        %5.1f (kN/m$U3$Z)\n", s.PavementWeight);
  t.Put("    ◇ 断面諸元のとり方                ");
  t.Put(s.SectionPattern == 0   ? "パターンA\n"
        : s.SectionPattern == 1 ? "パターンB\n"
                                : "パターンC\n");
  t.Put("\n");
  // The data of the connecting slab are listed only for a positive width, so a pier without one
  // ends at the section pattern.
  if (c.JointSlabWidth > 0.0) {
    t.Put(" ◎ 連接版諸元 　　　　　　　　　　\n");
    t.Put("　　◇ 連接版厚さ　　　　　　　　　");
    t.Printf("%7.3f　(m)\n", c.JointSlabThickness);
    t.Put("　　◇ 連接版自重　　　　　　　　　");
    t.Printf("%7.1f　(kN/m$U3$Z)\n", c.JointSlabWeight);
    t.Put("　　◇ 連接版舗装厚　　　　　　　　");
    t.Printf("%7.3f　(m)\n", c.JointPavementThickness);
    t.Put("　　◇ 舗装自重　　　　　　　　　　");
    t.Printf("%7.1f　(kN/m$U3$Z)\n", c.JointPavementWeight);
  }
}

// Lists the slab for both bar directions, but the beams only for the direction being checked.
void WriteSlabAndBeams(const CDataBuilderDoc& doc, CheckListText& t) {
  const CControlHeader& c = *doc.Control;
  const CSuperstructure& s = *doc.Superstructure;
  t.Put("@-2\n\n\n");
  t.Put("【床版・梁】\n\n");

  // Slab covers and pitches: [side][bars 0 parallel, 1 perpendicular].
  t.Put(" ◎ 床版諸元\n\n");
  t.Put("    ◇ 有効かぶり (mm)       上側         下側\n");
  // The perpendicular bars come first on paper although they have index 1. The letters follow this
  // print order: a is [0][1], c is [1][1], b is [0][0] and d is [1][0].
  t.Printf("       法線直角方向鉄筋     a %4.0f       c %4.0f\n", s.SlabCover[0][1],
           s.SlabCover[1][1]);
  t.Printf("       法線平行方向鉄筋     b %4.0f       d %4.0f\n", s.SlabCover[0][0],
           s.SlabCover[1][0]);
  t.Put("\n");
  t.Printf("    ◇ 梁の考慮               %4.1f\n", s.BeamEffect);
  t.Printf("    ◇ 補正係数η             %4.1f\n", s.CorrectionEta);
  t.Put("    ◇ ハンチ1/3の考慮                 ");
  t.Put(s.HaunchThird ? "する\n" : "しない\n");
  t.Put("\n");
  t.Put("    ◇ 配筋ピッチ (mm)\n");
  for (int part = 0; part < 2; ++part) {
    t.Put(part == 0 ? "       ▽ 支点部             上側         下側\n"
                    : "       ▽ 支間部             上側         下側\n");
    // The pitches have the part, support or span, as the middle index between side and bar
    // direction; otherwise the order is that of the covers above.
    t.Printf("       法線直角方向鉄筋     a %4.0f       c %4.0f\n", s.SlabPitch[0][part][1],
             s.SlabPitch[1][part][1]);
    t.Printf("       法線平行方向鉄筋     b %4.0f       d %4.0f\n", s.SlabPitch[0][part][0],
             s.SlabPitch[1][part][0]);
  }
  t.Put("\n");

  // The beams of the check direction.
  const int d = c.CheckDirection != 0 ? 1 : 0;
  t.Put(" ◎ 梁諸元\n\n");
  t.Put("    ◇ 鉄筋本数 (本)\n");
  for (int side = 0; side < 2; ++side) {
    t.Put(side == 0 ? "         上側    " : "         下側    ");
    // At most three layers are listed, whatever the layer count says. With two layers of 8 and 4
    // bars the line shows layer 1 with 8 and layer 2 with 4; with none, only the side's label
    // remains.
    for (int layer = 0; layer < s.Layers[d][side] && layer < 3; ++layer) {
      t.Printf("%d段目  %d      ", layer + 1, s.BarsPerLayer[d][side][layer]);
    }
    t.Put("\n");
  }
  t.Put("    ◇ 有効かぶり(縦)\n");
  t.Printf("         上側   %4.0f (mm)         下側   %4.0f (mm)\n", s.CoverVertical[d][0],
           s.CoverVertical[d][1]);
  t.Put("    ◇ 有効かぶり(横)\n");
  t.Printf("         上側   %4.0f (mm)         下側   %4.0f (mm)\n", s.CoverHorizontal[d][0],
           s.CoverHorizontal[d][1]);
  t.Printf("    ◇ 有効かぶりの低減幅                %4.0f (mm)\n", s.CoverReduction[d]);
  t.Put("\n");
  t.Put("    ◇ せん断補強筋 - スターラップ\n");
  for (int part = 0; part < 2; ++part) {
    const StirrupSet& st = s.Stirrup[d][part];
    t.Put(part == 0 ? "       ▽ 支点部\n" : "       ▽ 支間部\n");
    // A variable argument has to have the type its conversion expects, so the bar size is made a
    // double for %2.0f.
    t.Printf("          鉄筋径   D%2.0f              組数     %2d (組)\n",
             static_cast<double>(st.Bar), st.Sets);
    t.Printf("          間隔    %4.0f (mm)                         \n", st.Spacing);
  }
  t.Put("\n");
  if (s.TwoBarTypes) {
    t.Put("\n");
    t.Put("    ※ 2種類の鉄筋を用いて照査する\n");
  }
  t.Put("\n");
}

}  // namespace dravik::sandrix::check_list

/*
 * Writes print data as files into a test folder: templates (.PFM), figures (.PZK) and three
 * chapter files whose lines place them. Each chapter writer puts down its templates and figures
 * first, then collects the chapter's lines in order in `body` and hands them to `Chapter` in one
 * go. In a body, the two-digit lines fill the template named just before them, so a placement and
 * its fields must stay together. The writers share nothing but the folder, and their file names do
 * not overlap, so each can also be used alone. The functions are inline because several test
 * sources may include this header.
 */
#pragma once
// A hand-written report that uses every line kind of the print data: numbered
// and unnumbered headings, text and table templates with fields and markup, a
// table run under a running head across a page break, a running footer in a
// kept group, a block size, a template placed with its formula brackets, and
// a full-page figure with frame, title strip, lines, arcs, texts and circle
// marks. The templates are those of the slab chapters and the load list.

#include <string>
#include <vector>

#include "viewer_test_kit.h"

namespace dravik::viewer::testing {

// Prints one table row per panel, then the plan figure. `panels` sets only the number of rows, as
// the figure is fixed; with 0 the table head stands without rows.
inline void WriteSlabConditionsChapter(const PrintDataFolder& f, int panels) {
  f.Write("WDX_FBK00.PFM", {"WDX_FBK00.PFM", "1", ""});
  // Each list has five entries, one for each column width, so adding a column means extending
  // every list here and in WDX_FBK02.PFM, whose rows stand under this head with the same widths.
  f.Write("WDX_FBK01.PFM", {"WDX_FBK01.PFM", "3,5,1,0", "12,14,14,14,20", "3,3,3,3,3",
                            ",法線平行方向,法線直角方向,,", "0013,1013,1013,1013,1003", "3,3,3,3,3",
                            "床 版 名,スパン長,スパン長,辺 長 比,版  形  状", "0010,1010,1010,1010,1000",
                            "3,3,3,3,3", ",l$Sx$Z,l$Sy$Z,λ = l$Sx$Z/l$Sy$Z,", "0310,1310,1310,1310,1300"});
  f.Write("WDX_FBK02.PFM", {"WDX_FBK02.PFM", "1,5,1,0", "12,14,14,14,20", "3,1,1,1,3",
                            "$00,$10   ,$11   ,$12   ,$13", "0111,1111,1111,1111,1101", "0311,1311,1311,1311,1301"});
  // A "K" line takes the string after it as its text, so the two must stay next to each other
  // whenever entries are added.
  std::vector<std::string> figure = {"ZK_FSGN.PZK   床版図", "46 65",
                                     "L  100  300 4000  300 0 3", "L 4000  300 4000 6200 0 3",
                                     "L 4000 6200  100 6200 0 3", "L  100 6200  100  300 0 3",
                                     "L  300  300  300 6200 0 3", "K  260 6100  120  120   90 2", "〔床版形状図〕"};
  // A plan of 3 × 2 panels: grid lines, a dimension line with its arrow
  // heads and text, and circle marks at the corners.
  for (int k = 0; k <= 3; ++k) {
    char line[64];
    // The four grid lines fall at x = 1000, 1833, 2666 and 3499, the last one unit short of the
    // 3500 where the cross lines end, because 2500 / 3 is cut to 833.
    std::snprintf(line, sizeof line, "L %4d %4d %4d %4d 0 2", 1000 + 833 * k, 500, 1000 + 833 * k, 5000);
    figure.push_back(line);
  }
  for (int k = 0; k <= 2; ++k) {
    char line[64];
    // Cross lines at y = 500, 2750 and 5000. With the grid lines above they bound the panels, so
    // the label S1 at (1300, 1700) lies in the first panel and S6 at (2900, 4000) in the last.
    std::snprintf(line, sizeof line, "L %4d %4d %4d %4d 0 2", 1000, 500 + 2250 * k, 3500, 500 + 2250 * k);
    figure.push_back(line);
  }
  figure.insert(figure.end(), {"L 1000 5300 3500 5300 1 2", "L 1000 5300 1040 5290 0 2", "L 1000 5300 1040 5310 0 2",
                               "L 3500 5300 3460 5290 0 2", "L 3500 5300 3460 5310 0 2",
                               "K 2145 5270   70   70    0 2", "15.000", "K  900 2925   70   70   90 2", "10.000",
                               "K 1300 1700   70   70    0 2", "S$S1$Z", "K 2900 4000   70   70  180 2", "S$S6$Z",
                               "A 1000  500   15 2", "A 3500  500   15 2", "A 1000 5000   15 2", "A 3500 5000   15 2",
                               "#    せん断力  S"});
  f.Write("ZK_FSGN.PZK", figure);

  // The table head is placed once by "$0" for the page where the table starts, and then named by
  // "$H" for the pages its rows run on to.
  std::vector<std::string> body = {"$M0 床版の設計条件", "$0  WDX_FBK00.PFM", "$M1 構造概要", "$0  WDX_FBK00.PFM",
                                   "$0  WDX_FBK01.PFM", "$H  WDX_FBK01.PFM"};
  const char* shapes[] = {"四  辺  固  定  版", "三辺固定一辺自由版", "二辺固定二辺自由版"};
  for (int n = 1; n <= panels; ++n) {
    body.push_back("$0  WDX_FBK02.PFM");
    body.push_back("00  S$S" + std::to_string(n) + "$Z");
    // The spans are the same in every row, and field 12 is their ratio: 5.000 / 7.500 = 0.667.
    body.push_back("10   5.000");
    body.push_back("11   7.500");
    body.push_back("12   0.667");
    // The shapes take turns: panel 1 gets the second, panel 2 the third and panel 3 the first.
    body.push_back(std::string("13  ") + shapes[n % 3]);
  }
  // The empty "$H" ends the running head, so that it does not stand above what follows the table.
  // The blanks after "$1" fill the place of a template name, as this line has a figure alone.
  body.insert(body.end(), {"$H  ", "$0  WDX_FBK00.PFM", "$N1 床版形状図", "$1                  ZK_FSGN.PZK"});
  f.Chapter("WDX_01FBK.PDT", body, "床版の設計条件");
}

inline void WriteSlabUltimateChapter(const PrintDataFolder& f) {
  f.Write("WDX_GKE99.PFM", {"WDX_GKE99.PFM", "1", ""});
  // One string for each printed line; those not listed below stay empty and print as blank lines.
  std::vector<std::string> explanation(48);
  const std::pair<int, const char*> lines[] = {
      {2, "  曲げモーメントに対する検討"},
      {4, "　　断面耐力の設計用値(M$Sud$Z)が断面力の設計用値(M$Sd$Z)以上であることを確かめる"},
      {6, "　　　γ$Si$Z・M$Sd"},
      {7, "　　　──── ≦ 1.0"},
      {8, "　　　　M$Sud$Z                               γ$Si$Z : 構造物係数"},
      {10, "　　断面耐力の設計用値とγ$Si$Z・M$Sd$Z/M$Sud$Z = 1.0となる場合の必要鉄筋量A$Ssn$Zは次式により求める"},
      {12, "　　　　　　　　　　　　　　 pw   f$Syd$Z"},
      {13, "    　M$Sud$Z = A$Ss$Z・f$Syd$Z・d　1 - ──・──  /γ$Sb$Z"},
      {14, "                            1.7 　f'$Scd$Z"},
      {17, "　　　　　　　　　　 　　　4γ$Sb$Zγ$Si$ZMd"},
      {18, "      A$Ssn$Z = A$Sn$Z  d -   d$U2$Z - ─────　 /(2・f$Syd$Z)"},
      {19, "　　　　　　　　　　 　　　　　A$Sn$Z"},
      {21, "　　  A$Ss$Z : 使用鉄筋量                                       (mm$U2$Z)"},
      {22, "　　 f$Syd$Z : 引張鉄筋の設計引張降伏強度                     (N/mm$U2$Z)"},
      {23, "　　f'$Scd$Z : コンクリートの設計圧縮強度                     (N/mm$U2$Z)"},
      {24, "　　   d : 有効高さ                                          (mm)"},
      {25, "　　  pw : 引張鉄筋比"},
      {26, "　　  A$Sn$Z : 1.7b$Sw$Zf'$Scd$Z"},
      {27, "　　  b$Sw$Z : 部材のウエブ幅                                    (mm)"},
      {28, "　　 γ$Sb$Z : 部材係数"},
      {29, "　　 γ$Si$Z : 鉄筋の材料係数"},
      {32, "　せん断に対する検討"},
      {34, "　　押し抜きせん断耐力の設計用値(V$Spcd$Z)が"},
      {35, "    押し抜きせん断の設計用値(V$Sd$Z)以上であることを確かめる"},
      {37, "      V$Spcd$Z = β$Sd$Zβ$Sp$Zβ$Sr$Zf$Spcd$Zu$Sp$Zd / γ$Sb$Z"},
      {39, "    f$Spcd$Z : 0.20(f'$Scd$Z)$U1/2$Z"},
      {40, "     β$Sd$Z : (1000/d)$U1/4$Z       β$Sd$Z > 1.5の場合  β$Sd$Z = 1.5"},
      {41, "     β$Sp$Z : (100・pw)$U1/3$Z      β$Sp$Z > 1.5の場合  β$Sp$Z = 1.5"},
      {42, "     β$Sr$Z : 1 + 1/(1+0.25u/d)"},
      {43, "　　   d : 法線平行方向、法線直角方向を平均した有効高さ      (mm)"},
      {44, "      pw : 法線平行方向、法線直角方向を平均した鉄筋比"},
      {45, "       u : 載荷面の周長                                      (mm)"},
      {46, "      u$Sp$Z : 設計断面の周長　載荷面からD/2離れた位置で算出     (mm)"},
      {47, "     γ$Sb$Z : 部材係数"}};
  for (const auto& [n, text] : lines) explanation[static_cast<std::size_t>(n - 1)] = text;
  // The name and line count go in front only after the loop, since they shift every element by
  // two. The "48" must agree with the size given to the vector.
  explanation.insert(explanation.begin(), {"WDX_GKE00.PFM", "48"});
  f.Write("WDX_GKE00.PFM", explanation);
  // These strokes belong to formulas in the text of WDX_GKE00.PFM, and one "$0" line places both.
  // When a formula moves in the text, its strokes have to move too.
  f.Write("WDX_GKE00.PZK", {"WDX_GKE00.PZK", "42 26", "P 1175 1100 1475 1250 1175 1400 3",
                            "P 1925 1400 1625 1250 1925 1100 3", "L 1045 1580 1840 1580 0 3",
                            "L 1045 1580  970 1880 0 3", "L  970 1880  960 1870 0 3", "L  960 1870  955 1875 0 3",
                            "P  775 1600 1075 1750  775 1900 3", "P 1925 1900 1625 1750 1925 1600 3"});
  f.Write("WDX_GKE01.PFM",
          {"WDX_GKE01.PFM", "1", "                                                   構造物係数γ$Si$Z = $00^"});
  // Fields 10 to 13, 19 and 20 occur twice, first as values and again in the formula for V$Spcd$Z,
  // and a single field line serves both places. The "16" counts the lines after it, the blank ones
  // included.
  f.Write("WDX_GKE04.PFM",
          {"WDX_GKE04.PFM", "16", "  $00^^^^^床版", "",
           "　　β$Sd$Z = $10^^  , β$Sp$Z = $11^^  , β$Sr$Z = $12^^  , f$Spcd$Z = $13^^(N/mm$U2$Z)", "",
           "      u = ($14^ + $15^) x 2  , u$Sp$Z = ($16^ + $17^) x 2",
           "        = $18^^ (mm)              = $19^^ (mm)", "",
           "      d = $20^^(mm)  , pw = $21^^^  , P = $22^^^(kN)", "", "     V$Sd$Z = $23^ x $24^^^",
           "        = $25^^^ (kN)", "",
           "   V$Spcd$Z = $10^^ x $11^^ x $12^^ x $13^^ x $19^^ x $20^^ / $30^",
           "        = $26^^^(kN) $27V$Sd$Z = $28^^^(kN)    ・・・ $29^", "", ""});
  std::vector<std::string> body = {"$M0 床版の検討", "$1  WDX_GKE99.PFM", "$M1 床版－終局限界状態設計法",
                                   "$0  WDX_GKE00.PFM   WDX_GKE00.PZK", "$M2 《終局限界状態》　せん断に対する検討",
                                   "$1  WDX_GKE01.PFM", "00  1.10"};
  for (int n = 1; n <= 4; ++n) {
    // The inputs agree with the results printed beside them: (500 + 200) x 2 = 1400, (860 + 560) x
    // 2 = 2840 and 1.20 x 98.0 = 117.6. Only the name, the sign and the verdict depend on `n`;
    // panel 4 shows the failing verdict. The blank after "<" keeps it as wide as "≧".
    const std::vector<std::string> fields = {
        "00  S$S" + std::to_string(n) + "$Z", "10  1.118", "11  0.941", "12  1.667", "13  0.980", "14   500",
        "15   200", "16   860", "17   560", "18  1400", "19  2840", "20  180.0", "21  0.0078", "22  98.0",
        "23  1.20", "24  98.0", "25  117.6", "26  476.4", n == 4 ? "27  < " : "27  ≧", "28  117.6",
        n == 4 ? "29  N.G." : "29  O.K.", "30  1.30"};
    body.push_back("$0  WDX_GKE04.PFM");
    body.insert(body.end(), fields.begin(), fields.end());
  }
  f.Chapter("WDX_041GK.PDT", body, "床版－限界状態設計法");
}

inline void WriteLoadListChapter(const PrintDataFolder& f) {
  f.Write("QNB_GLT01.PFM", {"QNB_GLT01.PFM", "1", ""});
  f.Write("QNB_GLT02.PFM", {"QNB_GLT02.PFM", "3", "", "    $00^^^^^^^^^^^^^^^^^^^^^^^^^^", ""});
  f.Write("QNB_GLT03.PFM", {"QNB_GLT03.PFM", "2,3,6,0", "6,12,12,12", "3,3,3,3", "$01,$02,$03,$04",
                            "1011,1011,1011,1011", "3,3,3,3", "$05,$06,$07,$08", "1110,1110,1110,1110"});
  // Two text rows make up the head, so a title can be split over them: field 01 holds the upper
  // half of the first column's title and field 05 the lower.
  f.Write("QNB_GLT04.PFM", {"QNB_GLT04.PFM", "1,3,6,0", "6,12,12,12", "1,1,1,1", "$00 ,$01 ,$02 ,$03 ",
                            "1111,1111,1111,1111", "1111,1111,1111,1111"});
  f.Write("QNB_GLT05.PFM", {"QNB_GLT05.PFM", "2", "              鉛直力↓ + 、 水平力→ +", ""});
  f.Write("QNB_GLT09.PFM", {"QNB_GLT09.PFM", "1", "    ────────────────────────  続く"});
  std::vector<std::string> body = {"$M0 荷重", "$M1 集中荷重の一覧", "$0  QNB_GLT01.PFM"};
  // Running head and footer are set inside the group and cleared before "$L" closes it, so each
  // case starts without those of the case before. The field lines after "$H" fill the running
  // head, not the table placed above it.
  for (int c = 1; c <= 3; ++c) {
    // Each case is kept on one page; a footer rule marks a page it leaves.
    body.insert(body.end(), {"$T  ", "$F  QNB_GLT09.PFM", "$0  QNB_GLT02.PFM",
                             "00  荷重ケース " + std::to_string(c) + "  集中荷重", "$0  QNB_GLT03.PFM", "01  節点",
                             "05  番号", "02  鉛  直  力", "03  水  平  力", "04  モーメント", "06  (kN)", "07  (kN)",
                             "08  (kN・m)", "$H  QNB_GLT03.PFM", "01  節点番号", "02  鉛  直  力", "03  水  平  力",
                             "06  (kN)", "07  (kN)"});
    for (int p = 1; p <= 16; ++p) {
      char row[3][32];
      std::snprintf(row[0], sizeof row[0], "00  %3d", p);
      // Values run from 13.500 (p = 1, c = 1) to 203.000 (p = 16, c = 3), so they fit the nine
      // columns and the decimal points line up. `c` is added so that the cases differ.
      std::snprintf(row[1], sizeof row[1], "01  %9.3f", 12.5 * p + c);
      std::snprintf(row[2], sizeof row[2], "02  %9.3f", -1.25 * p);
      // The buffers are copied into strings here, so they can be local to the pass.
      body.insert(body.end(), {"$0  QNB_GLT04.PFM", row[0], row[1], row[2]});
    }
    body.insert(body.end(), {"$H  ", "$F  ", "$0  QNB_GLT05.PFM", "$L  "});
  }
  body.insert(body.end(), {"$R  25", "$0  QNB_GLT02.PFM", "00  以上"});
  f.Chapter("WDX_06QNB.PDT", body, "荷重");
}

// The order of the calls does not matter to the report, whose chapters come in order of their file
// names.
inline void WriteSampleReport(const PrintDataFolder& f) {
  // Seventy rows are meant to outrun one page; with only a few, the running head would never be
  // printed.
  WriteSlabConditionsChapter(f, 70);
  WriteSlabUltimateChapter(f);
  WriteLoadListChapter(f);
}

}  // namespace dravik::viewer::testing

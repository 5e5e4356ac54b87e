/*
 * Writes the print templates of the moving-load list and fills the chapter file with the data that
 * goes into them. WriteMovingLoadList produces the WDX_TKL files in a folder;
 * WriteMovingLoadListData places blocks by those same names and hands each vehicle to
 * WriteVehicleListEntry, which may finish with the vehicle's drawing. The two halves are tied only
 * by file names and field numbers, so a placeholder renumbered in a template must be renumbered in
 * the matching Field calls too. Errors travel up as a Status, and the first vehicle that fails
 * ends the list.
 */
#include "sandrix/checklist/moving_load_list.h"

#include <string>
#include <vector>

#include "platform/text_file.h"
#include "sandrix/records/builder_doc.h"
#include "sandrix/checklist/check_list_text.h"
#include "sandrix/input/control_file_limits.h"
#include "sandrix/checklist/moving_load_drawing.h"

namespace dravik::sandrix {
namespace {

using printdata::Format;
using printdata::TableTemplate;

// A template whose line count is given as it stands, also where it does not
// match the lines that follow: these two are written for the viewer's set but
// placed by no print data.
Status WriteLiteralTemplate(const std::filesystem::path& folder, const std::string& name,
                            const std::vector<std::string>& lines) {
  platform::TextOutFile out(folder / name);
  out.WriteLine(name);
  for (const std::string& line : lines) out.WriteLine(line);
  // The individual writes are not checked; the result of Commit is the only status the caller
  // gets.
  return out.Commit();
}

}  // namespace

// Building the list runs every writer in turn, so one failed template does not keep the later ones
// from being written.
Status WriteMovingLoadList(const std::filesystem::path& folder) {
  using printdata::WriteTextTemplate;
  // Header and row templates come in pairs whose column widths must stay equal for the columns to
  // line up: WDX_TKL10 heads the rows of WDX_TKL03, and WDX_TKL11 those of WDX_TKL08.
  const std::vector<Status> written = {
      WriteTextTemplate(folder, "WDX_TKL00.PFM", {Sj("　　移動荷重一覧"), ""}),
      WriteTextTemplate(
          folder, "WDX_TKL01.PFM",
          {Sj("      名    称 : $00^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^"),
           Sj("      系    列 : $01^^^^^^^^^^^^^^^^^^^^^^^"), Sj("      全    幅 : $03^^^^^ (m)"),
           Sj("      全    長 : $04^^^^^ (m)"), Sj("      定格荷重 : $02^^^^^ (kN)"), ""}),
      WriteTextTemplate(folder, "WDX_TKL02.PFM", {"      $00^^^^^^^^^^^^^^^^^^^^^^^^^", ""}),
      TableTemplate{"WDX_TKL03.PFM",
                    1,
                    6,
                    6,
                    0,
                    {4, 14, 14, 14, 14, 14},
                    {{"3,3,3,3,3,3", "$00,$01,$02,$03,$04,$05", "0010,1010,1010,1010,1010,1000"}},
                    {}}
          .Write(folder),
      WriteTextTemplate(folder, "WDX_TKL04.PFM", {Sj("      検討条件 : $00^^^"), ""}),
      WriteLiteralTemplate(folder, "WDX_TKL05.PFM",
                           {"1", "      $00" + std::string(48, '^'), ""}),
      WriteTextTemplate(folder, "WDX_TKL06.PFM", {""}),
      WriteTextTemplate(folder, "WDX_TKL07.PFM", {"      $00^^^^^^^^^^^^^^^^^^^^^^^^^", ""}),
      TableTemplate{"WDX_TKL08.PFM", 1, 3, 6, 0, {4, 14, 14},
                    {{"3,3,3", "$00,$01,$02", "0010,1010,1000"}}, {}}
          .Write(folder),
      WriteLiteralTemplate(folder, "WDX_TKL09.PFM",
                           [] {
                             std::vector<std::string> lines = {"20"};
                             // The count line plus 22 empty lines: resize fills the new elements
                             // with empty strings, so the file holds its name, "20" and 22 blank
                             // lines.
                             lines.resize(1 + 22);
                             return lines;
                           }()),
      TableTemplate{"WDX_TKL10.PFM",
                    1,
                    6,
                    6,
                    0,
                    {4, 14, 14, 14, 14, 14},
                    {{"3,3,3,3,3,3",
                      Sj("No,x方向位置(m),y方向位置(m),x方向 幅(m),y方向 幅(m),作用荷重(kN)"),
                      "0210,1210,1210,1210,1210,1200"}},
                    {}}
          .Write(folder),
      TableTemplate{"WDX_TKL11.PFM", 1, 3, 6, 0, {4, 14, 14},
                    {{"3,3,3", Sj("No,作用位置(m),作用荷重(kN)"), "0210,1210,1200"}}, {}}
          .Write(folder),
      WriteTextTemplate(folder, "WDX_TKL99.PFM", {""}),
      // The placement of the vehicle on the beams' influence lines, in the
      // captions of the conditions page.
      WriteTextTemplate(folder, "WDX_TKL12.PFM", {Sj("      移動荷重の設置方法 : $00^^^^^^^^"), ""}),
  };
  // Where several templates failed, the caller sees only the first in list order.
  for (const Status& s : written) {
    if (!s) return s;
  }
  return {};
}

// With no vehicles only the title block is placed and the result is still success. With at least
// one, doc.Control is dereferenced and must be set.
Status WriteMovingLoadListData(const CDataBuilderDoc& doc, printdata::ChapterFile& pdt) {
  pdt.PlaceOnNewPage("WDX_TKL00.PFM");
  for (std::size_t i = 0; i < doc.Vehicles.size(); ++i) {
    if (Status s = WriteVehicleListEntry(doc.Folder(), pdt, doc.Vehicles[i], static_cast<int>(i),
                                         doc.Control->MovingLoadPattern);
        !s) {
      return s;
    }
  }
  return {};
}

// Each Field call fills the block placed just before it, so the order of Place and Field calls
// matters. A failure after the first Place leaves the blocks already placed in pdt.
Status WriteVehicleListEntry(const std::filesystem::path& folder, printdata::ChapterFile& pdt,
                             const CInputVehicle& v, int i, int movingLoadPattern) {
  // The titles stand in the order of the series numbers. The array is sized by
  // kVehicleSeriesCount, so raising that count needs a title here as well: an entry without one is
  // null and would pass the range check below.
  static const char* const kSeries[kVehicleSeriesCount] = {
      "トラック・トレーラー", "フォークリフト", "トラッククレーン(アウトリガー)",
      "ガントリークレーン"};
  if (v.Series < 0 || v.Series >= kVehicleSeriesCount) {
    return Fail("moving-load list: the series of vehicle " + std::to_string(i + 1) + " is " +
                std::to_string(v.Series) + ", outside 0 to " +
                std::to_string(kVehicleSeriesCount - 1));
  }

  // Each vehicle after the first starts a new page.
  if (i == 0) {
    // The first vehicle follows the list title on the page that WriteMovingLoadListData has just
    // opened.
    pdt.Place("WDX_TKL01.PFM");
  } else {
    pdt.PlaceOnNewPage("WDX_TKL01.PFM");
  }
  pdt.Field(0, v.Name);
  pdt.Field(1, Sj(kSeries[v.Series]));
  // The numbers follow the placeholders, not the printed order: $02, the rated load, is the last
  // line of the block. The format gives eight characters, the width of "$02^^^^^", so 12.5 becomes
  // "  12.500"; values from 10000 up need nine or more.
  pdt.Field(2, Format("%8.3f", v.RatedLoad));
  pdt.Field(3, Format("%8.3f", v.TotalWidth));
  pdt.Field(4, Format("%8.3f", v.TotalLength));

  // A slab vehicle without patches still gets the caption and the table header, with no rows
  // beneath.
  if (v.SlabUse) {
    pdt.Place("WDX_TKL02.PFM");
    pdt.Field(0, Sj("床版"));
    // The table header repeats on every page the patch table runs over.
    pdt.Place("WDX_TKL10.PFM");
    pdt.PageHeader("WDX_TKL10.PFM");
    for (int p = 0; p < v.PatchCount(); ++p) {
      const ContactPatch& patch = v.Patches[p];
      pdt.Place("WDX_TKL03.PFM");
      pdt.Field(0, Format("%3d", p + 1));
      pdt.Field(1, Format("%8.3f", patch.X));
      pdt.Field(2, Format("%8.3f", patch.Y));
      pdt.Field(3, Format("%8.3f", patch.WidthX));
      pdt.Field(4, Format("%8.3f", patch.WidthY));
      pdt.Field(5, Format("%8.3f", patch.Load));
    }
    pdt.PageHeader("");
    pdt.Place("WDX_TKL06.PFM");
  }

  if (v.BeamUse) {
    // Only a gantry crane is studied in one condition, ordinary or seismic.
    if (v.Series == 3) {
      if (v.Condition != 0 && v.Condition != 1) {
        return Fail("moving-load list: the condition of vehicle " + std::to_string(i + 1) +
                    " is " + std::to_string(v.Condition) + ", not 0 or 1");
      }
      pdt.Place("WDX_TKL04.PFM");
      // The two trailing spaces bring the shorter word to the width of the three-character one,
      // six columns, which is also the length of "$00^^^".
      pdt.Field(0, Sj(v.Condition == 0 ? "常時  " : "地震時"));
    }
    // Whether the search also turned the vehicle end for end on the beams'
    // influence lines: the governing effects depend on it.
    pdt.Place("WDX_TKL12.PFM");
    // Zero prints as pattern 1 and any other value as pattern 2; no range check is made here.
    pdt.Field(0, Sj(movingLoadPattern == 0 ? "パターン１" : "パターン２"));
    static const char* const kLineTitles[] = {"梁 - 全幅方向", "梁 - 全長方向"};
    for (int line = 0; line < 2; ++line) {
      // A load line without axles is left out whole, title and header included, unlike the patch
      // table above. If both are empty, the beam part shows just the placement caption, after the
      // condition for a gantry crane.
      if (v.AxleCount(line) <= 0) continue;
      pdt.Place("WDX_TKL07.PFM");
      pdt.Field(0, Sj(kLineTitles[line]));
      pdt.Place("WDX_TKL11.PFM");
      pdt.PageHeader("WDX_TKL11.PFM");
      for (int a = 0; a < v.AxleCount(line); ++a) {
        pdt.Place("WDX_TKL08.PFM");
        pdt.Field(0, Format("%3d", a + 1));
        pdt.Field(1, Format("%8.3f", v.Axles[line][a].Position));
        pdt.Field(2, Format("%8.3f", v.Axles[line][a].Load));
      }
      pdt.PageHeader("");
      pdt.Place("WDX_TKL06.PFM");
    }
  }

  pdt.Place("WDX_TKL06.PFM");
  // A vehicle used for neither slab nor beams gets its general data but no drawing. Otherwise the
  // drawing's status becomes the result of the entry, so a failed drawing also stops the vehicles
  // after it.
  if (v.BeamUse || v.SlabUse) return WriteMovingLoadDrawing(folder, pdt, v, i);
  return {};
}

}  // namespace dravik::sandrix

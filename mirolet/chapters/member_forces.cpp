// WDX_07HRD.PDT "設計部材力－梁" from the saved beam check results: for every
// support and span check point of the reported frame the characteristic
// moment and shear of each load with its running label, the combinations in
// use, and per combination the design value with the factor and the value
// of every load that enters it. After a normal run the chapter comes from
// the force summary instead (member_forces_summary.cpp).

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "common/cp932_text.h"
#include "mirolet/chapters/beam_force_chapters.h"
#include "mirolet/report_text.h"

namespace dravik::mirolet {

// The fields the chapter's templates and its fill share.
namespace member_forces {
// WDX_HRP02: the check point's name, or the limit state above its
// combinations.
constexpr int kHeadName = 0;
// WDX_HRP03, the first three loads' characteristic values: the quantity,
// and load k's label at kLoadLabel + k, its values at kPlus + k and
// kMinus + k.
constexpr int kQuantity = 0;
constexpr int kLoadLabel = 50;
constexpr int kPlus = 10;
constexpr int kMinus = 30;
// WDX_HRP05, WDX_HRP06 and WDX_HRP09, a load's row: its label and name (the
// crane's second row's kLoadName + 1), its values at kPlus and kMinus; the
// caption of the pile-head forces beside the first of WDX_HRP09.
constexpr int kLoadName = 0;
constexpr int kPileHeadCaption = 99;
// WDX_HRP31, a combination: its name and the labels of its loads.
constexpr int kCombinationName = 0;
constexpr int kCombinationLoads = 1;
// WDX_HRP32, the head of a design-value page: its title and the unit.
constexpr int kPageTitle = 99;
constexpr int kUnitCaption = 0;
// WDX_HRP33 to WDX_HRP35, a combination's table: its name; load d's factor
// at kFactor + d and its value (or label) at kValue + d, the design value at
// kDesign, the negative sign's rows kSignStep further on.
constexpr int kCaseName = 0;
constexpr int kFactor = 10;
constexpr int kValue = 40;
constexpr int kDesign = 18;
constexpr int kSignStep = 10;
}  // namespace member_forces

using batch::Sj;
using printdata::Format;

namespace {

// Where the check-file reader keeps the member forces of a check point
// (sign or side s 0 "+", 1 "-"): load k, combination c, entry d.
constexpr int kCharMoment = 67, kCharShear = 97;
constexpr int kUltDesignMoment = 206, kUltDesignShear = 220;
constexpr int kUltLoadMoment = 234, kUltLoadShear = 332, kUltFactorMoment = 430, kUltFactorShear = 528;
constexpr int kSvcDesignMoment = 634, kSvcDesignShear = 642;
constexpr int kSvcLoadMoment = 650, kSvcLoadShear = 690, kSvcFactorMoment = 730, kSvcFactorShear = 770;

constexpr int kPileHeadLoads[] = {7, 8, 12, 13};
// The design-value tables have cells for six loads.
constexpr int kTableLoads = 6;

double CharValue(const BeamMemberResult& m, bool shear, int k, int s) {
  return m.MemberValues[(shear ? kCharShear : kCharMoment) + 2 * k + s];
}

// One family of combinations: ultimate (7 combinations of up to 7 loads) or
// serviceability (4 of up to 5).
struct Family {
  bool ultimate;
  int combinations, entries, listed;
  const ActiveCases<7>* lists;

  int Count(int c) const { return std::clamp(lists[c].Count, 0, 7); }
  double Design(const BeamMemberResult& m, bool shear, int c, int s) const {
    const int base = ultimate ? (shear ? kUltDesignShear : kUltDesignMoment) : (shear ? kSvcDesignShear : kSvcDesignMoment);
    return m.MemberValues[base + 2 * c + s];
  }
  double Load(const BeamMemberResult& m, bool shear, int c, int d, int s) const {
    const int base = ultimate ? (shear ? kUltLoadShear : kUltLoadMoment) : (shear ? kSvcLoadShear : kSvcLoadMoment);
    return m.MemberValues[base + 2 * entries * c + 2 * d + s];
  }
  double Factor(const BeamMemberResult& m, bool shear, int c, int d, int s) const {
    const int base =
        ultimate ? (shear ? kUltFactorShear : kUltFactorMoment) : (shear ? kSvcFactorShear : kSvcFactorMoment);
    return m.MemberValues[base + 2 * entries * c + 2 * d + s];
  }
};

class MemberForceWriter {
 public:
  MemberForceWriter(ReportGenerator& r, printdata::ChapterFile& c, bool fixed)
      : r_(r), c_(c), k_(r.Conditions), fixed_(fixed), limitState_(k_.LimitStateDesign != 0) {
    for (int load : kPileHeadLoads) {
      int uses = 0;
      for (const ActiveCases<7>& list : r.BeamCombinationCases)
        for (int d = 0; d < std::clamp(list.Count, 0, 7); ++d) uses += list.Cases[d] == load ? 1 : 0;
      for (const ActiveCases<7>& list : r.BeamCombinationCases2)
        for (int d = 0; d < std::clamp(list.Count, 0, 7); ++d) uses += list.Cases[d] == load ? 1 : 0;
      inUse_[load] = uses > 0;
    }
  }

  void Write() {
    using namespace member_forces;
    c_.Heading("M0", Sj("梁の設計部材力"));
    c_.PlaceOnNewPage("WDX_HRP00.PFM");
    c_.Heading("M1", Sj("検討パターンと荷重の組み合わせ"));
    c_.Place("WDX_HRP00.PFM");
    bool first = true;
    for (int p = 0; p < 2; ++p) {
      const char* name = p == 0 ? "支点部" : "支間部";
      int i = 0;
      for (BeamMemberResult* member : r_.PositionMembers[p]) {
        if (member == nullptr) continue;
        r_.CurrentMember = member;
        ++i;
        if (fixed_) SetFixedLoads(*member);
        if (first) {
          c_.Place("WDX_HRP02.PFM");
        } else {
          c_.PlaceOnNewPage("WDX_HRP02.PFM");
        }
        first = false;
        c_.Field(kHeadName, Format("%-6s %d", Sj(name).c_str(), i));
        CharacteristicValues(*member, false);
        CharacteristicValues(*member, true);
        CombinationLists();
        const std::string point = Format("%s %d", Sj(name).c_str(), i);
        const Family ult{true, 7, 7, 7, r_.BeamCombinationCases.data()};
        DesignValuePages(*member, point, ult);
        if (limitState_) {
          const Family svc{false, 4, 5, 5, r_.BeamCombinationCases2.data()};
          DesignValuePages(*member, point, svc);
        }
      }
    }
  }

 private:
  // The fixed-load method: the one-signed characteristic values of loads 0
  // to 5 stand for both signs. They are the check point's own: no other
  // chapter reads them.
  void SetFixedLoads(const BeamMemberResult& m) {
    for (auto& values : fixedLoads_) values.fill(0.0);
    for (int k = 0; k < 6; ++k)
      for (int shear = 0; shear < 2; ++shear) {
        const double plus = CharValue(m, shear != 0, k, 0), minus = CharValue(m, shear != 0, k, 1);
        if ((plus != 0.0) == (minus != 0.0)) continue;
        fixedLoads_[shear][k] = plus != 0.0 ? plus : minus;
      }
  }

  std::string NextLabel() { return Format("[%d]", ++counter_); }

  void Values(const BeamMemberResult& m, bool shear, int k, int plusField, int minusField) {
    c_.Field(plusField, Real("%10.3f", CharValue(m, shear, k, 0)));
    c_.Field(minusField, Real("%10.3f", CharValue(m, shear, k, 1)));
  }

  // A one-load table: its label and name, its two values. The label is kept
  // for the combination lines whether or not the table is printed.
  void OneLoad(const BeamMemberResult& m, bool shear, int k, const char* name, bool printed) {
    using namespace member_forces;
    labels_[k + 1] = NextLabel();
    if (!printed) return;
    c_.Place("WDX_HRP05.PFM");
    c_.Field(kLoadName, labels_[k + 1] + Sj(name));
    Values(m, shear, k, kPlus, kMinus);
  }

  void CharacteristicValues(const BeamMemberResult& m, bool shear) {
    using namespace member_forces;
    counter_ = 0;
    labels_.fill("");
    c_.Place("WDX_HRP03.PFM");
    c_.Field(kQuantity, Sj(shear ? " せ ん 断 力 の 特性値" : "曲げモーメントの特性値"));
    const char* names[] = {limitState_ ? "永久荷重" : "自　　重", "常  時", "地震時"};
    for (int k = 0; k < 3; ++k) {
      labels_[k + 1] = NextLabel();
      c_.Field(kLoadLabel + k, labels_[k + 1] + Sj(names[k]));
    }
    for (int k = 0; k < 3; ++k) c_.Field(kPlus + k, Real("%10.3f", CharValue(m, shear, k, 0)));
    for (int k = 0; k < 3; ++k) c_.Field(kMinus + k, Real("%10.3f", CharValue(m, shear, k, 1)));
    OneLoad(m, shear, 3, "揚 圧 力", k_.CaseFlags[5] != 0);
    OneLoad(m, shear, 4, "牽 引 力", k_.CaseFlags[3] != 0);
    OneLoad(m, shear, 5, "接 岸 力", k_.CaseFlags[4] != 0);
    OneLoad(m, shear, 6, "地 震 力", true);
    OneLoad(m, shear, 9, "車輌荷重", true);
    const bool craneNormal = k_.SideChecked[0] != 0, craneSeismic = k_.SideChecked[1] != 0;
    labels_[11] = NextLabel();
    labels_[12] = NextLabel();
    if (craneNormal && craneSeismic) {
      c_.Place("WDX_HRP06.PFM");
      c_.Field(kLoadName, labels_[11] + Sj("常  時"));
      c_.Field(kLoadName + 1, labels_[12] + Sj("地震時"));
      c_.Field(kPlus, Real("%10.3f", CharValue(m, shear, 10, 0)));
      c_.Field(kPlus + 1, Real("%10.3f", CharValue(m, shear, 11, 0)));
      c_.Field(kMinus, Real("%10.3f", CharValue(m, shear, 10, 1)));
      c_.Field(kMinus + 1, Real("%10.3f", CharValue(m, shear, 11, 1)));
    } else if (craneNormal || craneSeismic) {
      const int k = craneNormal ? 10 : 11;
      c_.Place("WDX_HRP05.PFM");
      c_.Field(kLoadName, labels_[k + 1] + Sj("クレーン荷重"));
      Values(m, shear, k, kPlus, kMinus);
    }
    OneLoad(m, shear, 14, "風 荷 重", k_.ExtraCasesPresent != 0);
    // Pile-head forces: a load in use is tabled (and labelled) whatever its
    // values and flags, so that every combination line names a printed load.
    const struct {
      int load;
      const char* caption;
      bool flag;
    } heads[] = {{7, "常  時", true}, {8, "地震時", true}, {12, "牽引時", k_.CaseFlags[3] != 0}, {13, "接岸時", k_.CaseFlags[4] != 0}};
    bool firstHead = true;
    for (const auto& h : heads) {
      const bool nonZero = CharValue(m, shear, h.load, 0) != 0.0 || CharValue(m, shear, h.load, 1) != 0.0;
      if (!(inUse_[h.load] || (h.flag && nonZero))) continue;
      c_.Place("WDX_HRP09.PFM");
      if (firstHead) c_.Field(kPileHeadCaption, Sj("杭頭断面力"));
      firstHead = false;
      labels_[h.load + 1] = NextLabel();
      c_.Field(kLoadName, labels_[h.load + 1] + Sj(h.caption));
      Values(m, shear, h.load, kPlus, kMinus);
    }
    c_.Place("WDX_HRP00.PFM");
  }

  std::string LoadLabel(int load) const { return load >= 0 && load < 15 ? labels_[load + 1] : std::string(); }

  void CombinationList(const Family& f, const char* state) {
    using namespace member_forces;
    if (limitState_) {
      c_.Place("WDX_HRP02.PFM");
      c_.Field(kHeadName, Sj(state));
    }
    c_.Place("WDX_HRP30.PFM");
    int n = 0;
    for (int c = 0; c < f.combinations; ++c) {
      const int count = f.Count(c);
      if (count <= 0) continue;
      std::string text;
      for (int d = 0; d < std::min(count, f.listed); ++d) {
        if (d > 0) text += '+';
        text += LoadLabel(f.lists[c].Cases[d]);
      }
      c_.Place("WDX_HRP31.PFM");
      c_.Field(kCombinationName, Format("case-%d", ++n));
      c_.Field(kCombinationLoads, " " + text);
    }
    c_.Place("WDX_HRP00.PFM");
  }

  void CombinationLists() {
    CombinationList({true, 7, 7, 7, r_.BeamCombinationCases.data()}, "終局限界状態");
    if (limitState_) CombinationList({false, 4, 5, 5, r_.BeamCombinationCases2.data()}, "使用限界状態");
  }

  // The value line of entry d of combination c for sign s.
  double EntryValue(const BeamMemberResult& m, const Family& f, bool shear, int c, int d, int s) const {
    const double own = f.Load(m, shear, c, d, s);
    if (!fixed_ || !f.ultimate) return own;
    const int load = f.lists[c].Cases[d];
    if (load >= 0 && load < 6) {
      const double fixedValue = fixedLoads_[shear ? 1 : 0][load];
      if (fixedValue != 0.0) return fixedValue;
    }
    if (shear && load == 3) return f.Load(m, shear, c, d, 1 - s);
    return own;
  }

  void DesignValueEntries(const BeamMemberResult& m, const Family& f, bool shear, int c, bool labels,
                          const std::array<bool, 2>& signs, bool oneSign) {
    using namespace member_forces;
    const int count = std::min(f.Count(c), kTableLoads);
    for (int d = 0; d < count; ++d) {
      if (labels) c_.Field(kValue + d, LoadLabel(f.lists[c].Cases[d]));
      for (int s = 0; s < 2; ++s) {
        if (!signs[s]) continue;
        const int offset = oneSign ? 0 : kSignStep * s;
        // The allowable-stress tables have no factor cells.
        if (limitState_) c_.Field(kFactor + offset + d, Real("%4.2f", f.Factor(m, shear, c, d, s)));
        c_.Field(kValue + offset + d, Real("%8.3f", EntryValue(m, f, shear, c, d, s)));
      }
    }
  }

  void DesignValuePage(const BeamMemberResult& m, const std::string& point, const Family& f, bool shear) {
    using namespace member_forces;
    if (shear) {
      c_.Place("WDX_HRP32.PFM");
    } else {
      c_.PlaceOnNewPage("WDX_HRP32.PFM");
    }
    const std::string quantity = Sj(shear ? "せん断力" : "モーメント");
    if (limitState_) {
      c_.Field(kPageTitle, point + "  [ " + quantity + " - " + Sj(f.ultimate ? "終局限界状態" : "使用限界状態") + " ]");
      c_.Field(kUnitCaption, Sj(shear ? "設計用値 ( kN )" : "設計用値(kN・m)"));
    } else {
      c_.Field(kPageTitle, point + "  [ " + quantity + " ]");
      c_.Field(kUnitCaption, Sj(shear ? "断 面 力 ( kN )" : "断 面 力(kN・m)"));
    }
    int n = 0;
    for (int c = 0; c < f.combinations; ++c) {
      if (f.Count(c) <= 0) continue;
      // A combination with no design value of this quantity has no table,
      // but keeps its number.
      ++n;
      const double plus = f.Design(m, shear, c, 0), minus = f.Design(m, shear, c, 1);
      if (plus != 0.0 && minus != 0.0) {
        c_.Place("WDX_HRP33.PFM");
        c_.Field(kCaseName, Format("case-%d", n));
        DesignValueEntries(m, f, shear, c, !(fixed_ && f.ultimate), {true, true}, false);
        c_.Field(kDesign, Real("%10.3f", plus));
        c_.Field(kDesign + kSignStep, Real("%10.3f", minus));
      } else if (plus != 0.0 || minus != 0.0) {
        const int s = plus != 0.0 ? 0 : 1;
        c_.Place(s == 0 ? "WDX_HRP34.PFM" : "WDX_HRP35.PFM");
        c_.Field(kDesign, Real("%10.3f", s == 0 ? plus : minus));
        c_.Field(kCaseName, Format("case-%d", n));
        DesignValueEntries(m, f, shear, c, true, {s == 0, s == 1}, true);
      }
    }
    c_.Place("WDX_HRP00.PFM");
  }

  void DesignValuePages(const BeamMemberResult& m, const std::string& point, const Family& f) {
    DesignValuePage(m, point, f, false);
    DesignValuePage(m, point, f, true);
  }

  ReportGenerator& r_;
  printdata::ChapterFile& c_;
  const ReportConditions& k_;
  const bool fixed_, limitState_;
  int counter_ = 0;
  std::array<std::string, 18> labels_{};
  std::array<bool, 15> inUse_{};
  std::array<std::array<double, 6>, 2> fixedLoads_{};  // [moment 0, shear 1][load]
};

Status WriteBeamMemberForceTemplates(const ReportGenerator& r) {
  using namespace member_forces;
  const auto& d = r.ProgramFolder();
  const bool ls = r.Conditions.LimitStateDesign != 0;
  // A load's two values, k rows down.
  auto values = [](int k) { return FieldMark(kPlus + k) + "   ," + FieldMark(kMinus + k) + "   "; };
  // The six loads' cells from field `first`.
  auto loads = [](int first) {
    std::string text;
    for (int d = 0; d < 6; ++d) {
      if (d > 0) text += ',';
      text += FieldMark(first + d);
      text += ' ';
    }
    return text;
  };
  const std::string design = FieldMark(kDesign) + "   ", negativeDesign = FieldMark(kDesign + kSignStep) + "   ";
  std::vector<Status> done;
  done.push_back(WriteTextTemplateUtf8(d, "WDX_HRP00.PFM", {""}));
  done.push_back(WriteTextTemplateUtf8(d, "WDX_HRP02.PFM", {"  " + FieldMark(kHeadName, 32)}));
  done.push_back(WriteTableTemplateUtf8(d, "WDX_HRP03.PFM", "4,4,1,0", "12,12,16,16",
                                        {{"3,@,3,3", FieldMark(kQuantity) + ",@,+,-", "0313,@,1313,1303"},
                                         {"3,@,1,1", FieldMark(kLoadLabel) + ",@," + values(0), "0111,@,1111,1101"},
                                         {"3,3,1,1", "上載荷重," + FieldMark(kLoadLabel + 1) + "," + values(1),
                                          "0011,1111,1111,1101"},
                                         {"3,3,1,1", "," + FieldMark(kLoadLabel + 2) + "," + values(2),
                                          "0110,1111,1111,1101"}}));
  done.push_back(WriteTableTemplateUtf8(d, "WDX_HRP05.PFM", "1,4,1,0", "12,12,16,16",
                                        {{"3,@,1,1", FieldMark(kLoadName) + ",@," + values(0), "0111,@,1111,1101"}}));
  done.push_back(WriteTableTemplateUtf8(d, "WDX_HRP06.PFM", "2,4,1,0", "12,12,16,16",
                                        {{"3,3,1,1", "クレーン荷重," + FieldMark(kLoadName) + "," + values(0),
                                          "0011,1111,1111,1101"},
                                         {"3,3,1,1", "," + FieldMark(kLoadName + 1) + "," + values(1),
                                          "0110,1111,1111,1101"}}));
  done.push_back(WriteTableTemplateUtf8(d, "WDX_HRP09.PFM", "1,4,1,0", "12,12,16,16",
                                        {{"3,3,1,1",
                                          FieldMark(kPileHeadCaption) + "," + FieldMark(kLoadName) + "," + values(0),
                                          "0010,1111,1111,1101"}},
                                        "0310,1311,1311,1301"));
  done.push_back(
      WriteTableTemplateUtf8(d, "WDX_HRP30.PFM", "1,2,0", "8,36", {{"3,@", "荷 重 の 組 合 せ,@", "0303,@"}}));
  done.push_back(
      WriteTableTemplateUtf8(d, "WDX_HRP31.PFM", "1,2,0", "8,36",
                             {{"3,2", FieldMark(kCombinationName) + "," + FieldMark(kCombinationLoads), "0111,1101"}},
                             "0311,0301"));
  if (ls) {
    done.push_back(WriteTableTemplateUtf8(
        d, "WDX_HRP32.PFM", "2,9,0,0", "7,3,10,10,10,10,10,10,16",
        {{"2,@,@,@,@,@,@,@,@", FieldMark(kPageTitle) + ",@,@,@,@,@,@,@,@", "0300,@,@,@,@,@,@,@,@"},
         {"3,@,@,@,@,@,@,@,3", "荷 重 の 組 合 せ,@,@,@,@,@,@,@," + FieldMark(kUnitCaption),
          "0313,@,@,@,@,@,@,@,1303"}}));
    done.push_back(WriteTableTemplateUtf8(
        d, "WDX_HRP33.PFM", "4,9,0,0", "7,3,10,10,10,10,10,10,16",
        {{"3,3,1,1,1,1,1,1,1", FieldMark(kCaseName) + " ,+," + loads(kFactor) + "," + design,
          "0011,1011,1111,1111,1111,1111,1111,1111,1001"},
         {"3,1,1,1,1,1,1,1,1", "    , ," + loads(kValue) + ",", "0010,1110,1111,1111,1111,1111,1111,1111,1100"},
         {"3,3,1,1,1,1,1,1,1", "    ,-," + loads(kFactor + kSignStep) + "," + negativeDesign,
          "0010,1011,1111,1111,1111,1111,1111,1111,1001"},
         {"3,1,1,1,1,1,1,1,1", "    , ," + loads(kValue + kSignStep) + ",",
          "0110,1110,1111,1111,1111,1111,1111,1111,1100"}},
        "0310,1310,1311,1311,1311,1311,1311,1311,1300"));
    for (const char* sign : {"+", "-"}) {
      done.push_back(WriteTableTemplateUtf8(
          d, sign[0] == '+' ? "WDX_HRP34.PFM" : "WDX_HRP35.PFM", "2,9,0,0", "7,3,10,10,10,10,10,10,16",
          {{"3,3,1,1,1,1,1,1,1", FieldMark(kCaseName) + " ," + sign + "," + loads(kFactor) + "," + design,
            "0010,1011,1111,1111,1111,1111,1111,1111,1001"},
           {"3,1,1,1,1,1,1,1,1", "    , ," + loads(kValue) + ",", "0110,1110,1111,1111,1111,1111,1111,1111,1100"}},
          "0310,1310,1311,1311,1311,1311,1311,1311,1300"));
    }
  } else {
    done.push_back(WriteTableTemplateUtf8(
        d, "WDX_HRP32.PFM", "2,8,0,0", "7,10,10,10,10,10,10,16",
        {{"2,@,@,@,@,@,@,@", FieldMark(kPageTitle) + ",@,@,@,@,@,@,@", "0300,@,@,@,@,@,@,@"},
         {"3,@,@,@,@,@,@,3", "荷 重 の 組 合 せ,@,@,@,@,@,@," + FieldMark(kUnitCaption), "0313,@,@,@,@,@,@,1303"}}));
    done.push_back(WriteTableTemplateUtf8(
        d, "WDX_HRP33.PFM", "2,8,0,0", "7,10,10,10,10,10,10,16",
        {{"3,1,1,1,1,1,1,1", FieldMark(kCaseName) + " ," + loads(kValue) + "," + design,
          "0110,1110,1110,1110,1110,1110,1110,1101"},
         {"3,1,1,1,1,1,1,1", "    ," + loads(kValue + kSignStep) + "," + negativeDesign,
          "0110,1110,1110,1110,1110,1110,1110,1100"}},
        "0310,1310,1310,1310,1310,1310,1310,1300"));
    for (const char* name : {"WDX_HRP34.PFM", "WDX_HRP35.PFM"}) {
      done.push_back(WriteTableTemplateUtf8(
          d, name, "1,8,0,0", "7,10,10,10,10,10,10,16",
          {{"3,1,1,1,1,1,1,1", FieldMark(kCaseName) + " ," + loads(kValue) + "," + design,
            "0110,1111,1111,1111,1111,1111,1111,1101"}},
          "0310,1310,1310,1310,1310,1310,1310,1301"));
    }
  }
  return FirstFailure(done);
}

}  // namespace

Status WriteBeamMemberForceChapter(ReportGenerator& r) {
  if (r.MovingLoadResultsCurrent == 0) return {};
  if (r.PrintFlag == 0) return WriteBeamMemberForceSummary(r);
  if (auto s = WriteBeamMemberForceTemplates(r); !s) return s;
  return r.WriteChapterFile("WDX_07HRD.PDT", Sj("設計部材力－梁"), [&r](printdata::ChapterFile& c) -> Status {
    MemberForceWriter(r, c, r.Conditions.MemberForceFlag != 0).Write();
    return {};
  });
}

}  // namespace dravik::mirolet

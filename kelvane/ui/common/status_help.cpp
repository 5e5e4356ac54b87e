/*
 * Looks up the help sentence for a control from its page, pointer flag, group and index. Each page
 * function first splits on the pointer flag, where any value but 0 means the pointer, then on the
 * group, and hands the index to Find for listed indexes or to Range for runs of them. The result
 * has three states that callers must keep apart: a sentence, an empty sentence, and no value for a
 * combination that is not listed. Nothing is stored between calls.
 */
#include "kelvane/ui/common/status_help.h"

#include <initializer_list>
#include <utility>

namespace dravik::kelvane::ui {
namespace {

// A family: the indexes that share one sentence.
struct Entry {
  // The list does not own its numbers: they sit in an array that lasts for the call to Find, so an
  // Entry must not be kept after it.
  std::initializer_list<int> indexes;
  // Must not be null, as a std::string is built from it. StatusLabel::SetText reads its string as
  // UTF-8, so these literals must be compiled as UTF-8.
  const char* sentence;
};

// Searches in the order written and stops at the first match, so an index listed twice would give
// the earlier sentence. An entry with "" still returns a value, an empty string, which differs
// from the nullopt of an unlisted index.
HelpSentence Find(std::initializer_list<Entry> family, int index) {
  for (const Entry& e : family)
    for (int i : e.indexes)
      if (i == index) return std::string(e.sentence);
  return std::nullopt;
}

// Both ends belong to the range. It returns nullopt outside, so that calls can be tried one after
// another.
HelpSentence Range(int index, int from, int to, const char* sentence) {
  if (index >= from && index <= to) return std::string(sentence);
  return std::nullopt;
}

}  // namespace

HelpSentence ShowHelpPage1(int index, int group, int pointerFlag) {
  if (pointerFlag == 0) {
    if (group == 0) {
      // Gaps in the numbering are left to Find: index 12, for example, is not listed and gives no
      // value, so the panel keeps its text.
      return Find({{{0}, "上部工の長さを入力します"},
                   {{1}, "上部工の幅を入力します"},
                   {{2}, "上部工天端高を入力します"},
                   {{3}, "上部工下端高を入力します"},
                   {{4}, "連接版幅を入力します（0.0 の場合は連接版はありません）"},
                   {{10}, "コンクリート－設計基準強度を入力します"},
                   {{11}, "コンクリート－ヤング係数を入力します"},
                   {{13}, "設計震度の入力項目を指定します（漁港基準）"},
                   {{14, 15, 16}, "設計震度の入力項目を指定します（港湾基準）"},
                   {{17}, "鉄筋－ヤング係数を入力します"},
                   {{18}, "鉄筋－引張降伏強度を入力します"},
                   {{19}, "鉄筋－引張強度を入力します"},
                   {{20}, "鉄筋－許容応力度を入力します"}},
                  index);
    }
    if (group == 1) {
      // The condition tests whether a value was found, not whether the sentence has text. Single
      // indexes are tried before the ranges, and the two do not overlap. Index 20 is not in the
      // list, fails 3 to 8 and 9 to 14, and is answered by 15 to 46; index 49 matches nothing.
      if (HelpSentence s = Find({{{0}, "電気防食有効率を入力します"},
                                 {{1}, "電気防食有効年数を入力します"},
                                 {{2}, "耐用年数を入力します"},
                                 {{47, 48, 51, 52, 53, 54, 57, 58}, "部材係数を入力します"},
                                 {{59}, "鋼材位置における塩化物イオン濃度の設計値のばらつきを考慮した暗線係数を入力します"},
                                 {{60}, "通常 40.0 ～ 80.0 の値を入力します"},
                                 {{61, 62}, "許容ひび割れ幅の係数を入力します"},
                                 {{63, 64}, "コンクリートの感想収縮及びクリープによるひび割れ幅を考慮するための係数を入力します"},
                                 {{65}, "鋼材腐食発生限界濃度を入力します"},
                                 {{66}, "コンクリート表面における塩化物イオン濃度を入力します"},
                                 {{67}, "コンクリートの塩化物イオンに対する拡散係数の特性値を入力します"},
                                 {{68}, "コンクリート中の塩化物イオンの移動に及ぼすひび割れの影響を表す数値を入力します"},
                                 {{69}, "取扱総貨物量を入力します"},
                                 {{70}, "総取扱コンテナ数を入力します"}},
                                index))
        return s;
      if (HelpSentence s = Range(index, 3, 8, "構造物係数を入力します")) return s;
      if (HelpSentence s = Range(index, 9, 14, "材料係数を入力します")) return s;
      if (HelpSentence s = Range(index, 15, 46, "荷重係数を入力します")) return s;
      // The last attempt is returned as it is, so an index that no range holds comes out as
      // nullopt.
      return Range(index, 71, 78, "荷重係数を入力します");
    }
    // Ends the focus half here, so groups 6 and 7 below are reached with a non-zero flag alone;
    // group 7 with flag 0 gives nothing.
    return std::nullopt;
  }
  if (group == 6) return Find({{{0}, "各杭の腐食データを現在表示してあるデータに全てコピーします"}}, index);
  if (group == 7) {
    return Find({{{0}, "業務名称を入力します（半角60文字まで）"},
                 {{3}, "計算する検討方向を指定します"},
                 {{4}, "桁丸めの計算方法を指定します"},
                 {{5}, "検討する項目をチェックします"},
                 {{8}, "地表面の各諸元を入力します"},
                 {{9}, "杭の本数・設置位置を入力します"},
                 {{14}, "横桟橋の計算検討箇所を指定します"},
                 {{17}, "設計法を指定します"},
                 {{20}, "床版の検討方法を指定します"},
                 {{22}, "連接版の考え方を指定します"},
                 {{30}, "かぶりの設定方法を指定します"},
                 {{32}, "クレーンの移動種類を指定します"},
                 {{33}, "影響線に作用する移動荷重の設定方法を指定します"},
                 {{36}, "影響線の計算方法を指定します"}},
                index);
  }
  return std::nullopt;
}

// Each flag value has one group here: 0 goes with group 0 and non-zero with group 1. A crossed
// pair gives no value.
HelpSentence ShowHelpPage2(int index, int group, int pointerFlag) {
  if (pointerFlag == 0) {
    if (group != 0) return std::nullopt;
    return Find({{{8}, "床版自重を入力します"}, {{9}, "上部工の舗装厚を入力します"}, {{10}, "舗装自重を入力します"}},
                index);
  }
  if (group != 1) return std::nullopt;
  // Indexes 2 and 10 carry an empty sentence and so clear the panel, while index 9 is absent and
  // leaves the old text standing. Removing the empty entries would change what the user sees.
  return Find({{{0}, "上部工形状－法線平行方向に関する諸元を入力します"},
               {{1}, "上部工形状－法線直角方向に関する諸元を入力します"},
               {{2}, ""},
               {{3}, "上部工の断面諸元のとり方を指定します"},
               {{4}, "連接版の各諸元を入力します"},
               {{5}, "床版に関する諸元を入力します"},
               {{6}, "床版の有効かぶりを入力します"},
               {{7}, "床版の配筋ピッチを入力します"},
               {{8}, "梁に関する諸元を入力します"},
               {{10}, ""},
               {{11}, "梁のせん断補強筋を入力します"}},
              index);
}

// The groups of the two switches are disjoint, 0, 4 and 5 for focus and 1, 2 and 3 for the
// pointer, so a group passed with the wrong flag falls to a default and gives no value.
HelpSentence ShowHelpPage3(int index, int group, int pointerFlag) {
  if (pointerFlag == 0) {
    switch (group) {
      case 0:
        return Find({{{0}, "杭頭位置を基準にした杭長を入力します"},
                     {{1}, "埋め込み長を入力します"},
                     {{2}, "傾斜角を入力します"},
                     {{3}, "杭径を入力します"},
                     {{4}, "杭厚さを入力します"},
                     {{5}, "継手位置以降の杭厚さを入力します（継手がなければ 0.0）"},
                     {{6}, "杭頭から継手位置までの長さを入力します（継手がなければ 0.0）"},
                     {{9}, "継手位置の応力計算で使用する許容応力度の低減率を入力します"}},
                    index);
      case 4:
        return Find({{{0}, "杭の材質を指定します"}, {{1}, "継手位置以降の杭の材質を指定します"}}, index);
      case 5:
        return Find({{{0}, "杭径を指定します"}, {{1, 2}, "杭厚さを指定します"}}, index);
      default:
        return std::nullopt;
    }
  }
  // Reached with a non-zero flag alone, because each branch of the switch above returns.
  switch (group) {
    case 1:
      return Find({{{0}, "各杭の寸法データを現在表示している寸法データでコピーします"}}, index);
    case 2:
      return Find({{{0}, "杭径・杭厚さをカタログ値で指定します"}}, index);
    case 3:
      return Find({{{2}, "杭の先端条件を指定します"}, {{3}, "杭自重の考慮を指定します"}, {{4}, "杭頭位置の設定方法を指定します"}},
                  index);
    default:
      return std::nullopt;
  }
}

// This page has no sentences for focus, so flag 0 gives no value whatever the group.
HelpSentence ShowHelpPage4(int index, int group, int pointerFlag) {
  if (pointerFlag == 0 || group != 2) return std::nullopt;
  return Find({{{0}, "現在表示してある土層データを法線直角方向でコピーします"},
               {{1}, "現在表示してある法線直角方向の各土層データを法線平行方向でコピーします"},
               {{2}, "各杭の仮想地表面を自動的に計算します"}},
              index);
}

HelpSentence ShowHelpPage5(int index, int group, int pointerFlag) {
  if (pointerFlag == 0) {
    switch (group) {
      case 0:
        // Pairs such as 0 and 11 are separate controls that share one sentence; a change of
        // wording here reaches both.
        return Find({{{0, 11}, "接岸力を入力します"},
                     {{1, 12}, "牽引力を入力します"},
                     {{2}, "上載荷重を入力します"},
                     {{3}, "クレーンの水平荷重を入力します"},
                     {{4, 6}, "海水の単位体積重量を入力します"},
                     {{5, 7}, "入射波高を入力します"}},
                    index);
      case 5:
        return Find({{{0}, "断面力を指定します"},
                     {{1}, "影響線の着目点を指定します"},
                     {{2}, "移動荷重を指定します"},
                     {{3}, "符号を指定します"},
                     {{4}, "移動荷重の方向を指定します"}},
                    index);
      default:
        return std::nullopt;
    }
  }
  switch (group) {
    case 3:
      return Find({{{0}, "各条件での外力を設定します"},
                   {{2}, "クレーンの状態を指定します"},
                   {{6, 8}, "揚圧力を考慮を指定します"},
                   {{10}, "各条件での上載荷重を入力します"},
                   {{11}, "杭頭断面力を入力します"},
                   {{14, 16}, "揚圧力の計算式を指定します"}},
                  index);
    case 6:
      return Find({{{0}, "床版で使用する移動荷重を選択します"}, {{1}, "梁で使用する移動荷重を選択します"}}, index);
    case 7:
      // The eight indexes split into two runs of four: index 2 is answered here, index 5 fails
      // this range and is answered by the next, and index 8 gives no value.
      if (HelpSentence s = Range(index, 0, 3, "着目点を指定します")) return s;
      return Range(index, 4, 7, "作用荷重の種類を指定します");
    case 8:
      return Find({{{0, 1}, "断面力を指定します"}, {{2, 3}, "符号を指定します"}, {{4, 5}, "移動荷重の方向を指定します"}},
                  index);
    default:
      return std::nullopt;
  }
}

}  // namespace dravik::kelvane::ui

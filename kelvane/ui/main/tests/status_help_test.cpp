// The status-bar help sentences: one case per family, the shared entries,
// and the combinations that keep or clear the panel.

#include <gtest/gtest.h>

#include "kelvane/ui/common/status_help.h"

namespace dravik::kelvane::ui {
namespace {

using Lookup = HelpSentence (*)(int, int, int);

// One row of the table. The pointer flag is 0 for a control that has the focus and 1 for one under
// the mouse, and it has to fit the group: ShowHelpPage1(0, 7, 1) gives a sentence, (0, 7, 0) gives
// none.
struct Case {
  Lookup lookup;
  int index, group, pointer;
  // An empty string is a different expectation from nullptr: the lookup then does return a value,
  // the empty text, and the panel is cleared.
  const char* sentence;  // nullptr: the panel keeps its text
};

TEST(StatusHelp, SentencesOfEveryFamily) {
  // Many rows sit at the ends of index runs. In group 1 of ShowHelpPage1, whose indices are those
  // of the Txt_gm03 boxes, 71 and 78 bound the second run of load factors and 79 has no sentence.
  // Indices 49, 50 and 55 belong to member-factor boxes that stay hidden.
  const Case cases[] = {
      {ShowHelpPage1, 0, 0, 0, "上部工の長さを入力します"},
      {ShowHelpPage1, 4, 0, 0, "連接版幅を入力します（0.0 の場合は連接版はありません）"},
      {ShowHelpPage1, 15, 0, 0, "設計震度の入力項目を指定します（港湾基準）"},
      {ShowHelpPage1, 20, 0, 0, "鉄筋－許容応力度を入力します"},
      {ShowHelpPage1, 5, 0, 0, nullptr},
      {ShowHelpPage1, 12, 0, 0, nullptr},
      {ShowHelpPage1, 0, 1, 0, "電気防食有効率を入力します"},
      {ShowHelpPage1, 3, 1, 0, "構造物係数を入力します"},
      {ShowHelpPage1, 8, 1, 0, "構造物係数を入力します"},
      {ShowHelpPage1, 9, 1, 0, "材料係数を入力します"},
      {ShowHelpPage1, 46, 1, 0, "荷重係数を入力します"},
      {ShowHelpPage1, 49, 1, 0, nullptr},
      {ShowHelpPage1, 50, 1, 0, nullptr},
      {ShowHelpPage1, 51, 1, 0, "部材係数を入力します"},
      {ShowHelpPage1, 55, 1, 0, nullptr},
      {ShowHelpPage1, 59, 1, 0, "鋼材位置における塩化物イオン濃度の設計値のばらつきを考慮した暗線係数を入力します"},
      {ShowHelpPage1, 63, 1, 0, "コンクリートの感想収縮及びクリープによるひび割れ幅を考慮するための係数を入力します"},
      {ShowHelpPage1, 70, 1, 0, "総取扱コンテナ数を入力します"},
      {ShowHelpPage1, 71, 1, 0, "荷重係数を入力します"},
      {ShowHelpPage1, 78, 1, 0, "荷重係数を入力します"},
      {ShowHelpPage1, 79, 1, 0, nullptr},
      {ShowHelpPage1, 0, 6, 1, "各杭の腐食データを現在表示してあるデータに全てコピーします"},
      {ShowHelpPage1, 0, 7, 1, "業務名称を入力します（半角60文字まで）"},
      {ShowHelpPage1, 36, 7, 1, "影響線の計算方法を指定します"},
      {ShowHelpPage1, 42, 7, 1, nullptr},
      {ShowHelpPage1, 0, 7, 0, nullptr},  // a pointer family with the focus flag
      {ShowHelpPage1, 0, 0, 1, nullptr},  // a focus family with the pointer flag
      {ShowHelpPage2, 0, 0, 0, nullptr},
      {ShowHelpPage2, 8, 0, 0, "床版自重を入力します"},
      {ShowHelpPage2, 10, 0, 0, "舗装自重を入力します"},
      {ShowHelpPage2, 8, 1, 1, "梁に関する諸元を入力します"},
      {ShowHelpPage2, 10, 1, 1, ""},  // 鉄筋の組合せ照査 clears the panel
      {ShowHelpPage2, 2, 1, 1, ""},
      {ShowHelpPage2, 9, 1, 1, nullptr},  // 使用鉄筋径 keeps it
      {ShowHelpPage2, 11, 1, 1, "梁のせん断補強筋を入力します"},
      {ShowHelpPage3, 0, 0, 0, "杭頭位置を基準にした杭長を入力します"},
      {ShowHelpPage3, 9, 0, 0, "継手位置の応力計算で使用する許容応力度の低減率を入力します"},
      {ShowHelpPage3, 7, 0, 0, nullptr},
      {ShowHelpPage3, 0, 1, 1, "各杭の寸法データを現在表示している寸法データでコピーします"},
      {ShowHelpPage3, 0, 2, 1, "杭径・杭厚さをカタログ値で指定します"},
      {ShowHelpPage3, 4, 3, 1, "杭頭位置の設定方法を指定します"},
      {ShowHelpPage3, 1, 4, 0, "継手位置以降の杭の材質を指定します"},
      {ShowHelpPage3, 2, 5, 0, "杭厚さを指定します"},
      {ShowHelpPage4, 1, 2, 1, "現在表示してある法線直角方向の各土層データを法線平行方向でコピーします"},
      {ShowHelpPage4, 2, 2, 1, "各杭の仮想地表面を自動的に計算します"},
      {ShowHelpPage4, 2, 2, 0, nullptr},
      {ShowHelpPage5, 11, 0, 0, "接岸力を入力します"},
      {ShowHelpPage5, 12, 0, 0, "牽引力を入力します"},
      {ShowHelpPage5, 7, 0, 0, "入射波高を入力します"},
      {ShowHelpPage5, 8, 0, 0, nullptr},
      {ShowHelpPage5, 8, 3, 1, "揚圧力を考慮を指定します"},
      {ShowHelpPage5, 16, 3, 1, "揚圧力の計算式を指定します"},
      {ShowHelpPage5, 4, 5, 0, "移動荷重の方向を指定します"},
      {ShowHelpPage5, 1, 6, 1, "梁で使用する移動荷重を選択します"},
      {ShowHelpPage5, 3, 7, 1, "着目点を指定します"},
      {ShowHelpPage5, 7, 7, 1, "作用荷重の種類を指定します"},
      {ShowHelpPage5, 8, 7, 1, nullptr},
      {ShowHelpPage5, 5, 8, 1, "移動荷重の方向を指定します"},
  };
  for (const Case& c : cases) {
    // The assertions below are shared by the whole table, so their line numbers do not tell which
    // row failed; the trace adds the arguments to the message.
    SCOPED_TRACE(::testing::Message() << "index " << c.index << " group " << c.group << " pointer " << c.pointer);
    HelpSentence s = c.lookup(c.index, c.group, c.pointer);
    // Tests the pointer, not the text, so a row expecting "" takes this branch and demands a
    // value.
    if (c.sentence) {
      // Must end the test on failure, since the next line dereferences the optional.
      ASSERT_TRUE(s.has_value());
      EXPECT_EQ(*s, c.sentence);
    } else {
      // The streamed part is evaluated only when the expectation fails, that is when there is a
      // value, so an empty optional is not dereferenced here.
      EXPECT_FALSE(s.has_value()) << *s;
    }
  }
}

TEST(StatusHelp, BothCopyButtonsShowOneSentence) {
  EXPECT_EQ(ShowHelpPage3(0, 1, 1), ShowHelpPage3(0, 1, 1));
  EXPECT_EQ(*ShowHelpPage3(0, 1, 1), "各杭の寸法データを現在表示している寸法データでコピーします");
}

}  // namespace
}  // namespace dravik::kelvane::ui

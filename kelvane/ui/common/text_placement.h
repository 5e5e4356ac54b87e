#pragma once
// Texts of one figure never cover each other. A figure places its labels by
// fixed offsets from what they name; with small pictures, many pile rows or
// long values two labels can land on each other and neither can be read.
// The canvas keeps the texts still visible on its picture and hands each new
// text to TextPlacement: a text clear of the others stays at its anchor, a
// text that would cover one moves the shortest way clear of them (up, down,
// left or right) to a place inside the picture, so the earlier text keeps
// its place and the later one reads beside it.
//
// A text moves only within reach of its anchor: three lines of its height
// up or down, its own width and three lines across. Farther off it would
// stand beside another item and be read as that item's (a soil value of a
// pile beyond a zoomed window shown beside a pile inside it, a level three
// layers down), and moved partly out of the picture it would read cut (an
// elevation without its sign). So a text with no clear place within reach
// inside the picture is not drawn, nor one that covers another outside the
// picture: there is no room to show it there, and zooming in shows it.
//
// The places a text may move to are beside the texts already there (below,
// above, right or left of one, the gap apart). They are tried nearest first,
// each against the texts near it only, found through a grid of cells, so a
// figure's cost grows with its texts about linearly however many there are.
//
// A picture drawn again with the same calls (a view repainted as it was, or
// switched back to the zoom it showed before) places each text where it went
// then and answers each question whether a text fits as then, without
// searching or looking again. That is sound only while the calls alone
// decide every answer, and the class holds it so: every call goes through
// one path that takes the answer the same call had in the picture drawn
// before (while this picture has made that one's calls so far) or finds it
// anew, records the call with its answer, and then makes the call's change
// from the call and its answer alone. The search that finds an answer is
// const: it changes nothing a later answer depends on, and hands the
// stretches of places it found covered to its call's record, where the next
// search takes them from. A call answered as before thus leaves the picture
// as its search would have, and the calls after it get the answers of a
// picture drawn afresh. The grid and the sorted sides take in the boxes only
// when a search or a question needs them, so a picture drawn again does not
// build them.
//
// All lengths in twips of the drawing area.

#include <QPointF>
#include <QRectF>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <map>
#include <unordered_map>
#include <vector>

#include "kelvane/ui/common/placement_index.h"

namespace dravik::kelvane::ui {

// The space the glyphs of `text` take when its cell's top-left corner is at
// `topLeft`: leading and trailing blanks take none. Empty for a blank text.
QRectF TextInk(QPointF topLeft, const QString& text, double cellHeight, double fullWidth, double leadingWidth,
               double trailingWidth);

// True when two text rectangles share more than a hair (touching is not
// covering).
bool TextsCover(const QRectF& a, const QRectF& b);

class TextPlacement {
 public:
  // Twips kept between a moved text and the one it was moved off.
  static constexpr double kGap = 30.0;
  // How far a text may move from its anchor, in lines of its own height:
  // up or down that far, across that far beyond its own width.
  static constexpr double kReachLines = 3.0;
  // The most places tried for one text before it is given up as not
  // drawn; a place passed over as known covered is not tried. Far more
  // than the places within reach of any text of the largest pier; it only
  // keeps a picture crowded beyond reading (a zoom far out that puts every
  // box on a few pixels) from taking the time of every place in reach.
  static constexpr int kMostTries = 2000;

  // A new picture: no text is visible.
  void Reset();
  // An area painted over (a filled box): the texts inside it are gone.
  void Erase(const QRectF& area);
  // Something drawn that texts must not cover either (a pile of a section):
  // later texts move clear of it as of a text.
  void AddObstacle(const QRectF& area);
  // Where the text whose glyphs take `ink` at its anchor is drawn: the
  // offset to add to the anchor (zero when it covers nothing, or when the
  // same text stands at the same place already, as a figure drawn twice).
  // The text is then visible at its new place. None when no place within
  // reach is clear, or when it covers another outside the picture where it
  // cannot be seen (its item lies beyond a zoomed window): the text is not
  // drawn. A text `onItsLine` (a level's elevation) moves only across.
  std::optional<QPointF> Place(const QRectF& ink, const QString& text, const QRectF& area, bool onItsLine = false);

  struct Placed {
    QRectF ink;
    QString text;
  };
  // The texts and obstacles visible, in the order they were placed.
  const std::vector<Placed>& Visible() const;
  // True when a text with glyphs `ink` would cover none of them. Asked as
  // a call of the picture: drawn again, the picture has its answer at hand.
  bool Fits(const QRectF& ink);

 private:
  using Id = BoxId;
  using Sides = SortedSides;

  // A column (moved up or down) or a row (moved across) of a text of one
  // size: the places found covered on it are kept by where its top or left
  // side may not go.
  struct Line {
    bool down;
    double x, y, width, height;  // of the text; y (x) unused moving down (across)
    bool operator==(const Line&) const = default;
  };
  struct LineHash {
    std::size_t operator()(const Line& line) const;
  };
  // Stretches of one line, apart from each other: from where to where.
  using Stretches = std::map<double, double>;
  // A stretch a search found covered.
  struct Learnt {
    Line line;
    double from, to;
  };

  // A call of the picture: what it asked, what it answered and the
  // stretches its search found covered.
  struct Call {
    enum Kind : std::uint8_t { kErase, kObstacle, kText, kFits };
    Kind kind = kText;
    QRectF rect;  // the area erased, the obstacle, or the text's glyphs at its anchor
    QRectF area;  // the picture a text is placed in
    QString text;
    bool onItsLine = false;  // a text that moves only across
    QPointF move;
    bool added = false;  // the text was placed; the answer of a question whether a text fits
    bool hidden = false;  // no place within reach: not drawn
    // Its stretches: these of the picture's list.
    std::uint32_t learntFrom = 0, learntTo = 0;
    // The same question: exactly the same numbers, as a place found for one
    // rectangle is not the place of another a rounding away.
    bool Asks(const Call& o) const;
  };
  // The calls of a picture in order, and the stretches their searches found.
  struct Record {
    std::vector<Call> calls;
    std::vector<Learnt> learnt;
  };

  // The one path of every call: answered as the picture drawn before
  // answered the same call, while this picture has made that one's calls so
  // far, else from the picture as it stands (Answer); recorded; then its
  // change made (Apply).
  const Call& Make(Call&& asked);
  // The answer to `call` from the picture as it stands; the stretches its
  // search finds covered go to `learnt`. Changes nothing that decides an
  // answer.
  void Answer(Call& call, std::vector<Learnt>& learnt) const;
  // What a call answered changes: the boxes inside an area erased are gone,
  // and the stretches found covered before no longer count; an obstacle or
  // a placed text is visible. Besides the record, the only change of what
  // decides the answers.
  void Apply(const Call& call);
  // Takes the stretches the calls have found covered since into `covered_`.
  void KnowCovered() const;
  std::optional<QPointF> PlaceAnew(const QRectF& ink, const QString& text, const QRectF& area, bool onItsLine,
                                   bool& added, std::vector<Learnt>& learnt) const;

  void Add(const QRectF& ink, const QString& text);
  void Remove(Id id);
  // Files the boxes added since in the grid, or also by their sides.
  void Index() const;
  void IndexSides() const;
  // Each list of sides with the side of a box it holds.
  std::array<std::pair<Sides*, double (QRectF::*)() const>, 4> SideLists() const;
  bool Clear(const QRectF& ink) const;
  // The first visible box that `ink` covers.
  std::optional<Id> FirstCovered(const QRectF& ink) const;
  // Calls `visit` with every visible box that may meet `area` (some may
  // not), its id and rectangle; stops when it returns true and says so.
  template <typename Visit>
  bool AnyNear(const QRectF& area, Visit&& visit) const;
  // The move of a text that covers another to the nearest clear place
  // within reach; none when there is none.
  std::optional<QPointF> MoveClear(const QRectF& ink, const QRectF& area, bool onItsLine,
                                   std::vector<Learnt>& learnt) const;

  // What decides the answers with the record, changed by Apply alone.
  // Every box placed since the last Reset, by the order of placing; the
  // erased ones marked gone.
  std::vector<Placed> boxes_;
  std::vector<bool> gone_;

  // Lookups, filled from the boxes and the record as a search needs them:
  // they hold nothing the boxes and the record do not, so a const search
  // may fill them.
  // The stretches of places found covered, by line: those the calls found
  // since the last Erase that painted a box over, the first `coveredUpTo_`
  // of the picture's list taken in. Boxes are only added until then, so a
  // place found covered stays covered, and the next text of the column or
  // row passes over it without looking again: a crowded picture stacks many
  // texts on one column. What a search found decides how many places the
  // next one tries, so it is known only through the record.
  mutable std::unordered_map<Line, Stretches, LineHash> covered_;
  mutable std::size_t coveredUpTo_ = 0;
  // The boxes by the cells of the grid they meet, the first `indexed_`
  // boxes; a box over many cells is kept apart and looked at every time.
  mutable PlacementCells cells_;
  mutable std::vector<Id> wide_;
  mutable std::size_t indexed_ = 0;
  // The first `sided_` boxes by their sides.
  mutable Sides bottoms_, tops_, rights_, lefts_;
  mutable std::size_t sided_ = 0;
  mutable std::vector<Placed> visible_;
  mutable bool visibleStale_ = false;

  // The calls since the last Reset, and those of the two pictures before,
  // the latest first; whether this picture has made each one's calls so far.
  Record picture_;
  std::array<Record, 2> earlier_;
  std::array<bool, 2> following_ = {false, false};
};

}  // namespace dravik::kelvane::ui

#pragma once
// Texts of one figure never cover each other. A figure places its labels by
// fixed offsets from what they name; with small pictures, many pile rows or
// long values two labels can land on each other and neither can be read.
// The canvas keeps the texts still visible on its picture and hands each new
// text to TextPlacement: a text clear of the others stays at its anchor, a
// text that would cover one moves the shortest way clear of them (up, down,
// left or right, inside the picture where it can), so the earlier text keeps
// its place and the later one reads beside it.
//
// All lengths in twips of the drawing area.

#include <QPointF>
#include <QRectF>
#include <QString>
#include <vector>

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

  // A new picture: no text is visible.
  void Reset() { placed_.clear(); }
  // An area painted over (a filled box): the texts inside it are gone.
  void Erase(const QRectF& area);
  // Something drawn that texts must not cover either (a pile of a section):
  // later texts move clear of it as of a text.
  void AddObstacle(const QRectF& area);
  // Where the text whose glyphs take `ink` at its anchor is drawn: the
  // offset to add to the anchor (zero when it covers nothing, or when the
  // same text stands at the same place already, as a figure drawn twice).
  // The text is then visible at its new place.
  QPointF Place(const QRectF& ink, const QString& text, const QRectF& area);

  struct Placed {
    QRectF ink;
    QString text;
  };
  const std::vector<Placed>& Visible() const { return placed_; }

 private:
  bool Clear(const QRectF& ink) const;

  std::vector<Placed> placed_;
};

}  // namespace dravik::kelvane::ui

#pragma once
// What a checker reading the frame-model and load figures relies on, checked
// on the print data of a figure against the drawing tables it was drawn
// from: no two texts overprint, no line, arrow or support symbol runs
// through a text, every node number stands beside its own node and every
// member number beside the middle of its own member (within kBeside of it
// and nearer to it than to any other node or member middle), no number is
// printed twice, and a figure that leaves numbers out says so.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/cp932_text.h"
#include "mirolet/report_generator.h"

namespace dravik::mirolet::testing {

struct FigureText {
  std::string text;
  int left, top, right, bottom;
};
struct FigureSegment {
  double x1, y1, x2, y2;
};

// "K x y cw ch a w" and its text line, a single-byte character cw/2 wide,
// all ch high above the baseline; "L x1 y1 x2 y2 kind pen"; "A x y r pen"
// as the square around the circle.
inline void ReadFigureInk(const std::vector<std::string>& lines, std::vector<FigureText>& texts,
                          std::vector<FigureSegment>& segments, std::vector<FigureText>& circles) {
  for (std::size_t k = 0; k < lines.size(); ++k) {
    int x = 0, y = 0, cw = 0, ch = 0, a = 0, w = 0, x2 = 0, y2 = 0;
    if (k + 1 < lines.size() && std::sscanf(lines[k].c_str(), "K %d %d %d %d %d %d", &x, &y, &cw, &ch, &a, &w) == 6) {
      const std::string& t = lines[k + 1];
      texts.push_back({t, x, y - ch, x + static_cast<int>(t.size()) * (cw / 2), y});
    } else if (std::sscanf(lines[k].c_str(), "L %d %d %d %d %d %d", &x, &y, &x2, &y2, &a, &w) == 6) {
      segments.push_back({double(x), double(y), double(x2), double(y2)});
    } else if (std::sscanf(lines[k].c_str(), "A %d %d %d %d", &x, &y, &a, &w) == 4) {
      circles.push_back({"", x - a, y - a, x + a, y + a});
    }
  }
}

// Whether the segment runs through the inside of the box (touching its
// edge is not through): the segment clipped to the open box, by its
// parameter along the segment.
inline bool Crosses(const FigureSegment& s, const FigureText& b) {
  double t0 = 0, t1 = 1;
  const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
  auto clip = [&](double p, double q) {  // keep p t < q
    if (p == 0) return q > 0;
    const double r = q / p;
    if (p < 0) t0 = std::max(t0, r);
    else t1 = std::min(t1, r);
    return t0 < t1;
  };
  return clip(-dx, s.x1 - b.left) && clip(dx, b.right - s.x1) && clip(-dy, s.y1 - b.top) &&
         clip(dy, b.bottom - s.y1) && t0 < t1 &&
         // a segment lying along the box's edge stays outside the open box
         !(dx == 0 && (s.x1 <= b.left || s.x1 >= b.right)) && !(dy == 0 && (s.y1 <= b.top || s.y1 >= b.bottom));
}

inline double DistanceToBox(double x, double y, const FigureText& b) {
  const double dx = std::max({b.left - x, 0.0, x - b.right});
  const double dy = std::max({b.top - y, 0.0, y - b.bottom});
  return std::hypot(dx, dy);
}

// A circle "A x y r pen" of a figure; its stroke is 2.5 units wide a pen
// number (0.1 mm, a unit 0.04 mm).
struct FigureCircle {
  int x, y, r, pen;
  double Outer() const { return r + pen * 2.5 / 2; }
};

inline std::vector<FigureCircle> CirclesOf(const std::vector<std::string>& lines) {
  std::vector<FigureCircle> circles;
  for (const std::string& l : lines) {
    FigureCircle c{};
    if (std::sscanf(l.c_str(), "A %d %d %d %d", &c.x, &c.y, &c.r, &c.pen) == 4) circles.push_back(c);
  }
  return circles;
}

// No two node circles touch: the strokes of two circles at different
// points keep paper between them. (A node drawn as the end of two members
// has its circle drawn twice, at the same point.)
inline void ExpectCirclesApart(const std::vector<std::string>& lines, const std::string& name) {
  auto circles = CirclesOf(lines);
  std::sort(circles.begin(), circles.end(), [](const FigureCircle& a, const FigureCircle& b) { return a.x < b.x; });
  for (std::size_t a = 0; a < circles.size(); ++a)
    for (std::size_t b = a + 1; b < circles.size() && circles[b].x - circles[a].x < 100; ++b) {
      const FigureCircle &p = circles[a], &q = circles[b];
      if (p.x == q.x && p.y == q.y) continue;
      const double d = std::hypot(double(p.x - q.x), double(p.y - q.y));
      EXPECT_GT(d, p.Outer() + q.Outer()) << name << ": circles at " << p.x << " " << p.y << " and " << q.x << " "
                                          << q.y << " touch";
    }
}

// A number stands beside its item: no farther than this from it.
constexpr double kBeside = 140;  // two text heights

struct ModelFigureCheck {
  int nodeNumbers = 0, memberNumbers = 0, nodesDrawn = 0, membersDrawn = 0;
  bool note = false;
};

inline ModelFigureCheck ExpectModelFigureLegible(const ReportGenerator& r, const std::vector<std::string>& lines,
                                                 const std::string& name) {
  ModelFigureCheck out;
  std::vector<FigureText> texts, circles;
  std::vector<FigureSegment> segments;
  ReadFigureInk(lines, texts, segments, circles);
  ExpectCirclesApart(lines, name);

  for (std::size_t a = 0; a < texts.size(); ++a) {
    const FigureText& p = texts[a];
    for (std::size_t b = a + 1; b < texts.size(); ++b) {
      const FigureText& q = texts[b];
      EXPECT_FALSE(p.left < q.right && q.left < p.right && p.top < q.bottom && q.top < p.bottom)
          << name << ": \"" << p.text << "\" over \"" << q.text << "\"";
    }
    for (const FigureSegment& s : segments)
      EXPECT_FALSE(Crosses(s, p)) << name << ": a line " << s.x1 << " " << s.y1 << " " << s.x2 << " " << s.y2
                                  << " through \"" << p.text << "\" at " << p.left << " " << p.bottom;
    for (const FigureText& c : circles)
      EXPECT_FALSE(p.left < c.right && c.left < p.right && p.top < c.bottom && c.top < p.bottom)
          << name << ": a support circle at " << (c.left + c.right) / 2 << " " << (c.top + c.bottom) / 2
          << " on \"" << p.text << "\"";
  }

  // Two node numbers on one line keep a blank (half their height) between
  // them: "14" and "16" closer than that read as one "14 16".
  auto nodeNumber = [](const FigureText& t) {
    return !t.text.empty() && t.text.find_first_not_of("0123456789") == std::string::npos;
  };
  for (std::size_t a = 0; a < texts.size(); ++a) {
    if (!nodeNumber(texts[a])) continue;
    for (std::size_t b = a + 1; b < texts.size(); ++b) {
      const FigureText &p = texts[a], &q = texts[b];
      if (!nodeNumber(q) || !(p.top < q.bottom && q.top < p.bottom)) continue;
      const double gap = std::max(q.left - p.right, p.left - q.right);
      EXPECT_GE(gap, (p.bottom - p.top) / 2) << name << ": \"" << p.text << "\" and \"" << q.text << "\" "
                                             << gap << " apart on one line";
    }
  }

  // The items, in figure units by the model-to-figure mapping.
  struct Point {
    double x, y;
  };
  // The frame-model figure stands its model higher than the load figures
  // (FigFrameModelShiftY); the mapping holds the load figures' place.
  const int shift = name.find("ZM_FRM") != std::string::npos ? r.FigFrameModelShiftY : 0;
  auto figureY = [&r, shift](double y) { return r.ModelFigureY(y) + shift; };
  std::vector<Point> node(static_cast<std::size_t>(r.ModelNodeCount));
  for (int i = 0; i < r.ModelNodeCount; ++i) node[i] = {double(r.ModelFigureX(r.ModelNodeX[i])), double(figureY(r.ModelNodeY[i]))};
  std::vector<Point> middle;
  std::vector<int> middleOf(static_cast<std::size_t>(r.ModelMemberCount), -1);
  std::vector<bool> nodeDrawn(node.size(), false);
  for (int m = 0; m < r.ModelMemberCount; ++m) {
    const int i = r.ModelMemberStart[m], j = r.ModelMemberEnd[m];
    if (i < 0 || i >= r.ModelNodeCount || j < 0 || j >= r.ModelNodeCount) continue;
    nodeDrawn[i] = nodeDrawn[j] = true;
    middleOf[m] = static_cast<int>(middle.size());
    middle.push_back({double((r.ModelFigureX(r.ModelNodeX[i]) + r.ModelFigureX(r.ModelNodeX[j])) / 2),
                      double((figureY(r.ModelNodeY[i]) + figureY(r.ModelNodeY[j])) / 2)});
  }
  out.membersDrawn = static_cast<int>(middle.size());

  // Every free node drawn is marked where it stands: by a circle centred on
  // it or by a bar across its member, centred on it.
  std::vector<std::pair<double, double>> marks;
  for (const FigureCircle& c : CirclesOf(lines)) marks.push_back({c.x, c.y});
  for (const FigureSegment& s : segments) marks.push_back({(s.x1 + s.x2) / 2, (s.y1 + s.y2) / 2});
  std::sort(marks.begin(), marks.end());
  for (int i = 0; i < r.ModelNodeCount; ++i) {
    if (!nodeDrawn[i] || r.ModelNodeSupport[i][0] != 3) continue;
    EXPECT_TRUE(std::binary_search(marks.begin(), marks.end(), std::make_pair(node[i].x, node[i].y)))
        << name << ": free node " << i + 1 << " unmarked at " << node[i].x << " " << node[i].y;
  }
  out.nodesDrawn = static_cast<int>(std::count(nodeDrawn.begin(), nodeDrawn.end(), true));

  std::vector<bool> memberDrawn(middle.size(), true);
  auto beside = [&](const FigureText& t, const std::vector<Point>& items, const std::vector<bool>& drawn,
                    std::size_t own) {
    const double d = DistanceToBox(items[own].x, items[own].y, t);
    EXPECT_LE(d, kBeside) << name << ": \"" << t.text << "\" stands " << d << " off its item";
    for (std::size_t k = 0; k < items.size(); ++k) {
      if (k == own || !drawn[k] || (items[k].x == items[own].x && items[k].y == items[own].y)) continue;
      const double e = DistanceToBox(items[k].x, items[k].y, t);
      EXPECT_LT(d, e) << name << ": \"" << t.text << "\" stands " << d << " off its item and " << e
                      << " off another at " << items[k].x << " " << items[k].y;
    }
  };
  std::map<std::string, int> seen;
  for (const FigureText& t : texts) {
    int n = 0;
    char tail = 0;
    if (std::sscanf(t.text.c_str(), "(%d%c", &n, &tail) == 2 && tail == ')' && t.text.back() == ')') {
      const bool named = n >= 1 && n <= r.ModelMemberCount && middleOf[n - 1] >= 0;
      EXPECT_TRUE(named) << name << ": " << t.text;
      if (!named) continue;
      beside(t, middle, memberDrawn, static_cast<std::size_t>(middleOf[n - 1]));
      ++out.memberNumbers;
    } else if (!t.text.empty() && t.text.find_first_not_of("0123456789") == std::string::npos) {
      n = std::stoi(t.text);
      const bool named = n >= 1 && n <= r.ModelNodeCount && nodeDrawn[n - 1];
      EXPECT_TRUE(named) << name << ": " << t.text;
      if (!named) continue;
      beside(t, node, nodeDrawn, static_cast<std::size_t>(n - 1));
      ++out.nodeNumbers;
    } else if (t.text.rfind(batch::Sj("※"), 0) == 0) {
      out.note = true;
      continue;
    } else {
      continue;
    }
    EXPECT_EQ(++seen[t.text], 1) << name << ": \"" << t.text << "\" printed twice";
  }
  // Numbers left out are said to be left out.
  if (out.nodeNumbers < out.nodesDrawn || out.memberNumbers < out.membersDrawn) {
    EXPECT_TRUE(out.note) << name << ": " << out.nodeNumbers << " of " << out.nodesDrawn << " nodes, "
                          << out.memberNumbers << " of " << out.membersDrawn << " members numbered, no note";
  }
  return out;
}

}  // namespace dravik::mirolet::testing

#pragma once
// Drawing the laid-out pages with QPainter on the screen, and writing them
// to a PDF (pdf_writer.h), both figure units mapped onto an A4 sheet, text in a monospaced CJK
// font with every character in its own columns.

#include <QPainter>
#include <QRectF>
#include <QString>

#include "platform/result.h"
#include "viewer/page.h"
#include "viewer/report_layout.h"

namespace dravik::viewer {

class QtPagePainter : public PagePainter {
 public:
  // `painter` already maps figure units of the body onto the device.
  explicit QtPagePainter(QPainter& painter);

  void Text(const PageText& text) override;
  void Border(const PageBorder& border) override;
  void Line(const PageLine& line) override;
  void Arc(const PageArc& arc) override;
  void Circle(const PageCircle& circle) override;

 private:
  QPainter& painter_;
};

// Paints page `index` with the A4 sheet filling `paper` (device coordinates
// of the painter): a white sheet, the body and the margins.
void RenderPage(QPainter& painter, const QRectF& paper, const Page& page);

// Writes every page of the report to a PDF, through a temporary file that
// replaces `file` only when complete. The pages are drawn one at a time.
Status WritePdf(Report& report, const QString& file);

}  // namespace dravik::viewer

#pragma once
// Pictures of windows and figures for the engineer to look at: each test that
// builds a window or draws a figure writes it as figshots/<name>.png in the
// build tree.

#include <QImage>
#include <QString>
#include <QWidget>

namespace dravik::kelvane::ui::testkit {

// The folder the pictures go to (made when missing).
QString FigshotFolder();

// Renders `widget` (shown or not; a window under a strip with its caption)
// and writes it, failing the test for each control on it that cannot be
// read (IllegibleControls); returns the file's path, or an empty string when it could
// not be written.
QString Figshot(QWidget* widget, const QString& name);
QString Figshot(const QImage& image, const QString& name);

}  // namespace dravik::kelvane::ui::testkit

#pragma once
// The version window of the help menu: the program icon, the product title,
// the version and a link to the program folder. OK (also Enter and Esc)
// closes it. Clicking the link colours it purple and hands the address to
// the opener.

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <filesystem>
#include <functional>
#include <string>

namespace dravik::kelvane::ui {

using LinkOpener = std::function<void(const QUrl&)>;

// The address of the link: the program folder as a file URL.
QUrl ProgramFolderUrl(const std::filesystem::path& programFolder);

class AboutWindow : public QDialog {
  Q_OBJECT
 public:
  AboutWindow(const std::string& versionText, const std::filesystem::path& programFolder, LinkOpener opener,
              QWidget* parent = nullptr);

  QLabel* Version() const { return version_; }   // lblVersion
  QPushButton* Ok() const { return ok_; }        // cmdOk
  QLineEdit* Link() const { return link_; }      // Text5
  // What a click on the link does.
  void FollowLink();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLabel* version_;
  QPushButton* ok_;
  QLineEdit* link_;
  QUrl url_;
  LinkOpener opener_;
};

}  // namespace dravik::kelvane::ui

#pragma once
// Qt's own texts of the viewer's dialogs and standard buttons in Japanese,
// as every other text of the viewer is.

namespace dravik::viewer {

// Installs Qt's Japanese translation from the Qt translations of the system
// (scripts/setup.sh installs them) into the running application; false when
// they are not there, and Qt's English texts stay.
bool InstallJapaneseQtTexts();

}  // namespace dravik::viewer

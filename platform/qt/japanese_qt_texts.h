#pragma once
// Qt's own texts of the windows' dialogs and standard buttons (file dialogs,
// message boxes) in Japanese, as every other text of the desktop program and
// the viewer is.

namespace dravik::platform {

// Installs Qt's Japanese translation from the Qt translations of the system
// (scripts/setup.sh installs them) into the running application; false when
// they are not there, and Qt's English texts stay.
bool InstallJapaneseQtTexts();

}  // namespace dravik::platform

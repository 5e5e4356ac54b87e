#include "kelvane/ui/dialogs/dialogs_install.h"

#include <QEvent>
#include <QObject>
#include <QPointer>

#include "kelvane/data/default_load_combinations.h"
#include "kelvane/ui/dialogs/twin_dialogs.h"
#include "kelvane/ui/pages/conditions/conditions_install.h"

namespace dravik::kelvane::ui {

namespace {

// Lives as a child of the main window; the combination window has no owner
// window, so the connection closes it, without storing, when the main window
// closes (its input is then committed and saved or given up: a later O.K.
// would change input nobody saves) and deletes it when the main window goes.
class DialogsConnection : public QObject {
 public:
  explicit DialogsConnection(MainWindow& window) : QObject(&window) {
    setObjectName("DialogsConnection");
    window.installEventFilter(this);
  }
  ~DialogsConnection() override { delete combination.data(); }
  QPointer<LoadCombinationWindow> combination;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // A closed window is hidden by the program; a minimised one by the
    // window system.
    if (event->type() == QEvent::Hide && !event->spontaneous() && combination) combination->close();
    return QObject::eventFilter(watched, event);
  }
};

DialogsConnection* Connection(MainWindow& window) {
  return window.findChild<DialogsConnection*>("DialogsConnection", Qt::FindDirectChildrenOnly);
}

// Closes the open window without storing.
void CloseCombinationWindow(MainWindow& window) {
  if (LoadCombinationWindow* open = OpenedCombinationWindow(window)) open->close();
}

}  // namespace

CombinationChoices ShownCombinationChoices(MainWindow& window) {
  CombinationChoices choices;
  if (ConditionsPage* page = InstalledConditionsPage(window)) {
    choices.allowableStress = page->AllowableStressChosen();
    choices.direction =
        page->PerpendicularDirectionChosen() ? CombinationDirection::Perpendicular : CombinationDirection::Parallel;
    choices.positionPerp = page->StudyListPosition(1);
    choices.positionPar = page->StudyListPosition(0);
    return choices;
  }
  const InputData& data = window.State().data;
  choices.allowableStress = data.conditions.LimitStateDesign == 0;
  choices.direction =
      data.conditions.CheckDirection == 0 ? CombinationDirection::Perpendicular : CombinationDirection::Parallel;
  choices.positionPerp = data.pier.SelectedCheckPositionPerp + 1;
  choices.positionPar = data.pier.SelectedCheckPositionPar + 1;
  return choices;
}

int ShownCheckDirection(MainWindow& window) {
  if (ConditionsPage* page = InstalledConditionsPage(window)) return page->ParallelDirectionChosen() ? 0 : 1;
  return window.State().data.conditions.CheckDirection == 1 ? 0 : 1;
}

LoadCombinationWindow* OpenedCombinationWindow(MainWindow& window) {
  DialogsConnection* connection = Connection(window);
  if (!connection || !connection->combination || !connection->combination->isVisible()) return nullptr;
  return connection->combination;
}

void OpenCombinationWindow(MainWindow& window) {
  DialogsConnection* connection = Connection(window);
  if (!connection) return;
  if (LoadCombinationWindow* open = OpenedCombinationWindow(window)) {
    open->raise();
    open->activateWindow();
    return;
  }
  MainWindow* w = &window;
  auto* combination =
      new LoadCombinationWindow(window.State(), [w] { return ShownCombinationChoices(*w); }, window.Messages());
  combination->setAttribute(Qt::WA_DeleteOnClose);
  combination->Set_Frm_Data();
  connection->combination = combination;
  combination->show();
}

void CombinationsAtPageOneShow(MainWindow& window) {
  InputData& data = window.State().data;
  const bool rows = data.pier.PileRowsPar > 0 && data.pier.PileRowsPerp > 0;
  // The page selector is told a replaced input by no page being current.
  const bool replaced = window.Binding().CurrentPage == -1;
  if (rows) InitEmptyLoadCombinations(data);
  if (rows || replaced) CloseCombinationWindow(window);
}

void InstallDialogs(MainWindow& window) {
  new DialogsConnection(window);
  MainWindow* w = &window;
  PageHooks& hooks = window.Hooks();
  // After whatever else page 1 runs there.
  hooks.afterShow[1] = [before = hooks.afterShow[1], w] {
    if (before) before();
    CombinationsAtPageOneShow(*w);
  };
  hooks.openUpliftCoefficients = [w] {
    UpliftCoefficientDialog dialog(w->State(), [w] { return ShownCheckDirection(*w); }, w);
    dialog.Grid()->SetMessages(w);
    dialog.Load();
    dialog.exec();
  };
  ConditionsPage* page = InstalledConditionsPage(window);
  if (!page) return;
  page->hooks.OpenCombinationDialog = [w] { OpenCombinationWindow(*w); };
  page->hooks.OpenPileCountDialog = [w, page] {
    PileCountDialog dialog(
        w->State(), [w] { return ShownCheckDirection(*w); },
        [page](int d) { return page->PileRowCountText(d); }, w);
    dialog.Grid()->SetMessages(w);
    dialog.Load();
    dialog.exec();
  };
}

}  // namespace dravik::kelvane::ui

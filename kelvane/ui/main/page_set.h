#pragma once
// The pages of the main window and what they open, wired together in one
// place: page 1 (基本条件), page 2 (上部工), pages 3 and 4 (杭寸法, 土質条件),
// page 5 (他外力) with its moving-load table and influence-line view, page 6
// (模式図, the cross-section view), the load-combination window, the twin
// dialogs and the results window.
//
// The set is built on a main window before its start-up (Load) and lives as
// its child. It builds the parts in the order the program always has (page
// 1, page 2, the dialogs, the results window, page 6, page 5, the influence
// view, the moving-load table, pages 3 and 4), then connects the pages to
// each other and then sets each of the main window's hooks once.
//
// The program builds every part; a test may build a few, and a part that is
// missing is skipped: what it would read of page 1 then comes from the input
// data as page 1 would show it.

#include <QObject>
#include <QPointer>
#include <memory>

#include "kelvane/ui/main/main_window.h"

namespace dravik::kelvane::ui {

class ConditionsPage;
class SuperstructurePage;
class PileDimensionPage;
class SoilPage;
class ExternalForcePage;
class MovingLoadTable;
class InfluenceView;
class SectionView;
class LoadCombinationWindow;
struct CombinationChoices;

// Which parts a page set builds.
struct PageParts {
  bool conditions = false;
  bool superstructure = false;
  bool dialogs = false;  // the load-combination window and the twin dialogs
  bool resultsWindow = false;
  bool sectionView = false;
  bool externalForces = false;
  bool influenceView = false;
  bool movingLoadTable = false;
  bool pilesAndSoil = false;

  // Every part, as the program has them.
  static constexpr PageParts Program() { return {true, true, true, true, true, true, true, true, true}; }
};

class PageSet : public QObject {
 public:
  explicit PageSet(MainWindow& window, PageParts parts = PageParts::Program());
  ~PageSet() override;
  PageSet(const PageSet&) = delete;
  PageSet& operator=(const PageSet&) = delete;

  // The parts built; nullptr for one that is not.
  ConditionsPage* Conditions() const { return conditions_.get(); }
  SuperstructurePage* Superstructure() const { return superstructure_.get(); }
  PileDimensionPage* PileDimensions() const { return piles_.get(); }
  SoilPage* Soil() const { return soil_.get(); }
  ExternalForcePage* ExternalForces() const { return externalForces_.get(); }
  MovingLoadTable* MovingLoads() const { return movingLoads_; }
  InfluenceView* Influence() const { return influence_; }
  SectionView* CrossSection() const { return section_; }

  // Page 1's choices as it shows them now (or as the input data hold them).
  CombinationChoices ShownCombinationChoices() const;
  // The check direction of the twin dialogs: 0 while 法線平行方向 is chosen.
  int ShownCheckDirection() const;

  // Bt_Combi: shows the combination window, filling it first when it is not
  // open.
  void OpenCombinationWindow();
  // The open combination window, or nullptr.
  LoadCombinationWindow* OpenedCombinationWindow() const;
  // 設定 of page 5 (either Bt_PYat): the modal uplift-coefficient dialog over
  // the set of the direction page 1 shows.
  void OpenUpliftCoefficients();
  // 杭の本数設定 (Bt_KSel) of page 1: the modal pile-count dialog.
  void OpenPileCountDialog();
  // Page 5's fill step 12: the moving-load results on disk checked against
  // the current input (EffectResultsAreStale), InfluenceResultsLoaded set,
  // and the influence view filled (ShowCurrent) or disabled (ShowStale).
  void ShowInfluenceView();
  // Page 5's compare step 8: the use lists' marks stored first, then the
  // vehicles against the moving-load snapshot; true when they differ.
  bool MovingLoadsChanged();

 protected:
  // The combination window has no owner window: it closes, without storing,
  // when the main window is closed (its input is then committed and saved
  // or given up: a later O.K. would change input nobody saves).
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  class ResultsWindowConnection;

  // The parts, each into its frames.
  void BuildConditions();
  void BuildSuperstructure();
  void BuildDialogs();
  void BuildResultsWindow();
  void BuildSectionView();
  void BuildExternalForces();
  void BuildInfluenceView();
  void BuildMovingLoadTable();
  void BuildPilesAndSoil();
  // What follows what between the pages.
  void ConnectPages();
  // What the main window calls at its fixed places.
  void ConnectMainWindow();

  // The page-1 show: with pile rows in both directions the empty tables get
  // their defaults and an open combination window closes without storing;
  // it closes too when the input was replaced (New, Open, Import), whatever
  // the rows.
  void CombinationsAtPageOneShow();

  MainWindow& window_;
  PageParts parts_;
  std::unique_ptr<ConditionsPage> conditions_;
  std::unique_ptr<SuperstructurePage> superstructure_;
  std::unique_ptr<ExternalForcePage> externalForces_;
  std::unique_ptr<PileDimensionPage> piles_;
  std::unique_ptr<SoilPage> soil_;
  std::unique_ptr<ResultsWindowConnection> results_;
  // Widgets and objects Qt owns: the views in their frames, the table as a
  // child of this set, the combination window (deleted with the set).
  SectionView* section_ = nullptr;
  InfluenceView* influence_ = nullptr;
  MovingLoadTable* movingLoads_ = nullptr;
  QPointer<LoadCombinationWindow> combination_;
};

}  // namespace dravik::kelvane::ui

#include "kelvane/ui/results/results_install.h"

#include <QObject>

#include "kelvane/ui/main/run_commands.h"
#include "kelvane/ui/results/limit_state_views.h"
#include "kelvane/ui/results/open_results_window.h"
#include "kelvane/ui/results/result_window_state.h"
#include "kelvane/ui/results/results_window_host.h"

namespace dravik::kelvane::ui {
namespace {

// Lives as a child of the main window, so as long as any results window can:
// a results window keeps the main window disabled until it closes.
class ResultsWindowConnection : public QObject, public ResultsWindowHost {
 public:
  explicit ResultsWindowConnection(MainWindow& window) : QObject(&window), window_(window) {}

  void Open() {
    OpenResultsWindow(window_.Runs().Core(), window_.State(), state_, *this, limitState_, window_.Messages());
  }

  void SetDialogOpenFlag(int index, bool open) override {
    if (open) {
      window_.Runs().DialogFlags().Set(index);
    } else {
      window_.Runs().DialogFlags().Clear(index);
    }
  }
  bool RoundHalfUp() const override { return window_.State().RoundHalfUp == 1; }

 private:
  MainWindow& window_;
  ResultWindowState state_;
  LimitStateViews limitState_;
};

}  // namespace

void InstallResultsWindow(MainWindow& window) {
  auto* connection = new ResultsWindowConnection(window);
  window.Hooks().openResultsWindow = [connection] { connection->Open(); };
}

}  // namespace dravik::kelvane::ui

#pragma once
// The results window of the benchmarks, opened on the results of a run with
// the limit-state views, the message boxes of the program and a host that
// stands for the main window.

#include "kelvane/ui/common/message_service.h"
#include "kelvane/ui/results/limit_state_views.h"
#include "kelvane/ui/results/results_window.h"

namespace dravik::bench {

class NoMainWindow : public kelvane::ui::ResultsWindowHost {
 public:
  void SetDialogOpenFlag(int, bool) override {}
  bool RoundHalfUp() const override { return true; }
};

struct BenchResultsWindow {
  BenchResultsWindow(kelvane::ResultsData& results, const kelvane::ui::ResultFileContext& files)
      : window(results, state, host, limitState, files, messages) {}
  kelvane::ui::ResultWindowState state;
  NoMainWindow host;
  kelvane::ui::LimitStateViews limitState;
  kelvane::ui::QtMessageService messages;
  kelvane::ui::ResultsWindow window;
};

}  // namespace dravik::bench

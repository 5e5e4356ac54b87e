#pragma once
// The main window with page 1 and the dialogs built, on the template.

#include <gtest/gtest.h>

#include <QApplication>

#include "kelvane/ui/common/placement.h"
#include "kelvane/ui/dialogs/combination_steps.h"
#include "kelvane/ui/dialogs/load_combination_window.h"
#include "kelvane/ui/main/tests/main_window_fixture.h"
#include "kelvane/ui/pages/conditions/conditions_page.h"

namespace dravik::kelvane::ui::testing {

struct DialogsFixture : MainWindowFixture {
  void SetUp() override {
    Start({.conditions = true, .dialogs = true});
    ASSERT_TRUE(loaded);
    page = pages->Conditions();
    ASSERT_NE(page, nullptr);
  }
  void Open(const std::string& name) {
    std::filesystem::path path = CopyExample(name);
    ASSERT_EQ(window->Files().OpenInputFile(true, path.string()), OpenOutcome::Opened);
    ShowPageOneAfresh();
  }
  // Page 1 shown as after a file command.
  void ShowPageOneAfresh() {
    window->Binding().CurrentPage = -1;
    window->PageSelector(1);
    QApplication::processEvents();
  }
  void ClearFlags() {
    State().DataChanged = 0;
    State().CalcNeeded = 0;
  }
  ConditionsPage* page = nullptr;
};

// A length in twips as placed on the screen: within one pixel.
inline void ExpectTwips(int actual, double expected, const char* what) {
  EXPECT_NEAR(actual, expected, kTwipsPerPixel) << what;
}

}  // namespace dravik::kelvane::ui::testing

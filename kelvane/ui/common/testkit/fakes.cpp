/*
 * Records each message box and file dialog, then answers it from the front of a queue the test
 * fills. The record comes first, so even a call with no scripted answer can be inspected
 * afterwards. An empty queue adds a non-fatal failure and a cancelled result, so the code under
 * test runs on to its end.
 */
#include "kelvane/ui/common/testkit/fakes.h"

#include <gtest/gtest.h>

namespace dravik::kelvane::ui::testkit {

void FakeMessages::Show(const std::string& text, const std::string& title, MessageIcon icon) {
  // The empty buttons field is what lets Questions() leave this entry out.
  shown.push_back({text, title, icon, std::nullopt, MessageAnswer::Ok, MessageOwnerWindow(nullptr)});
}

MessageAnswer FakeMessages::Ask(const std::string& text, const std::string& title, MessageIcon icon,
                                MessageButtons buttons, MessageAnswer defaultButton) {
  shown.push_back({text, title, icon, buttons, defaultButton, MessageOwnerWindow(nullptr)});
  if (answers.empty()) {
    ADD_FAILURE() << "unscripted question: " << text << " (" << title << ")";
    return MessageAnswer::Cancel;
  }
  MessageAnswer answer = answers.front();
  answers.pop_front();
  return answer;
}

void FakeMessages::SetBusy(bool on) {
  busy = on;
  // Counts calls that switch busy on, so two in a row without an off between them count as 2.
  if (on) ++busySpans;
}

std::vector<ShownMessage> FakeMessages::Questions() const {
  std::vector<ShownMessage> questions;
  for (const ShownMessage& m : shown)
    if (m.buttons) questions.push_back(m);
  return questions;
}

std::optional<std::string> FakeFileDialogs::Next(bool save, const FileDialogRequest& request) {
  shown.push_back({save, request});
  if (results.empty()) {
    ADD_FAILURE() << "unscripted " << (save ? "save" : "open") << " dialog";
    return std::nullopt;
  }
  // A scripted entry may itself be empty: that is a cancel the test expects, and it adds no
  // failure.
  std::optional<std::string> result = results.front();
  results.pop_front();
  return result;
}

std::optional<std::string> FakeFileDialogs::Open(const FileDialogRequest& request) { return Next(false, request); }
std::optional<std::string> FakeFileDialogs::Save(const FileDialogRequest& request) { return Next(true, request); }

}  // namespace dravik::kelvane::ui::testkit

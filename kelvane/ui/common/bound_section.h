#pragma once
// A page section made of bindings, one per control, each following one of
// the conventions every page keeps:
//
// - number box: declared a number box of its field (TextBox::DeclareNumber,
//   by default a field of 11 characters in the display pattern that takes
//   any number and an empty text as 0), so a text the field refuses is
//   replaced by the previous one with the refusal said, before the box is
//   compared or stored; shown with its display pattern (or as plain decimal
//   text when the pattern is empty), stored as the number of its text (empty
//   text: 0), compared exactly as numbers; a box that still shows the text it
//   was filled with keeps the stored value. An Integer field takes the number
//   rounded halves to even;
// - option group with a reference option: 0 while the reference option is
//   selected, 1 otherwise; shown: 0 selects the reference option, any other
//   value the other option;
// - three-option group: 0 while the first option is selected, else 1 while
//   the second is, else 2; shown: 0 selects the first, 1 the second, any
//   other value the third;
// - option list: the value of the selected option (a table of values and
//   options); with none selected, the fallback option's value; a value of
//   none of the options selects the fallback option;
// - check box: 1 when checked, else 0; shown checked for any value but 0;
// - choice list: the 0-based position of the first entry equal to the shown
//   text (the number of entries when none is); shown: the entry at the stored
//   position; compared as texts;
// - free text: the exact string.
//
// Fields are reached through accessors, so a binding follows the input data
// when a file replaces them. Steps of a page's own (grids, dialogs) join with
// AddStep.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "kelvane/ui/common/controls.h"
#include "kelvane/ui/common/option_group.h"
#include "kelvane/ui/common/page_binding.h"

namespace dravik::kelvane::ui {

template <class T>
using FieldRef = std::function<T&()>;

// The value a number box stands for.
double NumberBoxValue(const std::string& text);
// The Integer a number box stands for: rounded halves to even, kept within
// −32768..32767.
std::int16_t IntegerBoxValue(const std::string& text);
// The text a number box shows for `value`.
std::string NumberBoxText(double value, const std::string& pattern);
// The value a number box that showed `stored` with `pattern` stands for now:
// `stored` itself while the box still shows exactly that text (a value finer
// than the pattern is not rounded by merely being shown), else the value of
// the text.
double EditedNumberValue(double stored, const std::string& text, const std::string& pattern);
// The stored position of a choice list's shown text.
int ChoicePosition(const ComboBox& combo);

class BoundSection : public PageSection {
 public:
  // Where the number boxes bound from now on say a refusal.
  void SetMessages(UserInterface* messages) { messages_ = messages; }
  void Number(TextBox* box, FieldRef<double> field, std::string pattern) {
    Number(box, std::move(field), RealField(std::move(pattern)));
  }
  void Number(TextBox* box, FieldRef<double> field, NumberField declared);
  void Integer(TextBox* box, FieldRef<std::int16_t> field, std::string pattern) {
    Integer(box, std::move(field), IntegerField(std::move(pattern)));
  }
  void Integer(TextBox* box, FieldRef<std::int16_t> field, NumberField declared);
  void TwoOption(OptionGroup* group, int referenceOption, int otherOption, FieldRef<std::int16_t> field);
  void ThreeOption(OptionGroup* group, int first, int second, int third, FieldRef<std::int16_t> field) {
    OptionList(group, {{0, first}, {1, second}, {2, third}}, third, std::move(field));
  }
  void OptionList(OptionGroup* group, std::vector<std::pair<std::int16_t, int>> valueToOption, int fallbackOption,
                  FieldRef<std::int16_t> field);
  void Check(CheckBox* box, FieldRef<std::int16_t> field);
  void Choice(ComboBox* combo, FieldRef<std::int16_t> field);
  void Text(TextBox* box, FieldRef<std::string> field);

  // A step of the page's own; `check` returns true on a difference. Steps
  // run in the order added, after nothing and before nothing else: a page
  // adds its bindings and steps in the order its comparisons must run.
  struct Step {
    std::function<bool(PageBinding&)> check;
    std::function<void(PageBinding&)> store;
    std::function<void(PageBinding&)> show;
  };
  void AddStep(Step step) { steps_.push_back(std::move(step)); }

  bool Check(PageBinding& binding) override;
  void Store(PageBinding& binding) override;
  void Show(PageBinding& binding) override;

 private:
  std::vector<Step> steps_;
  UserInterface* messages_ = nullptr;
};

}  // namespace dravik::kelvane::ui

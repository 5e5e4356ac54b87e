/*
 * Ties the controls of a page to fields of the input data, turning texts, selections and list
 * positions into stored values and back. Each binding method adds one step of three closures: a
 * comparison, a store and a refill of the control. Check, Store and Show then run the matching
 * closure of the steps in the order they were added. The closures keep plain pointers to the
 * controls, which must outlive their use here, and call the field's accessor afresh each time.
 */
#include "kelvane/ui/common/bound_section.h"

#include <cmath>

#include "platform/basic_numbers.h"

namespace dravik::kelvane::ui {

double NumberBoxValue(const std::string& text) {
  double value = platform::Val(text);
  // A NaN differs even from itself, so one let through would make its box compare as changed for
  // ever.
  return std::isfinite(value) ? value : 0.0;
}

std::int16_t IntegerBoxValue(const std::string& text) {
  double value = NumberBoxValue(text);
  // The limits come before the rounding, so that CInt gets only values that round into range:
  // 32766.5 goes on and becomes 32766, while 40000 stops here as 32767.
  if (value >= 32767.0) return 32767;
  if (value <= -32768.0) return -32768;
  // In range CInt cannot fail.
  return platform::CInt(value).value();
}

std::string NumberBoxText(double value, const std::string& pattern) {
  return pattern.empty() ? platform::GeneralNumberText(value) : platform::FormatNumber(value, pattern);
}

double EditedNumberValue(double stored, const std::string& text, const std::string& pattern) {
  // A stored 1.23456 shown with two decimals as 1.23 stays 1.23456 until the text changes; typing
  // 1.230 makes it 1.23.
  return text == NumberBoxText(stored, pattern) ? stored : NumberBoxValue(text);
}

int ChoicePosition(const ComboBox& combo) {
  QString shown = combo.currentText();
  // Among equal entries the first wins, so a stored 3 whose text also stands at 1 is stored back
  // as 1.
  for (int i = 0; i < combo.count(); ++i)
    if (combo.itemText(i) == shown) return i;
  return combo.count();
}

void BoundSection::Number(TextBox* box, FieldRef<double> field, NumberField declared) {
  // Copied first, because the declaration is moved away on the next line while the closures still
  // need the pattern.
  const std::string pattern = declared.pattern;
  box->DeclareNumber(std::move(declared), messages_);
  AddStep({[box, field, pattern](PageBinding&) {
             box->RefuseTypedNumber();
             return EditedNumberValue(field(), box->Text(), pattern) != field();
           },
           [box, field, pattern](PageBinding&) {
             box->RefuseTypedNumber();
             field() = EditedNumberValue(field(), box->Text(), pattern);
           },
           [box, field, pattern](PageBinding&) { box->SetText(NumberBoxText(field(), pattern)); }});
}

void BoundSection::Integer(TextBox* box, FieldRef<std::int16_t> field, NumberField declared) {
  const std::string pattern = declared.pattern;
  declared.integer = true;
  box->DeclareNumber(std::move(declared), messages_);
  AddStep({[box, field](PageBinding&) {
             box->RefuseTypedNumber();
             // The unrounded number is compared: 2.5 over a stored 2 counts as a change, although
             // storing it gives 2 again.
             return NumberBoxValue(box->Text()) != static_cast<double>(field());
           },
           [box, field](PageBinding&) {
             box->RefuseTypedNumber();
             field() = IntegerBoxValue(box->Text());
           },
           [box, field, pattern](PageBinding&) { box->SetText(NumberBoxText(field(), pattern)); }});
}

void BoundSection::TwoOption(OptionGroup* group, int referenceOption, int otherOption, FieldRef<std::int16_t> field) {
  // No selection also reads as 1. A stored 5 shows the other option but compares as changed until
  // Store makes it 1.
  auto shown = [group, referenceOption] { return group->Selected() == referenceOption ? 0 : 1; };
  AddStep({[shown, field](PageBinding&) { return field() != shown(); },
           [shown, field](PageBinding&) { field() = static_cast<std::int16_t>(shown()); },
           [group, referenceOption, otherOption, field](PageBinding&) {
             group->Select(field() == 0 ? referenceOption : otherOption);
           }});
}

void BoundSection::OptionList(OptionGroup* group, std::vector<std::pair<std::int16_t, int>> valueToOption,
                              int fallbackOption, FieldRef<std::int16_t> field) {
  auto shown = [group, valueToOption, fallbackOption]() -> std::int16_t {
    int selected = group->Selected();
    if (selected < 0) selected = fallbackOption;
    for (const auto& [value, option] : valueToOption)
      if (option == selected) return value;
    return 0;
  };
  AddStep({[shown, field](PageBinding&) { return field() != shown(); },
           [shown, field](PageBinding&) { field() = shown(); },
           [group, valueToOption, fallbackOption, field](PageBinding&) {
             int option = fallbackOption;
             for (const auto& [value, index] : valueToOption)
               if (value == field()) option = index;
             group->Select(option);
           }});
}

void BoundSection::Check(CheckBox* box, FieldRef<std::int16_t> field) {
  AddStep({[box, field](PageBinding&) { return field() != box->Value(); },
           [box, field](PageBinding&) { field() = static_cast<std::int16_t>(box->Value()); },
           [box, field](PageBinding&) { box->SetValue(field()); }});
}

void BoundSection::Choice(ComboBox* combo, FieldRef<std::int16_t> field) {
  AddStep({[combo, field](PageBinding&) { return QString::fromStdString(combo->List(field())) != combo->currentText(); },
           [combo, field](PageBinding&) { field() = static_cast<std::int16_t>(ChoicePosition(*combo)); },
           [combo, field](PageBinding&) { Selector(combo, QString::fromStdString(combo->List(field()))); }});
}

void BoundSection::Text(TextBox* box, FieldRef<std::string> field) {
  AddStep({[box, field](PageBinding&) { return box->Text() != field(); },
           [box, field](PageBinding&) { field() = box->Text(); },
           [box, field](PageBinding&) { box->SetText(field()); }});
}

bool BoundSection::Check(PageBinding& binding) {
  // No early exit: a number box's check also replaces a refused text, which the later boxes would
  // miss.
  bool changed = false;
  for (const Step& step : steps_)
    if (step.check && step.check(binding)) changed = true;  // every step runs
  return changed;
}

void BoundSection::Store(PageBinding& binding) {
  // A step may leave out a function; calling an empty one would throw.
  for (const Step& step : steps_)
    if (step.store) step.store(binding);
}

void BoundSection::Show(PageBinding& binding) {
  for (const Step& step : steps_)
    if (step.show) step.show(binding);
}

}  // namespace dravik::kelvane::ui

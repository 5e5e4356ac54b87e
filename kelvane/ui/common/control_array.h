#pragma once
// Controls of one kind that share a name and one set of handlers, told apart
// by an index (Txt_gm01(0), Txt_gm01(1), …). Indexes may leave gaps. A handler
// given to On receives the index of the control that raised the event,
// followed by the event's own arguments; it also serves controls added later.
//
//   ControlArray<TextBox> boxes;
//   boxes.Add(0, new TextBox(frame));
//   boxes.On(&TextBox::LostFocus, [](int index) { ... });
//   boxes.On(&TextBox::KeyPress, [](int index, int& key) { ... });

#include <QObject>
#include <functional>
#include <map>
#include <type_traits>
#include <vector>

namespace dravik::kelvane::ui {

template <class T>
class ControlArray {
 public:
  void Add(int index, T* control) {
    controls_[index] = control;
    for (const auto& connect : connectors_) connect(index, control);
  }

  // The control of `index`, nullptr when there is none.
  T* operator[](int index) const { return Find(index); }
  T* Find(int index) const {
    auto it = controls_.find(index);
    return it == controls_.end() ? nullptr : it->second;
  }
  bool Has(int index) const { return controls_.count(index) != 0; }
  std::vector<int> Indexes() const {
    std::vector<int> indexes;
    for (const auto& entry : controls_) indexes.push_back(entry.first);
    return indexes;
  }
  int LBound() const { return controls_.empty() ? 0 : controls_.begin()->first; }
  int UBound() const { return controls_.empty() ? -1 : controls_.rbegin()->first; }
  std::size_t Count() const { return controls_.size(); }

  template <class... Args>
  void On(void (T::*signal)(Args...), std::type_identity_t<std::function<void(int, Args...)>> handler) {
    auto connect = [signal, handler](int index, T* control) {
      QObject::connect(control, signal, control, [handler, index](Args... args) { handler(index, args...); });
    };
    for (const auto& [index, control] : controls_) connect(index, control);
    connectors_.push_back(connect);
  }

 private:
  std::map<int, T*> controls_;
  std::vector<std::function<void(int, T*)>> connectors_;
};

}  // namespace dravik::kelvane::ui

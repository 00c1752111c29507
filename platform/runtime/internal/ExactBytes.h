#pragma once
// The exact-bytes rule of controls that show text: reading a control back gives the GBK bytes the
// system wrote for as long as the control still shows what it showed for them, and the control's
// own text (encoded to GBK) once the user has changed it. Each backend keeps one of these beside
// a control, with its own kind of shown text (`Shown`) and its own encoder (`Encode`).

#include <string>
#include <utility>

namespace runtime::internal {

template <class Shown, std::string (*Encode)(const Shown&)>
class ExactBytes {
 public:
  // `shown` is the control's own text right after it was given `bytes`.
  void Remember(std::string bytes, Shown shown) {
    bytes_ = std::move(bytes);
    shown_ = std::move(shown);
  }
  // The written bytes while the control still shows what they were shown as, else its text.
  std::string Read(const Shown& current) const { return Shows(current) ? bytes_ : Encode(current); }
  bool Shows(const Shown& current) const { return current == shown_; }
  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
  Shown shown_;
};

}  // namespace runtime::internal

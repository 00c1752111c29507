#pragma once
// The long texts the single-line box tests give a box: a form with one 200-pixel box, numbered
// words that occur once each in the text, and numbered words of a fixed length, so that a step of
// one word moves the cursor a known number of bytes.

#include <cstddef>
#include <string>

#include "tests/platform/runtime/LoadedWindow.h"

namespace runtime::test {

inline FormSpec LongBoxForm() {
  FormSpec form = SmallForm();
  ControlSpec box;
  box.name = "box";
  box.kind = ControlKind::EditBox;
  box.left = 10;
  box.top = 10;
  box.width = 200;
  box.height = 24;
  form.controls = {box};
  return form;
}

// Numbered words of ASCII and GBK characters ("\xCE\xE4\xC6\xF7" is two of them) separated by
// spaces, so that every part of the text is found in it once.
inline std::string LongText(int words) {
  std::string text;
  for (int i = 0; i < words; ++i) {
    text += "w" + std::to_string(i) + "\xCE\xE4\xC6\xF7 ";
  }
  return text;
}

// Numbered words of forty letters and a space, so that one word step moves the cursor far.
constexpr std::size_t kWordBytes = 41;
inline std::string LongWords(int words) {
  std::string text;
  for (int i = 0; i < words; ++i) {
    const std::string number = std::to_string(i);
    text += "w" + number + std::string(39 - number.size(), static_cast<char>('a' + i % 26)) + " ";
  }
  return text;
}

}  // namespace runtime::test

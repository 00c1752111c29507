#pragma once
// The weapon file the benchmarks read, load and soak in, built in memory the same way every time.
// Compile with GBK literals (gbk_texts).

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace bench {

// A weapon file as a server keeps one: GBK names (most with a number after them), numbers of one
// to three digits, CR LF after every line, no header line.
inline std::string GeneratedWeaponFile(std::size_t lines) {
  constexpr std::array<std::string_view, 12> kNames = {
      "木剑",     "青铜剑",   "炼狱",   "银蛇", "井中月", "裁决之杖",
      "嗜魂法杖", "骨玉权杖", "龙纹剑", "屠龙", "无极棍", "命运之刃"};
  unsigned seed = 20240601;
  auto next = [&seed](unsigned bound) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % bound;
  };
  std::string file;
  for (std::size_t i = 0; i < lines; ++i) {
    file += kNames[i % kNames.size()];
    if (i >= kNames.size()) file += std::to_string(i / kNames.size());
    for (unsigned bound : {100u, 500u, 10u, 10u}) {
      file += ' ';
      file += std::to_string(next(bound) + 1);
    }
    file += "\r\n";
  }
  return file;
}

}  // namespace bench

#include "tools/pile_catalogue/pile_catalogue_rows.h"

#include <cmath>
#include <cstdio>
#include <numbers>

namespace dravik::pilecatalogue {

const std::vector<PipeSize>& StandardPipeSizes() {
  static const std::vector<PipeSize> sizes = {
      {318.5, {6.0, 6.9, 10.3}},
      {355.6, {6.4, 7.9, 11.1}},
      {400.0, {9.0, 12.0}},
      {406.4, {6.4, 9.5, 12.7}},
      {457.2, {6.4, 9.5, 12.7}},
      {500.0, {9.0, 12.0, 14.0}},
      {508.0, {6.4, 9.0, 9.5, 12.0, 12.7, 14.0}},
      {600.0, {9.0, 12.0, 14.0, 16.0}},
      {609.6, {9.0, 9.5, 12.0, 12.7, 14.0, 16.0}},
      {700.0, {9.0, 12.0, 14.0, 16.0}},
      {711.2, {9.0, 12.0, 14.0, 16.0}},
      {800.0, {9.0, 12.0, 14.0, 16.0}},
      {812.8, {9.0, 12.0, 14.0, 16.0}},
      {900.0, {12.0, 14.0, 16.0, 19.0}},
      {914.4, {12.0, 14.0, 16.0, 19.0}},
      {1000.0, {12.0, 14.0, 16.0, 19.0, 22.0}},
      {1016.0, {12.0, 14.0, 16.0, 19.0, 22.0}},
      {1100.0, {12.0, 14.0, 16.0, 19.0, 22.0}},
      {1200.0, {14.0, 16.0, 19.0, 22.0, 25.0}},
      {1219.2, {14.0, 16.0, 19.0, 22.0, 25.0}},
      {1300.0, {14.0, 16.0, 19.0, 22.0, 25.0}},
      {1400.0, {15.0, 16.0, 19.0, 22.0, 25.0}},
      {1500.0, {16.0, 19.0, 22.0, 25.0}},
      {1600.0, {16.0, 19.0, 22.0, 25.0}},
      {1700.0, {17.0, 19.0, 22.0, 25.0}},
      {1800.0, {18.0, 19.0, 22.0, 25.0}},
      {1900.0, {19.0, 22.0, 25.0}},
      {2000.0, {20.0, 22.0, 25.0}},
  };
  return sizes;
}

SectionRow PipeSection(double diameter, double thickness) {
  const double pi = std::numbers::pi;
  const double D = diameter / 10.0;  // cm
  const double d = (diameter - 2.0 * thickness) / 10.0;
  SectionRow row{};
  row.thickness = thickness;
  row.area = pi / 4.0 * (D * D - d * d);
  row.inertia = pi / 64.0 * (D * D * D * D - d * d * d * d);
  row.modulus = 2.0 * row.inertia / D;
  row.radius = std::sqrt(row.inertia / row.area);
  return row;
}

namespace {

template <typename... Args>
std::string Format(const char* format, Args... args) {
  char buffer[128];
  std::snprintf(buffer, sizeof buffer, format, args...);
  return buffer;
}

}  // namespace

std::vector<std::string> CatalogueLines(const std::vector<PipeSize>& sizes) {
  std::vector<std::string> lines;
  lines.push_back(Format("%11d", static_cast<int>(sizes.size()) - 1) + "     $最後の杭径の番号（杭径の数 - 1）");
  for (const PipeSize& size : sizes) {
    lines.push_back(Format("%11.1f%11d", size.diameter, static_cast<int>(size.thicknesses.size())));
    for (double t : size.thicknesses) {
      const SectionRow r = PipeSection(size.diameter, t);
      lines.push_back(Format("%11.1f%11.2f%11.0f%11.1f%11.2f", r.thickness, r.area, r.inertia, r.modulus, r.radius));
    }
  }
  const std::vector<std::string> comments = {
      "$ 鋼管杭のカタログ: 鋼管ぐいの規格寸法（外径 318.5～2000 mm）と各断面の値",
      "$ 1行目: 最後の杭径の番号。杭径ごとに、杭径の行（1～11桁 外径 D mm、12～22桁 肉厚の数）と肉厚の行",
      "$ 肉厚の行: 1～11桁 肉厚 t (mm)、12～22桁 断面積 A (cm2)、23～33桁 断面二次モーメント I (cm4)、",
      "$           34～44桁 断面係数 Z (cm3)、45～55桁 断面二次半径 r (cm)",
      "$ d = D - 2t として A = π/4・(D^2 - d^2)、I = π/64・(D^4 - d^4)、Z = 2I/D、r = √(I/A)（腐食しろのない公称寸法）",
      "$ 計算プログラムは A、I、Z を杭の断面の値とし、r に 0.01 を掛けて m 単位の断面二次半径とする",
      "$ このファイルは tools/pile_catalogue で作る。手で直さないこと",
  };
  lines.insert(lines.end(), comments.begin(), comments.end());
  return lines;
}

}  // namespace dravik::pilecatalogue

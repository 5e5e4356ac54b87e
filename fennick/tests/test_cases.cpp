#include "test_cases.h"

#include <unistd.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace dravik::fennick::testing {

CEffectDoc MakeDoc(const std::vector<double>& xs, int lines) {
  CEffectDoc doc;
  for (double x : xs) {
    CInfluencePoint p;
    p.X = x;
    p.MomentCJ.assign(lines, 0.0);
    p.ShearCJ.assign(lines, 0.0);
    p.ShearJumpCJ.assign(lines, 0.0);
    p.JumpMarkCJ.assign(lines, 0);
    p.MomentFB = p.MomentCJ;
    p.ShearFB = p.ShearCJ;
    p.ShearJumpFB = p.ShearJumpCJ;
    p.JumpMarkFB = p.JumpMarkCJ;
    doc.Points.push_back(p);
  }
  for (int j = 0; j + 1 < static_cast<int>(xs.size()); ++j) doc.Segments.push_back({j, j + 1});
  doc.WholeLine.End = xs.empty() ? 0.0 : xs.back();
  doc.SupportLineCount = lines;
  doc.CheckingPointCount = lines;
  return doc;
}

void SetMoment(CEffectDoc& doc, int i, const std::vector<double>& values) {
  for (std::size_t p = 0; p < values.size(); ++p) {
    doc.Points[p].MomentCJ[i] = values[p];
    doc.Points[p].MomentFB[i] = values[p];
  }
}

void SetShear(CEffectDoc& doc, int i, const std::vector<double>& values) {
  for (std::size_t p = 0; p < values.size(); ++p) {
    doc.Points[p].ShearCJ[i] = values[p];
    doc.Points[p].ShearFB[i] = values[p];
  }
}

void SetJump(CEffectDoc& doc, int i, int p, double second) {
  doc.Points[p].JumpMarkCJ[i] = i + 1;
  doc.Points[p].JumpMarkFB[i] = i + 1;
  doc.Points[p].ShearJumpCJ[i] = second;
  doc.Points[p].ShearJumpFB[i] = second;
}

CEffectVehicle& AddVehicle(CEffectDoc& doc, double width, double length, const Axles& across, const Axles& along) {
  CEffectVehicle v;
  v.Name = "V" + std::to_string(doc.Vehicles.size() + 1);
  v.WidthExtent = width;
  v.LengthExtent = length;
  const Axles* lines[2] = {&across, &along};
  for (int k = 0; k < 2; ++k) {
    v.LoadLines[k].AxleCount = static_cast<int>(lines[k]->size());
    for (std::size_t j = 0; j < lines[k]->size(); ++j) {
      v.LoadLines[k].Ordinates[j] = (*lines[k])[j].first;
      v.LoadLines[k].Products[j] = (*lines[k])[j].second;
    }
  }
  BuildReversedLoadLines(v);
  doc.Vehicles.push_back(v);
  return doc.Vehicles.back();
}

namespace {

// A value with three decimals, as the files hold them.
double Milli(std::mt19937_64& rng, int lo, int hi) {
  return std::uniform_int_distribution<int>(lo, hi)(rng) / 1000.0;
}

}  // namespace

CEffectDoc RandomDoc(std::mt19937_64& rng, int spacingScale) {
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  // Load points from 0 to a few metres, with the last point off the grid now
  // and then.
  std::vector<double> xs = {0.0};
  const int points = pick(1, 5);
  for (int p = 1; p < points; ++p) xs.push_back(xs.back() + Milli(rng, 50 * spacingScale, 700 * spacingScale));
  if (points > 1 && pick(0, 5) == 0) xs.back() += 0.0004;
  const int lines = pick(1, 2);
  CEffectDoc doc = MakeDoc(xs, lines);
  for (int i = 0; i < lines; ++i) {
    std::vector<double> m(xs.size()), s(xs.size()), mf(xs.size());
    const int style = pick(0, 3);
    for (std::size_t p = 0; p < xs.size(); ++p) {
      switch (style) {
        case 0:  // both signs
          m[p] = Milli(rng, -2000, 2000);
          break;
        case 1:  // flat: long stretches of equal effect
          m[p] = 1.0;
          break;
        case 2:  // one sign, values that sum with rounding
          m[p] = pick(0, 4) * 0.1 + 0.3;
          break;
        default:
          m[p] = pick(-1, 1) * 0.7;
      }
      s[p] = Milli(rng, -1000, 1000);
      mf[p] = Milli(rng, -1500, 1500);
    }
    for (std::size_t p = 0; p < xs.size(); ++p) {
      doc.Points[p].MomentCJ[i] = m[p];
      doc.Points[p].MomentFB[i] = mf[p];
      doc.Points[p].ShearCJ[i] = s[p];
      doc.Points[p].ShearFB[i] = -s[p];
    }
    if (xs.size() > 1 && pick(0, 2) != 0) {
      const int at = pick(0, static_cast<int>(xs.size()) - 2);
      SetJump(doc, i, at, s[at] + Milli(rng, -1500, 1500));
    }
  }
  doc.InfluenceLinePattern = pick(0, 3);  // 3 acts as 2
  doc.MovingLoadPattern = pick(0, 2);     // 2 acts as 1
  doc.InfluenceSettlement = pick(0, 1);
  doc.CraneInfluenceOption = pick(0, 1);
  const int vehicles = 1;
  for (int v = 0; v < vehicles; ++v) {
    Axles lines2[2];
    double extents[2];
    for (int k = 0; k < 2; ++k) {
      const int axles = pick(0, 5) == 0 ? 0 : pick(1, 4);
      double at = pick(0, 2) == 0 ? 0.0 : Milli(rng, 0, 400);
      for (int j = 0; j < axles; ++j) {
        lines2[k].push_back({at, pick(0, 3) == 0 ? 10.0 : Milli(rng, 1000, 90000)});
        at += Milli(rng, pick(0, 4) == 0 ? 0 : 1, pick(0, 1) == 0 ? 200 : 900);
      }
      const double span = lines2[k].empty() ? 0.0 : lines2[k].back().first;
      extents[k] = span + (pick(0, 19) == 0 ? 0.0 : Milli(rng, pick(0, 2) == 0 ? 20 : 200, 1500));
    }
    CEffectVehicle& vehicle = AddVehicle(doc, extents[0], extents[1], lines2[0], lines2[1]);
    vehicle.Series = pick(0, 3);
  }
  return doc;
}

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "fennick-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary);
  out << bytes;
}

void CopyFixture(const std::string& name, const std::filesystem::path& folder) {
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(DRAVIK_FIXTURES) / name)) {
    if (entry.path().filename() == "README") continue;
    std::filesystem::copy_file(entry.path(), folder / entry.path().filename());
  }
}

}  // namespace dravik::fennick::testing

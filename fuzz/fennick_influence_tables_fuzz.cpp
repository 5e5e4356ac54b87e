// fennick's four influence tables: the first byte chooses which of
// cj_mmm.csv, cj_sss.csv, fb_mmm.csv and fb_sss.csv is replaced; the others
// come from a sound run. Tables that read are searched with a vehicle, so
// that what the reader accepted is also what the search can take.

#include <cstdint>
#include <cstdio>
#include <string>

#include "fennick/effect_records.h"
#include "fennick/influence_tables.h"
#include "fennick/moving_load_search.h"
#include "fennick/vehicle_file.h"
#include "fuzz_support.h"

using namespace dravik;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const char* const kFiles[] = {"cj_mmm.csv", "cj_sss.csv", "fb_mmm.csv", "fb_sss.csv"};
  if (size == 0) return 0;
  fuzz::CopyBase("influence_tables");
  static std::string sound[4];
  static bool kept = false;
  if (!kept) {
    for (int k = 0; k < 4; ++k) {
      std::FILE* f = std::fopen((fuzz::Folder() / kFiles[k]).c_str(), "rb");
      if (!f) std::abort();
      char buffer[4096];
      std::size_t n;
      while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) sound[k].append(buffer, n);
      std::fclose(f);
    }
    kept = true;
  }
  const int chosen = data[0] % 4;
  for (int k = 0; k < 4; ++k) {
    if (k == chosen) {
      fuzz::Put(kFiles[k], data + 1, size - 1);
    } else {
      fuzz::Put(kFiles[k], sound[k]);
    }
  }
  fennick::CEffectDoc doc;
  if (!fennick::ReadInfluenceLines(fuzz::Folder(), doc)) return 0;
  if (!fennick::ReadVehicleFile(fuzz::Folder(), doc)) return 0;
  fennick::DispatchEffectSearch(doc);
  return 0;
}

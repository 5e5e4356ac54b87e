// fennick's four influence tables: the first byte chooses which of
// cj_mmm.csv, cj_sss.csv, fb_mmm.csv and fb_sss.csv is replaced; the others
// come from a sound run. Tables that read are searched with a vehicle, so
// that what the reader accepted is also what the search can take, on this
// thread alone: the outcome is the same for any number of threads, and one
// starts no threads for each input.

#include <cstdint>

#include "fennick/effect_records.h"
#include "fennick/influence_tables.h"
#include "fennick/moving_load_search.h"
#include "fennick/vehicle_file.h"
#include "fuzz_support.h"

using namespace dravik;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const char* const kFiles[] = {"cj_mmm.csv", "cj_sss.csv", "fb_mmm.csv", "fb_sss.csv"};
  if (size == 0) return 0;
  fuzz::PutOneDamaged("influence_tables", kFiles, data, size);
  fennick::CEffectDoc doc;
  if (!fennick::ReadInfluenceLines(fuzz::Folder(), doc)) return 0;
  if (!fennick::ReadVehicleFile(fuzz::Folder(), doc)) return 0;
  fennick::DispatchEffectSearch(doc, 1);
  return 0;
}

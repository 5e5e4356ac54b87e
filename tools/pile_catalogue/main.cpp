// Writes Kt_s_jpn.kui into the folder given on the command line (the
// repository's support/ folder when the catalogue is renewed).

#include <cstdio>
#include <filesystem>

#include "platform/text_file.h"
#include "tools/pile_catalogue/pile_catalogue_rows.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: pile_catalogue <folder>\n");
    return 1;
  }
  const std::filesystem::path path = std::filesystem::path(argv[1]) / "Kt_s_jpn.kui";
  using namespace dravik;
  Status written =
      platform::WriteTextLinesUtf8(path, pilecatalogue::CatalogueLines(pilecatalogue::StandardPipeSizes()));
  if (!written) {
    std::fprintf(stderr, "pile_catalogue: %s\n", written.error().c_str());
    return 1;
  }
  return 0;
}

#include <filesystem>

#include "torvane/torvane_run.h"

int main() {
  dravik::torvane::LowerToIdlePriority();
  return dravik::torvane::Run(std::filesystem::current_path());
}

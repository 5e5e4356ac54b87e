#include <filesystem>

#include "torvane/torvane_run.h"

int main() { return dravik::torvane::Run(std::filesystem::current_path()); }

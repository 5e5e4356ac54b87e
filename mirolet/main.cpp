#include <filesystem>

#include "mirolet/mirolet_run.h"

int main() { return dravik::mirolet::Run(std::filesystem::current_path()); }

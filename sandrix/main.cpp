#include <filesystem>

#include "sandrix/sandrix_run.h"

int main() { return dravik::sandrix::Run(std::filesystem::current_path()); }
